// Data manager: first and second runs, stamps, default records and currency lookups.
#include "game/foundation/save/DataManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/time/FakeClockSource.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks what DataManager writes to the preference store on a first run, what it keeps on later
// ones, how it recovers from a damaged progress record, and how currencies are looked up, imported
// and exported. StartRun builds a manager from the default data, and EndRun removes it along with
// the static caches but leaves the store, so calling them in turn acts out several launches within
// one test. The clock is faked, which lets the stamps be compared exactly.
class DataManagerTest : public engine::testing::EngineTest {
 protected:
  // SQLite's :memory: name opens a database without a file that vanishes with its connection, so
  // values written by one run are there for the next run in the same test but do not reach disk.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Resources::ClearCache();
  }

  /// One "run": a data manager made from the shipped default data, as the loading scene does.
  DataManager& StartRun() {
    engine::GameObject& go = engine::GameObject::CreateInactive("DataManager");
    auto& handler = go.AddComponent<PlayerPersistantDefaultDataHandler>();
    EXPECT_TRUE(handler.LoadDefaults());
    auto& dm = go.AddComponent<DataManager>();
    // Has to be set before SetActive(true), because the manager does its first-run work on
    // activation and takes the default records from this handler.
    dm._playerPersistantDefaultDataHandler = &handler;
    go.SetActive(true);
    return dm;
  }
  /// Ends a run: the manager goes, the process-wide caches are forgotten, the store stays.
  void EndRun(DataManager& dm) {
    // Destroyed at once, not at the end of a frame, because the next StartRun may follow directly
    // and the two managers must not exist together.
    engine::Object::DestroyImmediate(dm.gameObject());
    // Saved after the manager is gone, so any preference it writes on its way out is included, and
    // before the caches are dropped.
    engine::Prefs::Save();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
  }
  engine::ScopedFakeClock clock_{engine::DateTime(2026, 12, 30, 9, 15, 0, engine::DateTimeKind::Utc),
                                 engine::TimeSpan::Zero()};
};

TEST_F(DataManagerTest, FirstRunWritesStampsAndDefaultProgressAndSecondRunKeepsThem) {
  DataManager& first = StartRun();
  EXPECT_TRUE(first.isFirstSession);
  EXPECT_TRUE(first.IsLoaded());
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData"),
            R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
  EXPECT_EQ(engine::Prefs::GetString("FirstSessioStartTimePrefsData"), "12/30/2026 09:15:00");
  // The same instant as the text stamp above, written as seconds since the Unix epoch.
  EXPECT_EQ(engine::Prefs::GetString("InstallTimePrefsData"), "1798622100");
  EXPECT_TRUE(PlayerPersistantData::IsTovrenKeyRegistered("TovrenPData_1"));
  EXPECT_FALSE(engine::Prefs::HasKey("TovrenPData_1")) << "saved towns are registered, not written";
  EndRun(first);

  // Moves the clock on so that a rewritten stamp would show: the second run would then record
  // 14:15 and not 09:15.
  clock_->Advance(engine::TimeSpan::FromHours(5));
  DataManager& second = StartRun();
  EXPECT_FALSE(second.isFirstSession);
  EXPECT_EQ(engine::Prefs::GetString("FirstSessioStartTimePrefsData"), "12/30/2026 09:15:00");
  EXPECT_EQ(second.InstallUnixTime(), 1798622100);
  EXPECT_EQ(second.FirstSessionStartDateTime(), engine::DateTime(2026, 12, 30, 9, 15, 0));
}

TEST_F(DataManagerTest, ADamagedProgressRecordKeepsTheStampsAndListsEveryTownSaved) {
  // A complete first run supplies the stamps and the progress record that are tested against the
  // damage below.
  EndRun(StartRun());
  // A player with two towns, the first of them loaded, whose progress record is then damaged.
  engine::Prefs::SetString("TovrenPData_1", R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[]})");
  engine::Prefs::SetString("TovrenPData_3", R"({"tovrenId":3,"tovrenBuildingSlotPlayerDatas":[]})");
  // Two keys that only resemble towns: one ends in .corrupt, the other has a suffix that is not a
  // number. Neither may be taken for a town, so the rebuilt list is [1,3].
  engine::Prefs::SetString("TovrenPData_3.corrupt", "{");
  engine::Prefs::SetString("TovrenPData_x", "{}");
  // Cut off in the middle of a key, so it cannot be parsed as JSON. The saved towns are then found
  // again from the stored TovrenPData_ keys, and the broken text is kept unchanged under a
  // .corrupt key.
  engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":1,"currentSavedTovr)");
  engine::Prefs::Save();
  clock_->Advance(engine::TimeSpan::FromHours(5));

  DataManager& dm = StartRun();
  EXPECT_FALSE(dm.isFirstSession) << "a damaged record is not a first session";
  EXPECT_EQ(engine::Prefs::GetString("FirstSessioStartTimePrefsData"), "12/30/2026 09:15:00");
  EXPECT_EQ(engine::Prefs::GetString("InstallTimePrefsData"), "1798622100");
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData"),
            R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1,3]})");
  EXPECT_TRUE(PlayerPersistantData::IsTovrenKeyRegistered("TovrenPData_3")) << "the second town is found again";
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData.corrupt"), R"({"currentTovrenId":1,"currentSavedTovr)");
}

TEST_F(DataManagerTest, CurrenciesAreMappedByIdAndNamed) {
  DataManager& dm = StartRun();
  ASSERT_NE(dm.GetCurrency(1), nullptr);
  EXPECT_NE(dm.GetCoinCurrency(), nullptr);
  EXPECT_EQ(dm.GetCurrency(2)->key, "Gems");
  // An unknown id is not an error: this lookup gives null, which callers must check before use,
  // while the default amount for an unknown id is simply 0.
  EXPECT_EQ(dm.GetCurrency(4), nullptr);
  EXPECT_EQ(DataManager::GetCurrencyName(1), "Coin");
  EXPECT_EQ(DataManager::GetCurrencyName(0), "");
  EXPECT_EQ(DataManager::GetCurrencyName(4), "");
  EXPECT_GT(dm.GetDefaultCurrencyAmount(1), 0.0f) << "a new player can afford a first build";
  EXPECT_EQ(dm.GetDefaultCurrencyAmount(9), 0.0f);
}

TEST_F(DataManagerTest, CurrencyImportTakesWholeNumbersOnly) {
  StartRun();
  // The text 12.5 is not a whole number and is not taken: Gems then reads 5, neither 12.5 nor a
  // rounded 12 or 13. The text 12 is taken as it stands.
  PlayerPersistantData::SetPlayerPersistantCurrancyData({{"Gems", "12.5"}});
  EXPECT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), 5.0f);
  PlayerPersistantData::SetPlayerPersistantCurrancyData({{"Gems", "12"}});
  EXPECT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), 12.0f);
  auto exported = PlayerPersistantData::GetPlayerPrefsData();
  // Ends the test on an empty export, since front() on an empty list would be undefined.
  ASSERT_FALSE(exported.empty());
  EXPECT_EQ(exported.front().first, "CurrancyPlayerData");
  // The imports named only Gems, yet Coins must still be in the exported record. Its amount is
  // stored as text with an exponent, so 500e0 stands for 500.
  EXPECT_NE(exported.front().second.find(R"("Coins":"500e0")"), std::string::npos) << exported.front().second;
}

}  // namespace
}  // namespace game
