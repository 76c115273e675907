// Presses and releases of the first touch on 3D colliders, seen through the main camera.
#pragma once

namespace engine {

/// A component that hears presses on its object's collider. Called within the frame, from the
/// BeginFrame hook after the input state is built; the object may be destroyed in the call.
class IColliderPointerHandler {
 public:
  virtual ~IColliderPointerHandler() = default;
  /// Touch 0 went down and the main camera's ray through it hit this object's collider first.
  virtual void OnColliderPointerDown() = 0;
  /// Touch 0, which went down on this object's collider, came up (wherever it is now).
  virtual void OnColliderPointerUp() = 0;
};

/// Each frame: when touch 0 begins, a ray from Camera::main() through it (all layers) picks the
/// nearest collider, and every IColliderPointerHandler on that collider's object hears the press;
/// when touch 0 ends or is cancelled, the handlers of the pressed object hear the release. No
/// main camera or no hit: nothing is pressed.
class ColliderPointer {
 public:
  ColliderPointer() = delete;
  /// Adds the per-frame hook to the engine (never twice); Runtime::Start calls it, after
  /// Input's, so the hook reads this frame's touches.
  static void Install();
  /// One pass; the hook calls it every frame.
  static void Dispatch();
};

}  // namespace engine
