// Mini-game start screen and joystick view.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/scenes/MiniGameScene.h"
#include "game/town/GameTownServices.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Checks the mini-game start screen and the joystick view without a real mini-game. A counting
// game stands in for the manager and notes, at the moment it is started, whether the screen had
// already begun to hide. The fixture installs the town services that the start screen uses to
// reach the inventory. Scene changes are imitated by raising the loader's event, and stick input
// by calling the pointer handlers directly.
class CountingGame : public BaseMiniGameManager {
 public:
  void StartGame() override {
    ++starts;
    // Evaluated inside the start call, so it captures the order of hiding and starting. CanHide is
    // false once the hide has begun, even while the screen still slides out.
    screenHiddenAtStart = screen && !screen->CanHide();
  }
  void ResetGame() override {}
  int starts = 0;
  bool screenHiddenAtStart = false;
  MiniGameMainPlayView* screen = nullptr;
};

class MiniGameViews : public testing::ViewTest {
 protected:
  // The start screen reads the inventory's capacity gain through the game's town services.
  void SetUp() override {
    ViewTest::SetUp();
    // Installed after the base setup and removed before the base teardown, so the services live
    // strictly inside the base fixture's lifetime.
    TownServices::Install(std::make_shared<GameTownServices>());
  }
  void TearDown() override {
    TownServices::Install(nullptr);
    ViewTest::TearDown();
  }
  InventoryManager& Inventory() {
    // Built on request, so a test that never calls this runs without an inventory.
    engine::GameObject& go = engine::GameObject::Create("InventoryManager");
    return go.AddComponent<InventoryManager>();
  }
  MiniGameMainPlayView& Screen() {
    MiniGameMainPlayView& view = BuildMiniGameMainPlayView(&Canvas(), "HOSE", {});
    // A view ignores Show and Hide until Init has run, so the helper hands it out ready for use.
    view.Init();
    return view;
  }
  static std::string FeedbackText(const MiniGameMainPlayView& v) { return v._capacityFeedbackText.Get()->text(); }
  static bool FeedbackShown(const MiniGameMainPlayView& v) { return v._capacityFeedback.Get()->activeSelf(); }
};

TEST_F(MiniGameViews, TheCapacityGainIsShownOnceOnEnteringTheMiniGameScene) {
  InventoryManager& inventory = Inventory();
  MiniGameMainPlayView& view = Screen();
  view.Show();
  // The gain waits in the inventory until the screen shows or discards it. The main-scene event
  // must leave it there, or the "+10" below could not appear.
  inventory.SetLastCapacityIncraseAmount(10);
  SceneLoader::RaiseOnSceneLoaded(SceneType::MainScene);
  EXPECT_FALSE(FeedbackShown(view)) << "only the mini-game scene shows it";
  SceneLoader::RaiseOnSceneLoaded(SceneType::MiniGameplayScene);
  EXPECT_TRUE(FeedbackShown(view));
  EXPECT_EQ(FeedbackText(view), "+10");
  // Showing the gain resets it to 0, which is why the second load event finds nothing and switches
  // the feedback off.
  EXPECT_EQ(inventory.LastCapacityIncraseAmount(), 0.0f);
  SceneLoader::RaiseOnSceneLoaded(SceneType::MiniGameplayScene);
  EXPECT_FALSE(FeedbackShown(view)) << "no new gain, no feedback";

  inventory.SetLastCapacityIncraseAmount(2.5f);
  view.Hide();
  EXPECT_EQ(inventory.LastCapacityIncraseAmount(), 0.0f) << "hiding consumes a gain not yet shown";
  // Ends the hide by hand, as no frames run here to finish it.
  view.OnHideComplete();
  SceneLoader::RaiseOnSceneLoaded(SceneType::MiniGameplayScene);  // not listening while hidden
}

TEST_F(MiniGameViews, PlayAndBackHideTheScreenFirst) {
  engine::GameObject& gameObject = engine::GameObject::Create("Game");
  auto& game = gameObject.AddComponent<CountingGame>();
  MiniGameMainPlayView& view = Screen();
  // The game needs the screen before Play is pressed, otherwise the order of hide and start is not
  // recorded.
  game.screen = &view;
  view.Show();
  Frames(1);
  // No frame passes before the checks, so the start happens within the click while the slide-out
  // is still ahead.
  view.OnButtonClick_Play();
  EXPECT_EQ(game.starts, 1);
  EXPECT_TRUE(game.screenHiddenAtStart);
  Frames(30);
  EXPECT_FALSE(view.IsActive());

  view.Show();
  Frames(30);
  ASSERT_NE(view.BackButton(), nullptr);
  view.BackButton()->onClick.Raise();  // no scene manager here: leaving is a no-op
  Frames(30);
  EXPECT_FALSE(view.IsActive());
}

TEST_F(MiniGameViews, TheJoystickReportsADirectionOnlyWhileActiveAndPressed) {
  JoyStickView& view = BuildJoyStickView(&Canvas());
  view.Init();
  EXPECT_EQ(view.GetJoystickDirection(), glm::vec2(0)) << "nothing before Show";
  EXPECT_FALSE(view.IsInteractable());

  glm::vec2 last(0);
  int downs = 0, ups = 0, hooks = 0;
  // The three callbacks receive the direction, the press and the release, in that order.
  view.Show([&](glm::vec2 d) { last = d; }, [&] { ++downs; }, [&] { ++ups; });
  Frames(1);
  ASSERT_TRUE(view.IsInteractable());
  FloatingJoystick& stick = *view.floatingJoystick.Get();
  // A second listener on the stick itself, independent of the view's press callback. Its handle is
  // kept so it can be removed before the captured counter goes out of scope.
  auto hook = stick.onPointerDownHook.Add([&] { ++hooks; });

  engine::ui::PointerEventData press;
  press.position = {500, 400};
  stick.OnPointerDown(press);
  engine::ui::PointerEventData drag = press;
  drag.position = {500 + 10000, 400};  // far to the right: clamped to length 1
  stick.OnDrag(drag);
  EXPECT_NEAR(last.x, 1.0f, 1e-4f);
  EXPECT_NEAR(last.y, 0.0f, 1e-4f);
  EXPECT_NEAR(view.GetJoystickDirection().x, 1.0f, 1e-4f);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(hooks, 1);

  // Switched off in the middle of a press, with the direction still at full length. Switching on
  // again must not bring the old direction back.
  view.OnSetJoystick(false);
  EXPECT_EQ(view.GetJoystickDirection(), glm::vec2(0)) << "an inactive stick reads no input";
  view.OnSetJoystick(true);
  EXPECT_EQ(view.GetJoystickDirection(), glm::vec2(0)) << "switching off released the stick";
  stick.OnPointerDown(press);
  stick.OnPointerUp(press);
  // The total is 1 after a real release, so switching the stick off mid-press added no release
  // callback.
  EXPECT_EQ(ups, 1);
  stick.onPointerDownHook.Remove(hook);
}

}  // namespace
}  // namespace game
