// Routine scheduler and coroutine plumbing.
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

// ---------------------------------------------------------------- promise and awaitables

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // Returning the parent's handle transfers control straight to it, so the scheduler sees child
  // and parent as one uninterrupted resume.
  if (p.continuation) {
    // A child ended: its parent runs on, in the same task.
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  // The root is still inside its own final suspension here, so the task is just marked; Resume
  // destroys the frame once control is back there.
  if (p.task) RoutineScheduler::Instance().OnRootFinished(*p.task);
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
  // The exception goes no further than the log. The flag makes Resume destroy the task's frames
  // when control returns to it.
  if (task) task->stopRequested = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  promise_type& child = handle_.promise();
  child.continuation = parent;
  // Sharing the parent's task lets waits made inside the child land on the same scheduler entry,
  // and stopping that entry ends both.
  child.task = parent.promise().task;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Instance().IsRunning(*this); }
void RoutineHandle::Stop() const { RoutineScheduler::Instance().Stop(*this); }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  // The predicate holds its own copy of the id, so it does not depend on how long the awaited
  // handle object lives.
  RoutineHandle self = *this;
  detail::SetWait(h, WaitKind::Predicate, 0, [self] { return !self.IsRunning(); });
}

void detail::SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
                     std::function<bool()> ready) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->wait = kind;
  task->suspendFrame = Time::frameCount();
  task->predicate = std::move(ready);
  // The target is absolute: two seconds awaited at time 10 gives 12, which IsReady compares with
  // the same clock, scaled here and unscaled below.
  if (kind == WaitKind::ScaledSeconds) task->until = Time::timeAsDouble() + seconds;
  if (kind == WaitKind::RealSeconds) task->until = Time::unscaledTimeAsDouble() + seconds;
  // The suspending frame may be a nested child, and it is the one that must be resumed, not the
  // root.
  task->leaf = h;
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler& RoutineScheduler::Instance() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host, OwnerRef owner) {
  // An empty handle has id 0, which matches no task because ids start at 1. On both early returns
  // the routine parameter still owns its frame and destroys it unrun.
  if (!routine.valid()) return {};
  if (host && !host->gameObject().activeInHierarchy()) {
    Log::Warning(std::string("StartRoutine: '") + std::string(host->name()) +
                 "' is inactive; the routine was not started");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->root = routine.Release();
  // The promise needs its task before the first segment runs, since SetWait ignores a frame
  // without one.
  task->root.promise().task = task.get();
  task->leaf = task->root;
  task->host = Handle<Component>(host);
  task->hasHost = host != nullptr;
  task->boundOwner = std::move(owner);
  RoutineTask* raw = task.get();
  byId_[raw->id] = raw;
  tasks_.push_back(std::move(task));
  RoutineHandle handle(raw->id);
  // The first segment may run to the end, in which case the returned handle already reports not
  // running.
  Resume(*raw);
  return handle;
}

RoutineTask* RoutineScheduler::Find(std::uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = byId_.find(handle.id());
  if (it == byId_.end()) return false;
  const RoutineTask& t = *it->second;
  return !t.finished && !t.stopRequested;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& t : tasks_)
    if (!t->finished && !t->stopRequested) ++n;
  return n;
}

std::size_t RoutineScheduler::CountOf(const Component* host) const {
  std::size_t n = 0;
  // The hasHost test keeps routines started without a host out of the count, even when the
  // argument is null.
  for (auto& t : tasks_)
    if (!t->finished && !t->stopRequested && t->hasHost && t->host.Get() == host) ++n;
  return n;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineTask* task = Find(handle.id());
  if (!task || task->finished) return;
  task->stopRequested = true;
  // A routine that stops itself is still executing, and its frame cannot be destroyed under it.
  // The flag alone is set then, and Resume destroys the frame after the segment suspends or ends.
  if (!task->running) DestroyFrame(*task);
}

void RoutineScheduler::StopAllOf(const Component* host) {
  if (!host) return;
  ObjectId hostId = host->id();
  // Destroying a frame runs the destructors of its locals, which may start routines and grow the
  // vector. An index survives that where an iterator would not, and the task itself stays put
  // behind its unique_ptr.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished || !t.hasHost || t.host.id() != hostId) continue;
    t.stopRequested = true;
    if (!t.running) DestroyFrame(t);
  }
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished) continue;
    t.stopRequested = true;
    if (!t.running) DestroyFrame(t);
  }
  // During a pass, compacting would shift the indices ResumePhase is walking and could free a task
  // still in use up the stack.
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::OnRootFinished(RoutineTask& task) {
  task.finished = true;
  task.wait = WaitKind::None;
}

void RoutineScheduler::DestroyFrame(RoutineTask& task) {
  // Destroying the root destroys any awaited child with it (the child lives in the root's frame).
  if (task.root) {
    // The handle is cleared and the id erased before destroy(), so a local's destructor that asks
    // about or stops this routine finds it already gone and cannot destroy the frame twice.
    Routine::Handle root = std::exchange(task.root, {});
    task.leaf = {};
    task.finished = true;
    byId_.erase(task.id);
    root.destroy();
  } else {
    task.finished = true;
    byId_.erase(task.id);
  }
  // Dropping the predicate releases whatever it captured now, without waiting for Compact.
  task.predicate = nullptr;
  needsCompact_ = true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  if (task.finished || task.stopRequested || !task.leaf) return;
  task.running = true;
  // Cleared before resuming because the segment records its next wait itself; clearing afterwards
  // would erase it.
  task.wait = WaitKind::None;
  // The raised depth keeps a StopAll called from within the segment from compacting away the task
  // this method still refers to.
  ++passDepth_;
  task.leaf.resume();
  --passDepth_;
  task.running = false;
  if (task.finished || task.stopRequested) DestroyFrame(task);
}

// Tells whether the task's wait belongs to this phase and is over. The frame test makes a wait
// begun in frame 10 eligible from frame 11 on, even with zero seconds or a predicate that is
// already true.
bool RoutineScheduler::IsReady(const RoutineTask& t, WaitKind phase) const {
  if (t.finished || t.stopRequested || t.running) return false;
  if (t.boundOwner.IsBound() && !t.boundOwner.IsAlive()) return false;
  switch (t.wait) {
    case WaitKind::None: return false;
    case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount() > t.suspendFrame;
    case WaitKind::ScaledSeconds:
      return phase == WaitKind::NextFrame && Time::frameCount() > t.suspendFrame && Time::timeAsDouble() >= t.until;
    case WaitKind::RealSeconds:
      return phase == WaitKind::NextFrame && Time::frameCount() > t.suspendFrame &&
             Time::unscaledTimeAsDouble() >= t.until;
    case WaitKind::Predicate:
      // The predicate is tested last, so it is not called in other phases or in the frame that
      // began the wait.
      return phase == WaitKind::NextFrame && Time::frameCount() > t.suspendFrame && t.predicate && t.predicate();
    // No frame test here: a wait begun during the update is served at the end of that same frame.
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
  }
  return false;
}

void RoutineScheduler::ResumePhase(WaitKind phase) {
  ++passDepth_;
  // Index loop with the length read once: routines started during the pass wait for a later one.
  const std::size_t count = tasks_.size();
  // The second bound guards against the vector becoming shorter than the count read at the start.
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished) continue;
    // Owner and host are checked before readiness, so a routine whose owner died is removed in
    // whichever phase comes next, even if its wait would not be over for a long time.
    if (t.boundOwner.IsBound() && !t.boundOwner.IsAlive()) {
      t.stopRequested = true;
      if (!t.running) DestroyFrame(t);
      continue;
    }
    if (t.hasHost && !t.host.IsAlive()) {
      t.stopRequested = true;
      if (!t.running) DestroyFrame(t);
      continue;
    }
    if (IsReady(t, phase)) Resume(t);
  }
  --passDepth_;
  // Nested passes leave compaction to the outermost one, whose loop is finished by now.
  if (passDepth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::ResumeFixedStep() { ResumePhase(WaitKind::FixedStep); }
void RoutineScheduler::ResumeUpdate() { ResumePhase(WaitKind::NextFrame); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(WaitKind::EndOfFrame); }

void RoutineScheduler::Compact() {
  needsCompact_ = false;
  // Surviving tasks keep their relative order, so routines go on being visited in the order they
  // were started. A finished task still marked running stays, as Resume has yet to return to it.
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [](const std::unique_ptr<RoutineTask>& t) { return t->finished && !t->running; }),
               tasks_.end());
}

}  // namespace engine
