// Float currencies (gems, population): flooring, listener order and lifetime, the collected event, the cache rules.
#include "game/foundation/economy/Currency.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/economy/GemsCurrency.h"
#include "game/foundation/economy/PopulationCurrency.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"

namespace game {
namespace {

using engine::Prefs;

/// Writes every notice it hears into a shared journal, as "<name>:<kind>:<amount>".
struct Journal : engine::Trackable {
  Journal(std::string n, std::vector<std::string>* l) : name(std::move(n)), lines(l) {}
  // The amount is cut to a whole number here, so a balance of 7.7 is written as 7. Spend and earn
  // keep the six decimals of std::to_string, so 25 becomes 25.000000, and expected lines are built
  // with the same function.
  void OnChange(float value) { lines->push_back(name + ":change:" + std::to_string(static_cast<int>(value))); }
  void OnSpend(float value, glm::vec3) { lines->push_back(name + ":spend:" + std::to_string(value)); }
  void OnEarn(float value, glm::vec3) { lines->push_back(name + ":earn:" + std::to_string(value)); }
  std::string name;
  std::vector<std::string>* lines;
};

/// A mission manager stand-in: records each collected-currency report.
struct MissionsProbe : engine::Trackable {
  void OnCollected(int id, int amount) { reports.emplace_back(id, amount); }
  std::vector<std::pair<int, int>> reports;
};

// Fills the fields in code instead of loading an asset. The result is not initialised: a test that
// wants change notices must call Init itself.
template <class T>
std::unique_ptr<T> MakeCurrency(std::string key, int id, float defaultValue) {
  auto c = std::make_unique<T>();
  c->key = std::move(key);
  c->currencyId = id;
  c->defaultValue = defaultValue;
  c->currencyName = c->key;
  return c;
}

class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An in-memory database gives every test an empty store, so no balance carries over and
    // nothing is written to disk.
    Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
    // Saving is switched on as the usual state. The test of the cache rules turns it off first and
    // then on again.
    PlayerPrefbsHelper::SetSaveData(true);
    CurrencyEvents::onCurrencyCollected.Clear();
    // Added after the clear, so the probe is the sole listener and each report is counted once.
    CurrencyEvents::onCurrencyCollected.Add(&missions, &MissionsProbe::OnCollected);
  }
  void TearDown() override {
    // The event is static while the probe belongs to the fixture, so the link is dropped before
    // the fixture goes away.
    CurrencyEvents::onCurrencyCollected.Clear();
    PlayerPrefbsHelper::ResetForTesting();
    Prefs::Install(nullptr);
  }
  /// A gems currency at 10, initialised, with one journal on all three lists.
  std::unique_ptr<GemsCurrency> GemsAtTen() {
    auto gems = MakeCurrency<GemsCurrency>("Gems", 2, 10.0f);
    // Init attaches the currency to the cache, which is what drives change notices. Without it the
    // journal would hear spends and earns but no changes.
    gems->Init();
    gems->RegisterOnCurrencyChangeEvent(&journal, &Journal::OnChange);
    gems->RegisterOnCurrencySpendEvent(&journal, &Journal::OnSpend);
    gems->RegisterOnCurrencyEarnedEvent(&journal, &Journal::OnEarn);
    return gems;
  }

  MissionsProbe missions;
  std::vector<std::string> lines;
  // Declared after the lines it points to. Members are destroyed in reverse order, so the journal
  // never outlives its list.
  Journal journal{"j", &lines};
};

// The spend notice carries the requested amount, not the amount really lost: taking 25 from 10
// leaves 0 and reports 25. Adding 0 leaves the balance alone yet still sends a change and a spend
// of 0, because earning needs a gain above 0. Adding 2.7 to 5 gives 7.7, while missions hear 2.
TEST_F(CurrencyTest, GemsAddTableFloorsAtZeroAndReportsOnlyGainsToMissions) {
  struct Step {
    float add;
    float expectedValue;
    std::vector<std::string> expectedLines;
    std::vector<std::pair<int, int>> expectedReports;
  };
  // One gems balance walked through the cases in order; each step starts where the last ended.
  const std::vector<Step> steps = {
      {-25.0f, 0.0f, {"j:change:0", "j:spend:" + std::to_string(25.0f)}, {}},
      {5.0f, 5.0f, {"j:change:5", "j:earn:" + std::to_string(5.0f)}, {{2, 5}}},
      {0.0f, 5.0f, {"j:change:5", "j:spend:" + std::to_string(0.0f)}, {}},
      {2.7f, 7.7f, {"j:change:7", "j:earn:" + std::to_string(2.7f)}, {{2, 2}}},
      {-7.7f, 0.0f, {"j:change:0", "j:spend:" + std::to_string(7.7f)}, {}},
  };
  auto gems = GemsAtTen();
  for (const Step& step : steps) {
    SCOPED_TRACE("adding " + std::to_string(step.add) + " to " + std::to_string(gems->Value()));
    // Both records are emptied at each step, but the balance is kept, so a wrong value in one step
    // also shifts those after it.
    lines.clear();
    missions.reports.clear();
    gems->Add(step.add);
    // Compared with a tolerance because 2.7 and 7.7 have no exact float form.
    EXPECT_NEAR(gems->Value(), step.expectedValue, 1e-5f) << "the amount is floored at 0, never negative";
    EXPECT_EQ(lines, step.expectedLines) << "change first (inside the write), then spend or earn";
    EXPECT_EQ(missions.reports, step.expectedReports) << "only a gain above 0 is reported, truncated toward zero";
  }
}

TEST_F(CurrencyTest, HugeGainIsReportedAtTheIntLimitRatherThanWrapping) {
  auto gems = GemsAtTen();
  // 5e9 is more than twice the largest int, 2147483647. Converting such a float straight to int is
  // undefined in C++, so the limit has to be applied before the cast.
  gems->Add(5e9f);
  ASSERT_EQ(missions.reports.size(), 1u);
  EXPECT_EQ(missions.reports[0].second, 2147483647) << "a float gain beyond the int range must saturate";
}

TEST_F(CurrencyTest, NonFiniteAmountChangesNothingAndLogs) {
  auto gems = GemsAtTen();
  engine::LogCapture capture;
  // NaN fails every ordered comparison, so a floor at zero alone cannot be relied on to catch it.
  // Infinity would leave a balance that no later spend could reduce.
  gems->Add(std::numeric_limits<float>::quiet_NaN());
  gems->Add(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(gems->Value(), 10.0f);
  EXPECT_TRUE(lines.empty()) << "nobody is told of a rejected amount";
  EXPECT_TRUE(missions.reports.empty());
  EXPECT_EQ(capture.Count("non-finite"), 2);
}

TEST_F(CurrencyTest, HasEnoughValueCountsAnExactBalanceAsEnough) {
  auto gems = GemsAtTen();
  EXPECT_TRUE(gems->HasEnoughValue(10)) << "a balance of exactly the price is enough";
  EXPECT_FALSE(gems->HasEnoughValue(11));
  EXPECT_TRUE(gems->IsSufficentValue(10.0f));
  EXPECT_FALSE(gems->IsSufficentValue(10.5f));
  // The float stored is 16777216, one less than the price tested below. Turning the int price into
  // a float would round it to the same 16777216 and wrongly call the balance enough.
  gems->SetValue(16777217.0f);  // rounds to 2^24 in float
  EXPECT_FALSE(gems->HasEnoughValue(16777217)) << "the price must not be rounded to a float before comparing";
}

TEST_F(CurrencyTest, PopulationIgnoresLossesSilently) {
  auto population = MakeCurrency<PopulationCurrency>("Population", 3, 0.0f);
  population->Init();
  population->RegisterOnCurrencyChangeEvent(&journal, &Journal::OnChange);
  population->RegisterOnCurrencySpendEvent(&journal, &Journal::OnSpend);
  // A gain first, so the loss of 3 has something to take from: without the special rule the
  // balance would fall to 1. The records are then cleared to leave only what the loss causes.
  population->Add(4.0f);
  lines.clear();
  missions.reports.clear();
  population->Add(-3.0f);
  EXPECT_FLOAT_EQ(population->Value(), 4.0f);
  EXPECT_TRUE(lines.empty()) << "a negative population change must call nobody";
  EXPECT_TRUE(missions.reports.empty());
}

TEST_F(CurrencyTest, ListenerRemovingItselfMakesTheNextOneMissThatNotice) {
  auto gems = GemsAtTen();
  Journal second("second", &lines);
  Journal third("third", &lines);
  // Removes itself from the list while that list is being walked, which is the case under test. It
  // writes its line before the removal, so the journal shows that it was called.
  struct SelfRemover : engine::Trackable {
    GemsCurrency* gems = nullptr;
    std::vector<std::string>* lines = nullptr;
    void OnEarn(float, glm::vec3) {
      lines->push_back("remover");
      gems->RemoveOnCurrencyEarnedEvent(this, &SelfRemover::OnEarn);
    }
  } remover;
  remover.gems = gems.get();
  remover.lines = &lines;
  // Takes the fixture's journal off the earn list so the remover stands at position 0, second at 1
  // and third at 2. When the remover leaves, second moves to 0 and the walk goes on to 1, which is
  // now third. The journal stays on the change list, hence the j:change line.
  gems->RemoveOnCurrencyEarnedEvent(&journal, &Journal::OnEarn);
  gems->RegisterOnCurrencyEarnedEvent(&remover, &SelfRemover::OnEarn);
  gems->RegisterOnCurrencyEarnedEvent(&second, &Journal::OnEarn);
  gems->RegisterOnCurrencyEarnedEvent(&third, &Journal::OnEarn);

  lines.clear();
  gems->Add(1.0f);
  EXPECT_EQ(lines, (std::vector<std::string>{"j:change:11", "remover", "third:earn:" + std::to_string(1.0f)}))
      << "the list is walked by position, so the entry after a self-removal is skipped once";
  lines.clear();
  // With the remover gone nothing shifts during the walk, so second is heard again. Its entry was
  // passed over once, not lost.
  gems->Add(1.0f);
  EXPECT_EQ(lines, (std::vector<std::string>{"j:change:12", "second:earn:" + std::to_string(1.0f),
                                             "third:earn:" + std::to_string(1.0f)}));
}

TEST_F(CurrencyTest, DuplicateRegistrationKeepsOneEntryAndDestroyedOwnersAreSkipped) {
  auto gems = GemsAtTen();
  // The same owner and method count as one registration. The call returns false and the list keeps
  // a single entry, so a notice is not doubled.
  EXPECT_FALSE(gems->RegisterOnCurrencyChangeEvent(&journal, &Journal::OnChange)) << "already registered";
  EXPECT_EQ(gems->ChangeListenerCount(), 1u);
  {
    Journal shortLived("gone", &lines);
    gems->RegisterOnCurrencySpendEvent(&shortLived, &Journal::OnSpend);
    // A second entry for the same owner, told apart by the number 7 because a lambda has no method
    // to compare. The lambda touches only the list of lines, so its silence below shows that the
    // owner's lifetime decides, not what the callback uses.
    gems->RegisterOnCurrencySpendEvent(&shortLived, 7u,
                                       [&lines = lines](float, glm::vec3) { lines.push_back("lambda"); });
  }
  lines.clear();
  gems->Add(-1.0f);
  EXPECT_EQ(lines, (std::vector<std::string>{"j:change:9", "j:spend:" + std::to_string(1.0f)}))
      << "entries whose owner is destroyed must not be called";
  // Three entries were registered: the journal and two of the destroyed owner. The notice leaves
  // just the journal.
  EXPECT_EQ(gems->SpendListenerCount(), 1u) << "dead entries are pruned after the notice";
}

TEST_F(CurrencyTest, RemoveAllCallbackEmptiesTheListsButKeepsTheCacheListener) {
  auto gems = GemsAtTen();
  // The currency's own link to the cache is not one of these three lists. Were it dropped too,
  // listeners registered later would get no change notices.
  gems->RemoveAllCallback();
  EXPECT_EQ(gems->ChangeListenerCount() + gems->SpendListenerCount() + gems->EarnedListenerCount(), 0u);
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("Gems"), 1u);
}

TEST_F(CurrencyTest, ChangeNoticeRunsOnlyBetweenInitAndOnDestroy) {
  auto gems = MakeCurrency<GemsCurrency>("Gems", 2, 10.0f);
  // Registering before Init is allowed. The entry waits in the list and starts to hear changes
  // once Init has run.
  gems->RegisterOnCurrencyChangeEvent(&journal, &Journal::OnChange);
  gems->SetValue(3.0f);
  EXPECT_TRUE(lines.empty()) << "before Init no cache listener drives the change notice";
  gems->Init();
  gems->Init();
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("Gems"), 1u) << "a second Init must not add a second cache listener";
  gems->SetValue(4.0f);
  EXPECT_EQ(lines, std::vector<std::string>{"j:change:4"});
  // Another writer of the same key (the developer import, a second asset) is heard too.
  PlayerPrefbsHelper::SetFloat("Gems", 6.0f);
  EXPECT_EQ(lines.back(), "j:change:6");
  // Ends the link explicitly. The currency can still be written afterwards, but its listeners are
  // no longer told.
  gems->OnDestroy();
  lines.clear();
  gems->SetValue(5.0f);
  EXPECT_TRUE(lines.empty()) << "after OnDestroy the cache listener is gone";
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount("Gems"), 0u);
}

TEST_F(CurrencyTest, DestroyedCurrencyIsSkippedByTheCacheWithoutOnDestroy) {
  { auto gems = GemsAtTen(); }
  PlayerPrefbsHelper::SetFloat("Gems", 1.0f);  // must not reach the freed currency (ASan would catch it)
  SUCCEED();
}

TEST_F(CurrencyTest, CacheRulesSeenThroughACurrency) {
  // Saving is off before the currency is first used, so its default and first write exist in the
  // cache alone.
  PlayerPrefbsHelper::SetSaveData(false);
  auto gems = MakeCurrency<GemsCurrency>("Gems", 2, 10.0f);
  gems->Init();

  EXPECT_FLOAT_EQ(gems->Value(), 10.0f) << "nothing stored: the default";
  gems->SetValue(5.0f);
  EXPECT_FLOAT_EQ(gems->Value(), 5.0f) << "the cache holds writes made while saving is off";
  EXPECT_FALSE(Prefs::HasKey("Gems")) << "with saving off nothing reaches the store";
  EXPECT_FLOAT_EQ(gems->SavedValue(), 10.0f) << "SavedValue reads the store, which lacks the key";

  PlayerPrefbsHelper::SetSaveData(true);
  // Adds to the cached 5, not to the stored value, which does not exist yet: 5 + 2 = 7. This is
  // the first write to reach the store, so the earlier 5 was never there.
  gems->Add(2.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Gems", -1.0f), 7.0f) << "with saving on the write is staged in the store";
  EXPECT_FLOAT_EQ(gems->SavedValue(), 7.0f) << "a staged write is read back before any commit";
  EXPECT_TRUE(Prefs::HasPendingChanges()) << "float currencies are not flushed on every change";

  // The first read of a key fixes its default for the process: a second asset with another default
  // sharing the key sees the cached entry.
  auto other = MakeCurrency<GemsCurrency>("Shared", 9, 3.0f);
  auto sameKey = MakeCurrency<GemsCurrency>("Shared", 9, 8.0f);
  // The order of these two reads matters. Reading other first caches 3 under the shared key, and
  // sameKey then gets 3 in place of its own 8.
  EXPECT_FLOAT_EQ(other->Value(), 3.0f);
  EXPECT_FLOAT_EQ(sameKey->Value(), 3.0f) << "the cached default wins over a later default";

  // A new session (empty cache) over the same store.
  PlayerPrefbsHelper::ResetForTesting();
  EXPECT_FLOAT_EQ(gems->Value(), 7.0f) << "the store value is read into the fresh cache";

  gems->Delete();
  EXPECT_FLOAT_EQ(gems->Value(), 10.0f) << "Delete returns the amount to its default";
}

TEST_F(CurrencyTest, EmptyKeyReadsTheDefaultWhateverIsWrittenAndWarnsOnce) {
  // All writes are dropped for a blank key, so the balance stays at 4 after setting 9 and adding
  // 3. Without this, every currency lacking a key would share one entry.
  auto blank = MakeCurrency<GemsCurrency>("", 2, 4.0f);
  engine::LogCapture capture;
  blank->Init();
  blank->SetValue(9.0f);
  // Init, SetValue and Add each meet the blank key, yet a single log line is expected for all of
  // them.
  blank->Add(3.0f);
  EXPECT_FLOAT_EQ(blank->Value(), 4.0f);
  EXPECT_FLOAT_EQ(blank->SavedValue(), 4.0f);
  EXPECT_EQ(capture.Count("has no key"), 1) << "misuse is logged once per currency";
  EXPECT_EQ(PlayerPrefbsHelper::ListenerCount(""), 0u) << "no listener under the empty key";
}

TEST_F(CurrencyTest, GetTypeGivesTheKindOrLogs) {
  auto gems = MakeCurrency<GemsCurrency>("Gems", 2, 0.0f);
  // The lookup is made through the base type, as code holding a plain Currency would do it. A
  // match returns the same object, and a mismatch gives null and a log line instead of a wrong
  // cast.
  Currency& asBase = *gems;
  EXPECT_EQ(asBase.GetType<GemsCurrency>(), gems.get());
  engine::LogCapture capture;
  EXPECT_EQ(asBase.GetType<CoinCurrency>(), nullptr);
  EXPECT_TRUE(capture.Contains("is not a game::CoinCurrency")) << "check the error line of GetType";
}

TEST_F(CurrencyTest, StringValueIsInvariantDecimalText) {
  auto gems = GemsAtTen();
  gems->SetValue(12.5f);
  EXPECT_EQ(gems->StringValue(), "12.5");
}

}  // namespace
}  // namespace game
