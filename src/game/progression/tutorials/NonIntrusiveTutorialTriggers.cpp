/*
 * Decides whether a hint may start by reading the town screens at the moment of the question, with
 * no stored shortage flag. The specialised triggers test their own shortage first and then defer
 * to the base rule, which refuses while a hint or forced tutorial runs. Starting the hint is left
 * to the caller.
 */
#include "game/progression/tutorials/NonIntrusiveTutorialTriggers.h"

#include "engine/core/GameObject.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleUpgradeUIView.h"

namespace game {

namespace {
// Gives null when there is no UI manager, so the triggers need only check the view.
template <class V>
V* TownView() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}
}  // namespace

void BaseNonIntrusiveTutorialTrigger::OnStartNonIntrusiveTutorialTriggerCheck(NonIntrusiveTutorial& tutorial) {
  _nonIntrusiveTutorial = &tutorial;
}

bool BaseNonIntrusiveTutorialTrigger::CanTriggerTutorial() {
  return !NonIntrusiveTutorial::IsRunning && !Tutorial::IsRunning;
}

bool OutOfResourceUpgradeViewNITrigger::CanTriggerTutorial() {
  auto* view = TownView<BuildingsUpgradeView>();
  engine::GameObject* alert = view ? view->AlertInfo() : nullptr;
  return alert && alert->activeInHierarchy() && BaseNonIntrusiveTutorialTrigger::CanTriggerTutorial();
}

bool OutOfResourceInstallViewNITrigger::CanTriggerTutorial() {
  auto* view = TownView<BuildBuildingsView>();
  NewBuildingUIView* card = view ? view->GetNewBuildingUIView() : nullptr;
  return card && card->GetNotEnoughResourceRequirementView() && BaseNonIntrusiveTutorialTrigger::CanTriggerTutorial();
}

bool OutOfCoalResourceCollectNITrigger::CanTriggerTutorial() {
  auto* view = TownView<BuildingsUpgradeView>();
  BuildingSlot* slot = view ? view->TargetBuildingSlot() : nullptr;
  BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
  // A dynamic_cast of null gives null, so this one test covers a missing view, slot or building as
  // well as a building of another type.
  if (!dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building)) return false;
  const auto& data = building->GetBaseCityBuildingDataSO();
  const BuildingUpgradesDataSO* tracks = data ? data->buildingUpgradesDataSO.get() : nullptr;
  if (!tracks) return false;
  auto record = slot->GetTovrenBuildingSlotPlayerData();
  bool pending = false;
  for (std::size_t i = 0; i < tracks->buildingUpgrades.size() && !pending; ++i) {
    const auto& track = tracks->buildingUpgrades[i];
    if (!track) continue;
    // The index is the track's position in the list, so empty tracks still take up a number. With
    // a saved level of 2 and levels 1 to 3 on offer, 3 is pending; without a record the saved
    // level is 0.
    const int saved = record ? record->GetBuildingUpgradeLevelOfFacilityIndex(static_cast<int>(i)) : 0;
    for (const auto& info : track->baseBuildingUpgradeLevelInfos)
      if (info.level > saved) pending = true;
  }
  // With each level bought there is nothing to collect for, so no hint is due.
  if (!pending) return false;
  // One visible tile that can be bought is enough to refuse; inactive tiles are ignored.
  for (const auto& handle : view->GeneratedBuildingUpgradeViews())
    if (SingleUpgradeUIView* tile = handle.Get(); tile && tile->gameObject().activeInHierarchy() && tile->CanUpgrade())
      return false;
  return BaseNonIntrusiveTutorialTrigger::CanTriggerTutorial();
}

}  // namespace game
