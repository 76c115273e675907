// The world-view pool, the views' placement over the town camera, and the countdown's texts.
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/scenes/TownWorldViews.h"
#include "game/town/buildings/views/BankBuildingUI.h"
#include "game/town/buildings/views/ElectricityGeneratorBuildingUI.h"
#include "game/town/buildings/views/HouseBuildingUI.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/buildings/views/LandDeedBuildingUI.h"
#include "game/town/buildings/views/TovrenUIManager.h"
#include "game/town/buildings/views/WaterReservoirBuildingUI.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Adds nothing to the base view, so the pool tests see only the pool's own behaviour.
// WorldViewBase names the direct parent class.
class PoolTestView : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;
};
// Redeclares WorldViewBase because the alias is inherited: without this line it would still read
// BaseBuildingUI and skip PoolTestView in the chain from derived class to base.
class PoolTestDerivedView : public PoolTestView {
 public:
  using WorldViewBase = PoolTestView;
};

// Factory handed to WorldViewTemplate::Of as a plain function. It creates a RectTransform object
// under the parent it is given and returns the component added to it, so the view lives as long as
// its game object.
template <class V>
V& MakePoolTestView(engine::Transform* parent) {
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("PoolTestView", parent);
  return go.AddComponent<V>();
}

// Puts a bare TovrenUIManager on a canvas object and registers no template, so each pool test adds
// the one it needs. Tests that want the town's own pool destroy this one first and call
// BuildTownWorldViews.
class TownWorldViewsPool : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Pool");
    go.AddComponent<engine::ui::Canvas>();
    manager_ = &go.AddComponent<TovrenUIManager>();
  }
  void TearDown() override {
    // The provider is static and outlives the test's objects. Left set, it would answer the view
    // requests of the next test.
    TovrenUIManager::SetViewProvider(nullptr);
    EngineTest::TearDown();
  }
  TovrenUIManager* manager_ = nullptr;
};

TEST_F(TownWorldViewsPool, BusyViewsAreNotHandedOutTwiceAndAFreedOneIsReused) {
  manager_->dynamicBaseWorldViewPrefabs.push_back(
      WorldViewTemplate::Of<PoolTestView>("Test", MakePoolTestView<PoolTestView>));
  // The last argument asks for free views only. The pool is still empty, so this request has to
  // create a view from the template.
  PoolTestView* first = manager_->GetWorldView<PoolTestView>({1, 0, 2}, true);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject().activeSelf()) << "a new view comes inactive; its building shows it";
  EXPECT_EQ(first->WorldPosition(), glm::vec3(1, 0, 2));
  // Showing the view is what makes it busy; until then another free-only request could return the
  // same one.
  first->ShowView();
  PoolTestView* second = manager_->GetWorldView<PoolTestView>({5, 0, 5}, true);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second) << "a view in use is not free";
  second->ShowView();

  // Hiding is all it takes to give a view back; there is no separate release call. The second view
  // stays shown, so the next free-only request has one candidate.
  first->HideView();
  EXPECT_EQ(manager_->GetWorldView<PoolTestView>({9, 0, 9}, true), first) << "the hidden view is free again";
  EXPECT_EQ(manager_->CityMapCanvasWorldViews().size(), 2u) << "reuse must not grow the pool";
  EXPECT_EQ(first->WorldPosition(), glm::vec3(9, 0, 9)) << "a reused view moves to its new building";
  // This overload takes no position, and false drops the free-only rule. Both views are of the
  // class, and first was created before second.
  EXPECT_EQ(manager_->GetWorldView<PoolTestView>(false), first)
      << "without the free-only rule the first of the class qualifies";
}

TEST_F(TownWorldViewsPool, AClassIsServedByATemplateOfADerivedClassButNeverByAnUnrelatedOne) {
  manager_->dynamicBaseWorldViewPrefabs.push_back(
      WorldViewTemplate::Of<PoolTestDerivedView>("Derived", MakePoolTestView<PoolTestDerivedView>));
  // The request names the base class and the cast checks the object's real type, which shows that
  // the derived template made it.
  EXPECT_NE(dynamic_cast<PoolTestDerivedView*>(manager_->GetWorldView<PoolTestView>({}, true)), nullptr);
  EXPECT_EQ(manager_->GetWorldView<HouseBuildingUI>({}, true), nullptr) << "no template makes a house view";
  // The one entry is the derived view from the first request. The refused house request must not
  // leave an empty entry behind.
  EXPECT_EQ(manager_->CityMapCanvasWorldViews().size(), 1u) << "a class without template creates nothing";
}

TEST_F(TownWorldViewsPool, TheBuildingsEntryServesEachKindWithItsClassAndAProviderTakesPrecedence) {
  // Removes the fixture's pool so that the town's pool is the only one, and runs a frame for the
  // destruction to take effect. manager_ must not be used after this; the test goes through the
  // static entry instead.
  engine::GameObject::Destroy(manager_->gameObject());
  Frames(1);
  BuildTownWorldViews(nullptr);
  // The lambdas below capture nothing, so they convert to this plain function pointer. Most test
  // the class with dynamic_cast; the countdown is asked through IsInstallProgressView, with a null
  // check first.
  struct Case {
    BuildingViewKind kind;
    bool (*isRightClass)(BaseBuildingUI*);
    const char* name;
  };
  const Case cases[] = {
      {BuildingViewKind::House, [](BaseBuildingUI* v) { return dynamic_cast<HouseBuildingUI*>(v) != nullptr; },
       "house"},
      {BuildingViewKind::Bank, [](BaseBuildingUI* v) { return dynamic_cast<BankBuildingUI*>(v) != nullptr; }, "bank"},
      {BuildingViewKind::ElectricityGenerator,
       [](BaseBuildingUI* v) { return dynamic_cast<ElectricityGeneratorBuildingUI*>(v) != nullptr; }, "generator"},
      {BuildingViewKind::LandDeed, [](BaseBuildingUI* v) { return dynamic_cast<LandDeedBuildingUI*>(v) != nullptr; },
       "land deed"},
      {BuildingViewKind::WaterReservoir,
       [](BaseBuildingUI* v) { return dynamic_cast<WaterReservoirBuildingUI*>(v) != nullptr; }, "reservoir"},
      {BuildingViewKind::InstallProgress, [](BaseBuildingUI* v) { return v && v->IsInstallProgressView(); },
       "countdown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseBuildingUI* view = TovrenUIManager::GetWorldView(c.kind, {3, 0, 4}, true);
    ASSERT_NE(view, nullptr) << "the town's builder should have a template for every kind";
    EXPECT_TRUE(c.isRightClass(view));
    EXPECT_EQ(view->WorldPosition(), glm::vec3(3, 0, 4));
  }
  // The loop has just received a house view from the pool, so a null here can come only from the
  // provider: its answer is final, and the pool is not asked as a fallback.
  TovrenUIManager::SetViewProvider([](BuildingViewKind, glm::vec3, bool) -> BaseBuildingUI* { return nullptr; });
  EXPECT_EQ(TovrenUIManager::GetWorldView(BuildingViewKind::House, {}, true), nullptr);
}

TEST_F(TownWorldViewsPool, AViewStandsWhereTheTownCameraSeesItsAnchorAndScalesWithTheZoom) {
  engine::GameObject::Destroy(manager_->gameObject());
  Frames(1);
  // The fixture's pool is gone by now, so this reference to the new pool is used instead of
  // manager_.
  TovrenUIManager& views = BuildTownWorldViews(nullptr);
  engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
  cameraObject.SetLabel("MainCamera");  // no camera registry here: the views fall back to the main camera
  // Equal height and distance make the camera look down at 45 degrees, so height as well as ground
  // position affects where an anchor lands on screen.
  cameraObject.transform().SetPosition({0, 40, -40});
  cameraObject.transform().LookAt({0, 0, 0});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);

  BankBuildingUI* view = views.GetWorldView<BankBuildingUI>({6, 0, 3}, true);
  ASSERT_NE(view, nullptr);
  // A new view comes inactive, so it is shown before its placement is checked.
  view->ShowView();
  struct Case {
    float zoom;
    float scale;
  };
  // A larger orthographic size fits more of the world on the screen, so the expected scale falls
  // as the zoom value rises, with 1.0 at size 55.
  for (const Case c : {Case{45, 1.2f}, Case{55, 1.0f}, Case{70, 0.8f}}) {
    SCOPED_TRACE(c.zoom);
    camera.SetOrthographicSize(c.zoom);
    // The view takes up the new camera size during a frame, so one must pass before its position
    // and scale are read.
    Frames(1);
    // The expected point is the building's position plus the view's own anchorOffset, projected
    // through the same camera. It can be compared with the view's transform position because both
    // are in screen pixels.
    const glm::vec2 screen =
        engine::ui::RectTransformUtility::WorldToScreenPoint(&camera, glm::vec3(6, 0, 3) + view->anchorOffset);
    EXPECT_NEAR(view->transform().position().x, screen.x, 0.5f)
        << "the view's foot should sit on its anchor's screen point";
    EXPECT_NEAR(view->transform().position().y, screen.y, 0.5f);
    EXPECT_NEAR(view->transform().localScale().x, c.scale, 0.03f);
  }
}

TEST_F(TownWorldViewsPool, TheCountdownShowsHoursMinutesSecondsAndASkipDetailFromOneSkipOn) {
  struct Case {
    double seconds;
    const char* remaining;
    const char* detail;
  };
  // One skip is 15 minutes, or 900 s, and the limit is inclusive: 899 s still reads "Finish Now"
  // while 900 s reads "Skip 15m". The last case is 26 h 3 min 4 s, whose hours wrap to 02.
  const Case cases[] = {
      {0, "00:00:00", "Finish Now"},
      {14 * 60 + 59, "00:14:59", "Finish Now"},
      {15 * 60, "00:15:00", "Skip 15m"},
      {26 * 3600 + 3 * 60 + 4, "02:03:04", "Skip 15m"},  // whole days are not shown
  };
  // Both texts are computed from the time span passed in, so the view needs no building or running
  // construction.
  auto& view = engine::GameObject::Create<engine::ui::RectTransform>("Countdown").AddComponent<InstallProgressUI>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const engine::TimeSpan remaining = engine::TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(InstallProgressUI::RemainingTimeTextFor(remaining), c.remaining);
    EXPECT_EQ(view.DetailTextFor(remaining), c.detail);
  }
}

TEST_F(TownWorldViewsPool, ASkipWithoutConstructionOnlyWarns) {
  auto& view = engine::GameObject::Create<engine::ui::RectTransform>("Countdown").AddComponent<InstallProgressUI>();
  // The capture starts after the view is made and before the first skip, so it holds what the two
  // refused skips log.
  engine::LogCapture capture;
  EXPECT_FALSE(view.ReduceInstallationTime());
  view.OnAdButton();
  EXPECT_TRUE(capture.Contains("Cannot reduce installation time: No active installation"));
  EXPECT_TRUE(view.gameObject().activeSelf()) << "a refused skip must not hide the view";
}

}  // namespace
}  // namespace game
