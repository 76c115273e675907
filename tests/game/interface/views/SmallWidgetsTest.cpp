// Layout followers, button themes, zoom-dependent scale and the in-game overlay.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/MainSceneManager.h"
#include "game/interface/views/ButtonDependentTheme.h"
#include "game/interface/views/InGameLoadingView.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/MapZoomDependentScaleTransform.h"
#include "game/interface/views/RectTransformFollower.h"
#include "game/interface/views/RectTransformSizeFollower.h"
#include "game/interface/views/RewardImageTextView.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/interface/views/UIUtilityEvents.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Checks small view components that copy layout or state from something else: position and size
// followers, a button theme, a zoom scale, icon-and-text rows, a borrowed mission bar and an
// overlay. Several tests build a RectTransform under the fixture's canvas, often inactive, fill in
// the component's public fields and then activate the object, so that enabling sees a complete
// setup. The followers and the theme are driven by UIUtilityEvents::RaiseOnRefreshUIRects, so a
// changed target shows only after that signal. The zoom marker listens to a separate static event
// on MainSceneManager.
class ViewsSmallWidgets : public testing::ViewTest {
 protected:
  // Passing active as false lets a test set a component's fields before it is enabled. The cast
  // holds because Create is asked for an object whose transform is a RectTransform.
  engine::ui::RectTransform& MakeRect(const char* name, glm::vec2 size, bool active = true) {
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name, &Canvas(), active);
    auto& rt = static_cast<engine::ui::RectTransform&>(go.transform());
    rt.SetSizeDelta(size);
    return rt;
  }
};

/// A reward as the reward tables give it.
struct FakeReward {
  // A built-in generated shape is enough here, since the row test only checks that some sprite
  // arrived.
  std::shared_ptr<const engine::Sprite> GetRewardImageSprite() const {
    return engine::SpriteGenerator::Get("Shape/Circle");
  }
  // The row shows this amount with a plus sign, so 250 becomes "+250".
  int GetAmount() const { return 250; }
};

// The clamp works on the target's own height and the offset is added afterwards. Target y -50 is
// raised to 20, and 20 + 3 gives 23; clamping after the offset would have given 20. In x, 10 + 5
// gives 15, and the target's z of 7 is dropped.
TEST_F(ViewsSmallWidgets, FollowerClampsTheTargetHeightAndKeepsZAtZero) {
  engine::GameObject& target = engine::GameObject::Create("Target");
  target.transform().SetPosition({10, -50, 7});
  engine::ui::RectTransform& own = MakeRect("Follower", {10, 10}, false);
  auto& follower = own.gameObject().AddComponent<RectTransformFollower>();
  follower.followOffset = {5, 3};
  follower.isHeightClamp = true;
  follower.heightClamp = {20, 400};
  follower.SetTargetTransform(&target.transform());
  // Activation comes after the offset, clamp and target are set, so the follower never runs half
  // configured.
  own.gameObject().SetActive(true);
  UIUtilityEvents::RaiseOnRefreshUIRects();
  EXPECT_EQ(own.position(), glm::vec3(15, 23, 0));
  own.gameObject().SetActive(false);
  // The new target would put x at 105 if the hidden follower still reacted, so an x of 15 proves
  // that the refresh passed it by.
  target.transform().SetPosition({100, 100, 0});
  UIUtilityEvents::RaiseOnRefreshUIRects();
  EXPECT_EQ(own.position().x, 15) << "a disabled follower no longer listens";
}

// With a camera, the offset is added in world units before projection to the screen. For the spot
// at (-2, -3) the followed point is (-2, -2.5), which lands at 360 - 256 = 104 and 640 - 320 =
// 320.
TEST_F(ViewsSmallWidgets, FollowerSitsOverAWorldTargetAsItsCameraShowsIt) {
  // A shaft spot 3 units left of and 2 below the camera's centre: 128 px per unit on 720×1280.
  engine::GameObject& cameraGo = engine::GameObject::Create("ShaftCamera");
  cameraGo.transform().SetPosition({0, 0, -10});
  auto& camera = cameraGo.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  // The orthographic size is half the visible height, so 10 units fill 1280 pixels and one unit is
  // 128 pixels.
  camera.SetOrthographicSize(5);
  engine::GameObject& spot = engine::GameObject::Create("Spot");
  spot.transform().SetPosition({-2, -3, 0});
  engine::ui::RectTransform& own = MakeRect("Button", {200, 200}, false);
  auto& follower = own.gameObject().AddComponent<RectTransformFollower>();
  follower.followOffset = {0, 0.5f};  // world units, above the spot
  follower.SetTargetTransform(&spot.transform(), &camera);
  // The refresh is raised while the button is still hidden: it must place itself when shown.
  UIUtilityEvents::RaiseOnRefreshUIRects();
  // No refresh follows this activation, so the position checked next must come from enabling
  // alone.
  own.gameObject().SetActive(true);
  EXPECT_NEAR(own.position().x, 360 - 2 * 128, 1e-3f);
  EXPECT_NEAR(own.position().y, 640 - 2.5f * 128, 1e-3f);
  // The spot moves to the right of the centre and level with it. The half-unit offset alone lifts
  // the button, so it lands at 360 + 128 = 488 and 640 + 64 = 704.
  spot.transform().SetPosition({1, 0, 0});
  UIUtilityEvents::RaiseOnRefreshUIRects();
  EXPECT_NEAR(own.position().x, 360 + 128, 1e-3f);
  EXPECT_NEAR(own.position().y, 640 + 64, 1e-3f);
}

// The two parents stand 1450 canvas units apart in height. A reparenting that kept the bar's old
// screen position would therefore miss both position checks by far, even though the parent checks
// would pass.
TEST_F(ViewsSmallWidgets, TheMissionBarTakesItsPlaceInTheHolderItIsLentToAndComesBack) {
  engine::ui::RectTransform& home = MakeRect("MissionBarHome", {900, 120});
  home.SetAnchoredPosition({0, -800});
  engine::ui::RectTransform& holder = MakeRect("MissionBarParent", {1000, 140});
  holder.SetAnchoredPosition({0, 650});
  engine::GameObject& bar = engine::GameObject::Create<engine::ui::RectTransform>("MissionBar", &home);
  static_cast<engine::ui::RectTransform&>(bar.transform()).SetSizeDelta({900, 120});
  auto& view = engine::GameObject::Create("MainView").AddComponent<MainView>();
  // The view is given its bar and its default parent by hand. SetMissionBarParent moves the first
  // under any holder, and SetMissionBarDefault returns it to the second.
  view._missionBar = &bar.transform();
  view._defaultMissionTransfrom = &home;
  view.SetMissionBarParent(holder);
  EXPECT_EQ(bar.transform().parent(), &holder);
  EXPECT_NEAR(bar.transform().position().y, holder.position().y, 1e-3f) << "not left where it stood on the screen";
  view.SetMissionBarDefault();
  EXPECT_EQ(bar.transform().parent(), &home);
  EXPECT_NEAR(bar.transform().position().y, home.position().y, 1e-3f);
}

// The minimum is applied to width and height separately. The target is 80 by 80 and the minimum
// 100 by 50, so the width is raised to 100 while the height keeps the target's 80.
TEST_F(ViewsSmallWidgets, SizeFollowerAppliesTheMinimumPerAxis) {
  engine::ui::RectTransform& target = MakeRect("Target", {80, 80});
  engine::ui::RectTransform& own = MakeRect("Own", {10, 10}, false);
  auto& follower = own.gameObject().AddComponent<RectTransformSizeFollower>();
  follower.targetFollowerTransform = &target;
  follower.hasMinSizeConstraint = true;
  follower.minSize = {100, 50};
  own.gameObject().SetActive(true);
  UIUtilityEvents::RaiseOnRefreshUIRects();
  EXPECT_EQ(own.rect().size(), glm::vec2(100, 80));
}

// The first entry of colorsToChange is the look of an interactable button and the second that of a
// non-interactable one. The theme reads the button's state when it is enabled and on a refresh,
// not when SetInteractable is called.
TEST_F(ViewsSmallWidgets, ThemeFollowsTheButtonOnlyOnEnableAndOnTheRefreshSignal) {
  engine::ui::RectTransform& rt = MakeRect("Button", {100, 50}, false);
  rt.gameObject().AddComponent<engine::ui::Image>();
  auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
  auto& label = engine::GameObject::Create<engine::ui::RectTransform>("Label", &rt).AddComponent<engine::ui::Text>();
  auto& theme = rt.gameObject().AddComponent<ButtonDependentTheme>();
  theme.textColorChange = true;
  theme.targetText = &label;
  theme.colorsToChange = {engine::Color::White(), engine::Color::Grey()};
  // Set before activation, so the first look the theme applies is already the second entry.
  button.SetInteractable(false);
  rt.gameObject().SetActive(true);
  EXPECT_EQ(label.color(), engine::Color::Grey()) << "non-interactable shows the second look";
  button.SetInteractable(true);
  EXPECT_EQ(label.color(), engine::Color::Grey()) << "nothing changes until a refresh";
  UIUtilityEvents::RaiseOnRefreshUIRects();
  EXPECT_EQ(label.color(), engine::Color::White());
}

TEST_F(ViewsSmallWidgets, ZoomScaleFollowsTheTownCamerasZoomEventAndClampsAboveOne) {
  // The event the town's scene manager raises when its camera zooms, with nothing wired by hand.
  auto& marker = engine::GameObject::Create("Marker").AddComponent<MapZoomDependentScaleTransform>();
  marker.scaleRange = {1, 2};
  MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(0.5f);
  // The scale is read only after 120 frames, so the test does not demand that it jumps there at
  // once.
  Frames(120);
  EXPECT_NEAR(marker.transform().localScale().x, 1.5f, 1e-3f);
  MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(3.0f);
  Frames(120);
  EXPECT_NEAR(marker.transform().localScale().y, 2.0f, 1e-3f);
  marker.gameObject().SetActive(false);
  // Level 0 would bring the scale down to 1. Staying at 2 after the marker is enabled again shows
  // that a missed event is not replayed.
  MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(0.0f);
  marker.gameObject().SetActive(true);
  Frames(120);
  EXPECT_NEAR(marker.transform().localScale().x, 2.0f, 1e-3f) << "a disabled marker does not hear the zoom";
}

// Two row components share one icon and one text here. FakeReward has no base class, so SetUI
// accepts it for the two getters it offers.
TEST_F(ViewsSmallWidgets, RowsShowTheirIconAndText) {
  engine::ui::RectTransform& rowRect = MakeRect("Row", {300, 80}, false);
  auto& image =
      engine::GameObject::Create<engine::ui::RectTransform>("Icon", &rowRect).AddComponent<engine::ui::Image>();
  auto& text = engine::GameObject::Create<engine::ui::RectTransform>("Text", &rowRect).AddComponent<engine::ui::Text>();
  auto& reward = rowRect.gameObject().AddComponent<RewardImageTextView>();
  reward.rewardImage = &image;
  reward.rewardText = &text;
  // The row was created inactive, so SetUI itself has to switch the object on as well as fill it.
  reward.SetUI(FakeReward{});
  EXPECT_TRUE(rowRect.gameObject().activeSelf());
  EXPECT_EQ(text.text(), "+250");
  EXPECT_NE(image.sprite(), nullptr);
  reward.ResetView();
  EXPECT_FALSE(rowRect.gameObject().activeSelf());

  auto& row = rowRect.gameObject().AddComponent<UIImageTextView>();
  row.viewImage = &image;
  row.viewText = &text;
  // ResetView has left the row inactive, yet SetView still writes the icon colour and the text.
  row.SetView(nullptr, engine::Color::Red(), "Coal");
  EXPECT_EQ(image.color(), engine::Color::Red());
  // The red from the previous call is still on the icon, which is what makes the reset to white
  // visible.
  row.SetView(nullptr, "Water");
  EXPECT_EQ(image.color(), engine::Color::White()) << "the plain form resets the icon to opaque white";
  EXPECT_EQ(text.text(), "Water");
}

// An empty second message switches the extra line's object off rather than leaving a blank text in
// the layout, and one Show raises the layout refresh exactly once.
TEST_F(ViewsSmallWidgets, InGameOverlayHidesAnEmptyExtraLine) {
  auto& view = MakeView<InGameLoadingView>("Overlay");
  auto& main =
      engine::GameObject::Create<engine::ui::RectTransform>("Main", &view.transform()).AddComponent<engine::ui::Text>();
  auto& extra = engine::GameObject::Create<engine::ui::RectTransform>("Extra", &view.transform())
                    .AddComponent<engine::ui::Text>();
  view.mainMessageText = &main;
  view.extraMessageText = &extra;
  int refreshes = 0;
  auto sub = UIUtilityEvents::onRefreshUIRects.Add([&] { ++refreshes; });
  view.Show("Connecting", "");
  // The handler refers to a local counter, so it is removed before the test returns and leaves
  // that counter behind.
  UIUtilityEvents::onRefreshUIRects.Remove(sub);
  EXPECT_TRUE(view.IsActive());
  EXPECT_EQ(main.text(), "Connecting");
  EXPECT_FALSE(extra.gameObject().activeSelf());
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace game
