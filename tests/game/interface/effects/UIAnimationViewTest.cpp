// Data-driven element animations and their group as a view transition.
#include "game/interface/effects/UIAnimationView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include "game/interface/effects/UIAnimationViewGroup.h"
#include "game/interface/views/GameplayView.h"

#include "tests/game/interface/effects/EffectsTestFixture.h"

namespace game::testing {
namespace {

// Elements fade by alpha alone unless a test switches on position or scale, and groups pair
// elements with a wait in seconds.
class EffectsElementAnimation : public EffectsTest {
 protected:
  /// An element under the canvas with a canvas group, in `inTime` and out `outTime` seconds.
  UIAnimationView& MakeElement(const std::string& name, float inTime, float outTime,
                               engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent ? parent : &Canvas());
    // The alpha animation acts on this canvas group, which is added before the animation component
    // that uses it.
    go.AddComponent<engine::ui::CanvasGroup>();
    auto& element = go.AddComponent<UIAnimationView>();
    element.inAnimationTime = inTime;
    element.outAnimationTime = outTime;
    element.inAnim.isAlpha = true;
    element.inAnim.startAlpha = 0;
    element.inAnim.endAlpha = 1;
    element.outAnim.isAlpha = true;
    element.outAnim.startAlpha = 1;
    element.outAnim.endAlpha = 0;
    return element;
  }
  // The group does not create the elements; they must exist already, and the order given becomes
  // the order of its list.
  UIAnimationViewGroup& MakeGroup(std::vector<std::pair<UIAnimationView*, float>> entries) {
    auto& group = engine::GameObject::Create("Group", &Canvas()).AddComponent<UIAnimationViewGroup>();
    for (auto& [view, wait] : entries) group.listUIAnimationViewData.emplace_back(view, wait);
    return group;
  }
};

TEST_F(EffectsElementAnimation, ShowTimeIsTheLongestInTimePlusWaitAndTheCallbackComesThen) {
  // Time plus wait gives 0.3, 0.5 and 0.6 s. The longest time (C) and the longest wait (B) belong
  // to different elements, so adding the two maxima would wrongly give 0.7.
  UIAnimationViewGroup& group = MakeGroup({{&MakeElement("A", 0.3f, 0.2f), 0.0f},
                                           {&MakeElement("B", 0.3f, 0.2f), 0.2f},
                                           {&MakeElement("C", 0.5f, 0.2f), 0.1f}});
  EXPECT_FLOAT_EQ(group.GetShowAnimationTime(), 0.6f);
  int shown = 0;
  const float started = engine::Time::unscaledTime();
  group.ShowAnimation([&] { ++shown; });
  // Stops at the first callback or after 200 frames, which is 2 s, so a callback that never comes
  // fails the test instead of hanging it.
  FramesUntil([&] { return shown > 0; }, 200, kDt);
  EXPECT_EQ(shown, 1);
  EXPECT_NEAR(engine::Time::unscaledTime() - started, 0.6f, 2 * kDt);
}

TEST_F(EffectsElementAnimation, HideTimeIsTheLongestOutTimeInEitherOrder) {
  UIAnimationView& a = MakeElement("A", 0.3f, 0.2f);
  UIAnimationView& b = MakeElement("B", 0.3f, 0.4f);
  // If waits counted, the first element would give 0.5 + 0.2 = 0.7. Both orders are tried so that
  // taking the first or last entry instead of the maximum would fail.
  EXPECT_FLOAT_EQ(MakeGroup({{&a, 0.5f}, {&b, 0.0f}}).GetHideAnimationTime(), 0.4f);
  EXPECT_FLOAT_EQ(MakeGroup({{&b, 0.0f}, {&a, 0.5f}}).GetHideAnimationTime(), 0.4f)
      << "the entries' waits do not apply to the hide";
}

TEST_F(EffectsElementAnimation, DisabledAnimationsAndMissingElementsDoNotCount) {
  // Its 2 s belongs to the switched-off direction, and the next element mirrors this. Each
  // direction is left with one valid time of 0.1 s, so a wrongly counted entry would show up as 2
  // or 5.
  UIAnimationView& noIn = MakeElement("NoIn", 2.0f, 0.1f);
  noIn.CanPlayInAnimation = false;
  UIAnimationView& noOut = MakeElement("NoOut", 0.1f, 2.0f);
  noOut.CanPlayOutAnimation = false;
  UIAnimationView& gone = MakeElement("Gone", 5.0f, 5.0f);
  UIAnimationViewGroup& group = MakeGroup({{&noIn, 0.0f}, {&noOut, 0.0f}, {&gone, 0.0f}});
  // Destroyed at once and not at the end of the frame, so the group's next query already finds the
  // element missing.
  engine::Object::DestroyImmediate(gone.gameObject());
  EXPECT_FLOAT_EQ(group.GetShowAnimationTime(), 0.1f);
  EXPECT_FLOAT_EQ(group.GetHideAnimationTime(), 0.1f);
  // Just the two time queries ran since the element was destroyed, so asking for a time is enough
  // to change the list.
  EXPECT_EQ(group.listUIAnimationViewData.size(), 2u) << "the missing element is dropped from the list";
}

TEST_F(EffectsElementAnimation, AnEmptyGroupCallsBackAfterAZeroWait) {
  UIAnimationViewGroup& group = MakeGroup({});
  int shown = 0;
  group.ShowAnimation([&] { ++shown; });
  // The callback may come a frame later rather than inside ShowAnimation, so a caller should not
  // count on it having run on return.
  Frames(2, kDt);
  EXPECT_EQ(shown, 1);
}

TEST_F(EffectsElementAnimation, TheFirstStateShowsDuringTheWaitAndTheLastStateIsExact) {
  UIAnimationView& element = MakeElement("A", 0.25f, 0.2f);
  element.inAnim.isPosition = true;
  element.inAnim.startPos = {0, -500, 0};
  element.inAnim.endPos = {0, 0, 0};
  element.PlayInAnimation(0.3f);
  auto* group = element.GetCanvasGroup();
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "hidden at once, before the wait";
  EXPECT_FLOAT_EQ(element.transform().localPosition().y, -500.0f);
  // 0.25 s is still within the 0.3 s wait.
  Frames(25, kDt);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "still waiting";
  // Now at 0.65 s, past the 0.3 s wait plus the 0.25 s animation. The exact values show that the
  // last step lands on the end state rather than near it.
  Frames(40, kDt);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(element.transform().localPosition().y, 0.0f);
}

TEST_F(EffectsElementAnimation, AZeroInTimeJumpsToTheLastStateOnTheFirstStep) {
  UIAnimationView& element = MakeElement("A", 0.0f, 0.2f);
  element.PlayInAnimation(0);
  // No frame runs in between: PlayInAnimation takes its first step itself, and with a time of zero
  // that step is also the last.
  EXPECT_FLOAT_EQ(element.GetCanvasGroup()->alpha(), 1.0f);
}

TEST_F(EffectsElementAnimation, ACurveThatReachesOnePointTwoOvershootsByTwentyPercent) {
  UIAnimationView& element = MakeElement("A", 1.0f, 0.2f);
  element.inAnim.isAlpha = false;
  element.inAnim.isScale = true;
  element.inAnim.startScale = glm::vec3(1);
  element.inAnim.endScale = glm::vec3(2);
  // The curve's value is not clamped to 1, so it can carry the scale beyond endScale.
  element.inAnim.scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1.2f);
  element.PlayInAnimation(0);
  float largest = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1, kDt);
    largest = std::max(largest, element.transform().localScale().x);
  }
  // The scale grows by 1.2 × 0.01 = 0.012 a frame, so the tolerance is a little under two frames.
  EXPECT_NEAR(largest, 2.2f, 0.02f) << "1 + (2 − 1) × 1.2";
}

TEST_F(EffectsElementAnimation, AnimationsAndCallbacksRunWhileTheGameIsPaused) {
  UIAnimationView& element = MakeElement("A", 0.2f, 0.2f);
  UIAnimationViewGroup& group = MakeGroup({{&element, 0.1f}});
  engine::Time::SetTimeScale(0);
  int shown = 0, hidden = 0;
  group.ShowAnimation([&] { ++shown; });
  // 0.4 s of real time covers the 0.1 s wait and the 0.2 s fade.
  Frames(40, kDt);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(element.GetCanvasGroup()->alpha(), 1.0f);
  group.HideAnimation([&] { ++hidden; });
  Frames(40, kDt);
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(element.GetCanvasGroup()->alpha(), 0.0f);
  engine::Time::SetTimeScale(1);
}

TEST_F(EffectsElementAnimation, AnInactiveElementPlaysNothingButCountsAndAnInactiveGroupNeverCallsBack) {
  UIAnimationView& element = MakeElement("A", 0.2f, 0.3f);
  element.gameObject().SetActive(false);
  UIAnimationViewGroup& group = MakeGroup({{&element, 0.0f}});
  EXPECT_FLOAT_EQ(group.GetHideAnimationTime(), 0.3f);
  group.gameObject().SetActive(false);
  int hidden = 0;
  group.HideAnimation([&] { ++hidden; });
  // Twice the 0.3 s hide time, so a callback that was merely late would have arrived. Code that
  // waits for a hide must not rely on an inactive group to report it.
  Frames(60, kDt);
  EXPECT_EQ(hidden, 0);
}

TEST_F(EffectsElementAnimation, AShowFollowedByAHideCallsTheHideCallbackTwice) {
  UIAnimationViewGroup& group = MakeGroup({{&MakeElement("A", 0.3f, 0.3f), 0.0f}});
  std::vector<std::string> calls;
  group.ShowAnimation([&] { calls.push_back("show"); });
  Frames(5, kDt);
  // Starting the hide replaces the stored callback but does not cancel the show's wait. That wait
  // ends at 0.3 s and calls the hide callback, and the hide's own wait calls it again at about
  // 0.35 s, so a hide callback must tolerate being called twice.
  group.HideAnimation([&] { calls.push_back("hide"); });
  Frames(60, kDt);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "hide"})) << "the group holds only the latest callback";
}

TEST_F(EffectsElementAnimation, AsAViewTransitionTheViewOpensAndClosesThroughTheGroup) {
  GameplayView& view = MakeView<GameplayView>("View");
  UIAnimationView& element = MakeElement("Panel", 0.2f, 0.15f, &view.transform());
  auto& group = view.gameObject().AddComponent<UIAnimationViewGroup>();
  group.listUIAnimationViewData.emplace_back(&element, 0.05f);
  // Assigned before ShowView, which then leaves the opening to the group and completes when the
  // group calls back, here after 0.05 + 0.2 = 0.25 s.
  view.viewAnimation = &group;
  view.ShowView();
  EXPECT_TRUE(view.IsActive());
  Frames(40, kDt);
  EXPECT_TRUE(view.CanHide()) << "the show completed through the group's callback";
  view.Hide();
  Frames(40, kDt);
  EXPECT_FALSE(view.IsActive()) << "the hide completed and switched the view off";
  EXPECT_TRUE(view.CanShow());
}

TEST_F(EffectsElementAnimation, SetAnimationDataRestsTheElementInItsLaidOutPlace) {
  UIAnimationView& element = MakeElement("A", 0.2f, 0.2f);
  element.transform().SetLocalPosition({40, 80, 0});
  // Copies the current local position into the end of the in-animation and the start of the
  // out-animation, so it has to be called after the element has been placed.
  element.SetAnimationData();
  EXPECT_EQ(element.inAnim.endPos, glm::vec3(40, 80, 0));
  EXPECT_EQ(element.outAnim.startPos, glm::vec3(40, 80, 0));
  element.inAnim.isPosition = true;
  element.inAnim.startPos = {40, -400, 0};
  // Applies the in-animation's start state directly, without playing it. The position follows
  // because isPosition was switched on above.
  element.ResetViewToInAnimationData();
  EXPECT_FLOAT_EQ(element.transform().localPosition().y, -400.0f);
}

}  // namespace
}  // namespace game::testing
