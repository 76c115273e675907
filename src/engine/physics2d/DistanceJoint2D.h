// Keeps two anchors at a distance (a rigid rod), or at most that far (a rope).
#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
 public:
  DistanceJoint2D() : Joint2D(false) {}

  /// World units. Measured at the first connection while autoConfigureDistance is true.
  float distance() const { return distance_; }
  void SetDistance(float distance);
  /// Default true.
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  /// True lets the anchors come closer than `distance` (rope); false holds it exactly. Default false.
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                       glm::vec2 worldAnchorSelf, bool firstTime) override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
