// Tier objects of the drill heads.
#include "game/minigames/drill/MachineTierUpgrades.h"

#include "game/minigames/upgrades/MachineUpgradeManager.h"

namespace game {

// Hides all tier objects, then shows at most one, picked by the configuration's level. This runs
// on enabling and again on each upgrade, which also triggers the burst. Subclasses supply the
// configuration through Config().
void MachineTierUpgrades::ResetAllUpgrades() {
  for (auto& [level, tier] : upgrades)
    if (engine::GameObject* go = tier.Get()) go->SetActive(false);
}

void MachineTierUpgrades::Init() {
  ResetAllUpgrades();
  auto config = Config();
  if (!config) return;
  const int level = config->GetLevel();
  engine::GameObject* shown = nullptr;
  for (auto& [key, tier] : upgrades) {
    // Relies on ascending keys: with tiers at 1, 5 and 10, level 7 stops at 10 and shows 5, while
    // level 0 shows none.
    if (key > level) break;
    shown = tier.Get();
  }
  if (shown) shown->SetActive(true);
}

void MachineTierUpgrades::OnUpgrade() {
  Init();
  engine::ParticleSystem* burst = ps.Get();
  if (!burst) return;
  if (burst->gameObject().activeInHierarchy()) {
    burst->Play();
  } else {
    burst->gameObject().SetActive(true);
  }
}

void MachineTierUpgrades::OnEnable() {
  Init();
  // The subscribed configuration is kept because Config() may return another one by the time of
  // OnDisable, and the handler must be removed from the object it was added to.
  subscribed_ = Config();
  if (subscribed_) subscribed_->OnUpgrade.Add(this, &MachineTierUpgrades::OnUpgrade);
}

void MachineTierUpgrades::OnDisable() {
  ResetAllUpgrades();
  if (subscribed_) subscribed_->OnUpgrade.Remove(this, &MachineTierUpgrades::OnUpgrade);
  subscribed_.reset();
}

std::shared_ptr<BaseComponentConfig_SO> ExcavatorUpgrades::Config() const {
  if (MachineUpgradeManager* manager = MachineUpgradeManager::Instance())
    if (auto config = manager->GetComponentConfig<ExcavatorConfig_SO>()) return config;
  return excavatorConfig;
}

std::shared_ptr<BaseComponentConfig_SO> VacuumUpgrades::Config() const {
  if (MachineUpgradeManager* manager = MachineUpgradeManager::Instance())
    if (auto config = manager->GetComponentConfig<VacuumConfig_SO>()) return config;
  return vacuumConfig;
}

}  // namespace game
