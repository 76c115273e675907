// A pin: the two bodies share the anchor point and turn freely, within limits, or by a motor.
#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

/// Angles in degrees of this body relative to the connected one, from the pose at connection.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;
};

struct JointMotor2D {
  /// Target speed, degrees per second.
  float motorSpeed = 0.0f;
  /// Largest torque the motor applies to reach it, N·m.
  float maxMotorTorque = 10000.0f;
};

class HingeJoint2D : public Joint2D {
 public:
  HingeJoint2D() : Joint2D(true) {}

  /// Default false.
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);
  /// Default false.
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);

  /// Current angle, degrees, relative to the pose at the first connection; 0 when unconnected.
  float jointAngle() const;
  /// Degrees per second; 0 when unconnected.
  float jointSpeed() const;

 protected:
  b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& self, glm::vec2 worldAnchorConnected,
                       glm::vec2 worldAnchorSelf, bool firstTime) override;

 private:
  void ApplyToJoint();

  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  float referenceAngle_ = 0.0f;  // radians, measured at the first connection
};

}  // namespace engine
