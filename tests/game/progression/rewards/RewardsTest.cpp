// Rewards: giving through the currencies, resolved and cloned amounts, the weighted walk, "$type" data.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/economy/GemsCurrency.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/util/Random.h"
#include "game/progression/rewards/CurrencyReward.h"
#include "game/progression/rewards/MineItemReward.h"
#include "game/progression/rewards/ProbabilityReward.h"
#include "game/progression/rewards/RewardsDataSO.h"

namespace game {
namespace {

// Keeps what the two currency signals report, so a test can check that a reward was announced as
// well as paid. OnCollected hears the shared event with a currency id, while OnEarned is
// registered on one currency and drops the position that comes with the amount. Both lists keep
// the order of the calls, so a missing or doubled report is visible.
struct CollectedProbe : engine::Trackable {
  void OnCollected(int id, int amount) { reports.emplace_back(id, amount); }
  void OnEarned(float amount, glm::vec3) { earned.push_back(amount); }
  std::vector<std::pair<int, int>> reports;
  std::vector<float> earned;
};

// Works for any currency class with these fields. The key and default are set before Init, so that
// a new currency starts at its default. Whoever makes one must also call OnDestroy on it.
template <class T>
std::shared_ptr<T> MakeCurrency(std::string key, int id, float defaultValue) {
  auto c = std::make_shared<T>();
  c->key = std::move(key);
  c->currencyId = id;
  c->defaultValue = defaultValue;
  // Copies from the field, because the key parameter has just been moved from.
  c->currencyName = c->key;
  c->Init();
  return c;
}

/// Gems (id 2, 10) as the only currency; pick-axes (mine item 8, float) as the only mine item.
class RewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An in-memory database keeps the tests away from saved data on disk. It is installed before
    // the currencies are made, so that their Init finds an empty store.
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPrefbsHelper::SetSaveData(true);
    PlayerPersistantData::ResetForTesting();
    gems = MakeCurrency<GemsCurrency>("Gems", 2, 10.0f);
    // A GemsCurrency serves as the mine item too, since only a float amount is needed here.
    pickAxes = MakeCurrency<GemsCurrency>("PickAxe", 8, 0.0f);
    PlayerPersistantData::SetCurrancyDictionary({{2, gems}});
    PlayerPersistantData::SetMineItemDictionary({{8, pickAxes}});
    // The event is static and outlives each test, so listeners left by others are removed before
    // the probe is added.
    CurrencyEvents::onCurrencyCollected.Clear();
    CurrencyEvents::onCurrencyCollected.Add(&probe, &CollectedProbe::OnCollected);
    // A fixed seed makes the random draws the same on every run.
    Random::InitState(1234);
  }
  void TearDown() override {
    // The probe is a member of the fixture, so it has to leave the static event before it is
    // destroyed.
    CurrencyEvents::onCurrencyCollected.Clear();
    // The currencies are shut down while the save layer and the store are still in place; the
    // store is removed only after them.
    gems->OnDestroy();
    pickAxes->OnDestroy();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Prefs::Install(nullptr);
    // Drops resources registered by a test, so the next one cannot load them.
    engine::Resources::ClearCache();
  }

  // Option i pays i + 1 gems, so the amount received tells which option was chosen.
  static ProbabilityReward Table(std::vector<float> weights) {
    ProbabilityReward table;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      ProbabilityRewardInfo info;
      info.rewardProbability = weights[i];
      info.rewardsToGive.push_back(std::make_shared<CurrencyReward>(2, static_cast<int>(i) + 1));
      table.probabilityRewardInfos.push_back(std::move(info));
    }
    return table;
  }

  std::shared_ptr<GemsCurrency> gems;
  std::shared_ptr<GemsCurrency> pickAxes;
  CollectedProbe probe;
};

TEST_F(RewardsTest, GiveRewardGoesThroughTheCurrencyAddSoListenersAndMissionsHearIt) {
  // This signal belongs to the gems currency alone, while the probe's other handler hears the
  // shared event. The reward has to reach both, which a direct write of the value would not
  // ensure.
  gems->RegisterOnCurrencyEarnedEvent(&probe, &CollectedProbe::OnEarned);
  CurrencyReward reward(2, 50);
  reward.GiveReward();
  // The default 10 plus the 50 given.
  EXPECT_FLOAT_EQ(gems->Value(), 60.0f);
  EXPECT_EQ(probe.earned, std::vector<float>{50.0f});
  EXPECT_EQ(probe.reports, (std::vector<std::pair<int, int>>{{2, 50}})) << "mission tracking hears reward gains";

  MineItemReward tools(8, 3);
  tools.GiveReward();
  EXPECT_FLOAT_EQ(pickAxes->Value(), 3.0f);
  EXPECT_EQ(tools.GetRewardType(), RewardType::MineItem);
  EXPECT_EQ(tools.GetRewardId(), 8);
  EXPECT_EQ(tools.GetAmount(), 3);
  // The reward holds only an id; the name comes from the currency configured for it.
  EXPECT_EQ(reward.GetName(), "Gems");
}

TEST_F(RewardsTest, CoinRewardAddsToTheCoinsBigValue) {
  auto coins = MakeCurrency<CoinCurrency>("Coins", 1, 0.0f);
  // Replaces the whole dictionary, so gems must be listed again beside the coins.
  PlayerPersistantData::SetCurrancyDictionary({{1, coins}, {2, gems}});
  const BigNumber before = coins->BigValue();
  CurrencyReward(1, 250).GiveReward();
  EXPECT_EQ(coins->BigValue(), before + BigNumber(250, 0));
  // TearDown shuts down only the gems and the pick-axes, so this local currency is ended here.
  coins->OnDestroy();
}

TEST_F(RewardsTest, UnconfiguredIdLogsAndGivesNothing) {
  engine::LogCapture capture;
  // Ids 42 and 43 are in neither dictionary. The calls must return normally, with the log line as
  // the only effect.
  CurrencyReward(42, 5).GiveReward();
  MineItemReward(43, 5).GiveReward();
  EXPECT_TRUE(capture.Contains("no currency is configured for id 42")) << "a bad id in reward data must be visible";
  EXPECT_TRUE(capture.Contains("no mine item is configured for id 43"));
  EXPECT_FLOAT_EQ(gems->Value(), 10.0f);
  // With no currency to look up, nothing is held, so even an amount of 1 is not covered.
  EXPECT_FALSE(CurrencyReward(42, 1).IsEnoughItem());
  EXPECT_EQ(CurrencyReward(42, 1).GetName(), "");
  EXPECT_EQ(CurrencyReward(2, 1).GetRewardImageSprite(), nullptr) << "no sprite manager: no icon, no crash";
}

TEST_F(RewardsTest, IsEnoughItemComparesTheHeldAmount) {
  // A fraction is used to show that the held amount is compared as a float, neither rounded up to
  // 3 nor required to be whole.
  pickAxes->SetFloatValue(2.5f);
  EXPECT_TRUE(MineItemReward(8, 2).IsEnoughItem()) << "the float 2.5 covers 2";
  EXPECT_FALSE(MineItemReward(8, 3).IsEnoughItem());
  EXPECT_TRUE(CurrencyReward(2, 10).IsEnoughItem()) << "exactly the amount is enough";
  EXPECT_FALSE(CurrencyReward(2, 11).IsEnoughItem());
}

TEST_F(RewardsTest, GetRewardResolvesAFreshFixedCopyAndCloneKeepsTheFixedAmount) {
  // The fixed amount 7 lies outside the range of 1 to 5, so a drawn value can never be mistaken
  // for the configured one.
  CurrencyReward ranged(2, 7);
  ranged.useRandomRange = true;
  ranged.randomRangeReward = {1.0f, 5.0f};
  std::vector<int> seen;
  for (int i = 0; i < 200; ++i) {
    auto copy = ranged.GetReward();
    auto* typed = dynamic_cast<CurrencyReward*>(copy.get());
    ASSERT_NE(typed, nullptr);
    // The copy is already settled: with the range off, giving it pays the amount that was drawn
    // and does not draw again.
    EXPECT_FALSE(typed->useRandomRange);
    EXPECT_EQ(typed->currencyID, 2);
    EXPECT_GE(typed->currencyValue, 1);
    EXPECT_LE(typed->currencyValue, 5);
    seen.push_back(typed->currencyValue);
  }
  // If one draw were reused, all 200 values would equal the first and the count would be 200.
  EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), 200) << "each call draws afresh";
  EXPECT_TRUE(ranged.useRandomRange) << "the definition is unchanged";
  EXPECT_EQ(ranged.currencyValue, 7);

  auto clone = ranged.Clone();
  EXPECT_EQ(clone->GetAmount(), 7) << "a clone carries the configured fixed amount, not a draw";
  EXPECT_FALSE(dynamic_cast<CurrencyReward*>(clone.get())->useRandomRange);
  // The range is not carried over, so the clone is a plain fixed reward.
  EXPECT_EQ(dynamic_cast<CurrencyReward*>(clone.get())->randomRangeReward, glm::vec2(0.0f));

  MineItemReward half(8, 0);
  half.useRandomRange = true;
  // Equal ends leave 2.5 as the only possible draw, which makes the truncation to 2 certain.
  half.randomRangeReward = {2.5f, 2.5f};
  EXPECT_EQ(half.GetReward()->GetAmount(), 2) << "the drawn float is truncated toward zero";
  // Without a range, GetReward copies the configured amount.
  MineItemReward fixed(8, 4);
  EXPECT_EQ(fixed.GetReward()->GetAmount(), 4);
}

// One walk through the weights: the draw is given, and chosen is the expected option index, or -1
// for none.
struct WalkCase {
  const char* name;
  std::vector<float> weights;
  float draw;
  int chosen;
};

class WeightedWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WeightedWalk, ChoosesTheOptionOfTheDraw) {
  const WalkCase& c = GetParam();
  ProbabilityReward table;
  // The reward lists stay empty because only the choice of index is tested.
  for (float w : c.weights) table.probabilityRewardInfos.push_back({{}, w});
  // The draw is passed in, so the result does not depend on the random generator.
  EXPECT_EQ(table.ChooseOption(c.draw), c.chosen);
}

// The walk adds up the weights and takes the first option whose running sum is at least the draw.
// With {0.2, 0.3} the sums are 0.2 and 0.5: a draw of 0.35 passes the first and stops at the
// second, and exactly 0.2 stops at the first. A draw of 0.6 is above both and falls back to option
// 0, even if that option's weight is zero. With three halves the second sum is already 1.0, so the
// third is out of reach.
INSTANTIATE_TEST_SUITE_P(Rewards, WeightedWalk,
                         ::testing::Values(WalkCase{"LeftoverMassGoesToTheFirst", {0.2f, 0.3f}, 0.6f, 0},
                                           WalkCase{"BoundaryDrawChoosesTheEarlier", {0.2f, 0.3f}, 0.2f, 0},
                                           WalkCase{"SecondShare", {0.2f, 0.3f}, 0.35f, 1},
                                           WalkCase{"ThirdOfThreeHalvesIsNeverReached", {0.5f, 0.5f, 0.5f}, 1.0f, 1},
                                           WalkCase{"ZeroWeightOnlyOnAZeroDraw", {0.0f, 0.3f}, 0.0f, 0},
                                           WalkCase{"ZeroWeightSkippedByTheWalk", {0.0f, 0.3f}, 0.1f, 1},
                                           WalkCase{"ZeroWeightStillGetsTheLeftover", {0.0f, 0.3f}, 0.9f, 0},
                                           WalkCase{"EmptyTableChoosesNothing", {}, 0.5f, -1}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, TableGetRewardReturnsCopiesAndAnEmptyTableGivesNothing) {
  ProbabilityReward table = Table({1.0f});
  // The static_cast is valid because Table fills its options with CurrencyReward objects only.
  CurrencyReward* definition = static_cast<CurrencyReward*>(table.probabilityRewardInfos[0].rewardsToGive[0].get());
  definition->useRandomRange = true;
  // The range can only give 3 while the fixed amount is 1, so each result below shows which of the
  // two was used.
  definition->randomRangeReward = {3.0f, 3.0f};
  auto given = table.GetReward();
  ASSERT_EQ(given.size(), 1u);
  EXPECT_NE(given[0].get(), definition);
  EXPECT_EQ(given[0]->GetAmount(), 3);
  given[0]->GiveReward();
  EXPECT_FLOAT_EQ(gems->Value(), 13.0f);
  EXPECT_EQ(definition->currencyValue, 1) << "giving a copy leaves the definition";
  // Compares addresses: this call returns the table's own list and not copies, so a change to its
  // entries would alter the definition.
  EXPECT_EQ(&table.SelectRewardsToGive(), &table.probabilityRewardInfos[0].rewardsToGive);

  // Adds the fixed 1 to 13 even though the range is switched on; only GetReward resolves a range.
  table.probabilityRewardInfos[0].GiveReward();
  EXPECT_FLOAT_EQ(gems->Value(), 14.0f) << "an option's own give uses the fixed amounts";

  engine::LogCapture capture;
  ProbabilityReward empty;
  // An empty table gives an empty result and a log line, so callers can loop over it without a
  // special case.
  EXPECT_TRUE(empty.GetReward().empty());
  EXPECT_TRUE(empty.SelectRewardsToGive().empty());
  EXPECT_TRUE(capture.Contains("ProbabilityReward has no options"));
}

TEST_F(RewardsTest, TablesAndRewardListsReadFromDataWithTypeDispatch) {
  using nlohmann::json;
  // The two entries have different "$type" values and field names, so each must be read by its own
  // class. The second also covers a range written as an object with x and y.
  engine::Resources::RegisterJson(
      "Test/Rewards/Chest",
      {{"rewards", json::array({{{"$type", "CurrencyReward"}, {"currencyID", 2}, {"currencyValue", 5}},
                                {{"$type", "MineItemReward"},
                                 {"mineItemId", 8},
                                 {"itemValue", 2},
                                 {"useRandomRange", true},
                                 {"randomRangeReward", {{"x", 1}, {"y", 3}}}}})}});
  auto list = engine::Resources::Load<RewardsDataSO>("Test/Rewards/Chest");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rewards.size(), 2u);
  auto* mine = dynamic_cast<MineItemReward*>(list->rewards[1].get());
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->useRandomRange);
  EXPECT_EQ(mine->randomRangeReward, glm::vec2(1.0f, 3.0f));
  // Gems go from 10 to 15 and pick-axes from 0 to the configured 2.
  list->GiveRewards();
  EXPECT_FLOAT_EQ(gems->Value(), 15.0f);
  EXPECT_FLOAT_EQ(pickAxes->Value(), 2.0f);

  // The first option is well formed and the second names an unknown type, so the error has to come
  // from deep inside the nested lists.
  json tableJson = {
      {"probabilityRewardInfos",
       json::array({{{"rewardProbability", 0.5},
                     {"rewardsToGive", json::array({{{"$type", "CurrencyReward"}, {"currencyID", 2}}})}},
                    {{"rewardProbability", 0.5}, {"rewardsToGive", json::array({{{"$type", "Nonsense"}}})}}})}};
  engine::LogCapture capture;
  engine::ReadContext ctx("Test/Chest");
  ProbabilityReward table;
  engine::ReadValue(tableJson, table, ctx);
  // A bad entry does not throw; the context remembers the failure, so the caller has to ask for it
  // after reading.
  EXPECT_FALSE(ctx.Ok());
  EXPECT_TRUE(capture.Contains("unknown $type 'Nonsense' for reward")) << "a bad entry names its kind and field";
}

}  // namespace
}  // namespace game
