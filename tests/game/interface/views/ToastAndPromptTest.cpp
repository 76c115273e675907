// Toasts and the OK prompt on the real global canvas, through the real event system.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/interface/views/LoadingView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/LoadingSceneUi.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Runs toasts and the OK prompt on the global UI that SetUp builds in the active scene. Toasts
// come from a growing pool and end on scaled game time, while the prompt slides in, runs its
// callback on OK and slides out. Tests therefore step frames to reach a known phase before they
// assert. The loading view is up from the start, so the tap test hides it first and the drawing
// test uses its title as the lowest layer.
class ViewsToastAndPrompt : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    {
      engine::Engine::ActivationBatch batch;  // as a scene build: the tree exists before it wakes
      // The build stays inside the batch's scope; the frame that follows runs once the batch has
      // ended and the tree is awake.
      BuildGlobalUi(engine::SceneManager::Instance().GetActiveScene());
    }
    Frames(1);
  }
  GlobalUIManager& ui() { return *GlobalUIManager::Instance(); }
  UserPromptView& prompt() { return *ui().GetView<UserPromptView>(); }
  ToastMessageView& toasts() { return *ToastMessageView::Instance(); }
  void HideLoadingView() {
    ui().GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE)->Hide();
    Frames(10);
  }
  // Waits until the prompt can be hidden and has stopped moving, for at most 120 frames. The
  // callback keeps the pointer, so the counter must live as long as the prompt may still call it.
  // A failed assertion here leaves only this helper, not the test that called it.
  void ShowPromptAndWait(int* calls) {
    prompt().Show("Out of coins", [calls] { ++*calls; });
    FramesUntil([&] { return prompt().CanHide() && !prompt().IsAnimationInProgress(); }, 120);
    ASSERT_TRUE(prompt().CanHide()) << "the prompt should be shown after its 0.4 s slide";
  }
};

// Frame 30 lies well inside the run, so the toast has risen and is still opaque. By frame 125 the
// run is over: the alpha is near zero and the object is inactive.
TEST_F(ViewsToastAndPrompt, AToastRisesFadesAndFreesItself) {
  toasts().ShowMessage("Requirement Not Met !");
  ASSERT_EQ(toasts().ToastPools().size(), 1u);
  // The reference is still used after the toast ends, which works because an ended toast stays in
  // the pool.
  ToastMessage& toast = *toasts().ToastPools()[0];
  EXPECT_TRUE(toast.gameObject().activeInHierarchy());
  EXPECT_EQ(toast.message->text(), "Requirement Not Met !");
  const float startY = toast.transform().position().y;
  Frames(30);
  EXPECT_GT(toast.transform().position().y, startY) << "the toast floats up";
  EXPECT_GT(toast.cg->alpha(), 0.9f) << "fully visible mid-run";
  Frames(95);  // past the 2 s run
  EXPECT_FALSE(toast.gameObject().activeInHierarchy()) << "an ended toast is free again";
  EXPECT_LT(toast.cg->alpha(), 0.05f) << "it faded out before ending";
}

// A toast that is still running is not taken over, so the second message in the same frame adds an
// entry. After 125 frames both are free, and the third message takes entry 0 while the pool stays
// at two.
TEST_F(ViewsToastAndPrompt, BusyToastsGrowThePoolAndFreeOnesAreReused) {
  toasts().ShowMessage("one");
  toasts().ShowMessage("two");
  ASSERT_EQ(toasts().ToastPools().size(), 2u) << "two toasts in one frame use two pooled toasts";
  // Both start from the same place; the second is not shifted to make room for the first.
  EXPECT_EQ(toasts().ToastPools()[0]->StartPos(), toasts().ToastPools()[1]->StartPos());
  Frames(125);
  toasts().ShowMessage("three");
  EXPECT_EQ(toasts().ToastPools().size(), 2u);
  EXPECT_EQ(toasts().ToastPools()[0]->message->text(), "three") << "the first free toast is reused";
}

TEST_F(ViewsToastAndPrompt, ToastsPauseWithTheTimeScale) {
  toasts().ShowMessage("paused");
  ToastMessage& toast = *toasts().ToastPools()[0];
  engine::Time::SetTimeScale(0);
  // 200 frames is more than the 125 that end a toast at normal speed, so only the stopped time
  // scale can keep it alive.
  Frames(200);
  EXPECT_TRUE(toast.gameObject().activeInHierarchy()) << "toasts run on scaled game time";
  // Needed for the toast to finish, and it also puts the shared time scale back to normal.
  engine::Time::SetTimeScale(1);
  Frames(125);
  EXPECT_FALSE(toast.gameObject().activeInHierarchy());
}

// OnButtonClick_OK calls the callback before it returns, so the count is checked without running a
// frame. Code in a callback must expect the prompt to be still on screen.
TEST_F(ViewsToastAndPrompt, OkRunsTheCallbackAtOnceWhileThePromptSlidesOut) {
  int calls = 0;
  ShowPromptAndWait(&calls);
  EXPECT_EQ(prompt().userMsgText->text(), "Out of coins");
  prompt().OnButtonClick_OK();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(prompt().IsAnimationInProgress()) << "the callback runs before the out transition ends";
  FramesUntil([&] { return !prompt().IsActive(); }, 60);
  EXPECT_FALSE(prompt().IsActive());
}

// Regression: a second OK during the out transition ran the callback a second time.
TEST_F(ViewsToastAndPrompt, PromptDoubleOkRunsTheCallbackOnce) {
  int calls = 0;
  ShowPromptAndWait(&calls);
  prompt().OnButtonClick_OK();
  // This press falls in the same frame as the first one, and the next press comes two frames
  // later, while the prompt is still sliding out.
  prompt().OnButtonClick_OK();
  Frames(2);
  prompt().OnButtonClick_OK();
  EXPECT_EQ(calls, 1) << "presses during the out transition must not run the callback again";
  FramesUntil([&] { return !prompt().IsActive(); }, 60);
  // The counter is not reset, so 2 means one run for each showing: a new Show makes OK work again.
  ShowPromptAndWait(&calls);
  prompt().OnButtonClick_OK();
  EXPECT_EQ(calls, 2) << "the next close runs it again";
}

// Unlike the tests that call the handler directly, this one goes through simulated mouse input, so
// it also covers the button's place on the screen and its wiring.
TEST_F(ViewsToastAndPrompt, TappingOkAtItsScreenPositionClosesThePrompt) {
  HideLoadingView();
  int calls = 0;
  ShowPromptAndWait(&calls);
  engine::Transform* ok = prompt().transform().Find("Panel/OkButton");
  ASSERT_NE(ok, nullptr);
  const glm::vec2 at = ScreenCentre(static_cast<engine::ui::RectTransform&>(*ok));
  // The prompt's panel sits at the canvas centre; OK is below it on a 720×1280 screen.
  EXPECT_NEAR(at.x, 360, 1.0f);
  // Screen y grows upwards, so a value under 640 is below the middle of a 1280-pixel screen.
  EXPECT_LT(at.y, 640);

  engine::Input::SimulateMouseDown(at + glm::vec2(0, 200));  // on the dimmed background, not OK
  // A frame runs between press and release so that the event system handles them as two steps.
  Frames(1);
  engine::Input::SimulateMouseUp(at + glm::vec2(0, 200));
  Frames(1);
  EXPECT_EQ(calls, 0);

  engine::Input::SimulateMouseDown(at);
  Frames(1);
  engine::Input::SimulateMouseUp(at);
  Frames(1);
  EXPECT_EQ(calls, 1) << "the tap should reach the OK button through the event system";
  FramesUntil([&] { return !prompt().IsActive(); }, 60);
  EXPECT_FALSE(prompt().IsActive());
}

TEST_F(ViewsToastAndPrompt, ThePromptDrawsOverTheLoadingViewAndTheToastOverBoth) {
  int calls = 0;
  ShowPromptAndWait(&calls);
  toasts().ShowMessage("on top");
  Frames(20);
  // The texts are taken in drawing order, so a later index is drawn over an earlier one. The toast
  // is 20 frames old here and still in its run.
  const auto texts = DrawnTexts();
  // Gives the index of the first match, or the list's size when the text is missing. The three
  // assertions below rule out that second case, because a missing toast text would otherwise count
  // as drawn last.
  auto find = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) - texts.begin(); };
  ASSERT_LT(find("Tovrenvale"), static_cast<long>(texts.size())) << "the loading view's title is drawn";
  ASSERT_LT(find("Out of coins"), static_cast<long>(texts.size()));
  ASSERT_LT(find("on top"), static_cast<long>(texts.size()));
  EXPECT_LT(find("Tovrenvale"), find("Out of coins"));
  EXPECT_LT(find("Out of coins"), find("on top"));
}

}  // namespace
}  // namespace game
