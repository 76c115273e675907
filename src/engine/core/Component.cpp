// Component basics: names, enabling and hosted routines.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Passes enabling on to the Engine and routines to the RoutineScheduler, with this component as
// their host. The destructor stops whatever it still hosts, so no routine runs on after its host
// is gone.
Component::~Component() { RoutineScheduler::Instance().StopAllOf(this); }

std::string_view Component::name() const { return gameObject_ ? gameObject_->name() : std::string_view{}; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // OnEnable or OnDisable can run before this returns.
  if (gameObject_) Engine::Instance().UpdateComponentState(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  RoutineTask* task = RoutineScheduler::Instance().Find(handle.id());
  // A routine hosted by another component is left running.
  if (!task || task->host.Get() != this) return;
  RoutineScheduler::Instance().Stop(handle);
}

void Component::StopAllRoutines() { RoutineScheduler::Instance().StopAllOf(this); }

}  // namespace engine
