// Single tweens: exact ends, loops, from/relative, delays, clocks, curves and playback control.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AnimationCurve.h"

#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenBasics = testing::TweenTest;

// Plays single tweens through their whole life: made by a Tweens factory call, configured through
// chained handle options, advanced by Frames or Seconds, and read back through the value they
// write. The start value is normally read when the tween starts, so changes made to the target
// before then count; a from-tween shows its start at once. Timing options are accepted until the
// start and refused after it, while playback controls work until the tween is killed, which by
// default happens on completion.
TEST_F(TweenBasics, LandsExactlyOnTheEndValueForEveryEaseShape) {
  // 1/60 s frames never sum to the duration exactly, and OutBack/OutElastic overshoot on the way.
  const Ease eases[] = {Ease::Linear, Ease::OutBack, Ease::OutElastic, Ease::InOutBounce};
  for (Ease ease : eases) {
    SCOPED_TRACE(std::string(EaseName(ease)));
    // Values for which start + (end - start) * 1 is not end in float arithmetic.
    Transform& t = MakeTransform("Mover", {-2.9f, 3.7f, 1.3f});
    float value = 123.456f;
    const glm::vec3 end(1.1f, 0.3f, 7.77f);
    auto move = Tweens::Move(t, end, 0.7f).SetEase(ease);
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 9.3f, 0.7f).SetEase(ease);
    // 30/60 = 0.5 s is short of 0.7 s; 20 more frames bring 0.833 s, past the end.
    Frames(30);
    EXPECT_TRUE(move.IsActive()) << "still running before its duration";
    Frames(20);
    EXPECT_FALSE(move.IsActive()) << "auto-kill after completion";
    EXPECT_EQ(t.position().x, end.x);
    EXPECT_EQ(t.position().y, end.y);
    EXPECT_EQ(t.position().z, end.z);
    EXPECT_EQ(value, 9.3f);
  }
}

TEST_F(TweenBasics, GenericValuesInterpolateAndEndExactly) {
  int coins = 0;
  glm::vec2 v2(0.0f);
  glm::vec4 v4(0.0f);
  Color color = Color::Black();
  Tweens::To<int>([&] { return coins; }, [&](int v) { coins = v; }, 100, 1.0f).SetEase(Ease::Linear);
  Tweens::To<glm::vec2>([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, 4), 1.0f).SetEase(Ease::Linear);
  Tweens::To<glm::vec4>([&] { return v4; }, [&](glm::vec4 v) { v4 = v; }, glm::vec4(4), 1.0f).SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::White().WithAlpha(0.0f), 1.0f)
      .SetEase(Ease::Linear);
  // A quarter of the way: 100 gives 25, and alpha, going from black's 1 towards 0, reads 0.75.
  Seconds(0.25);
  EXPECT_EQ(coins, 25);
  EXPECT_EQ(v2, glm::vec2(0.5f, 1.0f));
  EXPECT_EQ(v4, glm::vec4(1.0f));
  EXPECT_EQ(color, Color(0.25f, 0.25f, 0.25f, 0.75f));
  Seconds(1.0);
  EXPECT_EQ(coins, 100);
  EXPECT_EQ(v2, glm::vec2(2, 4));
  EXPECT_EQ(color, Color(1, 1, 1, 0));
}

TEST_F(TweenBasics, LoopTypesEndWhereTheLastLoopEnds) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // seconds into a 1 s linear 0 -> 10 tween
    float end;
  };
  // At 1.25 s loop 2 is a quarter done: restart gives 2.5, yoyo runs back to 10 - 2.5 = 7.5, and
  // incremental starts from 10 and gives 12.5. Incremental adds 10 per loop, so three loops end at
  // 30.
  const Case cases[] = {
      {"restart x2", 2, LoopType::Restart, 2.5f, 10.0f},
      {"yoyo x2 ends at the start", 2, LoopType::Yoyo, 7.5f, 0.0f},
      {"yoyo x3 ends at the end", 3, LoopType::Yoyo, 7.5f, 10.0f},
      {"incremental x3", 3, LoopType::Incremental, 12.5f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    int steps = 0;
    int completes = 0;
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Seconds(1.25);
    EXPECT_EQ(value, c.atOneAndAQuarter);
    // Brings the total to 4.25 s, past the longest case of three loops.
    Seconds(3.0);
    EXPECT_EQ(value, c.end);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenBasics, EndlessLoopsKeepGoingUntilKilled) {
  float value = 0;
  int steps = 0;
  auto h = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo)
               .OnStepComplete([&] { ++steps; });
  // 10.25 s is 20.5 loops of 0.5 s. Twenty have been counted, and the next one runs forwards, so
  // the value is halfway up at 0.5.
  Seconds(10.25);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenBasics, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
  Transform& t = MakeTransform("From", {1, 2, 3});
  // From swaps the roles: the given value becomes the start and the position held now becomes the
  // end. Halfway is (0.5, 3.5, 1.5).
  Tweens::Move(t, {0, 5, 0}, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_EQ(t.position(), glm::vec3(0, 5, 0)) << "a from-tween shows its start value at once";
  Seconds(0.5);
  EXPECT_EQ(t.position(), glm::vec3(0.5f, 3.5f, 1.5f));
  Seconds(0.75);
  EXPECT_EQ(t.position(), glm::vec3(1, 2, 3));

  Transform& r = MakeTransform("FromRelative", {1, 1, 1});
  Tweens::Move(r, {0, 2, 0}, 1.0f).From(true);
  EXPECT_EQ(r.position(), glm::vec3(1, 3, 1)) << "relative from: start is current + given";
  Seconds(1.25);
  EXPECT_EQ(r.position(), glm::vec3(1, 1, 1));
}

TEST_F(TweenBasics, RelativeTreatsTheEndAsAnOffsetFromTheStartReadAtStartup) {
  Transform& t = MakeTransform("Relative", {1, 2, 3});
  Tweens::Move(t, {10, 0, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
  t.SetPosition({2, 2, 2});  // the start is read when the tween starts, not when it is made
  // Start (2, 2, 2) plus offset (10, 0, 0) gives the (12, 2, 2) below; a start read at creation
  // would have given x = 11.
  Seconds(1.25);
  EXPECT_EQ(t.position(), glm::vec3(12, 2, 2));
}

TEST_F(TweenBasics, DelayHoldsTheStartAndRunsOnStartAfterIt) {
  Transform& t = MakeTransform("Delayed");
  std::vector<std::string> log;
  auto h = Tweens::MoveX(t, 4.0f, 1.0f)
               .SetEase(Ease::Linear)
               .SetDelay(0.5f)
               .OnStart([&] { log.push_back("start"); })
               .OnPlay([&] { log.push_back("play"); })
               .OnComplete([&] { log.push_back("complete"); });
  Seconds(0.25);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(h.IsPlaying()) << "a running delay counts as playing";
  EXPECT_EQ(h.Elapsed(), 0.0f);
  // 0.75 s from creation is 0.25 s past the delay. Elapsed leaves the delay out, so it reads 0.25
  // and x is 4 * 0.25 = 1.
  Seconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "play"}));
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_EQ(h.Elapsed(), 0.25f);
  Seconds(0.75);
  EXPECT_EQ(t.position().x, 4.0f);
  EXPECT_EQ(log.back(), "complete");
}

TEST_F(TweenBasics, UnscaledTweenPlaysWhileTheTimeScaleIsZero) {
  Time::SetTimeScale(0.0f);
  float scaled = 0, unscaled = 0;
  bool called = false;
  Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  // Passing true moves the tween to unscaled time; the last argument of DelayedCall below does the
  // same for the call.
  Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
  Tweens::DelayedCall(
      0.5f, [&] { called = true; }, true);
  Seconds(1.0);
  EXPECT_EQ(scaled, 0.0f) << "scaled time stood still";
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_TRUE(called);
  EXPECT_EQ(Tweens::TotalPlaying(), 1) << "the scaled tween is still waiting";
}

TEST_F(TweenBasics, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  // The pending call is counted like a tween, which is why TotalPlaying has to be back at 0 once
  // it has run.
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Seconds(0.25);
  EXPECT_EQ(calls, 0);
  Seconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenBasics, CurveEasesReplaceTheEase) {
  float fnValue = 0, curveValue = 0;
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // A callable may stand in for an Ease: at 0.25 it returns 1/64, so the value is 8/64.
  Tweens::To<float>([&] { return fnValue; }, [&](float v) { fnValue = v; }, 8.0f, 1.0f).SetEase([](float t) {
    return t * t * t;
  });
  Tweens::To<float>([&] { return curveValue; }, [&](float v) { curveValue = v; }, 8.0f, 1.0f).SetEase(curve);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(fnValue, 8.0f / 64.0f);
  EXPECT_FLOAT_EQ(curveValue, 8.0f * curve.Evaluate(0.25f));
  EXPECT_LT(curveValue, 2.0f) << "an ease-in-out curve lags behind linear at a quarter";
  Seconds(1.0);
  EXPECT_EQ(fnValue, 8.0f);
  EXPECT_EQ(curveValue, 8.0f);
}

TEST_F(TweenBasics, PauseRestartGotoAndCompleteControlPlayback) {
  float value = 0;
  int plays = 0, completes = 0, kills = 0;
  auto h = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 2.0f)
               .SetEase(Ease::Linear)
               .SetAutoKill(false)
               .OnPlay([&] { ++plays; })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
  Seconds(0.5);
  EXPECT_EQ(value, 2.5f);
  h.Pause();
  Seconds(0.5);
  EXPECT_EQ(value, 2.5f) << "paused";
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  EXPECT_EQ(plays, 2) << "OnPlay at the start and on resume";
  Seconds(0.5);
  EXPECT_EQ(value, 5.0f);
  // Goto writes the value at once, 10 * 1.5 / 2 = 7.5, with no update in between.
  h.Goto(1.5f);
  EXPECT_EQ(value, 7.5f);
  EXPECT_FALSE(h.IsPlaying()) << "Goto without andPlay pauses";
  EXPECT_EQ(h.Elapsed(), 1.5f);
  EXPECT_EQ(h.Duration(), 2.0f);
  h.Complete();
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(h.IsActive()) << "auto-kill off keeps a completed tween";
  EXPECT_TRUE(h.IsComplete());
  // Rewinds from the completed state and plays again, so a full 2 s brings a second OnComplete.
  h.Restart();
  EXPECT_EQ(value, 0.0f) << "Restart shows the start value";
  Seconds(2.0);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completes, 2);
  h.Kill();
  h.Kill();
  EXPECT_EQ(kills, 1) << "killing twice is harmless";
}

TEST_F(TweenBasics, CompleteBeforeTheFirstUpdateStillRunsStartAndLandsOnTheEnd) {
  Transform& t = MakeTransform("Instant", {1, 1, 1});
  std::vector<std::string> log;
  auto h = Tweens::Move(t, {5, 5, 5}, 1.0f)
               .SetDelay(3.0f)
               .OnStart([&] { log.push_back("start"); })
               .OnComplete([&] { log.push_back("complete"); })
               .OnKill([&] { log.push_back("kill"); });
  // Skips the 3 s delay, yet still runs the start step first. Auto-kill follows completion, hence
  // the order start, complete, kill.
  h.Complete();
  EXPECT_EQ(t.position(), glm::vec3(5, 5, 5));
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenBasics, ControlsOnAGoneTweenAreSafeAndOptionsLogOnce) {
  float value = 0;
  auto h = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
  Seconds(0.5);
  ASSERT_FALSE(h.IsActive());
  // Made after the tween has finished, so the lines counted are those of the calls below.
  LogCapture capture;
  h.Play();
  h.Pause();
  h.Complete();
  h.Kill(true);
  h.Goto(0.1f);
  EXPECT_EQ(capture.Lines().size(), 0u) << "controls on a finished tween are silent no-ops";
  // A refused option still returns a handle, so the chain goes on and logs once for SetEase and
  // once for SetDelay.
  h.SetEase(Ease::InQuad).SetDelay(1.0f);
  EXPECT_EQ(capture.Count("killed or never made"), 2) << "one line per refused option";
  EXPECT_EQ(h.Elapsed(), 0.0f);
  EXPECT_FALSE(TweenHandle().IsActive()) << "an empty handle reads as inactive";
}

TEST_F(TweenBasics, TimingOptionsAfterTheStartAreRefused) {
  float value = 0;
  auto h = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Seconds(0.25);
  LogCapture capture;
  // Three refusals, three lines. Had SetLoops(3) been accepted, the tween would still be running
  // at 1.25 s; had From been, it would not end on 1.
  h.SetDelay(5.0f).SetLoops(3).From();
  EXPECT_EQ(capture.Count("after the tween started"), 3);
  Seconds(1.0);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(h.IsActive()) << "the refused loops did not extend it";
}

}  // namespace
}  // namespace engine
