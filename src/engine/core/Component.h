// Base of every behaviour attached to a game object, with the lifecycle the main loop calls.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

/// A component lives on exactly one game object, which owns it.
///
/// Lifecycle promises:
/// - `Awake`: once, at the first moment the object is active in the hierarchy (inside the
///   `SetActive(true)` or `AddComponent` call); siblings added before activation exist.
/// - `OnEnable`: right after `Awake`, and whenever the component becomes enabled on an active object.
/// - `Start`: once, before the component's first `Update`, in a later frame phase than `Awake`.
/// - `Update`/`LateUpdate`: every frame while enabled on an active object; `FixedUpdate` every
///   physics step (0.02 s of scaled time). Most components override none of them, so the main loop
///   stops calling a phase once the component's call reached this base's empty one: an override
///   must never call `Component::Update()` (or the other two) itself.
/// - `OnDisable`: when the component is disabled, its object deactivated, its scene unloaded, or
///   before `OnDestroy`. Routines hosted by the component stop when its object is deactivated.
/// - `OnDestroy`: once, when destroyed, only if `Awake` ran.
/// - `OnApplicationPause(true/false)`: the app went to the background or came back.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  std::string_view name() const override;

  /// Whether the component wants to run. Default true.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Starts a routine hosted by this component: its first segment runs before this returns.
  /// Refused (empty handle, one log line) when the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops one routine started here; an ended or empty handle is ignored.
  void StopRoutine(RoutineHandle handle);
  /// Stops every routine this component hosts.
  void StopAllRoutines();

 protected:
  friend class Engine;
  friend class GameObject;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { skippedPhases_ |= kSkipsUpdate; }
  virtual void FixedUpdate() { skippedPhases_ |= kSkipsFixedUpdate; }
  virtual void LateUpdate() { skippedPhases_ |= kSkipsLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  GameObject* gameObject_ = nullptr;  // the owner; outlives this component
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;  // OnDestroy ran
  // Frame phases this component does not override, learnt from the base's empty ones.
  static constexpr std::uint8_t kSkipsUpdate = 1, kSkipsFixedUpdate = 2, kSkipsLateUpdate = 4;
  std::uint8_t skippedPhases_ = 0;
  // Position in each of the engine's component lists (live, then one per frame phase); none = -1.
  std::uint32_t listSlots_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

// Inline: renderers, walkers and the interface ask for it many times a frame.
inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
