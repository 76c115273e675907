// The hose game's component upgrades: copies saved levels into the components and stores them back.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/managers/Manager.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/upgrades/MachineUpgradeData.h"

namespace game {

/// Lives in the mini-game scene among the hose game's managers. Loads when created, before it
/// reports loaded. Unlike the drill manager it stores nothing while loading: "PipeUpgradeData"
/// is first written by an upgrade.
class PipeUpgradeManager : public SerializedManager<PipeUpgradeManager> {
 public:
  static constexpr const char* PIPE_UPGRADE_DATA = "PipeUpgradeData";

  /// The hose game's components (set in the content).
  std::shared_ptr<ComponentConfigContainer_SO> componentConfigContainer;

  void LoadData();
  void Init() { LoadData(); }
  /// Copies every component into its entry and stores the whole record.
  void SaveData();
  std::vector<std::shared_ptr<BaseComponentConfig_SO>> GetComponentConfigs() const;
  template <class T>
  std::shared_ptr<T> GetComponentConfig() const {
    for (const auto& c : GetComponentConfigs())
      if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
    return nullptr;
  }
  /// Authoring command: stores a null record, so the next load starts every component from its defaults.
  void Editor_ClearPlayerData();
  const PipeUpgradeData& Record() const { return _machineUpgradeData; }

 protected:
  void OnManagerAwake() override;

 private:
  PipeUpgradeData _machineUpgradeData;
};

}  // namespace game
