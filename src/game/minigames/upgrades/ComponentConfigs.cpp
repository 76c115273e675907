// The five machine component kinds.
#include "game/minigames/upgrades/ComponentConfigs.h"

#include <cmath>
#include <limits>

#include "engine/assets/JsonRead.h"

namespace game {

// Carries each component's single `value` into the settings record of its kind. Every kind's Read
// takes the base fields first and then its own; Init copies `value` into one settings field, and
// SetDefault writes the kind's default to both places. The excavator also derives a second field.
// A driven field read from "Settings" therefore lasts only until the next Init or SetDefault,
// while the other fields stay as read.
void ExcavatorSettings::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "maxRotationSpeed", maxRotationSpeed, ctx);
  engine::ReadOptional(j, "collisionToSlowDown", collisionToSlowDown, ctx);
  engine::ReadOptional(j, "accelerationTime", accelerationTime, ctx);
  engine::ReadOptional(j, "decelerationTime", decelerationTime, ctx);
}

void RopeSettings::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "segments", segments, ctx);
  engine::ReadOptional(j, "maxRopeLength", maxRopeLength, ctx);
  engine::ReadOptional(j, "stretchLimit", stretchLimit, ctx);
  engine::ReadOptional(j, "stretchForce", stretchForce, ctx);
  engine::ReadOptional(j, "gravity", gravity, ctx);
  engine::ReadOptional(j, "iterations", iterations, ctx);
  engine::ReadOptional(j, "damping", damping, ctx);
  engine::ReadOptional(j, "attachmentOffset", attachmentOffset, ctx);
}

void VacuumSettings::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "rotationSpeed", rotationSpeed, ctx);
  engine::ReadOptional(j, "maxSuctionForce", maxSuctionForce, ctx);
  engine::ReadOptional(j, "minSuctionForce", minSuctionForce, ctx);
}

void PipeSpeedSetting::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "speed", speed, ctx);
}

void PipeWaterSetting::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "waterRetention", waterRetention, ctx);
}

// Rounds up, so a speed of 100 gives 100 / 12 = 8.33 and thus 9 collisions, while 360 gives
// exactly 30.
int ExcavatorConfig_SO::CollisionsFor(float speed) {
  // NaN and infinities are caught here, because NaN would fail both comparisons below and reach
  // the cast.
  if (!std::isfinite(speed)) return 0;
  const double limit = std::ceil(static_cast<double>(speed) / 12.0);
  // Converting a double outside the int range is undefined behaviour, so both ends are clamped
  // before the cast.
  if (limit >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (limit <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(limit);
}

void ExcavatorConfig_SO::Init() {
  Settings.maxRotationSpeed = value;
  Settings.collisionToSlowDown = CollisionsFor(value);
}

// With the default speed of 360 the limit becomes 30, replacing the 12 that a new settings record
// starts with.
void ExcavatorConfig_SO::SetDefault() {
  Settings.maxRotationSpeed = defaultSpeed;
  Settings.collisionToSlowDown = CollisionsFor(defaultSpeed);
  value = Settings.maxRotationSpeed;
}

void ExcavatorConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseComponentConfig_SO::Read(j, ctx);
  engine::ReadOptional(j, "Settings", Settings, ctx);
  engine::ReadOptional(j, "defaultSpeed", defaultSpeed, ctx);
}

// Only the length follows `value`; segments, stretch, gravity and damping are left alone.
void RopeConfig_SO::Init() { Settings.maxRopeLength = value; }

void RopeConfig_SO::SetDefault() {
  Settings.maxRopeLength = defaultLength;
  value = defaultLength;
}

void RopeConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseComponentConfig_SO::Read(j, ctx);
  engine::ReadOptional(j, "Settings", Settings, ctx);
  engine::ReadOptional(j, "defaultLength", defaultLength, ctx);
}

// Upgrades move the upper force only; minSuctionForce and rotationSpeed keep their values.
void VacuumConfig_SO::Init() { Settings.maxSuctionForce = value; }

void VacuumConfig_SO::SetDefault() {
  Settings.maxSuctionForce = defaultForce;
  value = defaultForce;
}

void VacuumConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseComponentConfig_SO::Read(j, ctx);
  engine::ReadOptional(j, "Settings", Settings, ctx);
  engine::ReadOptional(j, "defaultForce", defaultForce, ctx);
}

void PipeSpeedConfig_SO::Init() { Settings.speed = value; }

// Writing both keeps them in step, so an Init straight afterwards changes nothing.
void PipeSpeedConfig_SO::SetDefault() {
  Settings.speed = defaultSpeed;
  value = defaultSpeed;
}

void PipeSpeedConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseComponentConfig_SO::Read(j, ctx);
  engine::ReadOptional(j, "defaultSpeed", defaultSpeed, ctx);
  engine::ReadOptional(j, "Settings", Settings, ctx);
}

void PipeWaterConfig_SO::Init() { Settings.waterRetention = value; }

void PipeWaterConfig_SO::SetDefault() {
  Settings.waterRetention = defaultWaterRetention;
  value = defaultWaterRetention;
}

// Reading does not push `value` into Settings; that waits for Init.
void PipeWaterConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseComponentConfig_SO::Read(j, ctx);
  engine::ReadOptional(j, "defaultWaterRetention", defaultWaterRetention, ctx);
  engine::ReadOptional(j, "Settings", Settings, ctx);
}

}  // namespace game
