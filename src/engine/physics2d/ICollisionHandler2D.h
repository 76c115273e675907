// Interface a component implements to hear about the 2D contacts of its own game object.
#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

/// Implement on a Component (`class Drill : public Component, public ICollisionHandler2D`).
/// Every enabled component of a game object that implements it hears about the contacts of
/// that object's colliders, after each physics step (Enter/Stay) or when a contact ends (Exit,
/// which also comes at once when a collider is disabled, deactivated or destroyed). Each side
/// hears Stay and Exit only after its Enter; which of the two sides hears first is not promised.
///
/// The arguments are transient: the Collision2D, its pointers and the Collider2D& are valid
/// for the call only. Keep a `Handle<Collider2D>` to remember one. Handlers may Destroy or
/// DestroyImmediate any object, this one included, and may disable or deactivate objects.
class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;

  /// Two solid colliders started touching.
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  /// They still touch after a later step (once per step).
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  /// They stopped touching; `contacts` is empty.
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  /// `other` (the other object's collider) started overlapping a trigger, or this trigger.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  ICollisionHandler2D() = default;
  ICollisionHandler2D(const ICollisionHandler2D&) = default;
  ICollisionHandler2D& operator=(const ICollisionHandler2D&) = default;
};

}  // namespace engine
