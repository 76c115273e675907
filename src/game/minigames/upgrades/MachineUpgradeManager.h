// The drill game's component upgrades: copies saved levels into the components and stores them back.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/managers/Manager.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/upgrades/MachineUpgradeData.h"

namespace game {

/// Lives in the mini-game scene among the drill game's managers. Loads when created, before it
/// reports loaded, so the machines and rows that start later find their components set up.
/// "DrillUpgradeData" is written at once on the first visit (one entry per component).
class MachineUpgradeManager : public SerializedManager<MachineUpgradeManager> {
 public:
  /// The drill game's components (set in the content).
  std::shared_ptr<ComponentConfigContainer_SO> componentConfigContainer;

  const std::shared_ptr<ComponentConfigContainer_SO>& ComponentConfigContainer() const {
    return componentConfigContainer;
  }
  /// Fills the record from the save and copies every component's entry into it (defaults and a
  /// new entry for a component the save does not know).
  void LoadData();
  /// LoadData again.
  void Init() { LoadData(); }
  /// Copies every component into its entry and stores the whole record.
  void Save();
  void SaveData() { Save(); }
  /// The container's components, in order (empty without a container).
  std::vector<std::shared_ptr<BaseComponentConfig_SO>> GetComponentConfigs() const;
  /// The first component of kind T, or empty.
  template <class T>
  std::shared_ptr<T> GetComponentConfig() const {
    for (const auto& c : GetComponentConfigs())
      if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
    return nullptr;
  }
  /// The record as it stands (tests, tools).
  const MachineUpgradeData& Record() const { return _machineUpgradeData; }

 protected:
  void OnManagerAwake() override;

 private:
  MachineUpgradeData _machineUpgradeData;
};

}  // namespace game
