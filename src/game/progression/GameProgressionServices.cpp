// The progression subsystem's answers to the calls the frame and the town make upward.
#include "game/progression/GameProgressionServices.h"

#include <memory>
#include <typeinfo>

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialManager.h"

namespace game {

bool GameProgressionServices::HasMissionManager() const { return MissionManager::Instance() != nullptr; }

void GameProgressionServices::BuildBuilding(int buildingId) {
  if (MissionManager* manager = MissionManager::Instance()) manager->BuildBuilding(buildingId);
}

void GameProgressionServices::UpgradeComponent(int componentId, int level, int buildingId) {
  if (MissionManager* manager = MissionManager::Instance()) manager->UpgradeComponent(componentId, level, buildingId);
}

void GameProgressionServices::AddComponentToBuilding(int componentId, int buildingId) {
  if (MissionManager* manager = MissionManager::Instance()) manager->AddComponentToBuilding(componentId, buildingId);
}

void GameProgressionServices::CanViewMission() {
  // A forced tutorial holds the claim back (it would open over the step, under the tutorial's
  // blocker); the tutorial offers it where it gives way and when it ends.
  if (Tutorial::IsRunning) return;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  if (MissionClaimView* view = ui ? ui->GetView<MissionClaimView>() : nullptr) view->CanViewMission({});
}

bool GameProgressionServices::TutorialIsRunning() const { return Tutorial::IsRunning; }

void GameProgressionServices::CheckForTutorialsToStart() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->CheckForTutorialsToStart();
}

void GameProgressionServices::ActiveNITutorial(int nonIntrusiveTutorialType) {
  if (TutorialManager* manager = TutorialManager::Instance())
    manager->ActiveNITutorial(static_cast<NonIntrusiveTutorialType>(nonIntrusiveTutorialType));
}

void GameProgressionServices::InstallIfAbsent() {
  // A test may have installed its own recorder; the game's services replace only the defaults.
  const std::shared_ptr<ProgressionServices> current = ProgressionServices::Get();
  const ProgressionServices& installed = *current;
  if (typeid(installed) != typeid(ProgressionServices)) return;
  ProgressionServices::Install(std::make_shared<GameProgressionServices>());
}

}  // namespace game
