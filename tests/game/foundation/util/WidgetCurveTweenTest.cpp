// Curve eases and the curve-driven float and vector tweens.
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/util/AnimationCurveEase.h"
#include "game/foundation/util/FloatTweenerAnimation.h"
#include "game/foundation/util/Vector3TweenerAnimation.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Checks how a curve turns elapsed time into a value, first through the ease alone and then
// through tweens that run over real frames. Each tween hands its values to a callback, which
// records them for comparison after the frames have passed. A tween is tied to the component it
// was started on and ends with it.
class UtilWidgetCurveTween : public testing::ViewTest {};

TEST_F(UtilWidgetCurveTween, CurveEaseClampsTimeAndHandlesZeroDuration) {
  const AnimationCurveEase ease(engine::AnimationCurve::Linear(0, 0, 1, 10));
  // Time is divided by duration and limited to 1 before the curve is read: 0.5 / 2 = 0.25 gives
  // 2.5, and 5 / 2 is held at 1 and gives 10. With no duration there is no division.
  EXPECT_FLOAT_EQ(ease.EaseFunction(0.5f, 2.0f), 2.5f);
  EXPECT_FLOAT_EQ(ease.EaseFunction(5.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(ease.EaseFunction(1.0f, 0.0f), 0.0f) << "no duration reads the curve at 0";
  EXPECT_FLOAT_EQ(ease.RevereseEaseFunction(0.5f, 1.0f), 5.0f);
  EXPECT_FLOAT_EQ(ease.RevereseEaseFunction(0.0f, 0.0f), 0.0f);
  // This form takes progress directly, without a duration.
  EXPECT_FLOAT_EQ(ease.AsTweenCurve()(0.3f), 3.0f);
}

TEST_F(UtilWidgetCurveTween, FloatTweenFollowsTheCurveAndEndsOnItsEndValue) {
  auto& owner = engine::GameObject::Create("Owner").AddComponent<engine::ui::CanvasGroup>();
  FloatTweenerAnimation tween(10, 20, 0.5f, engine::AnimationCurve::Linear(0, 0, 1, 1));
  std::vector<float> values;
  tween.StartTweenAnimation(
      &owner, [&](float v) { values.push_back(v); }, false, true);
  Frames(40);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 20);
  // The first value reported is already past the start; the callback does not receive the 10
  // itself.
  EXPECT_GT(values.front(), 10);
  EXPECT_FLOAT_EQ(tween.i(), 1);
}

TEST_F(UtilWidgetCurveTween, VectorTweenClampsAnOvershootingCurveWhenAsked) {
  auto& owner = engine::GameObject::Create("Owner").AddComponent<engine::ui::CanvasGroup>();
  // Rises to 1.5 halfway, back to 1 at the end.
  const engine::AnimationCurve overshoot(
      {engine::Keyframe{0, 0}, engine::Keyframe{0.5f, 1.5f}, engine::Keyframe{1, 1}});
  Vector3TweenerAnimation clamped({0, 0, 0}, {2, 0, 0}, 0.5f, overshoot);
  Vector3TweenerAnimation free({0, 0, 0}, {2, 0, 0}, 0.5f, overshoot);
  float clampedMax = 0, freeMax = 0;
  clamped.StartTweenAnimation(
      &owner, [&](glm::vec3 v) { clampedMax = std::max(clampedMax, v.x); }, false, true);
  // The last flag decides about clamping. With it progress stops at 1, so x peaks at 2; without it
  // the curve's 1.5 carries x up to 3.
  free.StartTweenAnimation(
      &owner, [&](glm::vec3 v) { freeMax = std::max(freeMax, v.x); }, false, false);
  Frames(40);
  EXPECT_FLOAT_EQ(clampedMax, 2.0f);
  // Frames may fall on either side of the peak, so the bound stays below the full 3.
  EXPECT_GT(freeMax, 2.5f);
}

TEST_F(UtilWidgetCurveTween, ATweenStopsSilentlyWhenItsTargetDies) {
  engine::GameObject& go = engine::GameObject::Create("Owner");
  auto& owner = go.AddComponent<engine::ui::CanvasGroup>();
  FloatTweenerAnimation tween(0, 1, 1.0f, engine::AnimationCurve::Linear(0, 0, 1, 1));
  int calls = 0;
  tween.StartTweenAnimation(
      &owner, [&](float) { ++calls; }, true, false);
  Frames(5);
  const int before = calls;
  engine::Object::Destroy(go);
  Frames(10);
  // One last call after Destroy is tolerated, but no steady run of calls over the ten frames.
  EXPECT_LE(calls, before + 1);
}

}  // namespace
}  // namespace game
