// The electricity drill game's manager: camera fit, machine set-up, coal and leaving.
#pragma once

#include "engine/core/Handle.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"

namespace game {

class Excavator;
class ExcavatorUpgrades;
class MachineMovementController;
class MiningComponents;
class Vacuum;
class VacuumUpgrades;

enum class DrillMiniGamePlayStateType { None = 0, Playing = 1 };

/// Records that a run is under way; nothing reads it.
struct DrillMiniGamePlayState {
  DrillMiniGamePlayStateType drillMiniGamePlayStateType = DrillMiniGamePlayStateType::None;
};

/// The drill game's BaseMiniGameManager, reached as `BaseMiniGameManager::Instance()->
/// Convert<MiningManager>()`. No end, score or timer: the player leaves with the HUD's button.
class MiningManager : public BaseMiniGameManager {
 public:
  /// Coal added to the inventory per piece sucked in. Default 3.
  int _coalCollectedCount = 3;
  engine::Handle<game::Excavator> excavator;
  engine::Handle<game::Vacuum> vacuum;
  engine::Handle<game::MiningComponents> miningComponents;
  engine::Handle<game::MachineMovementController> machineMovementController;
  engine::Handle<game::ExcavatorUpgrades> excavatorUpgrades;
  engine::Handle<game::VacuumUpgrades> vacuumUpgrades;
  /// Made anew on every start.
  DrillMiniGamePlayState drillMiniGamePlayState;
  /// World height the camera must show. Default 6.
  float requiredHeight = 6.0f;
  /// World width the camera must show at least. Default 6.792.
  float requiredMinimumWidth = 6.792f;

  game::MiningComponents* MiningComponents() const;

  /// Starts a run: joystick, excavator, input, follow camera, play state.
  void StartGame() override;
  /// The drill game cannot be reset: logs and does nothing.
  void ResetGame() override;
  /// One piece sucked in: coal into the inventory and the visit's tally.
  void OnCoalCollected();
  /// Saves the strip, hides the HUD and goes back to the town.
  void StopMining();
  /// Sets the play state to Playing.
  void OnMarkGameStart();
  /// Half-height for an orthographic camera of `aspect` (width / height) that shows
  /// `requiredHeight` and at least `requiredMinimumWidth`.
  float RequiredOrthographicSize(float aspect) const;

 protected:
  void OnMiniGameLoadingDone() override;

 private:
  void SetMiniGameCamera();
  void InitUpgrades();
  void InitializeNewMiniGameState();
};

}  // namespace game
