// The shared routine runner: delayed, end-time and repeated callbacks, owners and re-creation.
#include "game/foundation/managers/CoroutineRunner.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Owner.h"
#include "engine/time/Time.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Drives the runner with a clock the test owns. Frame time and local time are separate inputs, so
// both must move together for end-time waits to behave as they would in play.
class CoroutineRunnerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed start makes the results independent of the machine's clock.
    now_ = engine::DateTime(2026, 12, 30, 12, 0, 0, engine::DateTimeKind::Local);
    // The provider captures the fixture and reads the current value at each call, so it sees every
    // later step of the clock.
    CoroutineRunner::SetNowProvider([this] { return now_; });
  }
  void TearDown() override {
    // The provider must go before the fixture does, or a later time request would read a destroyed
    // object.
    CoroutineRunner::SetNowProvider(nullptr);
    EngineTest::TearDown();
  }
  /// Advances scaled time and the local clock together, `seconds` at 0.1 s per frame.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 2.5 s gives 25.5, so 25
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      // The clock moves before the frame, so a routine resumed in that frame compares against the
      // new time.
      now_ = now_.AddSeconds(0.1);
      Frames(1, 0.1);
    }
  }
  engine::DateTime now_;
};

TEST_F(CoroutineRunnerTest, InstanceMakesOneRunnerAndANewOneAfterDestruction) {
  CoroutineRunner& first = CoroutineRunner::Instance();
  EXPECT_EQ(&CoroutineRunner::Instance(), &first);
  EXPECT_EQ(first.gameObject().name(), "CoroutineRunner");
  // The handle is taken while the runner lives. It is what shows the destruction, since the new
  // runner could happen to reuse the old address.
  engine::Handle<CoroutineRunner> old(first);
  engine::Object::Destroy(first.gameObject());
  Frames(1);
  EXPECT_FALSE(old.IsAlive());
  CoroutineRunner& second = CoroutineRunner::Instance();
  EXPECT_EQ(second.gameObject().name(), "CoroutineRunner");
  EXPECT_TRUE(engine::Handle<CoroutineRunner>(second).IsAlive());
}

TEST_F(CoroutineRunnerTest, WaitAndInvokeInThePastRunsAtOnceAndAheadAfterWholeSeconds) {
  int past = 0;
  CoroutineRunner::Instance().WaitAndInvoke(now_.AddSeconds(-5), [&] { ++past; });
  EXPECT_EQ(past, 1) << "an end time already reached calls the action inside the call";

  int ahead = 0;
  double calledAt = -1;
  double start = engine::Time::timeAsDouble();
  // The end time is tested after 1, 2 and 3 s. At 2 s the clock is still half a second short, so
  // the action runs at 3 s.
  CoroutineRunner::Instance().WaitAndInvoke(now_.AddSeconds(2.5), [&] {
    ++ahead;
    calledAt = engine::Time::timeAsDouble() - start;
  });
  Run(2.5);
  EXPECT_EQ(ahead, 0) << "tests once per second, so 2.5 s needs a third wait";
  Run(1.0);
  EXPECT_EQ(ahead, 1);
  // The tolerance allows for one frame of 0.1 s and a little rounding.
  EXPECT_NEAR(calledAt, 3.0, 0.11);
}

TEST_F(CoroutineRunnerTest, WaitRepeatAndStop) {
  int waits = 0, repeats = 0;
  CoroutineRunner& r = CoroutineRunner::Instance();
  r.Wait(0.5f, [&] { ++waits; });
  auto repeat = r.InvokeRepeat(1.0f, [&] { ++repeats; });
  // The repeats fall due at 1, 2 and 3 s. The extra 0.05 s keeps the third from hanging on
  // rounding in the summed frame times.
  Run(3.05);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(repeats, 3);
  r.CoroutineStop(repeat);
  Run(2);
  EXPECT_EQ(repeats, 3);
  r.CoroutineStop(repeat);  // stopping twice is harmless
}

TEST_F(CoroutineRunnerTest, CallbackBoundToAnOwnerIsSkippedOnceTheOwnerIsGone) {
  struct Listener : engine::Trackable {
    int calls = 0;
  };
  auto owner = std::make_unique<Listener>();
  Listener* raw = owner.get();
  int unboundCalls = 0;
  CoroutineRunner::Instance().Wait(
      0.2f, [raw] { ++raw->calls; }, engine::OwnerRef::Of(raw));
  // The control case: same delay but no owner. Its single call proves the wait did elapse, so the
  // other callback was skipped and not merely late.
  CoroutineRunner::Instance().Wait(0.2f, [&] { ++unboundCalls; });
  // Destroyed before any frame runs, so raw now dangles. The owner reference given with the first
  // wait is what keeps its lambda from being called and writing to freed memory.
  owner.reset();
  Run(1);
  EXPECT_EQ(unboundCalls, 1);
}

}  // namespace
}  // namespace game
