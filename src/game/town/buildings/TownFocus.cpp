/*
 * Sends the main scene manager one camera move with a fixed downward direction, distance and zoom,
 * whichever slot was tapped.
 */
#include "game/town/buildings/TownFocus.h"

#include "engine/core/Log.h"

#include "game/foundation/managers/MainSceneManager.h"

namespace game {

void FocusTownCameraOnSlot(glm::vec3 position) {
  constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
  constexpr float kOffset = 20.0f;
  constexpr float kZoom = 50.0f;
  if (MainSceneManager* manager = MainSceneManager::Instance()) {
    manager->FocusToBuildingSlotPositionWithAnimation(position, kDown, kOffset, kZoom);
    return;
  }
  // Static, so repeated taps without a manager log a single warning.
  static bool warned = false;
  if (!warned) engine::Log::Warning("No MainSceneManager: the town camera cannot move to a slot");
  warned = true;
}

}  // namespace game
