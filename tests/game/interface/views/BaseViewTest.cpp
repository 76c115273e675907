// View states, sliding transitions on real time, the popup queue and the program-wide lists.
#include "game/interface/views/BaseView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"

#include "game/interface/views/GameplayView.h"
#include "game/interface/views/PopUpAnimatorAnimation.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Exercises the life of a view: Init, Show, an optional transition, Hide, and the queue that lets
// popups follow one another. The popup types are empty because the tests need distinct view types,
// not behaviour; two helpers record hook order and hide notices. Open, queued, back-key and
// blocking views sit in static lists shared by all views, so one view's hide can open another.
// Views without a transition complete inside the call, while sliding ones need frames to pass.
class PopupA : public BaseView {};
class PopupB : public BaseView {};
class PopupC : public BaseView {};

/// Records the hook order of one view.
class HookedView : public BaseView {
 public:
  // Hook names in the order in which they ran.
  std::vector<std::string> hooks;

 protected:
  void OnShowStart() override { hooks.push_back("showStart"); }
  void OnViewShowDone() override { hooks.push_back("showDone"); }
  void OnHideStart() override { hooks.push_back("hideStart"); }
  void OnViewHideDone() override { hooks.push_back("hideDone"); }
};

/// Notes each hidden view's activity and that of a watched view at the time of the notice.
class ViewHideRecorder : public engine::Component {
 public:
  std::vector<std::string> seen;
  // The view whose state is noted with each notice. A handle turns null once the view is
  // destroyed, and Heard then reports it as inactive.
  engine::Handle<BaseView> watched;
  // Builds entries such as "A:inactive next:active", so one string shows the state of both views
  // at the time of the notice.
  void Heard(BaseView& view) {
    const BaseView* w = watched.Get();
    seen.push_back(std::string(view.name()) + (view.IsActive() ? ":active" : ":inactive") +
                   (w && w->IsActive() ? " next:active" : " next:inactive"));
  }
};

class ViewsBaseView : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Frames(1);  // a first frame, so the first transition step sees a real frame time
  }
};

TEST_F(ViewsBaseView, InitTakesItsStateFromTheObjectsActivity) {
  auto& hidden = MakeView<PopupA>("Hidden");
  EXPECT_TRUE(hidden.CanShow());
  EXPECT_FALSE(hidden.CanHide());

  // Built by hand on an active object, so that the time between adding the component and Init can
  // be observed.
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Shown", &Canvas());
  auto& shown = go.AddComponent<PopupB>();
  EXPECT_FALSE(shown.CanShow()) << "before Init every request is ignored";
  shown.Show();
  EXPECT_TRUE(BaseView::OpenViews().empty());
  shown.Init();
  EXPECT_TRUE(shown.CanHide());
  EXPECT_TRUE(BaseView::OpenViews().empty()) << "Init enters an active view in no list";
}

TEST_F(ViewsBaseView, ShowAndHideWithoutTransitionRunTheHooksInOrder) {
  auto& view = MakeView<HookedView>("Hooked");
  int actions = 0;
  // Without a transition the action, both show hooks and the listing finish before Show returns,
  // so no frames are needed.
  view.Show([&] { ++actions; });
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(view.IsActive());
  EXPECT_TRUE(view.CanHide());
  EXPECT_EQ(BaseView::OpenViews(), std::vector<BaseView*>{&view});
  view.Hide();
  EXPECT_FALSE(view.IsActive());
  EXPECT_TRUE(view.CanShow());
  EXPECT_TRUE(BaseView::OpenViews().empty());
  EXPECT_EQ(view.hooks, (std::vector<std::string>{"showStart", "showDone", "hideStart", "hideDone"}));
}

// The default slide: 0.4 s in and 0.15 s out of real time, so it plays at time scale 0.
TEST_F(ViewsBaseView, SlideInAndOutRunOnRealTimeAtTimeScaleZero) {
  auto& view = MakePopup<PopupA>("Popup");
  // Stops scaled time. A transition that used it would never finish, and the frame limit below
  // would be reached.
  engine::Time::SetTimeScale(0);
  const double dt = 1.0 / 60.0;
  view.Show();
  auto& panel = PanelOf(view);
  auto* group = panel.GetComponent<engine::ui::CanvasGroup>();
  EXPECT_TRUE(view.IsAnimationInProgress());
  EXPECT_FALSE(view.CanPressBackButton()) << "no back key while the in transition runs";
  // Measured right after Show: only its first step has run, so the panel is still close to its
  // starting point.
  EXPECT_LT(panel.transform().localPosition().y, -800.0f) << "the panel starts near (0, -930) below its place";

  EXPECT_LT(group->alpha(), 0.1f) << "the panel fades in from transparent";
  // Counts frames until the transition ends, at most 120. At 60 frames a second, 0.4 s is 24
  // frames, and the tolerance of 2.5 frames is about 0.04 s.
  const int inFrames = FramesUntil([&] { return !view.IsAnimationInProgress(); }, 120, dt);
  const float inSeconds = static_cast<float>(inFrames * dt);
  EXPECT_NEAR(inSeconds, 0.4f, 2.5f * dt) << "the in transition should take InSpeed = 0.4 s of real time";
  EXPECT_TRUE(view.CanHide());
  EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0, 0, 0)) << "at rest after the in transition";
  EXPECT_GE(group->alpha(), 1.0f);

  view.Hide();
  EXPECT_TRUE(view.IsAnimationInProgress());
  // This Show must not be kept for later either, as the view is expected to be inactive once the
  // slide ends.
  view.Show();
  EXPECT_TRUE(view.IsAnimationInProgress()) << "Show during the out transition is ignored";
  const int outFrames = FramesUntil([&] { return !view.IsAnimationInProgress(); }, 120, dt);
  EXPECT_NEAR(outFrames * dt, 0.15, 2.5 * dt) << "the out transition should take OutSpeed = 0.15 s";
  EXPECT_FALSE(view.IsActive());
  EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0, 0, 0)) << "put back at rest for the next show";
  engine::Time::SetTimeScale(1);
}

TEST_F(ViewsBaseView, AlphaReachesOneAtAbout77PercentOfTheInTransition) {
  auto& view = MakePopup<PopupA>("Popup");
  engine::Time::SetTimeScale(0);
  const double dt = 1.0 / 240.0;  // fine steps to place the crossing precisely
  Frames(1, dt);                  // the step made inside Show uses the last frame's time
  view.Show();
  auto* group = PanelOf(view).GetComponent<engine::ui::CanvasGroup>();
  // The full alpha is due at 0.769 × 0.4 s ≈ 0.308 s, about 74 steps of 1/240 s. One is added to
  // the count for the step made inside Show, and the tolerance of 0.02 is about two steps.
  const int toFull = FramesUntil([&] { return group->alpha() >= 1.0f; }, 400, dt);
  // alpha = 1.3 × progress: 1 at progress 1 / 1.3 ≈ 0.769 of 0.4 s.
  EXPECT_NEAR((toFull + 1) * dt / 0.4, 1.0 / 1.3, 0.02);
  engine::Time::SetTimeScale(1);
}

TEST_F(ViewsBaseView, HideDuringTheInTransitionIsIgnored) {
  auto& view = MakePopup<PopupA>("Popup");
  view.Show();
  // Arrives in the same frame as Show. The request is discarded, not postponed: the view is still
  // active when the transition has ended.
  view.Hide();
  EXPECT_EQ(BaseView::OpenViews().size(), 1u);
  FramesUntil([&] { return !view.IsAnimationInProgress(); }, 120);
  EXPECT_TRUE(view.IsActive());
  EXPECT_TRUE(view.CanHide());
}

TEST_F(ViewsBaseView, TwoQueueManagingPopupsAreShownInOrder) {
  // The second argument makes the popup manage the queue; without it a view opens at once,
  // whatever else is open.
  auto& a = MakeView<PopupA>("A", true);
  auto& b = MakeView<PopupB>("B", true);
  std::vector<std::string> actions;
  a.Show([&] { actions.push_back("A"); });
  b.Show([&] { actions.push_back("B"); });
  EXPECT_TRUE(a.IsActive());
  EXPECT_FALSE(b.IsActive()) << "the second popup waits while the first is open";
  EXPECT_EQ(actions, std::vector<std::string>{"A"}) << "a waiting popup's action has not run";
  // An entry stays in the queue while its popup is open, so the head is the visible popup and the
  // rest are waiting.
  EXPECT_EQ(BaseView::QueuedViews(), (std::vector<BaseView*>{&a, &b}));

  a.Hide();
  // B opens inside A's Hide, with no frame between them, and its stored action runs at that point.
  EXPECT_TRUE(b.IsActive());
  EXPECT_EQ(actions, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(BaseView::QueuedViews(), std::vector<BaseView*>{&b});
  b.Hide();
  EXPECT_FALSE(BaseView::IsViewInQueue());
}

TEST_F(ViewsBaseView, QueueingPopupWaitsForAnyOpenViewAndShowsWhenItCloses) {
  auto& screen = MakeView<GameplayView>("Screen");
  auto& popup = MakeView<PopupA>("Popup", true);
  // The screen does not manage the queue and gets no entry, yet being open is enough to hold the
  // popup back.
  screen.Show();
  int actions = 0;
  popup.Show([&] { ++actions; });
  EXPECT_FALSE(popup.IsActive()) << "a queue-managing view waits while any view is open";
  screen.Hide();
  EXPECT_TRUE(popup.IsActive());
  EXPECT_EQ(actions, 1);
}

// Regression: the queue used to drop its head entry, whichever view it named, when a view that
// manages the queue finished hiding. A force-shown popup has no entry of its own, so its hide
// dropped the popup that waited behind it, unshown.
TEST_F(ViewsBaseView, QueueAdvanceForceShownPopupHideDoesNotDropTheWaitingPopup) {
  auto& forced = MakeView<PopupA>("Forced", true);
  auto& waiting = MakeView<PopupB>("Waiting", true);
  // The second argument forces the popup open past the queue, so it gets no entry and the waiting
  // popup is the head.
  forced.Show({}, true);
  int actions = 0;
  waiting.Show([&] { ++actions; });
  ASSERT_FALSE(waiting.IsActive());
  // Hiding may remove only the entry that belongs to the hidden view. Here there is none, so the
  // head must be shown, not removed.
  forced.Hide();
  EXPECT_TRUE(waiting.IsActive()) << "the waiting popup must be shown, not dropped";
  EXPECT_EQ(actions, 1);
}

// Regression: a popup that closed while another view was open kept its queue entry, and was
// shown again when that other view closed.
TEST_F(ViewsBaseView, QueueAdvanceClosedPopupIsNotShownAgainWhenAnotherViewCloses) {
  auto& popup = MakeView<PopupA>("Popup", true);
  auto& screen = MakeView<GameplayView>("Screen");
  int actions = 0;
  popup.Show([&] { ++actions; });
  // The screen opens over the popup because it does not use the queue. When the popup then hides,
  // an open view remains and nothing can be advanced yet.
  screen.Show();
  popup.Hide();
  EXPECT_FALSE(BaseView::IsViewInQueue()) << "a closed popup leaves the queue at once";
  screen.Hide();
  EXPECT_FALSE(popup.IsActive()) << "a closed popup must not come back by itself";
  EXPECT_EQ(actions, 1);
}

TEST_F(ViewsBaseView, ShowOnAnOpenQueuedPopupShowsItAgainAfterItHides) {
  auto& popup = MakeView<PopupA>("Popup", true);
  int actions = 0;
  popup.Show([&] { ++actions; });
  // The popup is already open, so this adds a second request behind the first one and its action
  // has to wait.
  popup.Show([&] { ++actions; });
  EXPECT_EQ(actions, 1);
  // Removes one entry, not both: the request that remains reopens the popup before Hide returns.
  popup.Hide();
  EXPECT_TRUE(popup.IsActive()) << "the second request is honoured right after the hide";
  EXPECT_EQ(actions, 2);
  popup.Hide();
  EXPECT_FALSE(popup.IsActive());
  EXPECT_FALSE(BaseView::IsViewInQueue());
}

TEST_F(ViewsBaseView, AQueuedViewThatCanNeverShowIsDroppedWithAWarning) {
  // Created inactive and without Init, so CanShow stays false however often the queue tries it.
  engine::GameObject& go = engine::GameObject::CreateInactive<engine::ui::RectTransform>("NoInit", &Canvas());
  auto& stuck = go.AddComponent<PopupA>();
  stuck.manageQueue = true;  // never initialised
  auto& screen = MakeView<GameplayView>("Screen");
  auto& next = MakeView<PopupB>("Next", true);
  screen.Show();
  stuck.Show();
  next.Show();
  // Capturing starts before the hide, because the warning is written while the hide advances the
  // queue.
  engine::LogCapture capture;
  // The advance meets the stuck view first. It has to drop that entry and go on to the next in the
  // same pass.
  screen.Hide();
  EXPECT_TRUE(capture.Contains("cannot be shown")) << "the dropped entry should be named in the log";
  EXPECT_TRUE(next.IsActive()) << "the queue must not stall behind a view that cannot show";
}

TEST_F(ViewsBaseView, ForceHiddenViewStillCountsAsOpenUntilDestroyed) {
  auto& screen = MakeView<GameplayView>("Screen");
  auto& popup = MakeView<PopupA>("Popup", true);
  screen.Show();
  // Deactivates the object and takes it off the back-key list but leaves it among the open views,
  // so queued popups go on waiting.
  screen.OnForceHideOnly();
  EXPECT_FALSE(screen.IsActive());
  EXPECT_TRUE(BaseView::BackPressableViews().empty());
  popup.Show();
  EXPECT_FALSE(popup.IsActive()) << "the force-hidden view still counts as open";
  engine::Object::Destroy(screen.gameObject());
  Frames(1);
  EXPECT_TRUE(BaseView::OpenViews().empty());
  // Asks for the pending popup explicitly once the destroyed view has left the open list, since no
  // regular hide took place to advance the queue.
  BaseView::ShowPendingViewOnInterActionStart();
  EXPECT_TRUE(popup.IsActive());
  EXPECT_EQ(BaseView::QueuedViews(), std::vector<BaseView*>{&popup}) << "the entry stays while its view is open";
}

// Views of an unloaded scene are destroyed without a hide; the lists hold handles, so nothing
// dangles (AddressSanitizer would catch a stale pointer here).
TEST_F(ViewsBaseView, DestroyedViewsLeaveEveryList) {
  auto& screen = MakeView<GameplayView>("Screen");
  // A view with this flag is also entered in the list of blocking views, so the test covers that
  // list as well.
  screen.blockRayCast = true;
  auto& waiting = MakeView<PopupA>("Waiting", true);
  screen.Show();
  waiting.Show();
  ASSERT_EQ(BaseView::BlockViews().size(), 1u);
  engine::Object::DestroyImmediate(waiting.gameObject());  // never awoken: no destruction hook ran
  EXPECT_FALSE(BaseView::IsViewInQueue());
  engine::Object::Destroy(screen.gameObject());
  Frames(1);
  EXPECT_TRUE(BaseView::OpenViews().empty());
  EXPECT_TRUE(BaseView::BackPressableViews().empty());
  EXPECT_TRUE(BaseView::BlockViews().empty());
}

TEST_F(ViewsBaseView, BackListHoldsEachViewOnceAndSkipsViewsWithoutTheBackKey) {
  auto& a = MakeView<PopupA>("A");
  auto& b = MakeView<PopupB>("B");
  b.enableBackButton = false;
  a.Show();
  // A is shown twice with a hide between, which would leave two entries if showing added one
  // blindly or hiding left the old one behind.
  a.Hide();
  a.Show();
  b.Show();
  EXPECT_EQ(BaseView::BackPressableViews(), std::vector<BaseView*>{&a});
  EXPECT_FALSE(b.CanPressBackButton());
}

TEST_F(ViewsBaseView, ViewHideListenersRunOnceAfterDeactivationAndQueueAdvance) {
  auto& a = MakeView<PopupA>("A", true);
  auto& b = MakeView<PopupB>("B", true);
  auto& recorder = engine::GameObject::Create("Recorder").AddComponent<ViewHideRecorder>();
  EXPECT_TRUE(BaseView::RegisterOnViewHide(&recorder, &ViewHideRecorder::Heard));
  EXPECT_FALSE(BaseView::RegisterOnViewHide(&recorder, &ViewHideRecorder::Heard)) << "one copy per listener";
  // B is watched because it opens during A's hide, so its state tells whether the notice came
  // before or after the queue advanced.
  recorder.watched = &b;
  a.Show();
  b.Show();
  a.Hide();
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"A:inactive next:active"})
      << "one notice, after A was deactivated and after the queue showed B";
  EXPECT_TRUE(BaseView::DeregisterOnViewHide(&recorder, &ViewHideRecorder::Heard));
  b.Hide();
  // B hides after the listener was removed, so the record still holds just the notice for A.
  EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST_F(ViewsBaseView, AnimatorTransitionPlaysItsStatesAndWaitsForTheirClipsInScaledTime) {
  auto& view = MakeView<PopupA>("Animated");
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* name : {"Idle", "In", "Out"}) {
    engine::AnimatorState state;
    state.name = name;
    // The clips differ in length, 0.5 s for "In" and 0.25 s for "Out", so waiting for the wrong
    // one would show in the frame counts.
    state.length = std::string(name) == "Out" ? 0.25f : 0.5f;
    controller->states.push_back(state);
  }
  auto& animator = view.gameObject().AddComponent<engine::Animator>();
  animator.SetController(controller);
  auto& transition = view.gameObject().AddComponent<PopUpAnimatorAnimation>();
  transition.animator = &animator;
  transition.inAnimation = "In";
  transition.outAnimation = "Out";
  // Replaces the immediate show and hide: from here the view waits for this component to report
  // that its transition is complete.
  view.viewAnimation = &transition;

  view.Show();
  EXPECT_EQ(animator.currentStateName(), "In");
  // 27 frames are 0.45 s, just short of the 0.5 s clip; the next 6 bring it to 0.55 s, just past
  // it.
  Frames(27);
  EXPECT_TRUE(view.IsAnimationInProgress()) << "waits for the 0.5 s clip";
  Frames(6);
  EXPECT_TRUE(view.CanHide());
  view.Hide();
  EXPECT_EQ(animator.currentStateName(), "Out");
  // 18 frames are 0.3 s, enough for the 0.25 s clip.
  Frames(18);
  EXPECT_FALSE(view.IsActive()) << "hidden once the 0.25 s clip has played";

  transition.outAnimation = "Missing";  // no such clip: completes after one frame
  view.Show();
  // Lets the 0.5 s "In" clip finish first, because a Hide during it would be ignored.
  Frames(33);
  view.Hide();
  Frames(2);
  EXPECT_FALSE(view.IsActive());
}

}  // namespace
}  // namespace game
