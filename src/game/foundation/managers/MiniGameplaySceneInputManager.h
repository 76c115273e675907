// Turns the first finger into down, drag and up callbacks in mini-game world coordinates.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/event/ListenerList.h"

#include "game/foundation/managers/Manager.h"

namespace engine {
class Camera;
}

namespace game {

/// Lives in the mini-game scene. Each frame it reads touch 0 only (the mouse counts as touch 0):
/// a press sets the input active and calls the down callbacks, a moved or resting finger calls
/// the drag callbacks while the input is active, a release or cancel clears it and calls the up
/// callbacks. Other fingers are ignored; with no touch nothing is called.
///
/// Positions are the touch's screen point at depth 0 seen through the mini-game camera (the one
/// registered as MINIGAME_SCENE_CAMERA). Without that camera a world point cannot be known: the
/// active flag still follows the finger but no callback runs, and one warning is logged until a
/// camera is found again. Lists keep no duplicates and skip callbacks whose owner is gone.
class MiniGameplaySceneInputManager : public SerializedManager<MiniGameplaySceneInputManager> {
 public:
  using PositionCallback = std::function<void(glm::vec3)>;

  /// Down: adds unless present / removes when present; returns whether the list changed.
  template <class T>
  bool RegisterInputDownEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputDown.Add(object, method);
  }
  template <class T>
  bool UnregisterInputDownEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputDown.Remove(object, method);
  }
  /// A callback known by (`owner`, `key`), skipped once a bound owner is gone.
  template <class Owner>
  bool RegisterInputDownEvent(const Owner* owner, std::uintptr_t key, PositionCallback callback) {
    return actionToCallOnInputDown.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool UnregisterInputDownEvent(const Owner* owner, std::uintptr_t key) {
    return actionToCallOnInputDown.Remove(owner, key);
  }

  /// Drag: the same contract.
  template <class T>
  bool RegisterInputDragEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputDrag.Add(object, method);
  }
  template <class T>
  bool UnregisterInputDragEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputDrag.Remove(object, method);
  }
  template <class Owner>
  bool RegisterInputDragEvent(const Owner* owner, std::uintptr_t key, PositionCallback callback) {
    return actionToCallOnInputDrag.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool UnregisterInputDragEvent(const Owner* owner, std::uintptr_t key) {
    return actionToCallOnInputDrag.Remove(owner, key);
  }

  /// Up: the same contract.
  template <class T>
  bool RegisterInputUpEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputUp.Add(object, method);
  }
  template <class T>
  bool UnregisterInputUpEvent(T* object, void (T::*method)(glm::vec3)) {
    return actionToCallOnInputUp.Remove(object, method);
  }
  template <class Owner>
  bool RegisterInputUpEvent(const Owner* owner, std::uintptr_t key, PositionCallback callback) {
    return actionToCallOnInputUp.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool UnregisterInputUpEvent(const Owner* owner, std::uintptr_t key) {
    return actionToCallOnInputUp.Remove(owner, key);
  }

  /// World point under touch 0, or under the mouse when no finger is down. Without the mini-game
  /// camera: the screen point itself (z = 0), with the one warning.
  glm::vec3 GetCurrentMousePositionInWorld();
  /// True from a press of touch 0 until its release or cancel.
  bool IsInputActive() const { return isInputActive; }

 protected:
  void OnManagerAwake() override;
  void Update() override;

 private:
  /// The mini-game camera, or nullptr after the one warning.
  engine::Camera* SceneCamera();

  engine::ListenerList<glm::vec3> actionToCallOnInputDown;
  engine::ListenerList<glm::vec3> actionToCallOnInputDrag;
  engine::ListenerList<glm::vec3> actionToCallOnInputUp;
  bool isInputActive = false;
  bool warnedNoCamera_ = false;
};

}  // namespace game
