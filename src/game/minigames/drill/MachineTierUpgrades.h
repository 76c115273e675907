// Level-dependent parts of the drill heads: one tier object shown per level band, a burst on upgrade.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game {

/// Shows the tier object of the highest authored level not above the configuration's level
/// (with the levels authored in ascending order); none below the first. Subscribed to the
/// configuration's upgrades while enabled.
class MachineTierUpgrades : public engine::Component {
 public:
  /// Level → tier object, in authored order.
  std::vector<std::pair<int, engine::Handle<engine::GameObject>>> upgrades;
  /// Burst played on upgrade.
  engine::Handle<engine::ParticleSystem> ps;

  /// Hides every tier, then shows the one for the current level.
  void Init();
  /// Hides every tier object.
  void ResetAllUpgrades();
  /// Init, then the burst (or its object shown when it is not active).
  void OnUpgrade();

 protected:
  /// The configuration these tiers follow.
  virtual std::shared_ptr<BaseComponentConfig_SO> Config() const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<BaseComponentConfig_SO> subscribed_;  // not saved
};

/// The excavator's tiers.
class ExcavatorUpgrades : public MachineTierUpgrades {
 public:
  std::shared_ptr<ExcavatorConfig_SO> excavatorConfig;

 protected:
  std::shared_ptr<BaseComponentConfig_SO> Config() const override;
};

/// The vacuum's tiers.
class VacuumUpgrades : public MachineTierUpgrades {
 public:
  std::shared_ptr<VacuumConfig_SO> vacuumConfig;

 protected:
  std::shared_ptr<BaseComponentConfig_SO> Config() const override;
};

}  // namespace game
