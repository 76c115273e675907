// Tween lifetimes: kill by target and id, dead targets, capacity growth and mutation during a pass.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenLifetime = testing::TweenTest;

// Checks how tweens and sequences end when something other than their own clock stops them: a kill
// by target or id, a destroyed object, a Reset, or a callback acting in mid-pass. The tests build
// tweens whose callbacks bump local counters, advance time with Seconds, then compare counters,
// values and handle state. Tweens is reached through static calls, so its capacity and running
// tweens are shared state. Callbacks hold references to locals, which must outlive the tweens that
// use them.
struct Counts {
  int updates = 0, completes = 0, kills = 0;
};

// Linear easing makes the position a plain fraction of end: 0.5 s towards 4 gives 2. The callbacks
// capture c by reference, so it has to live as long as the tween.
TweenHandle CountedMove(Transform& t, glm::vec3 end, Counts& c) {
  return Tweens::Move(t, end, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&c] { ++c.updates; })
      .OnComplete([&c] { ++c.completes; })
      .OnKill([&c] { ++c.kills; });
}

TEST_F(TweenLifetime, KillByTargetStopsOrCompletesEveryTweenOfThatTarget) {
  Transform& a = MakeTransform("A");
  Transform& b = MakeTransform("B");
  Transform& other = MakeTransform("Other");
  Counts ca, cb, co;
  CountedMove(a, {4, 0, 0}, ca);
  Tweens::Scale(a, 3.0f, 1.0f);
  CountedMove(b, {4, 0, 0}, cb);
  CountedMove(other, {4, 0, 0}, co);
  Seconds(0.5);
  ASSERT_TRUE(Tweens::IsTweening(&a));

  // Kill returns how many tweens it removed: the move and the scale both have a as their target.
  EXPECT_EQ(Tweens::Kill(&a), 2);
  EXPECT_EQ(a.position().x, 2.0f) << "a plain kill leaves the value where it was";
  EXPECT_EQ(ca.completes, 0);
  EXPECT_EQ(ca.kills, 1);
  EXPECT_FALSE(Tweens::IsTweening(&a));

  EXPECT_EQ(Tweens::Kill(&b, true), 1);
  EXPECT_EQ(b.position().x, 4.0f) << "kill with complete sets the end value";
  EXPECT_EQ(cb.completes, 1);
  EXPECT_EQ(cb.kills, 1);

  EXPECT_TRUE(Tweens::IsTweening(&other)) << "other targets are untouched";
  Seconds(1.0);
  EXPECT_EQ(other.position().x, 4.0f);
  EXPECT_EQ(ca.updates, 2) << "no update after the kill";
}

TEST_F(TweenLifetime, KillByIdAndKillAll) {
  float v = 0;
  auto make = [&v] { return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); };
  int completes = 0;
  make().SetId(7);
  make().SetId(7);
  make().SetId("ui");
  make().SetId(8).OnComplete([&] { ++completes; });
  Tweens::Sequence().Append(make().SetId(7));  // a child with the id is killed too
  // Two loose tweens plus the sequence's child make 3. The sequence itself carries no id, so it
  // stays alive, now empty.
  EXPECT_EQ(Tweens::KillById(7), 3);
  EXPECT_EQ(Tweens::KillById("ui"), 1);
  EXPECT_EQ(Tweens::KillById("nothing"), 0);
  EXPECT_EQ(Tweens::TotalPlaying(), 2) << "the id-8 tween and the sequence";
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenLifetime, KillingASequenceChildByTargetDropsItFromPlayback) {
  Transform& a = MakeTransform("A");
  Transform& b = MakeTransform("B");
  auto seq =
      Tweens::Sequence().Append(Tweens::MoveX(a, 1.0f, 1.0f)).Join(Tweens::MoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear));
  Seconds(0.5);
  // The kill reaches into the sequence and counts the child, while the sequence itself goes on and
  // still brings b to its end.
  EXPECT_EQ(Tweens::Kill(&a), 1);
  const float ax = a.position().x;
  Seconds(1.0);
  EXPECT_EQ(a.position().x, ax) << "the killed child no longer moves";
  EXPECT_EQ(b.position().x, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

class Mover : public Component {
 public:
  int updates = 0;
  // Points at a counter in the test, so the count can still be read after this component is
  // destroyed.
  int* completes = nullptr;
  void StartMoving() {
    // The callbacks touch this component: they must never run once it is destroyed.
    Tweens::Move(transform(), {5, 0, 0}, 1.0f).OnUpdate([this] { ++updates; }).OnComplete([this] { ++*completes; });
    // A getter and setter pair names no object, yet this setter captures this. SetTarget ties the
    // tween to the component so that its destruction is noticed.
    Tweens::To<float>([] { return 0.0f; }, [this](float) { ++updates; }, 1.0f, 1.0f).SetTarget(this);
  }
};

TEST_F(TweenLifetime, DestroyedTargetIsKilledSilentlyOnTheNextUpdate) {
  int completes = 0;
  auto& go = GameObject::Create("Doomed");
  auto& mover = go.AddComponent<Mover>();
  mover.completes = &completes;
  mover.StartMoving();
  // A sequence child on the same transform, next to a child on a survivor.
  Transform& survivor = MakeTransform("Survivor");
  auto seq = Tweens::Sequence()
                 .Append(Tweens::Scale(go.transform(), 2.0f, 1.0f).OnUpdate([&mover] { ++mover.updates; }))
                 .Join(Tweens::MoveY(survivor, 3.0f, 1.0f));
  Seconds(0.25);
  // One step, three increments: the move's OnUpdate, the generic setter and the sequence child's
  // OnUpdate.
  EXPECT_EQ(mover.updates, 3);
  EXPECT_TRUE(Tweens::IsTweening(&mover));
  Object::Destroy(go);  // gone at the end of this frame
  // Runs the frame in which the object goes away. The mover reference dangles afterwards, so the
  // later checks stay off it.
  Seconds(0.25);
  Seconds(1.5);  // would call into the dead component if not killed
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  EXPECT_EQ(survivor.position().y, 3.0f) << "the sequence went on without the dead child";
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenLifetime, ImmediateDestroyBetweenFramesIsSafeToo) {
  auto& go = GameObject::Create("Gone");
  Counts c;
  auto h = CountedMove(go.transform(), {1, 1, 1}, c);
  Seconds(0.25);
  // The object is gone before the next update begins, so updates stays at the 1 counted in the
  // first quarter second.
  Object::DestroyImmediate(go);
  Seconds(0.5);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(c.updates, 1);
  EXPECT_EQ(c.kills, 0) << "no OnKill for a dead target";
}

TEST_F(TweenLifetime, CapacityDoublesWithOneLogLineAndNeverFails) {
  Tweens::SetCapacity(4, 2);
  float v = 0;
  LogCapture capture;
  std::vector<TweenHandle> handles;
  // The fifth tween grows the pool from 4 to 8 and the ninth from 8 to 16; below, the third
  // sequence grows 2 to 4.
  for (int i = 0; i < 9; ++i)
    handles.push_back(Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f));
  for (int i = 0; i < 3; ++i) Tweens::Sequence().AppendInterval(1.0f);
  EXPECT_EQ(capture.Count("capacity grown to 8 tweens"), 1);
  EXPECT_EQ(capture.Count("capacity grown to 16 tweens"), 1);
  EXPECT_EQ(capture.Count("capacity grown to 4 sequences"), 1);
  EXPECT_EQ(capture.Count("capacity grown"), 3) << "one line per growth";
  EXPECT_EQ(Tweens::TweenCapacity(), 16);
  EXPECT_EQ(Tweens::SequenceCapacity(), 4);
  for (const TweenHandle& h : handles) EXPECT_TRUE(h.IsActive());
  Tweens::Reset();
  EXPECT_EQ(Tweens::TweenCapacity(), 4) << "Reset goes back to the configured capacity";
  // Reset returns to the configured size, so the small 4 and 2 would outlast it without this call.
  Tweens::SetCapacity(500, 50);
}

TEST_F(TweenLifetime, CallbacksMayKillCreateAndCompleteTweensDuringThePass) {
  float a = 0, b = 0, c = 0, d = 0;
  auto to = [](float& v, float end, float dur) {
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, dur).SetEase(Ease::Linear);
  };
  int bUpdates = 0, cCompletes = 0, selfUpdates = 0, selfCompletes = 0;
  TweenHandle tb, tc, created, self;
  // a runs first in the pass: at its first update it kills b (later in the list), completes c
  // and creates a new tween, which must not advance before the next pass.
  to(a, 1.0f, 1.0f).OnUpdate([&] {
    // The first step leaves a at 0.25 and gets past this guard; at the next one a is 0.5, so the
    // kill and create are not repeated.
    if (created.IsActive() || a > 0.3f) return;
    tb.Kill();
    tc.Complete();
    created = to(d, 1.0f, 1.0f);
  });
  tb = to(b, 1.0f, 1.0f).OnUpdate([&] { ++bUpdates; });
  tc = to(c, 1.0f, 1.0f).OnComplete([&] { ++cCompletes; });
  // A tween that completes itself from its own update runs no further callbacks of that step.
  self = to(d, 5.0f, 10.0f)
             .OnUpdate([&] {
               ++selfUpdates;
               // Complete runs OnUpdate once more from inside this callback. The nested Complete
               // then does nothing further, so the recursion ends with a count of 2.
               self.Complete();
             })
             .OnComplete([&] { ++selfCompletes; });
  Seconds(0.25);
  EXPECT_EQ(bUpdates, 0) << "a tween killed earlier in the pass is skipped";
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(cCompletes, 1);
  EXPECT_FALSE(tc.IsActive());
  EXPECT_EQ(d, 5.0f);
  EXPECT_EQ(selfUpdates, 2) << "its own step's OnUpdate plus the one inside Complete";
  EXPECT_EQ(selfCompletes, 1);
  EXPECT_TRUE(created.IsActive());
  EXPECT_EQ(created.Elapsed(), 0.0f) << "created during the pass: first advanced by the next one";
  Seconds(0.25);
  EXPECT_EQ(created.Elapsed(), 0.25f);
}

TEST_F(TweenLifetime, ACallbackKillingItselfOrEverythingStopsCleanly) {
  float v = 0;
  int after = 0, kills = 0;
  TweenHandle self;
  self = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
             .OnStart([&] { self.Kill(); })
             .OnPlay([&] { ++after; })
             .OnUpdate([&] { ++after; })
             .OnKill([&] { ++kills; });
  Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([] { Tweens::KillAll(); });
  Counts later;
  Transform& t = MakeTransform("Later");
  CountedMove(t, {1, 0, 0}, later);
  Seconds(0.25);
  EXPECT_EQ(after, 0) << "nothing of a killed tween runs after the callback that killed it";
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(later.updates, 0) << "KillAll from a callback also stops tweens later in the pass";
  EXPECT_EQ(later.kills, 1);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenLifetime, SequenceCallbackThatCompletesItsSequenceRunsEachCallbackOnce) {
  std::vector<std::string> log;
  SequenceHandle seq;
  seq = Tweens::Sequence()
            .AppendCallback([&] {
              log.push_back("first");
              // Complete jumps the interval and runs the last callback from within the first; the
              // interrupted step must not run either again. seq is captured by reference and is
              // assigned before Seconds starts the sequence.
              seq.Complete();
            })
            .AppendInterval(1.0f)
            .AppendCallback([&] { log.push_back("last"); })
            .OnComplete([&] { log.push_back("complete"); });
  Seconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "complete"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenLifetime, ResetKillsEverythingWithoutCallbacks) {
  Counts c;
  Transform& t = MakeTransform("Reset");
  CountedMove(t, {1, 0, 0}, c);
  Tweens::Sequence().AppendInterval(1.0f).OnKill([&] { ++c.kills; });
  // Unlike KillAll, which runs OnKill, Reset drops the tween and the sequence silently, so their
  // shared kill counter stays at 0.
  Tweens::Reset();
  Seconds(0.5);
  EXPECT_EQ(c.updates, 0);
  EXPECT_EQ(c.kills, 0);
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

}  // namespace
}  // namespace engine
