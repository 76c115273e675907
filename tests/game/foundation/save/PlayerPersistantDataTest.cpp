// Saved-game registry: record shapes, town record registration and none-records.
#include "game/foundation/save/PlayerPersistantData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace game {
namespace {

// A stand-in with a town record's outline; the real one belongs to the town.
struct TownRecord {
  int tovrenId = 0;
};
// The inner pair starts with a string, so the JSON library builds an object and not an array: id 7
// becomes {"tovrenId":7}.
void to_json(nlohmann::ordered_json& j, const TownRecord& r) { j = {{"tovrenId", r.tovrenId}}; }
// A missing member falls back to 0 here instead of throwing.
void from_json(const nlohmann::ordered_json& j, TownRecord& r) { r.tovrenId = j.value("tovrenId", 0); }

class PlayerPersistantDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    // Resets the registry as well as the store, because registered town keys would otherwise be
    // carried into the next test.
    PlayerPersistantData::ResetForTesting();
  }
  void TearDown() override {
    PlayerPersistantData::ResetForTesting();
    engine::Prefs::Install(nullptr);
  }
};

TEST_F(PlayerPersistantDataTest, ProgressAndMissionRecordsKeepTheirMemberOrder) {
  PlayerPersistantData::SetMainPlayerProgressData(MainPlayerProgressData{1, {1}});
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData"),
            R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
  MissionPlayerData missions;
  missions.activeMissionIndices = {2, 0};
  // The mission numbers become text keys in the JSON object. The expected order is 2 and then 10;
  // sorting them as text would put "10" first. The read at the end shows that the keys turn back
  // into numbers.
  missions.missionProgressData = {{2, 0.5f}, {10, 1.0f}};
  PlayerPersistantData::SetMissionPlayerData(missions);
  EXPECT_EQ(engine::Prefs::GetString("MissionPlayerData"),
            R"({"activeMissionIndices":[2,0],"completedMissionIndices":[],"missionProgressData":{"2":0.5,"10":1.0},)"
            R"("unclaimedMissionIndices":[]})");
  EXPECT_EQ(PlayerPersistantData::GetMissionPlayerData(), missions);
}

TEST_F(PlayerPersistantDataTest, RecordNeverWrittenOrWrittenAsNoneReadsAsNone) {
  EXPECT_FALSE(PlayerPersistantData::GetMainPlayerProgressData().has_value());
  PlayerPersistantData::SetGameStatsPlayerData(std::nullopt);
  EXPECT_EQ(engine::Prefs::GetString("GameStatsPlayerData"), "null");
  EXPECT_FALSE(PlayerPersistantData::GetGameStatsPlayerData().has_value());
  // A present record without content is stored as "{}", which is different from the "null" of a
  // record that was set to none.
  PlayerPersistantData::SetGameStatsPlayerData(GameStatsPlayerPersistantData{});
  EXPECT_EQ(engine::Prefs::GetString("GameStatsPlayerData"), "{}");
}

TEST_F(PlayerPersistantDataTest, TownRecordIsFoundOnlyThroughARegisteredKey) {
  engine::Prefs::SetString("TovrenPData_1", R"({"tovrenId":1})");
  EXPECT_FALSE(PlayerPersistantData::GetTovrenPlayerData<TownRecord>("TovrenPData_1").has_value())
      << "an unregistered key reads as none even when the store holds text";
  // Passing none for an unregistered key registers it and leaves the stored text alone, which is
  // why id 1 is read next. This differs from SetGameStatsPlayerData, where none is written as
  // "null". Passing a record, as done below with id 7, replaces the stored one without adding a
  // second key.
  PlayerPersistantData::AddOrSetTovrenPlayerData<TownRecord>("TovrenPData_1", std::nullopt);
  auto record = PlayerPersistantData::GetTovrenPlayerData<TownRecord>("TovrenPData_1");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->tovrenId, 1);
  PlayerPersistantData::AddOrSetTovrenPlayerData<TownRecord>("TovrenPData_1", TownRecord{7});
  EXPECT_EQ(PlayerPersistantData::TovrenKeys().size(), 1u) << "one key registers one variable";
  EXPECT_EQ(PlayerPersistantData::GetTovrenPlayerData<TownRecord>("TovrenPData_1")->tovrenId, 7);
}

// The text stops right after a colon, so parsing fails. The read must then go the same way as any
// broken record: no value, a log line naming the key, and the text kept under the ".corrupt" key.
TEST_F(PlayerPersistantDataTest, DamagedProgressRecordReadsAsNoneAndKeepsItsText) {
  engine::LogCapture log;
  engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":)");
  EXPECT_FALSE(PlayerPersistantData::GetMainPlayerProgressData().has_value());
  EXPECT_TRUE(log.Contains("MainPlayerProgressData"));
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData.corrupt"), R"({"currentTovrenId":)");
}

}  // namespace
}  // namespace game
