// Base of the 2D collision shapes; carried by the nearest Rigidbody2D, else fixed in place.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics2d/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// One primitive a collider is made of, in its object's local space (offset applied, scale not).
struct ColliderShape2D {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Polygon;
  /// Circle: one point, the centre. Polygon: the outline (any winding; concave outlines are
  /// split into triangles). Edge: a polyline, open.
  std::vector<glm::vec2> points;
  /// Circle radius (local units).
  float radius = 0.0f;
};

/// A collider joins the physics world while it is enabled on an active object. It rides on the
/// Rigidbody2D of its own object or, failing that, of the nearest parent; with none it is a
/// fixed (static) shape that follows its Transform when moved. Shapes scale with the object's
/// lossy scale (circles by the larger of x and y); a changed scale or layer is picked up at the
/// next step, rebuilding the shapes (an Exit and a new Enter for what they touch). A child
/// collider's place on its parent's body
/// is measured when it is attached; moving the child afterwards is not followed.
/// Collisions only happen where at least one side is a dynamic Rigidbody2D.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger reports overlaps (OnTrigger*) and is passed through. Default false.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Shift of the shape from the object's origin, local units. Default (0, 0).
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void SetSharedMaterial(const PhysicsMaterial2D& material);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }

  /// The body this collider rides on, or null when it is static or not in the world.
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  /// Whether it is in the physics world now (enabled, active, with a usable shape).
  bool IsInWorld() const { return !fixtures_.empty(); }
  /// Whether this collider touches (or, for triggers, overlaps) `other` after the last step.
  bool IsTouching(const Collider2D& other) const;
  /// Whether the world point lies inside one of this collider's closed shapes.
  bool OverlapPoint(glm::vec2 point) const;

  /// This collider's primitives; empty when its settings give no usable shape.
  virtual void GetShapes(std::vector<ColliderShape2D>& out) const = 0;

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;
  /// Subclasses call this after a shape setting changed: the world rebuilds the shapes.
  void ShapeChanged();

 private:
  friend class Physics2DWorld;

  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  PhysicsMaterial2D material_;
  bool registered_ = false;           // listed by the world while enabled on an active object
  std::vector<b2Fixture*> fixtures_;  // owned by the body they sit on
  b2Body* ownBody_ = nullptr;         // the static body of a collider without a Rigidbody2D
  Rigidbody2D* attached_ = nullptr;   // cleared by the world before that body goes
  glm::vec3 builtScale_{1.0f};        // lossy scale the fixtures were built with
  int builtLayer_ = 0;                // layer the contact filter last saw
};

}  // namespace engine
