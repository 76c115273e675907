// Town-wide derived values: the water capacity granted by the capacity perks of every building.
#pragma once

#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/Manager.h"

namespace game {

class BaseBuildingUpgradePerk;
class BuildingSlot;

class GlobalVariablesManager : public SerializedManager<GlobalVariablesManager> {
 public:
  /// Sums the water capacity perks (defaults and counted levels) of every standing building.
  void LoadMainSceneGlobalVariables();
  void ResetMainSceneGlobalVariables() { currentWaterCapacity = 0; }
  /// Adds a water capacity perk's amount; other perks count nothing.
  void AddToUpgradePerkType(const BaseBuildingUpgradePerk& perk);
  float CurrentWaterCapacity() const { return currentWaterCapacity; }

  float currentWaterCapacity = 0;

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(SceneType sceneType);
  void OnTownChanged(BuildingSlot*) { LoadMainSceneGlobalVariables(); }
};

}  // namespace game
