// Scene-independent host for waiting routines and delayed callbacks of plain objects.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"

namespace game {

/// The shared runner lives on an object named "CoroutineRunner" in the loading scene, made on
/// first use. Every call starts a routine on it and returns its handle. An `owner` binds the
/// callback to an object's life: once the owner is gone the callback is skipped.
class CoroutineRunner : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// The shared runner; made (with its object) when there is none.
  static CoroutineRunner& Instance();

  /// Calls `action` after `wait` seconds of scaled game time.
  engine::RoutineHandle Wait(float wait, Action action, engine::OwnerRef owner = {});
  /// Calls `action` at the end of the current frame.
  engine::RoutineHandle WaitForFrame(Action action, engine::OwnerRef owner = {});
  /// Calls `action` once `endTime` is reached on the local clock, testing once per second of
  /// scaled game time; an end time already reached calls it before this returns.
  engine::RoutineHandle WaitAndInvoke(engine::DateTime endTime, Action action, engine::OwnerRef owner = {});
  /// Calls `action` every `wait` seconds of scaled game time, until stopped.
  engine::RoutineHandle InvokeRepeat(float wait, Action action, engine::OwnerRef owner = {});
  /// Runs any routine on the runner.
  engine::RoutineHandle CoroutineStart(engine::Routine routine, engine::OwnerRef owner = {});
  /// Stops one routine; an empty or ended handle is ignored.
  void CoroutineStop(engine::RoutineHandle handle);
  /// Stops every routine on the runner.
  void AllCoroutiesStop();

  /// Where the local time comes from; the game clock installs its own. Default engine::Clocks::Now.
  static void SetNowProvider(std::function<engine::DateTime()> now);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<CoroutineRunner> _coroutineRunner;
};

}  // namespace game
