// A damped spring pulling two anchors towards a rest distance.
#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

class SpringJoint2D : public Joint2D {
 public:
  SpringJoint2D() : Joint2D(false) {}

  /// Rest length, world units. Measured at the first connection while autoConfigureDistance is true.
  float distance() const { return distance_; }
  void SetDistance(float distance);
  /// Default true.
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  /// Oscillation frequency, hertz; 0 makes it rigid. Default 1.
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  /// 0 (no damping) to 1 (critical). Default 0.
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                       glm::vec2 worldAnchorSelf, bool firstTime) override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  float frequency_ = 1.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace engine
