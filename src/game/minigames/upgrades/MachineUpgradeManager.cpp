// The drill game's component upgrades.
#include "game/minigames/upgrades/MachineUpgradeManager.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/minigames/upgrades/ComponentUpgradeLoading.h"

namespace game {

// Loads the drill game's saved levels into its components when the manager awakes and writes them
// back on Save. _machineUpgradeData is the working copy of the record between the two.
// OnLoadingDone follows LoadData, so components are set up before loading is reported.
void MachineUpgradeManager::OnManagerAwake() {
  LoadData();
  OnLoadingDone();
}

std::vector<std::shared_ptr<BaseComponentConfig_SO>> MachineUpgradeManager::GetComponentConfigs() const {
  if (!componentConfigContainer) return {};
  return componentConfigContainer->GetComponentConfigs();
}

void MachineUpgradeManager::LoadData() {
  MachineUpgradeData record;
  if (auto stored = PlayerPersistantData::GetDrillUpgradeData<MachineUpgradeData>()) record = std::move(*stored);
  _machineUpgradeData = std::move(record);
  for (const auto& config : GetComponentConfigs()) {
    if (!config) continue;
    upgrade_detail::LoadComponent(_machineUpgradeData.componentLevels, *config, "DrillUpgradeData");
    // Storing inside the loop saves the entry of a newly met component straight away.
    PlayerPersistantData::SetDrillUpgradeData<MachineUpgradeData>(_machineUpgradeData);
  }
}

void MachineUpgradeManager::Save() {
  // The components hold the live levels; without this copy the record would be stored with
  // outdated entries.
  upgrade_detail::CopyComponents(_machineUpgradeData.componentLevels, GetComponentConfigs());
  PlayerPersistantData::SetDrillUpgradeData<MachineUpgradeData>(_machineUpgradeData);
}

}  // namespace game
