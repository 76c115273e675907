// Spring joint on Box2D's distance joint with a soft length constraint.
#include "engine/physics2d/SpringJoint2D.h"

#include <algorithm>
#include <cfloat>

#include <box2d/box2d.h>

namespace engine {

// Turns the spring's settings into a Box2D distance joint. The setters clamp and store their
// value, then report the change to the base class; CreateJoint reads the stored fields when a
// joint is built between the two bodies.
void SpringJoint2D::SetDistance(float distance) {
  distance_ = std::max(0.0f, distance);
  autoConfigureDistance_ = false;  // an explicit length wins over measuring
  SettingsChanged();
}

void SpringJoint2D::SetFrequency(float hertz) {
  frequency_ = std::max(0.0f, hertz);
  SettingsChanged();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = std::clamp(ratio, 0.0f, 1.0f);
  SettingsChanged();
}

void SpringJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  autoConfigureDistance_ = autoConfigure;
  RemeasureAndRebuild();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                                    glm::vec2 worldAnchorSelf, bool firstTime) {
  // Later builds keep the stored length, so a spring stretched at that moment does not take the
  // stretch as its rest length. Anchors at (0, 0) and (3, 4) measure 5.
  if (firstTime && autoConfigureDistance_) distance_ = glm::length(worldAnchorSelf - worldAnchorConnected);
  b2DistanceJointDef def;
  def.bodyA = &connected;
  def.bodyB = &self;
  def.localAnchorA = connected.GetLocalPoint(b2Vec2(worldAnchorConnected.x, worldAnchorConnected.y));
  def.localAnchorB = self.GetLocalPoint(b2Vec2(worldAnchorSelf.x, worldAnchorSelf.y));
  def.length = std::max(distance_, b2_linearSlop);
  if (frequency_ > 0) {
    // Soft over the whole range: the spring alone holds the rest length.
    def.minLength = 0.0f;
    def.maxLength = FLT_MAX;
    // Stiffness is derived from the frequency and both bodies' masses, so it reflects the masses
    // at the time of this call.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &connected, &self);
  } else {
    // Equal limits leave no play, which makes the joint a rigid rod.
    def.minLength = def.length;
    def.maxLength = def.length;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
  }
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

}  // namespace engine
