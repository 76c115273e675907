// Sequences: placement, loops, callbacks on the timeline, nesting and refused builds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenSequence = testing::TweenTest;

// Builds sequences from tweens, intervals, callbacks and other sequences, then samples them at
// chosen times. Builder calls fix where an item sits on the timeline before the first update;
// after that the sequence drives its children, and further building is refused with a log line.
// Sample times are multiples of a quarter second and the values checked midway come from linear
// eases, so they can be compared exactly.
TEST_F(TweenSequence, LoopingSequenceRewindsEachLoopAndRunsItsCallbackEveryLoop) {
  Transform& t = MakeTransform("Seq", {0, 1, 0});
  int callbacks = 0, steps = 0, completes = 0;
  auto seq = Tweens::Sequence()
                 .Append(Tweens::Move(t, {10, 1, 0}, 1.0f).SetEase(Ease::Linear))
                 .AppendInterval(0.5f)
                 .AppendCallback([&] { ++callbacks; })
                 .SetLoops(2)
                 .SetId("intro")
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; });
  // Two loops of a 1 s move plus a 0.5 s interval; passing false leaves the loops out.
  EXPECT_EQ(seq.Duration(), 3.0f);
  EXPECT_EQ(seq.Duration(false), 1.5f);

  struct Sample {
    double at;  // seconds since the start
    float x;
    int callbacks;
  };
  // The callback sits at the very end of a loop, so at 1.5 s it has run and x is already back at
  // 0. 2.75 s is 1.25 s into loop 2, inside its interval.
  const Sample samples[] = {
      {0.5, 5.0f, 0}, {1.0, 10.0f, 0},  {1.25, 10.0f, 0},  // holding through the interval
      {1.5, 0.0f, 1},                                      // loop 2 starts from the rewound start
      {2.0, 5.0f, 1}, {2.75, 10.0f, 1},
  };
  double now = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE("at " + std::to_string(s.at) + " s");
    // Seconds takes a step, not a point in time, so the samples must be in ascending order.
    Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(t.position().x, s.x);
    EXPECT_EQ(callbacks, s.callbacks);
  }
  Seconds(0.5);
  EXPECT_EQ(t.position(), glm::vec3(10, 1, 0));
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, JoinInsertAndPrependPlaceChildrenOnTheTimeline) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  auto to = [](float& v, float end, float d) {
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
  };
  auto seq = Tweens::Sequence()
                 .Append(to(a, 1.0f, 1.0f))        // 0..1
                 .Join(to(b, 2.0f, 0.5f))          // 0..0.5
                 .Insert(2.0f, to(c, 4.0f, 1.0f))  // 2..3
                 .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
                 .PrependInterval(1.0f);  // everything moves one second later
  // After the prepend, a runs from 1 to 2, b from 1 to 1.5 and c from 3 to 4, with the callback at
  // 1.25. The length is the latest end, 4, gap before c included.
  EXPECT_EQ(seq.Duration(), 4.0f);
  Seconds(1.0);
  EXPECT_EQ(a, 0.0f);
  EXPECT_TRUE(log.empty());
  Seconds(0.25);
  EXPECT_EQ(log, std::vector<std::string>{"quarter"});
  EXPECT_EQ(a, 0.25f);
  EXPECT_EQ(b, 1.0f);
  Seconds(0.75);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 0.0f);
  // 3.5 s is halfway through c: 4 * 0.5 = 2.
  Seconds(1.5);
  EXPECT_EQ(c, 2.0f);
  Seconds(1.0);
  EXPECT_EQ(c, 4.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, YoyoSequencePlaysBackwardsAndEndsOnTheStart) {
  Transform& t = MakeTransform("Yoyo");
  int crossings = 0;
  auto seq = Tweens::Sequence()
                 .Append(Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear))
                 .InsertCallback(0.5f, [&] { ++crossings; })
                 .SetLoops(2, LoopType::Yoyo);
  // 0.25 s into the backward loop gives 4 * (1 - 0.25) = 3. The callback is crossed at 0.5 s and
  // again at 1.5 s.
  Seconds(1.25);
  EXPECT_EQ(t.position().x, 3.0f) << "second loop runs backwards";
  Seconds(1.0);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_EQ(crossings, 2) << "the callback runs when crossed in either direction";
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, SameValueAnimatedTwiceRewindsToTheFirstStart) {
  Transform& t = MakeTransform("Twice", {1, 0, 0});
  Tweens::Sequence()
      .Append(Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::MoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(3);
  Seconds(0.75);
  EXPECT_EQ(t.position().x, 2.5f) << "the second child started from the first one's end";
  // 0.25 s into loop 2 the first child is halfway from 1 to 2. The rewind has to end on 1, not on
  // the second child's start of 2.
  Seconds(0.5);
  EXPECT_EQ(t.position().x, 1.5f) << "loop 2 rewound both children to the first start";
  Seconds(2.0);
  EXPECT_EQ(t.position().x, 3.0f);
}

TEST_F(TweenSequence, NestedSequencesAndChildCallbacksRunInOrder) {
  std::vector<std::string> log;
  float v = 0;
  auto inner = Tweens::Sequence()
                   .AppendCallback([&] { log.push_back("inner start"); })
                   .Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                               .OnStart([&] { log.push_back("child start"); })
                               .OnComplete([&] { log.push_back("child complete"); }))
                   .AppendCallback([&] { log.push_back("inner end"); });
  // The inner sequence occupies 0.25 to 0.75 s. Its closing callback shares the time 0.75 with the
  // outer one and must come first.
  Tweens::Sequence()
      .AppendInterval(0.25f)
      .Append(inner)
      .AppendCallback([&] { log.push_back("outer end"); })
      .OnComplete([&] { log.push_back("outer complete"); });
  Seconds(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "child start", "child complete", "inner end", "outer end",
                                           "outer complete"}));
  EXPECT_EQ(v, 1.0f);
  EXPECT_FALSE(inner.IsActive()) << "children are freed with their sequence";
}

TEST_F(TweenSequence, ZeroLengthSequenceRunsItsCallbacksOncePerLoop) {
  int calls = 0;
  // A loop of length 0 takes no time, so the three loops finish within a single step.
  Tweens::Sequence().AppendCallback([&] { ++calls; }).SetLoops(3);
  Seconds(0.25);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenSequence, BuildingMistakesAreRefusedWithALogLine) {
  float v = 0;
  auto started = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 5.0f);
  auto endless = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1);
  Seconds(0.25);
  LogCapture capture;
  auto seq = Tweens::Sequence();
  seq.Append(started);
  EXPECT_EQ(capture.Count("already started"), 1);
  // Accepting this would make the sequence its own child, with a length that depends on itself.
  seq.Append(seq);
  EXPECT_TRUE(capture.Contains("the sequence itself"));
  auto placed = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  seq.Append(placed);
  Tweens::Sequence().Append(placed);
  EXPECT_TRUE(capture.Contains("already in a sequence"));
  placed.Pause();
  EXPECT_TRUE(capture.Contains("inside a sequence"));
  // The one accepted child gives this length; the refused appends left no gap behind.
  EXPECT_EQ(seq.Duration(), 1.0f);
  // Starts the sequence, which closes it to further building.
  Seconds(0.25);
  seq.AppendInterval(1.0f);
  EXPECT_EQ(capture.Count("already started"), 2);
  EXPECT_EQ(seq.Duration(), 1.0f);
  endless.Kill();
  started.Kill();
}

TEST_F(TweenSequence, EndlessChildPlaysOneLoop) {
  float v = 0;
  LogCapture capture;
  // An endless child would leave the sequence without a finite end, so it is cut to one loop of 1
  // s.
  auto seq = Tweens::Sequence().Append(
      Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1).SetEase(Ease::Linear));
  EXPECT_TRUE(capture.Contains("endless tween cannot be placed"));
  EXPECT_EQ(seq.Duration(), 1.0f);
  Seconds(1.25);
  EXPECT_EQ(v, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine
