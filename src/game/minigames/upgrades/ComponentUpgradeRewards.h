// The five reward kinds: each raises one setting of its component by an increment.
// Holds: PipeSpeedUpgradeReward, PipeWaterUpgradeReward, ExcavatorUpgradeReward,
// VacuumUpgradeReward, RopeUpgradeReward.
#pragma once

#include "game/minigames/upgrades/UpgradeReward.h"

namespace game {

/// Hose speed += `speed`; stored by PipeUpgradeManager. Component key "pipeSpeedConfig".
class PipeSpeedUpgradeReward : public UpgradeReward {
 public:
  float speed = 0.0f;

  void GiveReward() override;
  float GetUpgradeValue() const override { return speed; }
  void SetUpgradeValue(float value) override { speed = value; }
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

 protected:
  const char* ComponentKey() const override { return "pipeSpeedConfig"; }
};

/// Hose water loss += `waterRetention`; stored by PipeUpgradeManager. Key "pipeWaterConfig".
class PipeWaterUpgradeReward : public UpgradeReward {
 public:
  float waterRetention = 0.0f;

  void GiveReward() override;
  float GetUpgradeValue() const override { return waterRetention; }
  void SetUpgradeValue(float value) override { waterRetention = value; }
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

 protected:
  const char* ComponentKey() const override { return "pipeWaterConfig"; }
};

/// Excavator speed += `rotationSpeed` and collision limit += `totalCollisionToSlowDown`; stored
/// by MachineUpgradeManager. Key "excavatorConfig".
class ExcavatorUpgradeReward : public UpgradeReward {
 public:
  int totalCollisionToSlowDown = 0;
  float rotationSpeed = 0.0f;

  void GiveReward() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

 protected:
  const char* ComponentKey() const override { return "excavatorConfig"; }
};

/// Vacuum force += `suctionPower`; stored by MachineUpgradeManager. Key "vacuumConfig".
class VacuumUpgradeReward : public UpgradeReward {
 public:
  float suctionPower = 0.0f;

  void GiveReward() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

 protected:
  const char* ComponentKey() const override { return "vacuumConfig"; }
};

/// Rope length += `maxRopeLength`; stored by MachineUpgradeManager. Key "ropeConfig".
class RopeUpgradeReward : public UpgradeReward {
 public:
  float maxRopeLength = 0.0f;

  void GiveReward() override;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

 protected:
  const char* ComponentKey() const override { return "ropeConfig"; }
};

}  // namespace game
