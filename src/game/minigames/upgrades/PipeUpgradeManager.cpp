// The hose game's component upgrades.
#include "game/minigames/upgrades/PipeUpgradeManager.h"

#include <optional>

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/minigames/upgrades/ComponentUpgradeLoading.h"

namespace game {

// Loads the hose game's saved levels into its components on awake, before loading is reported, and
// writes them back on SaveData. Between the two, _machineUpgradeData holds the working copy of the
// record.
void PipeUpgradeManager::OnManagerAwake() {
  LoadData();
  OnLoadingDone();
}

std::vector<std::shared_ptr<BaseComponentConfig_SO>> PipeUpgradeManager::GetComponentConfigs() const {
  if (!componentConfigContainer) return {};
  return componentConfigContainer->GetComponentConfigs();
}

void PipeUpgradeManager::LoadData() {
  PipeUpgradeData record;
  // With nothing stored the record stays empty, and LoadComponent meets each component without an
  // entry.
  if (auto stored = PlayerPersistantData::GetPipeUpgradeData<PipeUpgradeData>()) record = std::move(*stored);
  _machineUpgradeData = std::move(record);
  for (const auto& config : GetComponentConfigs())
    if (config) upgrade_detail::LoadComponent(_machineUpgradeData.componentLevels, *config, PIPE_UPGRADE_DATA);
}

void PipeUpgradeManager::SaveData() {
  upgrade_detail::CopyComponents(_machineUpgradeData.componentLevels, GetComponentConfigs());
  PlayerPersistantData::SetPipeUpgradeData<PipeUpgradeData>(_machineUpgradeData);
}

void PipeUpgradeManager::Editor_ClearPlayerData() {
  // Only the stored record is cleared. The working copy and the components keep their levels, so a
  // SaveData before the next LoadData writes them back.
  PlayerPersistantData::SetPipeUpgradeData<PipeUpgradeData>(std::nullopt);
}

}  // namespace game
