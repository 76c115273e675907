// Build-screen link: restore the screen's selection, look at the slot, tap it.
#include "game/interface/views/NewBuildingAddViewOpener.h"

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "game/foundation/managers/MainSceneManager.h"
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

void NewBuildingAddViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  Focus(*slot);
  ShowBuildingInstallView();
}

void NewBuildingAddViewOpener::ShowBuildingInstallView() {
  if (BuildingSlot* slot = Selected()) slot->OnButtonClick_Interact();
}

}  // namespace game
