// The floating building views in the running game: countdown and skips, pooling, income and arrow, following.
#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/interface/views/ToastMessage.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/scenes/TownWorldViews.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/buildings/views/BankBuildingUI.h"
#include "game/town/buildings/views/HouseBuildingUI.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/buildings/views/TovrenUIManager.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

// Runs the real town with its view pool. A test applies its data overrides, calls StartWithViews,
// places buildings, and then reads the views through the slot helpers. It presses their buttons or
// calls their handlers, and compares texts, gems and pool counts. views_ is null until
// StartWithViews has run.
class TownWorldViewsScenario : public TownTest {
 protected:
  /// The test town with the view pool its scene builds.
  void StartWithViews(int houseInstallSeconds = 600) {
    RegisterTestTown(houseInstallSeconds);
    StartTown();
    // The scene builds the pool while the town starts, so the instance can be fetched only after
    // StartTown.
    views_ = TovrenUIManager::Instance();
    // A fatal assertion inside a helper ends only the helper, not the test that called it.
    ASSERT_NE(views_, nullptr) << "the town scene builds its view pool";
    Frames(1);
  }
  /// The test house with a chosen build time and gem price of a skip.
  void OverrideHouse(int installSeconds, int gemCost) {
    using nlohmann::json;
    Override("Test/Buildings/House",
             TestHouse({{"gemCostToSkipTimer", gemCost},
                        {"buildingInstallTime", Seconds(installSeconds)},
                        {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms"}}}}}));
  }
  /// Places as the build screen does and lets one frame pass: the construction starts after the
  /// building took its view, which shows the running countdown from the next frame on.
  void PlaceAndShow(int buildingId, int slotId) {
    Place(buildingId, slotId);
    Frames(1);
  }
  // Counts pooled views of class V, shown or hidden, including classes derived from V. A handle
  // that yields null is not counted, since dynamic_cast of a null pointer gives null.
  template <class V>
  int PoolCount() const {
    int n = 0;
    for (const auto& handle : views_->CityMapCanvasWorldViews())
      if (dynamic_cast<V*>(handle.Get())) ++n;
    return n;
  }
  // Returns null for a slot without a building. The result has the base type because a slot's view
  // changes over time: the countdown during construction, then the building's own view.
  static BaseBuildingUI* ViewOf(int slotId) {
    BaseCityBuilding* building = Slot(slotId).CityBuilding();
    return building ? building->BuidlingUI() : nullptr;
  }
  // Call this only while the slot is under construction. The expectation is not fatal and the
  // pointer is dereferenced after it, so the slot must really hold a countdown.
  static InstallProgressUI& CountdownOf(int slotId) {
    auto* view = dynamic_cast<InstallProgressUI*>(ViewOf(slotId));
    EXPECT_NE(view, nullptr) << "slot " << slotId << " should hold the construction countdown";
    return *view;
  }
  // Requires a building in the slot that carries the installation component; neither is checked
  // here.
  static BuildingInstallationHandlerComponent& Construction(int slotId) {
    return *Slot(slotId).CityBuilding()->GetBuildingComponent<BuildingInstallationHandlerComponent>();
  }
  static Currency& Gems() { return *DataManager::Instance()->GetCurrency(2); }
  static std::string Text(const engine::Handle<engine::ui::Text>& text) {
    return text.Get() ? text.Get()->text() : "<none>";
  }
  // Both overloads count null as not shown. EXPECT_TRUE therefore also proves that the object
  // exists, while EXPECT_FALSE passes for a missing one too.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  // Returns the text of the last active toast in pool order, which need not be the newest. The
  // result is empty when there is no toast view or no toast is active.
  static std::string LastToast() {
    std::string last;
    if (ToastMessageView* toasts = ToastMessageView::Instance())
      for (ToastMessage* t : toasts->ToastPools())
        if (t->gameObject().activeInHierarchy()) last = t->message->text();
    return last;
  }

  TovrenUIManager* views_ = nullptr;
};

TEST_F(TownWorldViewsScenario, AConstructionShowsItsCountdownAndTheGemSkipFinishesItForItsPrice) {
  StartWithViews();
  const int cost = Data(101)->gemCostToSkipTimer;
  ASSERT_GT(cost, 0) << "the test house needs a gem price for this test";
  // Three gems more than the price, so charging exactly once leaves 3 and a missing or repeated
  // charge leaves another amount.
  Gems().SetValue(static_cast<float>(cost + 3));
  PlaceAndShow(101, 2);

  InstallProgressUI& countdown = CountdownOf(2);
  EXPECT_TRUE(Shown(&countdown));
  EXPECT_EQ(Text(countdown.remainingTimeText), "00:10:00");
  EXPECT_EQ(Text(countdown.detailText), "Finish Now") << "600 s is less than one 15-minute skip";
  EXPECT_EQ(Text(countdown.gemText), std::to_string(cost));
  EXPECT_TRUE(Shown(countdown.gemButton.Get()));
  EXPECT_FALSE(Shown(countdown.FreeButton())) << "a priced skip hides the free button";

  // Goes through the button itself, so its wiring to the skip is tested as well. The 900 s skip
  // exceeds the 600 s left, and the construction ends within the press, with no frame needed.
  countdown.gemButton.Get()->Press();
  EXPECT_TRUE(Slot(2).IsInstalled()) << "a skip of 900 s ends a 600 s construction at once";
  EXPECT_FLOAT_EQ(Gems().Value(), 3.0f) << "the skip charges the building's gem price once";
  EXPECT_FALSE(Shown(&countdown)) << "the countdown hides itself and goes back to the pool";
  // The slot's view is read again because finishing replaces it. The countdown reference stays
  // usable, since a pooled view is hidden and not destroyed.
  auto* house = dynamic_cast<HouseBuildingUI*>(ViewOf(2));
  ASSERT_NE(house, nullptr) << "the finished house takes its own view";
  EXPECT_TRUE(Shown(house));
}

TEST_F(TownWorldViewsScenario, TooFewGemsShowTheToastAndChangeNothing) {
  StartWithViews();
  const int cost = Data(101)->gemCostToSkipTimer;
  // One gem short of the price, the closest amount that must still be refused.
  Gems().SetValue(static_cast<float>(cost - 1));
  PlaceAndShow(101, 2);
  InstallProgressUI& countdown = CountdownOf(2);
  countdown.OnGemButton();
  EXPECT_EQ(LastToast(), "Not enough gems");
  EXPECT_FLOAT_EQ(Gems().Value(), static_cast<float>(cost - 1));
  EXPECT_TRUE(Construction(2).IsInstallOnGoing());
  // A refused skip must leave the countdown running and visible, with its full 600 s and the gems
  // untouched.
  EXPECT_EQ(Text(countdown.remainingTimeText), "00:10:00") << "the end time must not move";
  EXPECT_TRUE(Shown(&countdown));
}

TEST_F(TownWorldViewsScenario, TheFreeSkipShortensALongConstructionAndChargesNothing) {
  // The override comes before StartWithViews so that the town starts with it. The build time is
  // given to both calls, because StartWithViews registers the test town with a build time of its
  // own.
  OverrideHouse(/*installSeconds=*/3600, /*gemCost=*/0);
  StartWithViews(3600);
  // A few gems are held so that a wrong charge would show in the final balance.
  Gems().SetValue(5);
  PlaceAndShow(101, 2);
  InstallProgressUI& countdown = CountdownOf(2);
  EXPECT_TRUE(Shown(countdown.FreeButton()));
  EXPECT_FALSE(Shown(countdown.gemButton.Get())) << "a free skip hides the gem button";
  EXPECT_EQ(Text(countdown.detailText), "Skip 15m");

  // Each press takes 900 s off: 3600 becomes 2700 (00:45:00), two more presses leave 900
  // (00:15:00), and the fourth reaches zero and finishes the house.
  countdown.FreeButton()->Press();
  EXPECT_EQ(Text(countdown.remainingTimeText), "00:45:00");
  EXPECT_TRUE(Construction(2).IsInstallOnGoing());
  countdown.FreeButton()->Press();
  countdown.FreeButton()->Press();
  EXPECT_EQ(Text(countdown.remainingTimeText), "00:15:00");
  EXPECT_EQ(Text(countdown.detailText), "Skip 15m") << "exactly one skip left still reads as a skip";
  countdown.FreeButton()->Press();
  EXPECT_TRUE(Slot(2).IsInstalled());
  EXPECT_FALSE(Shown(&countdown));
  EXPECT_FLOAT_EQ(Gems().Value(), 5.0f) << "a free skip subtracts nothing";
}

TEST_F(TownWorldViewsScenario, TheCountdownFollowsTheClockEachSecond) {
  StartWithViews();
  PlaceAndShow(101, 2);
  InstallProgressUI& countdown = CountdownOf(2);
  for (int i = 0; i < 130; ++i) {  // 65 s in half seconds, exact in binary
    // The clock moves before the frame runs, so that frame's refresh already sees the new time.
    // After 130 steps 65 s have passed, and 600 - 65 = 535 s reads 00:08:55.
    clock_->Advance(engine::TimeSpan::FromSeconds(0.5));
    Frames(1, 0.5);
  }
  EXPECT_EQ(Text(countdown.remainingTimeText), "00:08:55");
}

TEST_F(TownWorldViewsScenario, AFreedCountdownIsReusedInsteadOfMakingAThird) {
  // Gives the bank a build time of 600 s, since a building takes a countdown only while it is
  // under construction. Like the house override, it is set before the town starts.
  Override("Test/Buildings/Bank103", {{"$type", "BankCommunityBuildingDataSO"},
                                      {"buildingType", 4},
                                      {"buildingStructureType", 103},
                                      {"buildingId", 103},
                                      {"globalMultiplierIncrease", 0.5},
                                      {"buildingInstallTime", Seconds(600)}});
  StartWithViews();
  PlaceAndShow(101, 2);
  PlaceAndShow(101, 3);
  InstallProgressUI* first = &CountdownOf(2);
  InstallProgressUI* second = &CountdownOf(3);
  EXPECT_NE(first, second) << "two constructions at once need two countdowns";
  EXPECT_EQ(PoolCount<InstallProgressUI>(), 2);

  // The skip behind the ad button also ends the 600 s construction. It frees the first countdown
  // while the second stays busy, which leaves exactly one for the bank to take.
  first->OnAdButton();
  ASSERT_TRUE(Slot(2).IsInstalled());
  // A bank after two houses shows that countdowns are shared between kinds of building.
  PlaceAndShow(103, 4);
  EXPECT_EQ(ViewOf(4), first) << "the bank's construction takes the countdown the house gave back";
  EXPECT_EQ(PoolCount<InstallProgressUI>(), 2);
  EXPECT_TRUE(Shown(first));
  // The view last showed a finished house, so the full ten minutes prove that its texts were set
  // again for the bank.
  EXPECT_EQ(Text(first->remainingTimeText), "00:10:00") << "a reused countdown shows its new construction";
}

TEST_F(TownWorldViewsScenario, HousesShowTheirIncomeUntilABankBringsTheMultiplier) {
  // With no build time the house is finished when placed, so the slot holds the house view at once
  // and no countdown comes first.
  StartWithViews(/*houseInstallSeconds=*/0);
  PlaceAndShow(101, 2);
  auto* house = dynamic_cast<HouseBuildingUI*>(ViewOf(2));
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(Shown(house->_incomeObject.Get()));
  EXPECT_FALSE(Shown(house->_multiplierTextObject.Get()));
  EXPECT_EQ(Text(house->houseCurrencyGenerationImageTextView.Get()->viewText), "10.00");

  // The bank turns the base multiplier of 1.0 into 1.5. From then on the house shows the
  // multiplier label in place of its income.
  PlaceAndShow(103, 4);
  house->OnRefreshUI();  // as the town's pass after loading does; the multiplier event may already have run it
  EXPECT_FALSE(Shown(house->_incomeObject.Get()));
  EXPECT_TRUE(Shown(house->_multiplierTextObject.Get()));
  EXPECT_EQ(Text(house->_multiplierText), "1.5X Income");

  // A second bank adds to the income, and the label shows the multiplier the income applies.
  PlaceAndShow(104, 5);
  house->OnRefreshUI();
  // The banks' increases are summed, not compounded: the step is from 1.5 to 2.0, where applying
  // another half on top of 1.5 would give 2.25.
  EXPECT_FLOAT_EQ(TovrenCurrencyCalculator::CurrencyIncomeGlobalMultiplier(), 2.0f);
  EXPECT_EQ(Text(house->_multiplierText), "2.0X Income");
}

TEST_F(TownWorldViewsScenario, TheHouseArrowFollowsWhetherTheNextRoomIsAffordable) {
  StartWithViews(/*houseInstallSeconds=*/0);
  Coins().SetValue(500);
  PlaceAndShow(101, 2);
  auto* house = dynamic_cast<HouseBuildingUI*>(ViewOf(2));
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(Shown(house->arrowObject.Get())) << "the first room costs 100 of the coins held";
  // No frame and no refresh call follow, so the arrow has to react to the coin change itself. Ten
  // coins do not cover the room's price of 100.
  Coins().SetValue(10);
  EXPECT_FALSE(Shown(house->arrowObject.Get())) << "a coin change re-checks the arrow";
}

TEST_F(TownWorldViewsScenario, ViewsStandOverTheirBuildingOnScreenAndShrinkWhenZoomedOut) {
  StartWithViews(/*houseInstallSeconds=*/0);
  PlaceAndShow(101, 2);
  BaseBuildingUI* view = ViewOf(2);
  ASSERT_NE(view, nullptr);
  // Uses the camera the town itself registered, so the check projects through the one the player
  // sees.
  engine::Camera* camera = nullptr;
  ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, camera));

  // Computes the expected point afresh on each call, because changing the zoom moves the
  // building's screen point even though the building stands still.
  auto expectOverBuilding = [&](const char* when) {
    SCOPED_TRACE(when);
    const glm::vec3 anchor = Slot(2).CityBuilding()->transform().position() + view->anchorOffset;
    const glm::vec2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, anchor);
    const glm::vec3 placed = view->transform().position();  // overlay world space is screen pixels
    EXPECT_NEAR(placed.x, screen.x, 0.5f) << "the view's foot should sit on its building's screen point";
    EXPECT_NEAR(placed.y, screen.y, 0.5f);
  };
  Frames(1);
  expectOverBuilding("at the start zoom");
  camera->SetOrthographicSize(70.0f);
  Frames(1);
  expectOverBuilding("zoomed out");
  // Size 70 is far enough out for the scale to rest on its lower limit, so it can be compared with
  // the constant directly.
  EXPECT_FLOAT_EQ(view->transform().localScale().x, BaseWorldView::kMinZoomScale);
}

}  // namespace
}  // namespace game::testing
