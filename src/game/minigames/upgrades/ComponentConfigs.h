// The five upgradable component kinds and their settings records.
// Holds: ExcavatorSettings, RopeSettings, VacuumSettings, PipeSpeedSetting, PipeWaterSetting,
// ExcavatorConfig_SO, RopeConfig_SO, VacuumConfig_SO, PipeSpeedConfig_SO, PipeWaterConfig_SO.
#pragma once

#include <glm/vec3.hpp>

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game {

/// The drill excavator's turning. Times are seconds.
struct ExcavatorSettings {
  /// Degrees per second. Default 360.
  float maxRotationSpeed = 360.0f;
  /// Collisions before the machine slows down. Default 12.
  int collisionToSlowDown = 12;
  float accelerationTime = 1.0f;
  float decelerationTime = 0.5f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// The drill rope. Only `segments` and `maxRopeLength` have defaults.
struct RopeSettings {
  int segments = 20;
  /// World units. Default 5.
  float maxRopeLength = 5.0f;
  float stretchLimit = 0.0f;
  float stretchForce = 0.0f;
  float gravity = 0.0f;
  int iterations = 0;
  float damping = 0.0f;
  glm::vec3 attachmentOffset{0.0f};

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// The drill vacuum.
struct VacuumSettings {
  /// Degrees per second. Default 360.
  float rotationSpeed = 360.0f;
  float maxSuctionForce = 10.0f;
  float minSuctionForce = 2.0f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// The hose's forward speed, world units per second.
struct PipeSpeedSetting {
  float speed = 1.1f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// The water the hose loses per second.
struct PipeWaterSetting {
  float waterRetention = 1.5f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// `value` is the maximum rotation speed; the collision limit is derived from it, ceil(value / 12).
class ExcavatorConfig_SO : public BaseComponentConfig_SO {
 public:
  ExcavatorSettings Settings;
  float defaultSpeed = 360.0f;

  float GetDefaultValue() const override { return defaultSpeed; }
  void Init() override;
  void SetDefault() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;
  /// ceil(speed / 12) as an int, saturating at the int range (0 for a non-finite speed).
  static int CollisionsFor(float speed);
};

/// `value` is the maximum rope length.
class RopeConfig_SO : public BaseComponentConfig_SO {
 public:
  RopeSettings Settings;
  float defaultLength = 5.0f;

  float GetDefaultValue() const override { return defaultLength; }
  void Init() override;
  void SetDefault() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;
};

/// `value` is the maximum suction force.
class VacuumConfig_SO : public BaseComponentConfig_SO {
 public:
  VacuumSettings Settings;
  float defaultForce = 10.0f;

  float GetDefaultValue() const override { return defaultForce; }
  void Init() override;
  void SetDefault() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;
};

/// `value` is the hose's forward speed.
class PipeSpeedConfig_SO : public BaseComponentConfig_SO {
 public:
  float defaultSpeed = 1.1f;
  PipeSpeedSetting Settings;

  float GetDefaultValue() const override { return defaultSpeed; }
  void Init() override;
  void SetDefault() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;
};

/// `value` is the water the hose loses per second.
class PipeWaterConfig_SO : public BaseComponentConfig_SO {
 public:
  float defaultWaterRetention = 1.5f;
  PipeWaterSetting Settings;

  float GetDefaultValue() const override { return defaultWaterRetention; }
  void Init() override;
  void SetDefault() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;
};

}  // namespace game
