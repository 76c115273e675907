// Upgrade rows: texts, prices and colours, buying, subscriptions, and the developer increment setter.
#include "game/minigames/upgrades/ComponentUpgradeView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/save/DataManager.h"
#include "game/minigames/upgrades/ComponentUpgradeValueSetView.h"
#include "game/scenes/MiniGameScene.h"

#include "tests/game/interface/views/ViewTestFixture.h"
#include "tests/game/minigames/upgrades/UpgradeTestFixture.h"

namespace game {
namespace {

using testing::Container;
using testing::MakeSpeed;
using testing::MakeWater;

// Runs upgrade rows against a live pipe manager, coin balance and component configs, and reads
// back their texts, colours, results and saved record. A test makes configs in code, gives them to
// Pipes so that a manager wakes with them, sets the coins, builds a row and binds it with
// InitView. Purchases then go through OnClickUpgradeButton, which spends coins, raises the
// config's level and notifies the row and its owner. The DataManager, preference store and static
// registries are shared by everything in a test, so SetUp builds or resets them and TearDown
// resets the registries again.
class UpgradeRows : public testing::ViewTest {
 protected:
  // An in-memory SQLite database starts empty and vanishes when closed, so levels and coins saved
  // by one test cannot reach the next.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    ViewTest::SetUp();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
    // The object stays inactive until the defaults are loaded and the handler is linked, because
    // DataManager wakes on activation and needs both by then.
    engine::GameObject& go = engine::GameObject::CreateInactive("DataManager");
    auto& handler = go.AddComponent<PlayerPersistantDefaultDataHandler>();
    ASSERT_TRUE(handler.LoadDefaults());
    auto& dm = go.AddComponent<DataManager>();
    dm._playerPersistantDefaultDataHandler = &handler;
    go.SetActive(true);
  }
  void TearDown() override {
    ViewTest::TearDown();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Resources::ClearCache();
  }
  static void SetCoins(double amount) { DataManager::Instance()->GetCoinCurrency()->SetBigValue(BigNumber(amount, 0)); }
  // Folds mantissa and exponent back into one number, so checks do not depend on how the balance
  // is split: 9.9 with exponent 2 reads as 990.
  static double Coins() {
    const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
    return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
  }
  // The container is set before activation, since the manager loads its components as it wakes.
  PipeUpgradeManager& Pipes(std::vector<std::shared_ptr<BaseComponentConfig_SO>> configs) {
    engine::GameObject& go = engine::GameObject::CreateInactive("PipeUpgradeManager");
    auto& manager = go.AddComponent<PipeUpgradeManager>();
    manager.componentConfigContainer = Container(std::move(configs));
    go.SetActive(true);
    return manager;
  }
  // Leaves InitView to the test, which picks the owner callback and the moment of binding.
  ComponentUpgradeView& Row(std::shared_ptr<BaseComponentConfig_SO> config) {
    ComponentUpgradeView& row = BuildComponentUpgradeRow(Canvas(), std::move(config), {0, 0});
    row.Init();
    return row;
  }
  static std::string Text(const engine::Handle<engine::ui::Text>& text) {
    return text.Get() ? text.Get()->text() : "<none>";
  }
  static bool ButtonShown(const ComponentUpgradeView& row) {
    return row.upgradeButton.Get()->gameObject().activeSelf();
  }
};

TEST_F(UpgradeRows, AFiniteRowShowsEachLevelAndPriceThenMaxed) {
  auto water = MakeWater("Water Retention", {{100, -0.1f}, {150, -0.1f}, {225, -0.1f}});
  Pipes({water});
  SetCoins(10000);
  ComponentUpgradeView& row = Row(water);
  row.InitView({});
  EXPECT_EQ(row.gameObject().name(), "Upgrade - Water Retention");
  EXPECT_EQ(Text(row.componentNameText), "WATER RETENTION");
  Frames(1);
  // Three table rows allow three purchases, at levels 1, 2 and 3. Level 4 has no row to price it,
  // so the row turns to "Maxed" with 10000 - 475 = 9525 coins left.
  for (const auto& [level, price] :
       std::vector<std::pair<std::string, std::string>>{{"Lvl 1", "100"}, {"Lvl 2", "150"}, {"Lvl 3", "225"}}) {
    EXPECT_EQ(Text(row.currentLevelText), level);
    EXPECT_EQ(Text(row.upgradeCostText), price);
    EXPECT_TRUE(ButtonShown(row));
    EXPECT_EQ(row.OnClickUpgradeButton(false), ComponentUpgradeView::UpgradeResult::Done);
  }
  EXPECT_EQ(Text(row.currentLevelText), "Maxed");
  EXPECT_EQ(Text(row.upgradeCostText), "");
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_DOUBLE_EQ(Coins(), 10000 - 100 - 150 - 225);
  // The button is hidden by now, so the handler is called directly to show that it refuses by
  // itself.
  EXPECT_EQ(row.OnClickUpgradeButton(false), ComponentUpgradeView::UpgradeResult::Maxed);
  EXPECT_DOUBLE_EQ(Coins(), 10000 - 100 - 150 - 225) << "a maxed row costs nothing";
}

TEST_F(UpgradeRows, AnInfiniteRowKeepsCountingWithTheLastPrice) {
  auto speed = MakeSpeed("Pipe Speed", {{10, 0.1f}, {20, 0.1f}, {30, 0.1f}}, true);
  Pipes({speed});
  SetCoins(1000);
  ComponentUpgradeView& row = Row(speed);
  row.InitView({});
  Frames(1);
  // These cost 10 + 20 + 30 = 60 and use up the table; from here the shown level goes on counting
  // while the price stays at the last row's 30.
  for (int i = 0; i < 3; ++i) row.OnClickUpgradeButton(false);
  for (const char* level : {"Lvl 4", "Lvl 5"}) {
    EXPECT_EQ(Text(row.currentLevelText), level);
    EXPECT_EQ(Text(row.upgradeCostText), "30");
    row.OnClickUpgradeButton(false);
  }
}

TEST_F(UpgradeRows, TooFewCoinsGreysTheRowAndSpendsNothing) {
  auto speed = MakeSpeed("Pipe Speed", {{100, 0.1f}});
  Pipes({speed});
  // One coin below the price; the second half of the test uses exactly 100 to pin the other side
  // of the limit.
  SetCoins(99);
  ComponentUpgradeView& row = Row(speed);
  row.InitView({});
  Frames(1);
  EXPECT_EQ(row.upgradeCostText.Get()->color(), row._noCoinTextColor);
  EXPECT_EQ(row.upgradeButton.Get()->sprite(), row.greyBtn);
  EXPECT_TRUE(ButtonShown(row)) << "a grey button stays pressable";
  EXPECT_EQ(row.OnClickUpgradeButton(true), ComponentUpgradeView::UpgradeResult::NotEnoughCoins);
  EXPECT_DOUBLE_EQ(Coins(), 99);
  EXPECT_EQ(speed->GetLevel(), 1);

  SetCoins(100);  // exactly the price is enough
  // Setting the balance is not an upgrade, so the row's handler is called by hand to make it
  // compare price and coins again.
  row.OnUpgrade();
  EXPECT_EQ(row.upgradeCostText.Get()->color(), row._enoughCoinTextColor);
  EXPECT_EQ(row.upgradeButton.Get()->sprite(), row.greenBtn);
}

// The owner's callback rebinds the very row that is calling it, which replaces the callback
// while it runs; under ASan this catches a row that calls its stored callback in place.
TEST_F(UpgradeRows, APurchaseRebuildsTheOwnersRowsOnceAndEachRowHearsItsComponentOnce) {
  auto speed = MakeSpeed("Pipe Speed", {{10, 0.1f}, {10, 0.1f}, {10, 0.1f}});
  auto water = MakeWater("Water Retention", {{10, -0.1f}, {10, -0.1f}});
  Pipes({speed, water});
  SetCoins(1000);
  ComponentUpgradeView& speedRow = Row(speed);
  ComponentUpgradeView& waterRow = Row(water);
  int rebuilds = 0;
  std::function<void()> initAll;
  // Captures itself by reference so that each rebuild can hand the same callback to both rows
  // again. It is valid only while this scope lives.
  initAll = [&] {
    ++rebuilds;
    speedRow.InitView(initAll);
    waterRow.InitView(initAll);
  };
  initAll();
  // The second binding is deliberate: a row that subscribed without dropping its earlier
  // subscription would show a count of 2 below.
  initAll();
  // The two calls above already counted, so the counter restarts to measure the purchase alone.
  rebuilds = 0;
  EXPECT_EQ(speed->OnUpgrade.Count(), 1u) << "rebinding keeps one subscription";
  EXPECT_EQ(speedRow.OnClickUpgradeButton(false), ComponentUpgradeView::UpgradeResult::Done);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_DOUBLE_EQ(Coins(), 990);
  EXPECT_EQ(speed->OnUpgrade.Count(), 1u);
  // Water was not bought, but the rebuild rebound its row too, so its subscription must also still
  // be single.
  EXPECT_EQ(water->OnUpgrade.Count(), 1u);
  Frames(1);
  EXPECT_EQ(Text(speedRow.currentLevelText), "Lvl 2");
  EXPECT_EQ(Text(waterRow.currentLevelText), "Lvl 1");
}

TEST_F(UpgradeRows, ADestroyedRowLeavesItsComponentWhichOutlivesTheScene) {
  auto speed = MakeSpeed("Pipe Speed", {{10, 0.1f}, {10, 0.1f}});
  Pipes({speed});
  ComponentUpgradeView& row = Row(speed);
  row.InitView({});
  ASSERT_EQ(speed->OnUpgrade.Count(), 1u);
  // Immediate destruction lets the next line check the subscription without running a frame.
  engine::Object::DestroyImmediate(row.gameObject());
  EXPECT_EQ(speed->OnUpgrade.Count(), 0u);
  speed->Upgrade(2.0f);  // must reach no destroyed row
  EXPECT_EQ(speed->GetLevel(), 2);
}

TEST_F(UpgradeRows, DeveloperSetterGivesEveryRowTheIncrementAndStoresTheValueReached) {
  auto water = MakeWater("Water Retention", {{10, -0.1f}, {10, -0.1f}, {10, -0.1f}, {10, -0.1f}});
  Pipes({water});
  SetCoins(1000);
  ComponentUpgradeView& row = Row(water);
  row.InitView({});
  // Two purchases take the value from 1.5 to 1.3 at level 3. The setter must later work from the
  // base 1.5 again, not add to 1.3.
  row.OnClickUpgradeButton(false);
  row.OnClickUpgradeButton(false);
  ASSERT_EQ(water->GetLevel(), 3);

  engine::GameObject& go = engine::GameObject::CreateInactive<engine::ui::RectTransform>("Setter", &Canvas());
  auto& field = go.AddComponent<engine::ui::InputField>();
  auto& setter = go.AddComponent<ComponentUpgradeValueSetView>();
  // Field and component are linked before activation, because the setter fills the field with the
  // current increment as it wakes.
  setter.upgradeValueIncreaseInputField = &field;
  setter.tempComponent = water;
  go.SetActive(true);
  EXPECT_EQ(field.text(), "-0.1");

  // Changing the text silently means the handler runs once, through the explicit call below.
  field.SetTextWithoutNotify("0.25");
  setter.OnValueChanged_UpgradeIncrease();
  // Rows already bought and rows still ahead both take the new increment.
  for (const auto& [level, data] : water->upgradeData->upgradeData)
    EXPECT_FLOAT_EQ(data.reward->GetUpgradeValue(), 0.25f);
  EXPECT_FLOAT_EQ(water->GetValue(), 2.0f) << "1.5 + 0.25 + 0.25";
  EXPECT_FLOAT_EQ(water->Settings.waterRetention, 2.0f);
  EXPECT_EQ(water->GetLevel(), 3);
  EXPECT_NE(engine::Prefs::GetString("PipeUpgradeData").find(R"("value":2.0)"), std::string::npos);

  field.SetTextWithoutNotify("lots");
  setter.OnValueChanged_UpgradeIncrease();
  EXPECT_FLOAT_EQ(water->GetValue(), 2.0f) << "not a number changes nothing";
}

}  // namespace
}  // namespace game
