// Welds two bodies together, rigidly or through a soft spring.
#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

class FixedJoint2D : public Joint2D {
 public:
  FixedJoint2D() : Joint2D(true) {}

  /// Angular spring frequency, hertz; 0 makes it rigid. Default 0.
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  /// 0 (no damping) to 1 (critical). Default 0.
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                       glm::vec2 worldAnchorSelf, bool firstTime) override;

 private:
  float frequency_ = 0.0f;
  float dampingRatio_ = 0.0f;
  float referenceAngle_ = 0.0f;  // radians, measured at the first connection
};

}  // namespace engine
