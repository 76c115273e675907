// The build screen in the running test town: which building a slot offers, the card's costs and
// colours, the build button's refusals, placing with and without construction, Go rows and their
// routes, and the slot remembered across a mini-game visit.
#include "game/town/screens/BuildBuildingsView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/scenes/TownBuildScreens.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/screens/BuildBuildingsViewText.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleRequirementUIView.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

/// Routes the slot taps to the screen under test, as the town scene does.
class BuildScreenRouting : public TownScreenServices {
 public:
  // The screen is kept as a handle and looked up again at each tap. When the lookup yields null,
  // the tap is still counted and nothing is shown.
  explicit BuildScreenRouting(engine::Handle<BuildBuildingsView> view) : view_(view) {}
  void ShowBuildBuildingsView(BuildingSlot& slot) override {
    // Counted before the lookup, so this is the number of requests that came through the services.
    // Direct calls of View().Show() in the tests bypass it, which lets a test tell a routed
    // opening from a plain one.
    ++opened;
    if (BuildBuildingsView* v = view_.Get()) v->Show(slot);
  }
  // Only writes the request down as slot id, colon and cost, and opens nothing, so a test can
  // compare the whole list at once. Slot 6 with 80 water becomes "6:80".
  void ShowWaterGameView(BuildingSlot& slot, int cost) override {
    waterViews.push_back(std::to_string(slot.buildingSlotID) + ":" + std::to_string(cost));
  }
  int opened = 0;
  std::vector<std::string> waterViews;

 private:
  engine::Handle<BuildBuildingsView> view_;
};

// Fixture for the build screen. A test registers the town first, then makes its cost override if
// it has one, then calls OpenTown, and only after that uses View(), Card() or Open(), because the
// view handle is filled in OpenTown.
class BuildScreenTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The remembered slot is kept behind static functions and so outlasts one test's view. Without
    // this reset a test could start with the selection that an earlier one left.
    BuildBuildingsView::ResetLastSelectedBuildingSlot();
  }
  void TearDown() override {
    // The services are installed through a static function too, so the routing is taken out before
    // the base class ends the town; later taps then no longer reach this test's screen.
    TownScreenServices::Install(nullptr);
    BuildBuildingsView::ResetLastSelectedBuildingSlot();
    TownTest::TearDown();
  }

  /// Starts town 7 (registered already) and builds the screens on an overlay canvas.
  void OpenTown() {
    StartTown();
    engine::GameObject& canvas = engine::GameObject::Create<engine::ui::RectTransform>("TownCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution({1080, 1920});
    const TownBuildScreenViews views = BuildTownBuildScreensViews(canvas.transform());
    view_ = views.buildBuildingsView;
    View().Init();
    // The routing copies the handle, so it can only be made once view_ is assigned. Made earlier,
    // it would hold an empty handle, count the taps and show nothing.
    routing_ = std::make_shared<BuildScreenRouting>(view_);
    TownScreenServices::Install(routing_);
  }
  /// The test house (101) with the given install costs in place of its 50 coins.
  void OverrideHouseCosts(nlohmann::json costs, int installSeconds = 600) {
    // Writes a house under the path the registered town uses, so it belongs after RegisterTestTown
    // and before OpenTown. The order of the costs matters: it sets the order of the card's rows
    // and, when the pool is too small, which costs get a row.
    nlohmann::json house = TestHouse({{"buildingName", "Cottage"},
                                      {"buildingDescription", "A small home"},
                                      {"buildingUISprite", "Buildings/Cottage"},
                                      {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms"}}}},
                                      {"buildingInstallCosts", std::move(costs)}});
    // With 0 or less this helper writes no install time of its own. The default of 600 leaves a
    // placed house under construction.
    if (installSeconds > 0) house["buildingInstallTime"] = Seconds(installSeconds);
    Override("Test/Buildings/House", house);
  }
  static nlohmann::json CoinCost(int amount) {
    return {{"$type", "BuildingCurrencyCost"}, {"currencyId", 1}, {"currencyAmount", amount}};
  }
  static nlohmann::json Item(int itemId, int amount) {
    return {{"$type", "BuildingInventoryItemCost"}, {"inventoryItemId", itemId}, {"inventoryItemCost", amount}};
  }
  // Population is the same cost type as coins and differs only in the currency id: id 3 gets a
  // requirement row with a Go button, while id 1 is drawn as the card's price.
  static nlohmann::json People(int amount) {
    return {{"$type", "BuildingCurrencyCost"}, {"currencyId", 3}, {"currencyAmount", amount}};
  }

  // Dereferences the handle without a check, so it is valid only after OpenTown; Card() goes
  // through it and has the same precondition.
  BuildBuildingsView& View() { return *view_.Get(); }
  NewBuildingUIView& Card() { return *View().GetNewBuildingUIView(); }
  /// Shows the screen for a slot and lets its in transition finish.
  void Open(int slotId) {
    View().Show(Slot(slotId));
    Frames(40);
  }
  /// The card's shown rows, in pool order.
  std::vector<SingleRequirementUIView*> ShownRows() {
    // Rows are pooled and the unused ones merely hidden, so the active flag decides what counts as
    // shown. Coin prices take no row: with coins, water and coal as costs, index 0 is water and
    // index 1 is coal.
    std::vector<SingleRequirementUIView*> rows;
    for (const auto& handle : Card().singleRequirementUIViews)
      if (handle.Get() && handle.Get()->gameObject().activeSelf()) rows.push_back(handle.Get());
    return rows;
  }
  // Compares the text held by each pooled toast and does not ask whether the toast is visible, so
  // no frames have to pass between the refusal and the check.
  static bool Toasted(const std::string& message) {
    for (ToastMessage* toast : ToastMessageView::Instance()->ToastPools())
      if (toast->message.Get() && toast->message.Get()->text() == message) return true;
    return false;
  }
  // The balance is stored as a mantissa and a power of ten; a mantissa of 4.5 with exponent 2
  // comes out as 450. The result is a double, hence the floating-point comparison in the test that
  // uses it.
  static double CoinAmount() {
    const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
    return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
  }
  static bool MessageShown(BuildBuildingsView& view) { return view.noInstallableBuildingMsgParent.Get()->activeSelf(); }
  // The palette's colours of a cost the player can and cannot pay, which the builder gives the card.
  static std::string Green() { return RgbaHex(scene_ui::kPalette.enoughText); }
  static std::string Red() { return RgbaHex(scene_ui::kPalette.shortText); }

  engine::Handle<BuildBuildingsView> view_;
  std::shared_ptr<BuildScreenRouting> routing_;
};

TEST_F(BuildScreenTest, ASlotOffersItsBuildableBuildingsOneAfterTheOtherThenTheMessage) {
  RegisterTestTown();
  OpenTown();
  Open(2);
  ASSERT_TRUE(Card().gameObject().activeSelf()) << "slot 2 takes 101 and 102; 101 is not in the town yet";
  EXPECT_EQ(Card().BuildingDataSO()->buildingId, 101) << "102 stands in the default slot 1, so 101 is offered";
  EXPECT_FALSE(MessageShown(View()));
  EXPECT_EQ(View().TargetBuildingSlot(), &Slot(2));

  Place(101, 3);  // under construction counts as in the town
  // The offer is worked out inside Show, also when the screen is already open, so the card and the
  // message can be checked without running frames.
  View().Show(Slot(2));
  EXPECT_FALSE(Card().gameObject().activeSelf()) << "both buildings of slot 2 are in the town: no card";
  EXPECT_TRUE(MessageShown(View()));
}

TEST_F(BuildScreenTest, TheCardShowsPriceItemRowsAndPopulationAndFollowsTheCoins) {
  RegisterTestTown();
  OverrideHouseCosts(nlohmann::json::array({CoinCost(50), Item(2, 50), Item(4, 3)}));
  OpenTown();
  // Stocks are set before the card opens: 20 of 50 water is short and 5 of 3 coal is enough, which
  // gives one row of each kind to compare.
  InventoryManager::Instance()->SetItem(2, 20);
  InventoryManager::Instance()->SetItem(4, 5);
  Open(2);

  EXPECT_EQ(Card().buildingNameText.Get()->text(), "Cottage");
  EXPECT_EQ(Card().buildingDetailText.Get()->text(), "A small home");
  ASSERT_TRUE(Card().buildingImage.Get()->sprite());
  EXPECT_EQ(Card().buildingImage.Get()->sprite()->name, "Buildings/Cottage");
  EXPECT_EQ(Card()._BuildingUpgradeCost.Get()->text(), "<color=#" + Green() + ">50</color>");
  EXPECT_EQ(Card()._buildBtnImg.Get()->sprite(), Card()._greyBtn) << "the water is short, so the button is grey";

  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 2u) << "one row per item cost; the coin price is not a row";
  SingleRequirementUIView& water = *rows[0];
  EXPECT_EQ(water._inventoryName.Get()->text(), "Water");
  // The row writes the stock in colour and then the plain amount asked for, so only the 20 is red
  // and "/50" stays outside the colour tag.
  EXPECT_EQ(water._inventoryCount.Get()->text(), "<color=#" + Red() + ">20</color>/50");
  EXPECT_FALSE(water.IsEnoughToBuild());
  EXPECT_TRUE(water._goBtn.Get()->activeSelf()) << "a short row carries a Go button";
  EXPECT_EQ(water._tickImg.Get()->sprite(), water._wrongTick);
  EXPECT_EQ(water._bgImage.Get()->sprite(), water._notEnoughBgSprite);
  SingleRequirementUIView& coal = *rows[1];
  EXPECT_EQ(coal._inventoryCount.Get()->text(), "<color=#" + Green() + ">5</color>/3");
  EXPECT_FALSE(coal._goBtn.Get()->activeSelf());
  EXPECT_EQ(coal._tickImg.Get()->sprite(), coal._rightTick);

  EXPECT_EQ(Card().GetNotEnoughResourceRequirementView(), &water);
  EXPECT_EQ(Card().GetInventoryResourceRequirementView(4), &coal);
  EXPECT_EQ(Card().GetInventoryResourceRequirementView(3), nullptr);

  ASSERT_TRUE(Card().populationView.Get()->activeSelf()) << "a house adds population";
  EXPECT_EQ(Card().populationCount.Get()->viewText.Get()->text(),
            Population().StringValue() + "<color=#" + Green() + ">+4</color>");

  // Enough water and too few coins: the open card follows the coin balance at once.
  InventoryManager::Instance()->SetItem(2, 60);
  // The water was raised to 60 of 50 first, so the redraw set off by this coin change finds the
  // items paid and the 10 coins against a price of 50 as the only reason for the grey button.
  Coins().SetValue(10);
  EXPECT_EQ(Card()._BuildingUpgradeCost.Get()->text(), "<color=#" + Red() + ">50</color>");
  EXPECT_EQ(Card()._buildBtnImg.Get()->sprite(), Card()._greyBtn);
  Coins().SetValue(80);
  EXPECT_EQ(Card()._BuildingUpgradeCost.Get()->text(), "<color=#" + Green() + ">50</color>");
  EXPECT_EQ(Card()._buildBtnImg.Get()->sprite(), Card()._greenBtn) << "coins and items suffice now";
}

TEST_F(BuildScreenTest, MoreCostsThanRowsShowTheFirstOnesOnly) {
  RegisterTestTown();
  // The coin cost stands last on purpose of the check below: the items use up the pool at the
  // third row, and the price must still be reached after the fourth item found none.
  OverrideHouseCosts(nlohmann::json::array({Item(1, 1), Item(2, 1), Item(3, 1), Item(4, 1), CoinCost(5)}));
  OpenTown();
  Open(2);
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), Card().singleRequirementUIViews.size()) << "every row of the pool is used";
  EXPECT_EQ(Card().GetInventoryResourceRequirementView(4), nullptr) << "the fourth item cost has no free row";
  EXPECT_EQ(Card()._BuildingUpgradeCost.Get()->text(), "<color=#" + Green() + ">5</color>")
      << "the coin price is drawn even when the rows ran out";
}

TEST_F(BuildScreenTest, BuildingWithAnInstallTimeStartsTheConstructionAndBlocksEveryOtherBuild) {
  RegisterTestTown();
  OpenTown();
  // 500 coins cover the house many times over, so the refusal at the second slot cannot come from
  // the balance. After the purchase 450 remain.
  Coins().SetValue(500);
  Open(2);
  Card().OnButtonClick_Build();

  ASSERT_TRUE(Slot(2).GetTovrenBuildingSlotPlayerData());
  EXPECT_EQ(Slot(2).GetTovrenBuildingSlotPlayerData()->tovrenSlotBuildingId, 101);
  EXPECT_FALSE(Slot(2).IsInstalled()) << "a 600 s house is under construction";
  auto* installer = Slot(2).CityBuilding()->GetBuildingComponent<BuildingInstallationHandlerComponent>();
  ASSERT_NE(installer, nullptr);
  EXPECT_TRUE(installer->IsInstallOnGoing());
  EXPECT_DOUBLE_EQ(CoinAmount(), 450) << "the house's 50 coins are paid at placement";
  EXPECT_EQ(View().SelectedBuildingDataSO()->buildingId, 101);
  EXPECT_TRUE(progression_->calls.empty()) << "the mission hears of a timed building only when it completes";
  Frames(40);
  EXPECT_FALSE(View().IsActive()) << "placing closes the screen";

  // Another slot, a free bank: still refused while 101 is being built.
  Open(4);
  // These two checks stop the test before the press if slot 4 offers no building or another one,
  // since the refusal below would then prove nothing about the bank.
  ASSERT_TRUE(Card().BuildingDataSO());
  ASSERT_EQ(Card().BuildingDataSO()->buildingId, 103);
  Card().OnButtonClick_Build();
  EXPECT_TRUE(Toasted("Please wait for building to complete construction."));
  EXPECT_TRUE(Slot(4).IsBuildingSlotEmpty());
}

TEST_F(BuildScreenTest, ABuildingWithoutInstallTimeStandsFinishedAtOnceAndTellsTheMission) {
  RegisterTestTown(/*houseInstallSeconds=*/0);
  OpenTown();
  Open(2);
  Card().OnButtonClick_Build();
  EXPECT_TRUE(Slot(2).IsInstalled());
  // Comparing the whole list also proves that the mission is told exactly once, and within the
  // press itself, as no frames run in between.
  EXPECT_EQ(progression_->calls, std::vector<std::string>{"BuildBuilding(101)"});
  auto* production = Slot(2).CityBuilding()->GetBuildingComponent<BuildingCurrencyProductionComponent>();
  ASSERT_NE(production, nullptr);
  EXPECT_TRUE(production->IsProducing()) << "a finished house earns from the moment it is placed";
}

TEST_F(BuildScreenTest, AnUnpayableBuildingIsRefusedAndNothingIsPlaced) {
  RegisterTestTown();
  OpenTown();
  // The house costs 50 coins, so a balance of 10 makes the price the unmet requirement.
  Coins().SetValue(10);
  Open(2);
  Card().OnButtonClick_Build();
  EXPECT_TRUE(Toasted("Requirement Not Met !"));
  EXPECT_TRUE(Slot(2).IsBuildingSlotEmpty());
  EXPECT_TRUE(View().IsActive()) << "a refusal leaves the screen open";
}

TEST_F(BuildScreenTest, AGoRowRunsItsActionOnceAfterTheHideHasCompleted) {
  RegisterTestTown();
  OverrideHouseCosts(nlohmann::json::array({Item(4, 3)}));
  OpenTown();
  Open(2);
  ASSERT_EQ(ShownRows().size(), 1u);
  // The reference stays usable after the screen has closed and reopened, because rows belong to
  // the card's pool and are shown again rather than made anew.
  SingleRequirementUIView& row = *ShownRows()[0];
  int runs = 0;
  // Replaces the route that the card gave the row when it was shown, so the test counts presses
  // without sending the player anywhere.
  row.SetButtonAction([&runs] { ++runs; });
  row.OnGoButton();
  EXPECT_EQ(runs, 0) << "the action waits for the out transition";
  row.OnGoButton();  // a second press while closing
  Frames(60);
  EXPECT_FALSE(View().IsActive());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(View().HasOnGoButtonAction()) << "the action is cleared once it ran";

  // Without an out transition the hide completes inside the press, and the action still runs.
  View().viewAnimation = {};
  Open(2);
  row.SetButtonAction([&runs] { ++runs; });
  row.OnGoButton();
  // No frames run between the press and this check, so the count can only go from 1 to 2 if the
  // hide and the action both finish inside OnGoButton.
  EXPECT_EQ(runs, 2);
}

TEST_F(BuildScreenTest, APopulationRowLeadsToTheFirstEmptyHouseSlot) {
  RegisterTestTown();
  OverrideHouseCosts(nlohmann::json::array({People(10)}));
  OpenTown();
  // The types are set on the live slots after the town has started. The route reads them when it
  // runs, so setting them to 0 further down is enough to leave it without a target.
  Slot(3).buildingTypeId = 2;
  Slot(4).buildingTypeId = 1;
  Open(2);
  ASSERT_EQ(ShownRows().size(), 1u);
  SingleRequirementUIView& row = *ShownRows()[0];
  EXPECT_EQ(row._inventoryName.Get()->text(), "Population");
  ASSERT_TRUE(row._goBtn.Get()->activeSelf());
  row.OnGoButton();
  // These frames cover the whole chain: the screen hides, the finished hide runs the route, and
  // the route taps the house slot, which opens the screen again for slot 3.
  Frames(60);
  EXPECT_EQ(routing_->opened, 1) << "the house slot was tapped";
  EXPECT_EQ(View().TargetBuildingSlot(), &Slot(3)) << "slot 3 is the first empty house slot";
  EXPECT_TRUE(View().IsActive());

  // No empty house slot left: the toast, and no screen opens.
  Slot(3).buildingTypeId = 0;
  Slot(4).buildingTypeId = 0;
  // Called directly instead of through a Go row, so no hide comes first and the toast is there
  // when the call returns.
  View().RouteToEmptyHouseSlot();
  EXPECT_TRUE(Toasted("No empty building slots available for houses."));
  EXPECT_EQ(routing_->opened, 1);
}

TEST_F(BuildScreenTest, AnItemRouteRemembersTheSlotAndTheNextShowOfItClearsIt) {
  RegisterTestTown();
  OpenTown();
  SceneChangePopupManager& popups = *SceneChangePopupManager::Instance();
  Open(2);
  View().RouteToInventoryItem(/*coal*/ 4, 3);
  EXPECT_EQ(popups.LastSelectedBuildingSlot(), 2) << "every item route remembers the slot first";

  // Back from the mini-game: another slot opens first and keeps the memory; the slot itself clears it.
  View().Show(Slot(3));
  // The memory exists twice, as a slot pointer in the view and as a slot id in the popup manager.
  // Both must agree: slot 2 and id 2 while it is pending, null and -1 once it is cleared.
  EXPECT_EQ(BuildBuildingsView::LastSelectedBuildingSlot(), &Slot(2));
  EXPECT_EQ(popups.LastSelectedBuildingSlot(), 2);
  View().Show(Slot(2));
  EXPECT_EQ(BuildBuildingsView::LastSelectedBuildingSlot(), nullptr);
  EXPECT_EQ(popups.LastSelectedBuildingSlot(), -1);

  // Only the id is set here. Restoring has to look the slot up in the town, and an id without a
  // slot must end as null instead of a stale pointer.
  popups.SetLastSelectedBuildingSlot(99);  // a slot the town does not have
  BuildBuildingsView::RestoreLastSelection();
  EXPECT_EQ(BuildBuildingsView::LastSelectedBuildingSlot(), nullptr);
}

TEST_F(BuildScreenTest, AWaterRouteInATownWithoutReservoirOpensNothing) {
  RegisterTestTown();
  OpenTown();
  Open(2);
  View().RouteToInventoryItem(/*water*/ 2, 30);  // no reservoir in the town: nothing happens
  // The slot is remembered before the route looks for a reservoir, so the memory is set even
  // though the route then finds no target.
  EXPECT_EQ(SceneChangePopupManager::Instance()->LastSelectedBuildingSlot(), 2);
  EXPECT_EQ(routing_->opened, 0);
  EXPECT_TRUE(routing_->waterViews.empty());
}

TEST_F(BuildScreenTest, AWaterRouteBeyondTheTankOpensTheReservoirsWaterView) {
  RegisterTestTown();
  OpenTown();
  // The reservoir has to stand before the route is taken, since the route looks it up in the town.
  // Its tank of 50 is smaller than the 80 asked for below.
  Place(105, 6);  // its free first level holds 50 water
  Open(2);
  View().RouteToInventoryItem(/*water*/ 2, 80);
  EXPECT_EQ(routing_->waterViews, std::vector<std::string>{"6:80"})
      << "80 water do not fit the 50 tank: the reservoir's screen opens in its water-game mode";
}

}  // namespace
}  // namespace game::testing
