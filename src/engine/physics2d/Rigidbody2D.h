// A simulated 2D body: moves its game object (x, y and rotation about z) from the physics world.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D {
  Dynamic,    // moved by gravity, forces and contacts
  Kinematic,  // moved only by its velocity or MovePosition; pushes dynamic bodies
  Static,     // never moves
};

enum class ForceMode2D {
  Force,    // newtons, integrated over the next step
  Impulse,  // newton-seconds, changes the velocity at once
};

/// Bit flags; combine with `|`.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = FreezePositionX | FreezePositionY,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// The body exists while the component is enabled on an active object; settings made before
/// keep and apply when it appears. Before each physics step a Transform that was moved by other
/// code teleports the body; after the step the body's pose is written back to the Transform
/// (world x and y, z untouched; rotation becomes a rotation about z). Units: world units,
/// seconds, degrees.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : bodyType_(type) {}
  ~Rigidbody2D() override;

  // ---- settings
  /// Default Dynamic.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  /// True makes it Kinematic, false Dynamic.
  void SetIsKinematic(bool kinematic);
  /// Whether it takes part in the world at all (contacts, queries, joints). Default true.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  /// Mass in kilograms, whatever the collider areas; the rotational inertia scales with it.
  /// Default 1; values not above zero are refused.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Multiplier of Physics2D::gravity() for this body. Default 1.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Linear damping, 1/s. Default 0.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular damping, 1/s. Default 0.05.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);

  // ---- state
  /// World units per second.
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// World position of the body (its object's origin).
  glm::vec2 position() const;
  /// Teleports the body and its Transform.
  void SetPosition(glm::vec2 position);
  /// Degrees about z; not wrapped, so it keeps counting past 360.
  float rotation() const;
  void SetRotation(float degrees);
  glm::vec2 worldCenterOfMass() const;
  bool IsAwake() const;
  void WakeUp();
  /// Whether the body is in the physics world now.
  bool IsInWorld() const { return body_ != nullptr; }

  // ---- commands
  /// Moves to `position` during the next step, sweeping (and pushing) what lies in between; the
  /// velocity is back to its former value afterwards. Meant for kinematic bodies.
  void MovePosition(glm::vec2 position);
  /// Turns to `degrees` during the next step, the same way.
  void MoveRotation(float degrees);
  /// Through the centre of mass.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Counter-clockwise positive; N·m (Force) or N·m·s (Impulse).
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// At a world point: adds the torque of the lever arm.
  void AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DWorld;
  bool NeedsBody(const char* what) const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  glm::vec2 velocity_{0.0f};      // kept while there is no body
  float angularVelocity_ = 0.0f;  // degrees per second, kept while there is no body

  b2Body* body_ = nullptr;  // owned by the world; null while out of it
  bool registered_ = false;
  glm::vec3 syncedPosition_{0.0f};  // Transform pose as last written or read by the world
  glm::quat syncedRotation_{1, 0, 0, 0};
  bool hasMovePosition_ = false;
  glm::vec2 movePosition_{0.0f};
  bool hasMoveRotation_ = false;
  float moveRotation_ = 0.0f;
  glm::vec2 velocityBeforeMove_{0.0f};
  float angularVelocityBeforeMove_ = 0.0f;  // radians per second
  glm::vec2 positionBeforeStep_{0.0f};      // for frozen axes
  mutable bool warnedNoBody_ = false;
};

}  // namespace engine
