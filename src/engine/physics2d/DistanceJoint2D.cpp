// Distance joint on Box2D's distance joint: rigid, or a rope with only an upper bound.
#include "engine/physics2d/DistanceJoint2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace engine {

// Turns a rod or rope setting into a Box2D distance joint. A setter stores its value and asks the
// base class for a rebuild, because these settings reach Box2D only through CreateJoint. Changing
// the automatic measuring also makes the next connection measure the distance again.
void DistanceJoint2D::SetDistance(float distance) {
  distance_ = std::max(0.0f, distance);
  autoConfigureDistance_ = false;  // an explicit length wins over measuring
  SettingsChanged();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  SettingsChanged();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  autoConfigureDistance_ = autoConfigure;
  RemeasureAndRebuild();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                                      glm::vec2 worldAnchorSelf, bool firstTime) {
  // Later rebuilds keep the first measurement; anchors at (0, 0) and (3, 4) give 5.
  if (firstTime && autoConfigureDistance_) distance_ = glm::length(worldAnchorSelf - worldAnchorConnected);
  b2DistanceJointDef def;
  def.bodyA = &connected;
  def.bodyB = &self;
  def.localAnchorA = connected.GetLocalPoint(b2Vec2(worldAnchorConnected.x, worldAnchorConnected.y));
  def.localAnchorB = self.GetLocalPoint(b2Vec2(worldAnchorSelf.x, worldAnchorSelf.y));
  // Box2D wants a length above zero, so a distance of 0 becomes b2_linearSlop.
  def.length = std::max(distance_, b2_linearSlop);
  def.maxLength = def.length;
  // A rope of 5 may range from 0 to 5, a rod from 5 to 5.
  def.minLength = maxDistanceOnly_ ? 0.0f : def.length;
  def.stiffness = 0.0f;
  def.damping = 0.0f;
  def.collideConnected = enableCollision();
  return world.CreateJoint(&def);
}

}  // namespace engine
