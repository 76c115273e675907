// Joint settings and their hand-off to the physics world.
#include "engine/physics2d/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// Holds the settings shared by the 2D joints and leaves making and destroying the Box2D joint to
// Physics2DWorld. Enabling registers the joint; disabling or destroying it unregisters it. Setters
// store first and rebuild second, and those for bodies and anchors also clear configured_ so that
// automatic values are measured again.
Joint2D::~Joint2D() {
  if (registered_) Physics2DWorld::Instance().RemoveJoint(*this);
}

void Joint2D::OnEnable() { Physics2DWorld::Instance().AddJoint(*this); }
void Joint2D::OnDisable() { Physics2DWorld::Instance().RemoveJoint(*this); }

void Joint2D::SettingsChanged() {
  if (registered_) Physics2DWorld::Instance().RebuildJoint(*this);
}

void Joint2D::RemeasureAndRebuild() {
  configured_ = false;
  SettingsChanged();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  // Tells "no body chosen" from "the chosen body is gone", which a null handle alone cannot.
  hasConnectedBody_ = body != nullptr;
  RemeasureAndRebuild();
}

void Joint2D::SetAnchor(glm::vec2 anchor) {
  anchor_ = anchor;
  RemeasureAndRebuild();
}

void Joint2D::SetConnectedAnchor(glm::vec2 anchor) {
  connectedAnchor_ = anchor;
  RemeasureAndRebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  autoConfigureConnectedAnchor_ = autoConfigure;
  RemeasureAndRebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  SettingsChanged();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

glm::vec2 Joint2D::GetReactionForce(float stepSeconds) const {
  // The negated comparison also turns away NaN.
  if (!joint_ || !(stepSeconds > 0)) return glm::vec2(0.0f);
  b2Vec2 f = joint_->GetReactionForce(1.0f / stepSeconds);
  return glm::vec2(f.x, f.y);
}

}  // namespace engine
