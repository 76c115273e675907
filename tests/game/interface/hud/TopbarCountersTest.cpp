// Top-bar counters in the running town: counts over 0.65 s, restarts from the last target,
// the water capacity form, disabling and re-enabling.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/economy/CoinCurrency.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"

#include "tests/game/interface/hud/TownHudFixture.h"

namespace game::testing {
namespace {

// Drives the top-bar counters of a running town by changing currencies, items and capacities, then
// reads the text they show after a given number of frames. Setup starts the town and opens the
// main view, because the counters are looked up under that view. A count lasts 0.65 s, about 39
// frames at 60 frames a second, so a wait of 45 frames means finished and a shorter one catches
// the number on its way.
class HudTopbarCounters : public TownHudTest {
 protected:
  void SetUp() override {
    TownHudTest::SetUp();
    StartWithHud();
    InterfaceServices::Get()->ShowMainView();
    Frames(1);
  }
  // Currency 2 is the gem balance that the "Gems" counter shows.
  static Currency& Gems() { return *DataManager::Instance()->GetCurrency(2); }
  template <class C>
  static C& Counter(const std::string& name) {
    // The result of Find is dereferenced unchecked, so the name must be an existing child of
    // TopBar that carries the component C.
    return *Main().transform().Find("TopBar/" + name)->gameObject().GetComponent<C>();
  }
};

TEST_F(HudTopbarCounters, GemsCountThroughWholeNumbersAndANewChangeStartsFromTheLastTarget) {
  Gems().SetValue(10);
  Frames(45);
  ASSERT_EQ(CounterText("Gems"), "10");
  Gems().SetValue(25);
  EXPECT_EQ(CounterText("Gems"), "10") << "a count starts from the shown value";
  std::vector<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    seen.push_back(CounterText("Gems"));
  }
  // Entry 15 is the text after 16 frames, about 0.27 s into the 0.65 s count from 10 to 25.
  const std::string mid = seen[15];
  EXPECT_NE(mid, "10");
  EXPECT_NE(mid, "25") << "halfway through the 0.65 s the number is between";
  EXPECT_EQ(mid.find('.'), std::string::npos) << "whole numbers only: " << mid;
  // Together with the 30 sampled frames this makes 45, which is past the end of the count.
  Frames(15);
  EXPECT_EQ(CounterText("Gems"), "25");

  Gems().SetValue(100);
  // Ten frames are about 0.17 s, so the count from 25 to 100 is still running when the next change
  // arrives.
  Frames(10);
  Gems().SetValue(40);
  // The counter's value is the new target at once; the text alone lags behind it.
  EXPECT_FLOAT_EQ(Counter<CurrencyTopbarComponents>("Gems").CurrencyValue(), 40);
  Frames(1);
  // One frame into a count from 100 to 40 the number has barely moved, so anything above 90 shows
  // that 100 was the start.
  const int shown = std::stoi(CounterText("Gems"));
  EXPECT_GT(shown, 90) << "the second count starts from the previous target 100, not from the number on screen";
  Frames(45);
  EXPECT_EQ(CounterText("Gems"), "40");
}

TEST_F(HudTopbarCounters, SpendingCoinsCountsTheCoinCounterDown) {
  CoinCurrency& coins = *DataManager::Instance()->GetCoinCurrency();
  coins.SetBigValue(BigNumber(2000, 0));
  Frames(45);
  ASSERT_EQ(CounterText("Coins"), "2K");
  // A negative amount spends: 2000 - 1500 leaves 500. After 20 frames (0.33 s) the count is under
  // way, and after 50 (0.83 s) it is over.
  coins.Add(-1500, {}, glm::vec3(7, 7, 7));
  Frames(20);
  EXPECT_NE(CounterText("Coins"), "2K");
  EXPECT_NE(CounterText("Coins"), "500") << "still counting";
  Frames(30);
  EXPECT_EQ(CounterText("Coins"), "500");
}

TEST_F(HudTopbarCounters, WaterShowsAmountOverCapacityDuringAndAfterACount) {
  InventoryManager& inventory = *InventoryManager::Instance();
  inventory.SetWaterCapacity(50);
  inventory.SetItem(2, 30);
  // Five frames fall inside the count, so this looks at the capacity suffix while the amount is
  // still moving.
  Frames(5);
  EXPECT_NE(CounterText("Water").find("/50"), std::string::npos) << CounterText("Water");
  Frames(45);
  EXPECT_EQ(CounterText("Water"), "30/50");

  // Without a reservoir (no capacity) the counter shows the amount alone.
  inventory.SetWaterCapacity(0);
  // Item 2 is the water amount. Setting it to 0 gives the counter a change to count after the
  // capacity has gone.
  inventory.SetItem(2, 0);
  Frames(45);
  EXPECT_EQ(CounterText("Water"), "0");
}

TEST_F(HudTopbarCounters, ADisabledCounterKeepsItsNumberAndCatchesUpAtOnceWhenEnabled) {
  Gems().SetValue(0);
  Frames(45);
  Gems().SetValue(60);
  // Stops the count to 60 partway, so the frozen text comes from an interrupted count.
  Frames(10);
  auto& counter = Counter<CurrencyTopbarComponents>("Gems");
  counter.gameObject().SetActive(false);
  const std::string frozen = CounterText("Gems");
  EXPECT_FALSE(counter.IsCounting());
  // The change arrives while the counter is off, so enabling has to read 80 from the currency
  // itself.
  Gems().SetValue(80);
  Frames(60);
  EXPECT_EQ(CounterText("Gems"), frozen) << "a disabled counter hears nothing";
  counter.gameObject().SetActive(true);
  EXPECT_EQ(CounterText("Gems"), "80") << "enabling shows the current amount without a count";
}

TEST_F(HudTopbarCounters, CoalCounterIsOffUntilTheUpgradeScreenAsks) {
  EXPECT_FALSE(Main()._coalTopBar.Get()->activeSelf());
  Main().SetCoalTopBar(true);
  EXPECT_TRUE(Main()._coalTopBar.Get()->activeSelf());
  // Item 4 is the coal amount. The counter was switched on just before, so it hears this change.
  InventoryManager::Instance()->SetItem(4, 7);
  Frames(45);
  EXPECT_EQ(CounterText("Coal"), "7");
}

TEST_F(HudTopbarCounters, AWaterCapacityRisePlaysAPlusNumberAtTheWaterCounter) {
  auto& water = Counter<InventoryTopbarComponents>("Water");
  // The new effect is appended as the last child, so the old child count is also its index.
  const std::size_t before = water.transform().childCount();
  // The fraction is cut off, not rounded: 20.7 shows as "+20", where rounding would give "+21".
  TovrenManager::RaiseOnWaterCapacityIncrease(2, 20.7f);
  TovrenManager::RaiseOnWaterCapacityIncrease(1, 5);  // another item's rise is not this counter's
  ASSERT_EQ(water.transform().childCount(), before + 1);
  engine::Transform& effect = water.transform().GetChild(before);
  auto* text = effect.Find("Text")->gameObject().GetComponent<engine::ui::Text>();
  EXPECT_EQ(text->text(), "+20");
  Frames(30);
  EXPECT_GT(text->color().a, 0.0f) << "fading in";
  // The effect has now had 180 frames, about 3 s, which covers its whole run. Its object still
  // exists, so its final place can be read.
  Frames(150);
  EXPECT_LT(text->color().a, 0.01f) << "faded out after its run";
  EXPECT_NEAR(effect.position().x, water.inventoryItemText.Get()->transform().position().x, 0.5f)
      << "it lands on the counter's number";
}

}  // namespace
}  // namespace game::testing
