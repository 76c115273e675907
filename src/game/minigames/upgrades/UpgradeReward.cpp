// Machine upgrade rewards: the shared base and the five kinds.
#include "game/minigames/upgrades/UpgradeReward.h"

#include <typeinfo>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeRewards.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"
#include "game/minigames/upgrades/PipeUpgradeManager.h"

namespace game {

// Finds the component a reward belongs to and adds the reward's increment to that component's
// settings. Each GiveReward takes the same path: ComponentAs resolves and casts the component, the
// setting grows by the increment, Upgrade receives the new total, and the pipe or machine manager
// stores it. The component is held weakly, so a reward with a path can load it again later, while
// one without a path depends on SetComponent or BindOwnerIfUnset having been called first.
void UpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, ComponentKey(), componentPath_, ctx);
}

// A live binding wins over the path, so a component given to SetComponent is used for as long as
// it lives, even when the data names another.
std::shared_ptr<BaseComponentConfig_SO> UpgradeReward::Component() const {
  if (auto bound = component_.lock()) return bound;
  if (componentPath_.empty()) return nullptr;
  auto loaded = BaseComponentConfig_SO::Load(componentPath_);
  // This remembers the component without keeping it alive: once the last outside owner lets go,
  // the next call loads it from the path again.
  component_ = loaded;
  return loaded;
}

void UpgradeReward::SetComponent(const std::shared_ptr<BaseComponentConfig_SO>& component) { component_ = component; }

void UpgradeReward::BindOwnerIfUnset(const std::shared_ptr<BaseComponentConfig_SO>& owner) {
  // A written path counts as set even before it is first loaded, so the owner never replaces it. A
  // binding whose component has died counts as unset.
  if (!owner || !componentPath_.empty() || !component_.expired()) return;
  component_ = owner;
}

template <class T>
std::shared_ptr<T> UpgradeReward::ComponentAs(const char* rewardName) const {
  auto component = Component();
  // Casting an empty pointer gives an empty pointer, so a missing component and one of the wrong
  // kind both end in the error below.
  auto typed = std::dynamic_pointer_cast<T>(component);
  if (!typed)
    engine::Log::Error(std::string(rewardName) + ": " +
                       (component ? "its component '" + component->GetComponentName() + "' is of another kind"
                                  : std::string("no component to upgrade")) +
                       "; nothing given");
  return typed;
}

namespace {

void SavePipes() {
  if (auto* manager = PipeUpgradeManager::Instance()) {
    manager->SaveData();
  } else {
    // The raised setting stays in force in memory; only the storing is skipped.
    engine::Log::Warning("PipeUpgradeManager.Instance is null; the pipe upgrade is not stored");
  }
}

void SaveMachines() {
  if (auto* manager = MachineUpgradeManager::Instance()) {
    manager->Save();
  } else {
    engine::Log::Warning("MachineUpgradeManager.Instance is null; the machine upgrade is not stored");
  }
}

}  // namespace

void PipeSpeedUpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  UpgradeReward::Read(j, ctx);
  engine::ReadRequired(j, "speed", speed, ctx);
}

void PipeSpeedUpgradeReward::GiveReward() {
  auto config = ComponentAs<PipeSpeedConfig_SO>("PipeSpeedUpgradeReward");
  if (!config) return;
  // The value read from data is a step, not a target: a speed of 2.0 with a step of 0.5 passes 2.5
  // to Upgrade, and giving the reward again passes 3.0.
  config->Settings.speed += speed;
  config->Upgrade(config->Settings.speed);
  SavePipes();
}

void PipeWaterUpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  UpgradeReward::Read(j, ctx);
  engine::ReadRequired(j, "waterRetention", waterRetention, ctx);
}

void PipeWaterUpgradeReward::GiveReward() {
  auto config = ComponentAs<PipeWaterConfig_SO>("PipeWaterUpgradeReward");
  if (!config) return;
  config->Settings.waterRetention += waterRetention;
  config->Upgrade(config->Settings.waterRetention);
  SavePipes();
}

void ExcavatorUpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  UpgradeReward::Read(j, ctx);
  engine::ReadOptional(j, "totalCollisionToSlowDown", totalCollisionToSlowDown, ctx);
  engine::ReadRequired(j, "rotationSpeed", rotationSpeed, ctx);
}

void ExcavatorUpgradeReward::GiveReward() {
  auto config = ComponentAs<ExcavatorConfig_SO>("ExcavatorUpgradeReward");
  if (!config) return;
  config->Settings.maxRotationSpeed += rotationSpeed;
  // Both settings change before Upgrade and the save, although Upgrade is handed only the rotation
  // speed.
  config->Settings.collisionToSlowDown += totalCollisionToSlowDown;
  config->Upgrade(config->Settings.maxRotationSpeed);
  SaveMachines();
}

void VacuumUpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  UpgradeReward::Read(j, ctx);
  engine::ReadRequired(j, "suctionPower", suctionPower, ctx);
}

void VacuumUpgradeReward::GiveReward() {
  auto config = ComponentAs<VacuumConfig_SO>("VacuumUpgradeReward");
  if (!config) return;
  config->Settings.maxSuctionForce += suctionPower;
  config->Upgrade(config->Settings.maxSuctionForce);
  SaveMachines();
}

void RopeUpgradeReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  UpgradeReward::Read(j, ctx);
  engine::ReadRequired(j, "maxRopeLength", maxRopeLength, ctx);
}

void RopeUpgradeReward::GiveReward() {
  auto config = ComponentAs<RopeConfig_SO>("RopeUpgradeReward");
  if (!config) return;
  config->Settings.maxRopeLength += maxRopeLength;
  config->Upgrade(config->Settings.maxRopeLength);
  SaveMachines();
}

}  // namespace game
