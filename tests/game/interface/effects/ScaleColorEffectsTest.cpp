// Colour, rotation, scale, click and shake components.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/GameplayManager.h"
#include "game/interface/effects/ButtonClickAnimation.h"
#include "game/interface/effects/ButtonClickAnimationWithCurve.h"
#include "game/interface/effects/ColorAnimation.h"
#include "game/interface/effects/RotationWithCurve.h"
#include "game/interface/effects/ScaleWithCurve.h"
#include "game/interface/effects/SpriteRendererColorAnimation.h"
#include "game/interface/effects/TextMeshColorAnimation.h"
#include "game/interface/effects/TransformRotater.h"
#include "game/interface/effects/TransformShakeAnimation.h"

#include "tests/game/interface/effects/EffectsTestFixture.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::GameObject;

// Records when the latest call came as well as how many there were, so a test can check a
// callback's delay.
class Counter : public engine::Component {
 public:
  int calls = 0;
  // Negative until the first call, which keeps a missing callback from looking like one made at
  // time 0.
  float lastAt = -1;
  void Hit() {
    ++calls;
    lastAt = engine::Time::time();
  }
};

using EffectsPulse = EffectsTest;

TEST_F(EffectsPulse, TwoQuickClicksDoNotAddTheirPunchesUp) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("Button", &Canvas());
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickAnimation>();
  button.onClick.Raise();
  // 0.03 s lands inside the first punch, so the second click meets a scale that is already off its
  // default.
  Frames(3, kDt);
  button.onClick.Raise();  // mid-punch: the scale goes back to (1, 1, 1) first
  // Starts at the default scale, so it records shrinking alone. A second punch added to a shrunken
  // scale would take it below 0.9.
  float smallest = 1;
  // These 0.3 s must outlast the punch, because the check after the loop expects the scale to be
  // at rest.
  for (int i = 0; i < 30; ++i) {
    Frames(1, kDt);
    smallest = std::min(smallest, go.transform().localScale().x);
  }
  EXPECT_GE(smallest, 0.9f - 1e-4f) << "one punch of 0.1 at most, never two stacked";
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f) << "the punch ends on the default scale";
}

TEST_F(EffectsPulse, ACurveClickPopsFromOnePointTwoBackToTheDefault) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("Button", &Canvas());
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickAnimationWithCurve>();
  button.onClick.Raise();
  // Checked without a frame in between: the click handler sets the first scale itself, inside
  // Raise.
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.2f);
  Frames(40, kDt);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
}

TEST_F(EffectsPulse, WithoutZScalingTheZScaleStaysAsCreated) {
  GameObject& go = GameObject::CreateInactive("Pulse");
  go.transform().SetLocalScale({1, 1, 3});
  auto& pulse = go.AddComponent<ScaleWithCurve>();
  pulse.time = 0.2f;
  pulse.isLooping = false;
  pulse.scaleCurveX = engine::AnimationCurve::Linear(0, 1, 1, 2);
  pulse.scaleCurveY = engine::AnimationCurve::Linear(0, 1, 1, 2);
  // The flat 5 differs from the object's own z of 3 and from a unit scale of 1, so the final z
  // tells whether the curve was applied, the scale was reset, or z was left alone.
  pulse.scaleCurveZ = engine::AnimationCurve::Linear(0, 5, 1, 5);
  go.SetActive(true);
  pulse.StartAnimation();
  Frames(30, kDt);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 2.0f) << "the curve gives the scale itself";
  EXPECT_FLOAT_EQ(go.transform().localScale().z, 3.0f);
}

TEST_F(EffectsPulse, AOneShotPulseCallsBackOnceAnIntervalAfterItsCurvesEnd) {
  GameObject& go = GameObject::CreateInactive("Pulse");
  auto& pulse = go.AddComponent<ScaleWithCurve>();
  pulse.time = 0.2f;
  pulse.interval = 0.3f;
  pulse.isLooping = false;
  pulse.isPlayOnEnable = true;
  auto& counter = go.AddComponent<Counter>();
  pulse.afterAnimation.Add(&counter, &Counter::Hit);
  // Taken before activation because isPlayOnEnable starts the pulse inside SetActive.
  const float started = engine::Time::time();
  go.SetActive(true);
  // One second is twice the 0.5 s that curve and interval take together, which leaves room for an
  // unwanted second call to show up.
  Frames(100, kDt);
  EXPECT_EQ(counter.calls, 1);
  // The curve phase and the interval can each end up to a frame late, and three frames of
  // tolerance absorb that.
  EXPECT_NEAR(counter.lastAt - started, 0.5f, 3 * kDt) << "0.2 s of curve, then 0.3 s of interval";
  EXPECT_FALSE(pulse.IsRunning());
}

TEST_F(EffectsPulse, AReversePulseRunsBackAndCallsItsCallback) {
  GameObject& go = GameObject::Create("Pulse");
  auto& pulse = go.AddComponent<ScaleWithCurve>();
  pulse.time = 0.2f;
  pulse.scaleCurveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  int done = 0;
  // The callback holds done by reference, so the local has to outlive the running animation.
  pulse.StartReversAnimation([&] { ++done; });
  Frames(40, kDt);
  EXPECT_EQ(done, 1);
  // A frame advances the curve by 0.01 / 0.2 = 0.05, so 0.06 accepts a value one step away from
  // the start but not two.
  EXPECT_NEAR(go.transform().localScale().x, 0.0f, 0.06f) << "the curve at the start, or a step past it";
  // Stopped before the object goes inactive, so the last check reports on the refused start and
  // not on an earlier run.
  pulse.StopAnimation();
  go.SetActive(false);
  pulse.StartAnimation();
  EXPECT_FALSE(pulse.IsRunning()) << "an inactive object does not start";
}

TEST_F(EffectsPulse, AnHourglassOnAnInactiveObjectWaitsAndEnablingResetsAndStartsIt) {
  GameObject& go = GameObject::CreateInactive("Hourglass");
  // An odd leftover angle: a turn added on top of it would read about 167 degrees midway instead
  // of 90.
  go.transform().SetLocalEulerAngles({0, 0, 77});
  auto& glass = go.AddComponent<RotationWithCurve>();
  glass.hourglassAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // A start on an inactive object has no effect and is not needed later either, since enabling
  // starts the turn by itself.
  glass.StartHourGlassAnimation();
  EXPECT_FALSE(glass.IsRunning());
  go.SetActive(true);
  EXPECT_TRUE(glass.IsRunning());
  Frames(40, kDt);  // half-way through the 0.8 s turn
  // The full turn is 180 degrees, so one frame adds 2.25 and the tolerance covers just over one
  // frame.
  EXPECT_NEAR(go.transform().localEulerAngles().z, 90.0f, 3.0f) << "from the rest pose, not from 77";
  glass.StopAnimation();
  EXPECT_FALSE(glass.IsRunning());
  // Stopping also puts the rest pose back, so the half-finished 90 degrees does not remain.
  EXPECT_NEAR(go.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(EffectsPulse, ATextFadeKeepsTheStartingHueAndOnlyFollowsTheGradientsAlpha) {
  GameObject& go = GameObject::CreateInactive<engine::ui::RectTransform>("Label", &Canvas());
  auto& text = go.AddComponent<engine::ui::Text>();
  text.SetColor(Color(1, 0, 0, 1));
  auto& fade = go.AddComponent<TextMeshColorAnimation>();
  fade.textMesh = &text;
  fade.time = 0.5f;
  fade.playOnAwake = true;
  // Colour and alpha change together in this gradient. If its colour were used, red would have
  // dropped to about 0.5 at the half-way check.
  fade.endColor = engine::Gradient({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
  go.SetActive(true);
  Frames(25, kDt);
  EXPECT_FLOAT_EQ(text.color().r, 1.0f);
  EXPECT_FLOAT_EQ(text.color().b, 0.0f) << "the gradient's blue is ignored";
  EXPECT_NEAR(text.color().a, 0.5f, 0.05f);
  // Brings the total to 0.65 s, past the 0.5 s fade, so alpha must sit exactly on its last value.
  Frames(40, kDt);
  EXPECT_FLOAT_EQ(text.color().a, 0.0f);
  EXPECT_FLOAT_EQ(text.color().r, 1.0f);
}

TEST_F(EffectsPulse, ASpinnerKeepsTurningWhileTheGameIsPaused) {
  GameObject& go = GameObject::Create("Spinner");
  go.AddComponent<TransformRotater>().rotateSpeed = {0, 0, 90};
  engine::Time::SetTimeScale(0);
  Frames(50, kDt);
  // 90 degrees a second for 0.5 s of real time gives 45. With scaled time the angle would stay at
  // 0.
  EXPECT_NEAR(go.transform().localEulerAngles().z, 45.0f, 1.0f);
  engine::Time::SetTimeScale(1);
}

TEST_F(EffectsPulse, AColourTweenStopsBackOnItsStartColourAndASequenceStopsWhereItIs) {
  GameObject& go = GameObject::CreateInactive("Cloud");
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetColor(Color(1, 1, 1, 1));
  auto& colour = go.AddComponent<ColorAnimation>();
  colour.SetCloudRender();
  colour.endColor = Color(0, 0, 0, 1);
  colour.time = 1.0f;
  colour.playOnEnable = true;
  colour.loop = true;
  go.SetActive(true);
  Frames(50, kDt);
  // Half of the run has passed. The loose bound only asks for visible darkening, whatever the
  // easing.
  EXPECT_LT(renderer.color().r, 0.9f);
  go.SetActive(false);
  EXPECT_EQ(renderer.color(), Color(1, 1, 1, 1)) << "disabled with playOnEnable: the start colour is back";
  // A tween left alive would go on writing to the renderer and overwrite the restored colour.
  EXPECT_FALSE(engine::Tweens::IsTweening(&renderer));

  GameObject& other = GameObject::CreateInactive("Lamp");
  auto& lamp = other.AddComponent<engine::SpriteRenderer>();
  auto& sequence = other.AddComponent<SpriteRendererColorAnimation>();
  sequence.targetSpriteRenderer = &lamp;
  sequence.startColor = Color(1, 1, 1, 1);
  sequence.endColor = Color(0, 0, 0, 1);
  sequence.animationTime = 0.5f;
  sequence.isLoop = true;
  sequence.playOnEnable = true;
  other.SetActive(true);
  Frames(25, kDt);
  // A copy, not a reference, so it keeps the colour at the moment before the object is switched
  // off.
  const Color midway = lamp.color();
  other.SetActive(false);
  // Frames pass after the switch-off so that a sequence still running would have changed the
  // colour by now.
  Frames(10, kDt);
  EXPECT_EQ(lamp.color(), midway) << "the sequence is killed where it is, nothing restored";
}

TEST_F(EffectsPulse, AShakeMovesTheCameraAndEndsWhereItStarted) {
  GameObject& go = GameObject::Create("Camera");
  // Away from the origin, so a shake that ended at zero instead of at its start would be noticed.
  go.transform().SetPosition({2, 3, -10});
  auto& shake = go.AddComponent<TransformShakeAnimation>();
  auto& manager = GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
  manager.mainCameraShakeAnimation = &shake;
  // ASSERT rather than EXPECT, because the next statement dereferences this pointer.
  ASSERT_EQ(manager.MainCameraShakeAnimation(), &shake);
  manager.MainCameraShakeAnimation()->DoShake();
  float furthest = 0;
  // The 0.3 s must cover the whole shake, since the closing check compares the position exactly.
  for (int i = 0; i < 30; ++i) {
    Frames(1, kDt);
    furthest = std::max(furthest, glm::length(go.transform().position() - glm::vec3(2, 3, -10)));
  }
  EXPECT_GT(furthest, 0.0f);
  // A strength of 0.1 on three axes allows a distance of 0.1 × √3, about 0.173. The factor 1.75 is
  // √3 rounded up.
  EXPECT_LE(furthest, 0.1f * 1.75f + 1e-4f) << "within the strength on each axis";
  EXPECT_EQ(go.transform().position(), glm::vec3(2, 3, -10));
}

}  // namespace
}  // namespace game::testing
