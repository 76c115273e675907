// Hinge joint on Box2D's revolute joint; limits and motor apply live.
#include "engine/physics2d/HingeJoint2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {

// Pins two bodies together with a Box2D revolute joint, taking degrees from callers and giving
// Box2D radians. The setters store a value and push it to the live joint through ApplyToJoint, so
// nothing is rebuilt or measured again. CreateJoint reads the same stored values, so settings made
// while unconnected take effect at the next connection.
void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  ApplyToJoint();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  ApplyToJoint();
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyToJoint();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  ApplyToJoint();
}

float HingeJoint2D::jointAngle() const {
  // The cast holds because CreateJoint below makes nothing but revolute joints.
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointAngle() * math::kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointSpeed() * math::kRad2Deg : 0.0f;
}

void HingeJoint2D::ApplyToJoint() {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  if (!j) return;
  // Box2D asserts that lower does not exceed upper, so swapped limits are sorted: min 90 and max
  // -30 become -30 to 90.
  float lower = std::min(limits_.min, limits_.max) * math::kDeg2Rad;
  float upper = std::max(limits_.min, limits_.max) * math::kDeg2Rad;
  j->EnableLimit(useLimits_);
  j->SetLimits(lower, upper);
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * math::kDeg2Rad);
  j->SetMaxMotorTorque(std::max(0.0f, motor_.maxMotorTorque));
  // A sleeping pair is not solved, so both bodies are woken to let the new limits or motor act.
  j->GetBodyA()->SetAwake(true);
  j->GetBodyB()->SetAwake(true);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                                   glm::vec2 worldAnchorSelf, bool firstTime) {
  // The angle reads 0 in this pose, and rebuilds keep that zero.
  if (firstTime) referenceAngle_ = self.GetAngle() - connected.GetAngle();
  b2RevoluteJointDef def;
  def.bodyA = &connected;
  def.bodyB = &self;
  def.localAnchorA = connected.GetLocalPoint(b2Vec2(worldAnchorConnected.x, worldAnchorConnected.y));
  def.localAnchorB = self.GetLocalPoint(b2Vec2(worldAnchorSelf.x, worldAnchorSelf.y));
  def.referenceAngle = referenceAngle_;
  def.enableLimit = useLimits_;
  def.lowerAngle = std::min(limits_.min, limits_.max) * math::kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * math::kDeg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * math::kDeg2Rad;
  def.maxMotorTorque = std::max(0.0f, motor_.maxMotorTorque);
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

}  // namespace engine
