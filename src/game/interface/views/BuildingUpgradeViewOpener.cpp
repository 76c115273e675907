// Upgrade-screen link: restore the screen's selection, look at the slot, tap its building.
#include "game/interface/views/BuildingUpgradeViewOpener.h"

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "game/foundation/managers/MainSceneManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"

namespace game {
namespace {

constexpr glm::vec3 kLookDown{0, -1, 0};
constexpr float kFocusOffset = 20;
constexpr float kFocusZoom = 50;

void Focus(BuildingSlot& slot) {
  if (MainSceneManager* scene = MainSceneManager::Instance())
    scene->FocusToBuildingSlotPositionWithAnimation(slot.transform().position(), kLookDown, kFocusOffset, kFocusZoom);
}

}  // namespace

void BuildingUpgradeViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  Focus(*slot);
  ShowBuildingUpgradeView();
}

void BuildingUpgradeViewOpener::ShowBuildingUpgradeView() {
  if (BuildingSlot* slot = Selected())
    if (BaseCityBuilding* building = slot->CityBuilding()) building->OnTap_InteractWithBuilding();
}

}  // namespace game
