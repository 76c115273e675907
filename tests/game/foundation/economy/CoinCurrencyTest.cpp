// Coins: the stored big text and its flush, BigNumber add and spend, price checks and notice order.
#include "game/foundation/economy/CoinCurrency.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"

namespace game {
namespace {

using engine::Prefs;

/// Records the order and arguments of every coin notice.
struct CoinJournal : engine::Trackable {
  // Every handler, whichever list it is registered on, appends to the same vector, so a test can
  // compare the order of notices across lists as well as their arguments.
  void OnBigChange(BigNumber v) { lines.push_back("bigChange:" + v.RawValue()); }
  void OnBigEarn(BigNumber v, glm::vec3 p) {
    // Just the x of the position is kept, cut to an int, so glm::vec3(7, 0, 0) ends the line with
    // "@7".
    lines.push_back("bigEarn:" + v.RawValue() + "@" + std::to_string(int(p.x)));
  }
  void OnBigSpend(BigNumber v, glm::vec3) { lines.push_back("bigSpend:" + v.RawValue()); }
  void OnChange(float v) { lines.push_back("change:" + std::to_string(int(v))); }
  void OnEarn(float v, glm::vec3 p) {
    lines.push_back("earn:" + std::to_string(int(v)) + "@" + std::to_string(int(p.x)));
  }
  void OnSpend(float v, glm::vec3) { lines.push_back("spend:" + std::to_string(int(v))); }
  void OnCollected(int id, int amount) {
    lines.push_back("collected:" + std::to_string(id) + ":" + std::to_string(amount));
  }
  std::vector<std::string> lines;
};

// Gives each test an empty in-memory store and cleared static state, with one coin and one
// journal. Tests that care about notices attach the journal themselves.
class CoinCurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store must be in place before a coin reads or writes. An in-memory SQLite database
    // starts empty, so no amount carries over from another test.
    Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
    CurrencyEvents::onCurrencyCollected.Clear();
    coin.key = "Coins";
    coin.currencyId = 1;
    // This feeds the separate float, not the coins. It is why the notice tests expect "change:500"
    // whatever the coin balance is.
    coin.defaultValue = 500.0f;
    coin.currencyName = "Coin";
  }
  void TearDown() override {
    // The list is static and outlives the fixture, while the journal is a member of it, so the
    // registration is dropped before the journal is destroyed.
    CurrencyEvents::onCurrencyCollected.Clear();
    PlayerPrefbsHelper::ResetForTesting();
    Prefs::Install(nullptr);
  }
  // Call this after the starting balance is set. Notices from that setup would otherwise land in
  // the journal and break the exact list comparisons.
  void Listen() {
    coin.RegisterOnBigCurrencyChangeEvent(&journal, &CoinJournal::OnBigChange);
    coin.RegisterOnBigCurrencyEarnedEvent(&journal, &CoinJournal::OnBigEarn);
    coin.RegisterOnBigCurrencySpendEvent(&journal, &CoinJournal::OnBigSpend);
    coin.RegisterOnCurrencyChangeEvent(&journal, &CoinJournal::OnChange);
    coin.RegisterOnCurrencyEarnedEvent(&journal, &CoinJournal::OnEarn);
    coin.RegisterOnCurrencySpendEvent(&journal, &CoinJournal::OnSpend);
    CurrencyEvents::onCurrencyCollected.Add(&journal, &CoinJournal::OnCollected);
  }

  CoinCurrency coin;
  CoinJournal journal;
};

TEST_F(CoinCurrencyTest, AddOnAFreshCoinStoresRawTextUnderBigKeyAndFlushes) {
  coin.Init();
  coin.Add(1500.0f);
  EXPECT_EQ(Prefs::GetString("Coins_big"), "1.5e3") << "golden: the stored text is BigNumber RawValue";
  EXPECT_FALSE(Prefs::HasPendingChanges()) << "every coin write is flushed to disk at once";
  EXPECT_FALSE(Prefs::HasKey("Coins")) << "the coin's operations never touch its separate float";
  EXPECT_FLOAT_EQ(coin.Value(), 500.0f) << "Value on the coin is the float under the key, not the coins";
  EXPECT_EQ(coin.StringValue(), "1.5K");
}

TEST_F(CoinCurrencyTest, BigTextIsWrittenEvenWhileSavingIsOff) {
  ASSERT_FALSE(PlayerPrefbsHelper::SaveData());
  coin.SetBigValue(BigNumber(2, 6));
  EXPECT_EQ(Prefs::GetString("Coins_big"), "2e6") << "the coin bypasses the saving switch";
}

TEST_F(CoinCurrencyTest, InitWritesTheDefaultOnlyWhenNothingIsStored) {
  coin.defaultBigValue = BigNumber(500, 0);
  coin.Init();
  EXPECT_EQ(Prefs::GetString("Coins_big"), "500e0");
  coin.AddBigValue(BigNumber(25, 0));
  // A second object with the same key shares nothing with the first but the store, so 500 + 25 =
  // 525 can only come from the saved text. An overwriting Init would give 500.
  CoinCurrency again;
  again.key = "Coins";
  again.defaultBigValue = BigNumber(500, 0);
  again.Init();
  EXPECT_EQ(again.BigValue(), BigNumber(525, 0)) << "a stored amount must survive the next Init";
}

// BigNumber takes a mantissa and a power of ten, so (1, 3) is 1000. Gains regroup by thousands:
// 999 + 1 is stored as "1e3". For the overspend, 1000 - 1500 = -500 keeps the exponent 3 and is
// stored as "-0.5e3".
TEST_F(CoinCurrencyTest, AddAndSpendTable) {
  struct Case {
    const char* name;
    BigNumber start;
    BigNumber add;
    const char* expectedRaw;
  };
  const std::vector<Case> cases = {
      {"gain within a group", BigNumber(1, 3), BigNumber(500, 0), "1.5e3"},
      {"gain across groups", BigNumber(999, 0), BigNumber(1, 0), "1e3"},
      {"spend to zero", BigNumber(2, 3), BigNumber(-2000, 0), "0e0"},
      {"overspend goes negative and stays unnormalised", BigNumber(1, 3), BigNumber(-1500, 0), "-0.5e3"},
      {"large amounts", BigNumber(5, 30), BigNumber(5, 30), "10e30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the amount left by the previous row, which keeps the rows independent.
    coin.SetBigValue(c.start);
    coin.AddBigValue(c.add);
    EXPECT_EQ(Prefs::GetString("Coins_big"), c.expectedRaw);
  }
  coin.SetBigValue(BigNumber(1, 3));
  coin.Add(-1500.0f);
  // Equality goes by value, not by how mantissa and exponent are split.
  EXPECT_EQ(coin.BigValue(), BigNumber(-500, 0));
  EXPECT_FALSE(coin.HasEnoughValue(1)) << "a negative balance covers nothing";
}

TEST_F(CoinCurrencyTest, PriceChecksCountAnExactBalanceAsEnough) {
  coin.SetBigValue(BigNumber(500, 0));
  EXPECT_TRUE(coin.HasEnoughValue(500));
  EXPECT_TRUE(coin.HasEnoughBigValue(BigNumber(5, 2))) << "(5, 2) is the same value as (500, 0)";
  EXPECT_TRUE(coin.IsSufficentValue(500.0f));
  EXPECT_FALSE(coin.HasEnoughValue(501));
  // The half coin matters: cutting the price to an int would make it 500 and wrongly pass.
  EXPECT_FALSE(coin.IsSufficentValue(500.5f));
  coin.SetBigValue(BigNumber(5, 30));
  EXPECT_TRUE(coin.HasEnoughValue(2147483647)) << "amounts beyond int and float range still compare";
  coin.SetValue(750.0f);
  EXPECT_EQ(coin.BigValue(), BigNumber(750, 0)) << "SetValue on the coin sets the coins";
}

TEST_F(CoinCurrencyTest, GainNotifiesBigThenFloatThenMissionsThenSuccess) {
  coin.Init();
  coin.SetBigValue(BigNumber(1, 3));
  Listen();
  // 1000 + 2500 = 3500, hence "3.5e3" for the change but "2.5e3" for the earned amount. The
  // success action writes to the journal too, which pins its place after the last notice.
  coin.AddBigValue(
      BigNumber(2500, 0), [this] { journal.lines.push_back("success"); }, glm::vec3(7, 0, 0));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"bigChange:3.5e3", "change:500", "bigEarn:2.5e3@7", "earn:2500@7",
                                                     "collected:1:2500", "success"}))
      << "big change, float change (the separate float), big earn, float earn, missions, success action";
}

TEST_F(CoinCurrencyTest, SpendAndZeroNotifyTheSpendListsWithTheAbsoluteAmountAndNoMissions) {
  coin.Init();
  coin.SetBigValue(BigNumber(1, 3));
  Listen();
  bool succeeded = false;
  // 1000 - 300 leaves 700, below a full group, so the text is "700e0". The flag stays out of the
  // journal so that the list holds notices alone.
  coin.Add(-300.0f, [&] { succeeded = true; });
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"bigChange:700e0", "change:500", "bigSpend:300e0", "spend:300"}));
  EXPECT_TRUE(succeeded) << "the coin runs its success action after a spend too";
  journal.lines.clear();
  // The balance of 700 carries over from the spend above, and the change notices still fire
  // although nothing changes.
  coin.Add(0.0f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"bigChange:700e0", "change:500", "bigSpend:0e0", "spend:0"}))
      << "adding 0 counts as a spend of 0 and reports nothing to the missions";
}

TEST_F(CoinCurrencyTest, CollectedAmountIsHeldToTheIntRange) {
  coin.Init();
  // Registering this handler alone leaves just collected lines in the journal. The amount added,
  // 3e12, is far above the int maximum of 2147483647.
  CurrencyEvents::onCurrencyCollected.Add(&journal, &CoinJournal::OnCollected);
  coin.AddBigValue(BigNumber(3, 12));
  // Calling back() on an empty vector is undefined, so the test must stop here if no notice came.
  ASSERT_FALSE(journal.lines.empty());
  EXPECT_EQ(journal.lines.back(), "collected:1:2147483647");
}

TEST_F(CoinCurrencyTest, UnreadableStoredTextReadsAsZeroWithAnError) {
  Prefs::SetString("Coins_big", "lots");
  // The capture has to exist before the read, since reading the balance is what logs the error.
  engine::LogCapture capture;
  EXPECT_EQ(coin.BigValue(), BigNumber::Zero);
  EXPECT_TRUE(capture.Contains("lots")) << "the error names the bad text";
}

// With no key the add is dropped: the balance stays 42 instead of becoming 50, and no entry
// appears under the bare "_big" suffix. Init, add and read together log the missing key once.
TEST_F(CoinCurrencyTest, EmptyKeyReadsTheDefaultAndWritesNothing) {
  CoinCurrency blank;
  blank.defaultBigValue = BigNumber(42, 0);
  engine::LogCapture capture;
  blank.Init();
  blank.AddBigValue(BigNumber(8, 0));
  EXPECT_EQ(blank.BigValue(), BigNumber(42, 0));
  EXPECT_FALSE(Prefs::HasKey("_big"));
  EXPECT_EQ(capture.Count("has no key"), 1);
}

}  // namespace
}  // namespace game
