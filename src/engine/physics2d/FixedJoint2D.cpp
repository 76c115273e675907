// Fixed joint on Box2D's weld joint.
#include "engine/physics2d/FixedJoint2D.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace engine {

// Welds two bodies at a remembered relative angle with a Box2D weld joint. The setters clamp their
// value and request a rebuild, which makes CreateJoint read the stored values again.
void FixedJoint2D::SetFrequency(float hertz) {
  frequency_ = std::max(0.0f, hertz);
  SettingsChanged();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = std::clamp(ratio, 0.0f, 1.0f);
  SettingsChanged();
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                                   glm::vec2 worldAnchorSelf, bool firstTime) {
  // Kept across rebuilds, so changing a setting does not adopt an angle the bodies have drifted
  // to.
  if (firstTime) referenceAngle_ = self.GetAngle() - connected.GetAngle();
  b2WeldJointDef def;
  def.bodyA = &connected;
  def.bodyB = &self;
  def.localAnchorA = connected.GetLocalPoint(b2Vec2(worldAnchorConnected.x, worldAnchorConnected.y));
  def.localAnchorB = self.GetLocalPoint(b2Vec2(worldAnchorSelf.x, worldAnchorSelf.y));
  def.referenceAngle = referenceAngle_;
  if (frequency_ > 0) {
    // Box2D derives stiffness and damping from the rotational inertia of both bodies; zero
    // stiffness means rigid.
    b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &connected, &self);
  } else {
    def.stiffness = 0.0f;
    def.damping = 0.0f;
  }
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

}  // namespace engine
