// Shared routine runner.
#include "game/foundation/managers/CoroutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clocks.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Turns plain callbacks into routines hosted by one shared component. Wait, WaitForFrame,
// WaitAndInvoke and InvokeRepeat each build a routine from a helper here and pass it through
// CoroutineStart to the engine's scheduler. The local time comes from a replaceable function that
// the end-time wait reads.
std::function<engine::DateTime()>& NowProvider() {
  static std::function<engine::DateTime()> now = [] { return engine::Clocks::Now(); };
  return now;
}

// The action is taken by value, so it lives on in the routine's frame after the caller has
// returned.
engine::Routine WaitRoutine(double seconds, CoroutineRunner::Action action) {
  co_await engine::Seconds{seconds};
  if (action) action();
}

engine::Routine FrameRoutine(CoroutineRunner::Action action) {
  co_await engine::EndOfFrame{};
  if (action) action();
}

// The clock is read again on each pass, so a changed time or provider is noticed at the next test.
// With 2.5 s left it waits three times and fires about 0.5 s late.
engine::Routine EndTimeRoutine(engine::DateTime endTime, CoroutineRunner::Action action) {
  while ((endTime - NowProvider()()).TotalSeconds() > 0) co_await engine::Seconds{1};
  if (action) action();
}

// The first call comes after one full wait, not at once.
engine::Routine RepeatRoutine(double seconds, CoroutineRunner::Action action) {
  for (;;) {
    co_await engine::Seconds{seconds};
    if (action) action();
  }
}

}  // namespace

CoroutineRunner& CoroutineRunner::Instance() {
  if (CoroutineRunner* r = _coroutineRunner.Get()) return *r;
  // Parentless, so it joins the active (loading) scene and outlives scene swaps.
  engine::GameObject& go = engine::GameObject::Create("CoroutineRunner");
  return go.AddComponent<CoroutineRunner>();
}

void CoroutineRunner::Awake() {
  _coroutineRunner = engine::Handle<CoroutineRunner>(this);
  engine::Tweens::SetCapacity(500, 50);
}

void CoroutineRunner::OnDestroy() {
  AllCoroutiesStop();
  // Clears the handle only while it still names this runner, so the end of an old one can't
  // unregister its successor.
  if (_coroutineRunner.Get() == this) _coroutineRunner.Reset();
}

void CoroutineRunner::SetNowProvider(std::function<engine::DateTime()> now) {
  // An empty function restores the engine clock, so the end-time wait never calls an empty one.
  NowProvider() = now ? std::move(now) : [] { return engine::Clocks::Now(); };
}

engine::RoutineHandle CoroutineRunner::Wait(float wait, Action action, engine::OwnerRef owner) {
  return CoroutineStart(WaitRoutine(wait, std::move(action)), std::move(owner));
}

engine::RoutineHandle CoroutineRunner::WaitForFrame(Action action, engine::OwnerRef owner) {
  return CoroutineStart(FrameRoutine(std::move(action)), std::move(owner));
}

engine::RoutineHandle CoroutineRunner::WaitAndInvoke(engine::DateTime endTime, Action action, engine::OwnerRef owner) {
  return CoroutineStart(EndTimeRoutine(endTime, std::move(action)), std::move(owner));
}

engine::RoutineHandle CoroutineRunner::InvokeRepeat(float wait, Action action, engine::OwnerRef owner) {
  return CoroutineStart(RepeatRoutine(wait, std::move(action)), std::move(owner));
}

engine::RoutineHandle CoroutineRunner::CoroutineStart(engine::Routine routine, engine::OwnerRef owner) {
  return engine::RoutineScheduler::Instance().Start(std::move(routine), this, std::move(owner));
}

void CoroutineRunner::CoroutineStop(engine::RoutineHandle handle) { StopRoutine(handle); }

void CoroutineRunner::AllCoroutiesStop() { StopAllRoutines(); }

}  // namespace game
