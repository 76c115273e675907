// The progression subsystem's answers to the calls the frame and the town make upward.
#pragma once

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

/// Forwards the mission calls to MissionManager::Instance() (nothing when it does not exist) and
/// the claim-popup request to the town's MissionClaimView. Installed by the town scene's builder.
class GameProgressionServices : public ProgressionServices {
 public:
  bool HasMissionManager() const override;
  void BuildBuilding(int buildingId) override;
  void UpgradeComponent(int componentId, int level, int buildingId) override;
  void AddComponentToBuilding(int componentId, int buildingId) override;
  /// Offers the next completed mission for claiming, unless a forced tutorial runs.
  void CanViewMission() override;
  /// `Tutorial::IsRunning`.
  bool TutorialIsRunning() const override;
  /// `TutorialManager::CheckForTutorialsToStart` (nothing without a tutorial manager).
  void CheckForTutorialsToStart() override;
  /// `TutorialManager::ActiveNITutorial` (nothing without a tutorial manager).
  void ActiveNITutorial(int nonIntrusiveTutorialType) override;

  /// Installs a GameProgressionServices unless one is installed already.
  static void InstallIfAbsent();
};

}  // namespace game
