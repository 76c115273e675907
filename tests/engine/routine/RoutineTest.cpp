// Routine scheduling: first segment, waits, nesting, stopping and owners.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Holds the sample coroutines for the tests. As members they reach log through this, so the host
// has to stay alive as long as one of them may still resume.
class Host : public Component {
 public:
  std::vector<std::string> log;

  Routine Steps() {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("second");
    // A wait of zero still gives up the rest of the frame, so "third" appears one frame after
    // "second".
    co_await Seconds{0};
    log.push_back("third");
  }
  Routine ZeroWait(int* frameSeen) {
    co_await Seconds{0};
    *frameSeen = static_cast<int>(Time::frameCount());
  }
  Routine WaitSeconds(double s, double* resumedAt) {
    co_await Seconds{s};
    *resumedAt = Time::timeAsDouble();
  }
  Routine WaitReal(double s, double* resumedAt) {
    co_await RealSeconds{s};
    *resumedAt = Time::unscaledTimeAsDouble();
  }
  Routine Child(std::string tag) {
    log.push_back(tag + ".in");
    co_await NextFrame{};
    log.push_back(tag + ".out");
  }
  Routine Parent() {
    log.push_back("parent.in");
    co_await Child("child");
    log.push_back("parent.out");
  }
  Routine DeactivateSelf() {
    log.push_back("before");
    // Deactivation takes effect on the routine at its next co_await, not in the middle of running
    // code.
    gameObject().SetActive(false);
    log.push_back("after-deactivate");  // runs on to the next suspension
    co_await NextFrame{};
    log.push_back("never");
  }
  Routine EndOfFrameThenFixed() {
    co_await EndOfFrame{};
    log.push_back("end-of-frame@" + std::to_string(Time::frameCount()));
    co_await FixedStep{};
    log.push_back(std::string("fixed:") + (Time::inFixedTimeStep() ? "yes" : "no"));
  }
  Routine Forever(int* ticks) {
    for (;;) {
      // Counts before waiting, so the tally is one as soon as the routine starts and grows by one
      // with each resume.
      ++*ticks;
      co_await NextFrame{};
    }
  }
};

using RoutineTest = testing::EngineTest;

TEST_F(RoutineTest, FirstSegmentRunsInsideStartRoutine) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  RoutineHandle h = host.StartRoutine(host.Steps());
  // StartRoutine runs the body up to its first co_await before it returns, so the log is already
  // filled without a frame having passed.
  EXPECT_EQ(host.log, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_EQ(host.log.back(), "second");
  Frames(1);
  EXPECT_EQ(host.log.back(), "third");
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, SecondsZeroYieldsExactlyOneFrame) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  Frames(1);
  int seen = -1;
  // The routine is started between frames, so the next frame to run is startFrame + 1.
  int startFrame = static_cast<int>(Time::frameCount());
  host.StartRoutine(host.ZeroWait(&seen));
  EXPECT_EQ(seen, -1) << "Seconds{0} must still suspend";
  Frames(1);
  EXPECT_EQ(seen, startFrame + 1);
}

TEST_F(RoutineTest, ScaledSecondsPauseAtTimeScaleZeroRealSecondsDoNot) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  // The value -1 means "not resumed yet", since no clock reading is negative.
  double scaled = -1, real = -1;
  host.StartRoutine(host.WaitSeconds(0.5, &scaled));
  host.StartRoutine(host.WaitReal(0.5, &real));
  Time::SetTimeScale(0);
  // 60 frames of 0.02 s make 1.2 s of real time, more than twice the wait, while scaled time
  // stands still.
  Frames(60, 0.02);
  EXPECT_LT(scaled, 0) << "scaled waits stop with the time scale";
  EXPECT_GE(real, 0.5);
  Time::SetTimeScale(1);
  // Another 0.6 s, now scaled, lets the first wait run out. The time spent at scale zero did not
  // count towards it.
  Frames(30, 0.02);
  EXPECT_GE(scaled, 0.5);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInlineAndParentResumesWhenItEnds) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  host.StartRoutine(host.Parent());
  EXPECT_EQ(host.log, (std::vector<std::string>{"parent.in", "child.in"}));
  Frames(1);
  // The child ends and the parent goes on within the same frame. Awaiting a routine costs no frame
  // beyond the child's own waits.
  EXPECT_EQ(host.log, (std::vector<std::string>{"parent.in", "child.in", "child.out", "parent.out"}));
  EXPECT_EQ(RoutineScheduler::Instance().CountOf(&host), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  // Lets the test confirm that the host is only inactive and not destroyed before it reads the log
  // through the reference.
  Handle<Host> h(host);
  RoutineHandle r = host.StartRoutine(host.DeactivateSelf());
  // The object was switched off during the first segment, so the routine had already been stopped
  // at its first wait when StartRoutine returned.
  EXPECT_FALSE(r.IsRunning());
  Frames(3);
  ASSERT_TRUE(h.IsAlive());
  EXPECT_EQ(host.log, (std::vector<std::string>{"before", "after-deactivate"}));
  host.gameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(host.log.size(), 2u) << "a stopped routine never resumes after reactivation";
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedWithALogLine) {
  auto& host = GameObject::CreateInactive("H").AddComponent<Host>();
  LogCapture log;
  RoutineHandle r = host.StartRoutine(host.Steps());
  // A refused start yields an empty handle, and the empty log shows that not even the first
  // segment ran.
  EXPECT_FALSE(r);
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutinesUnderSanitizers) {
  GameObject& go = GameObject::Create("H");
  auto& host = go.AddComponent<Host>();
  int ticks = 0;
  RoutineHandle r = host.StartRoutine(host.Forever(&ticks));
  Frames(2);
  // One tick inside StartRoutine plus one for each of the two frames.
  EXPECT_EQ(ticks, 3);
  Object::Destroy(go);
  // The object lives until the end of the next frame, so the routine resumes once more.
  Frames(3);
  EXPECT_FALSE(r.IsRunning());
  EXPECT_EQ(ticks, 4) << "the routine resumed after its host was destroyed";
}

TEST_F(RoutineTest, StopByHandleAndAwaitHandle) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  int ticks = 0;
  RoutineHandle r = host.StartRoutine(host.Forever(&ticks));
  bool waitedOut = false;
  struct Waiter : Component {
    Routine WaitFor(RoutineHandle other, bool* done) {
      // Waiting on a handle ends when the other routine ends for whatever reason: Forever has no
      // normal end and is released here by StopRoutine.
      co_await other;
      *done = true;
    }
  };
  auto& waiter = GameObject::Create("W").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.WaitFor(r, &waitedOut));
  Frames(2);
  EXPECT_FALSE(waitedOut);
  host.StopRoutine(r);
  Frames(2);
  EXPECT_TRUE(waitedOut);
  // One tick at the start and two from the first pair of frames. The frames after the stop add
  // none.
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepResumeInTheirPhases) {
  auto& host = GameObject::Create("H").AddComponent<Host>();
  Frames(1);
  host.StartRoutine(host.EndOfFrameThenFixed());
  int frame = static_cast<int>(Time::frameCount());
  Frames(1, 0.03);
  ASSERT_GE(host.log.size(), 1u);
  // The routine starts between frames, so the first end of frame it meets belongs to frame + 1.
  EXPECT_EQ(host.log[0], "end-of-frame@" + std::to_string(frame + 1));
  // Two longer frames give the fixed clock enough time to step, and the flag read on resuming
  // shows that the code runs inside that step.
  Frames(2, 0.03);
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[1], "fixed:yes");
}

TEST_F(RoutineTest, UntilAndWhileTestOncePerFrame) {
  struct Poller : Component {
    Routine Run(bool* flag, int* phase) {
      // The predicate captures the pointer by value and reads through it at each test, so it sees
      // changes the test makes to flag between frames.
      co_await Until{[flag] { return *flag; }};
      *phase = 1;
      co_await While{[flag] { return *flag; }};
      *phase = 2;
    }
  };
  auto& p = GameObject::Create("P").AddComponent<Poller>();
  bool flag = false;
  int phase = 0;
  p.StartRoutine(p.Run(&flag, &phase));
  Frames(3);
  EXPECT_EQ(phase, 0);
  flag = true;
  Frames(1);
  EXPECT_EQ(phase, 1);
  // The While wait was still holding after the previous frame because flag was true. Clearing it
  // releases the wait on the next test.
  flag = false;
  Frames(1);
  EXPECT_EQ(phase, 2);
}

TEST_F(RoutineTest, NamedAwaitableWithAnOwningCaptureIsSafe) {
  // A temporary here would be destroyed twice by GCC 12; the named form is the one to use.
  struct Poller : Component {
    Routine Run(std::shared_ptr<int> value, bool* done) {
      Until positive{[value] { return *value > 0; }};
      co_await positive;
      *done = true;
    }
  };
  auto& p = GameObject::Create("P").AddComponent<Poller>();
  auto value = std::make_shared<int>(0);
  bool done = false;
  p.StartRoutine(p.Run(value, &done));
  Frames(2);
  EXPECT_FALSE(done);
  *value = 1;
  Frames(1);
  EXPECT_TRUE(done);
  // The routine also held its value parameter, so a count of 1 shows that the whole coroutine
  // frame was freed and not just suspended.
  EXPECT_EQ(value.use_count(), 1) << "the predicate's copy went with the routine";
}

// A plain object bound as owner: its routine callbacks are skipped once it is gone.
struct PlainListener : Trackable {
  int calls = 0;
  void OnTimer() { ++calls; }
};

// Both parameters are taken by value because the coroutine outlives the call that made it. A
// reference to the temporary callback would dangle after the first wait.
Routine WaitThenCall(double seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  // Calling an empty std::function throws, so a missing action is passed over.
  if (action) action();
}

TEST_F(RoutineTest, BoundCallbackIsSkippedAfterItsOwnerIsDestroyed) {
  auto& runnerHost = GameObject::Create("CoroutineRunner").AddComponent<Host>();
  auto listener = std::make_unique<PlainListener>();
  PlainListener* raw = listener.get();
  // The callback holds a raw pointer and cannot tell whether the listener still exists. The
  // OwnerRef given beside it is what the scheduler checks. The host stays alive throughout, so its
  // lifetime does not explain the skip.
  RoutineScheduler::Instance().Start(WaitThenCall(0.1, [raw] { raw->OnTimer(); }), &runnerHost, OwnerRef::Of(raw));
  // The control case: same wait, same host, but a living owner. Its single call proves that 20
  // frames are long enough for the timer to end.
  auto survivor = std::make_unique<PlainListener>();
  PlainListener* kept = survivor.get();
  RoutineScheduler::Instance().Start(WaitThenCall(0.1, [kept] { kept->OnTimer(); }), &runnerHost, OwnerRef::Of(kept));
  listener.reset();  // the owner goes away before the wait ends
  Frames(20);
  EXPECT_EQ(kept->calls, 1);
  // The routine with the dead owner is gone from the host's count as well, not left waiting.
  EXPECT_EQ(RoutineScheduler::Instance().CountOf(&runnerHost), 0u);

  // An engine object as owner works the same way.
  GameObject& ownerObject = GameObject::Create("Owner");
  int objectCalls = 0;
  RoutineScheduler::Instance().Start(WaitThenCall(0.1, [&objectCalls] { ++objectCalls; }), &runnerHost,
                                     OwnerRef::Of(&ownerObject));
  Object::Destroy(ownerObject);
  Frames(20);
  EXPECT_EQ(objectCalls, 0);
}

}  // namespace
}  // namespace engine
