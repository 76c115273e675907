// Base of the 2D joints: ties this object's Rigidbody2D to another body or to a world point.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Rigidbody2D.h"

class b2Joint;
class b2World;

namespace engine {

/// Needs a Rigidbody2D on the same object. The joint exists while it is enabled on an active
/// object and both bodies are in the world; when either body leaves (deactivated, disabled,
/// destroyed) the joint goes with it and comes back, with the same anchors, once both bodies
/// are back (checked before each step). A joint whose connected body was destroyed stays
/// unconnected. Auto-configured values (connected anchor, distances, reference angles) are
/// measured when the joint next connects after one of its anchor or body settings changed.
class Joint2D : public Component {
 public:
  ~Joint2D() override;

  /// The other body, or null to pin to the world point `connectedAnchor`.
  Rigidbody2D* connectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  /// Attachment point on this body, local units of this object. Default (0, 0).
  glm::vec2 anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 anchor);
  /// Attachment point on the connected body (its local units), or a world point without one.
  glm::vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(glm::vec2 anchor);
  /// When true the connected anchor is measured to be where `anchor` lies at connection.
  /// Default true for hinges and welds, false for distance and spring joints.
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);
  /// Whether the two joined bodies still collide with each other. Default false.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  /// The Rigidbody2D of this object, or null.
  Rigidbody2D* attachedRigidbody() const;
  /// Whether the joint is acting in the world now.
  bool IsConnected() const { return joint_ != nullptr; }
  /// Force the joint applied on this body during the last step of `stepSeconds`, newtons.
  glm::vec2 GetReactionForce(float stepSeconds) const;

 protected:
  explicit Joint2D(bool autoConfigureConnectedAnchor) : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}
  void OnEnable() override;
  void OnDisable() override;
  /// Makes the Box2D joint between `connected` (body A: the other body, or the world's ground
  /// body) and `self` (body B) at the given world anchors. `firstTime` is true at the first
  /// connection, when auto-configured values are measured.
  virtual b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                               glm::vec2 worldAnchorSelf, bool firstTime) = 0;
  /// Subclasses call this after a setting changed that needs the joint rebuilt.
  void SettingsChanged();
  /// The same, measuring auto-configured values again.
  void RemeasureAndRebuild();
  /// The live Box2D joint, or null.
  b2Joint* joint() const { return joint_; }

 private:
  friend class Physics2DWorld;

  Handle<Rigidbody2D> connected_;
  bool hasConnectedBody_ = false;
  glm::vec2 anchor_{0.0f};
  glm::vec2 connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
  bool enableCollision_ = false;
  bool configured_ = false;  // auto-configured values measured
  bool registered_ = false;
  b2Joint* joint_ = nullptr;  // owned by the world; cleared when Box2D removes it
};

}  // namespace engine
