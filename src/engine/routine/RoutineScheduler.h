// Keeps every started routine and resumes each at the frame phase its wait belongs to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Owner.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

/// One started routine: its root frame, the frame that runs now (a child when nested), its host
/// component and an optional extra owner whose death also stops it.
struct RoutineTask {
  std::uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost frame to resume
  Handle<Component> host;
  bool hasHost = false;
  OwnerRef boundOwner;
  WaitKind wait = WaitKind::None;
  double until = 0;               // target time for the seconds waits
  std::int64_t suspendFrame = 0;  // frame in which the routine last suspended
  std::function<bool()> predicate;
  bool running = false;  // currently executing (possibly nested)
  bool stopRequested = false;
  bool finished = false;
};

/// The routine scheduler of the main loop. Mutation during a pass: routines started during a
/// pass run their first segment at once and are first resumed in a later pass; a stopped routine
/// is never resumed again and its frame is destroyed as soon as it is not executing.
class RoutineScheduler {
 public:
  static RoutineScheduler& Instance();

  /// Starts `routine` hosted by `host` (may be null for engine-level routines) and bound to
  /// `owner` (unbound by default). Runs its first segment before returning.
  RoutineHandle Start(Routine routine, Component* host, OwnerRef owner = {});
  /// Stops one routine.
  void Stop(RoutineHandle handle);
  /// Stops every routine hosted by `host`.
  void StopAllOf(const Component* host);
  /// Stops every routine (engine reset).
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  /// Routines not yet ended.
  std::size_t Count() const;
  /// Routines hosted by `host` that have not ended.
  std::size_t CountOf(const Component* host) const;

  /// Frame phases, called by the main loop.
  void ResumeFixedStep();
  void ResumeUpdate();
  void ResumeEndOfFrame();

 private:
  // For the promise (a root routine ended) and Component::StopRoutine (whose routine it is).
  RoutineTask* Find(std::uint64_t id);
  void OnRootFinished(RoutineTask& task);
  friend struct Routine::promise_type::FinalAwaiter;
  friend class Component;
  void ResumePhase(WaitKind phaseKind);
  bool IsReady(const RoutineTask& task, WaitKind phaseKind) const;
  void Resume(RoutineTask& task);
  void DestroyFrame(RoutineTask& task);
  void Compact();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::unordered_map<std::uint64_t, RoutineTask*> byId_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
