// Tap rule and tap ray of the town.
#include "game/town/camera/GameplayInteractionRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/util/WorldInputButton.h"
#include "game/town/buildings/BuildingSlot.h"

namespace game {

// There is one record for all pointers, so a second finger's press replaces the first one's time
// and position.
void GameplayInteractionRaycaster::OnPointerDown(engine::ui::PointerEventData& data) {
  pointerDownTime_ = engine::Time::time();
  inputPosition_ = glm::vec3(data.position, 0);
}

void GameplayInteractionRaycaster::OnPointerUp(engine::ui::PointerEventData& data) {
  const glm::vec3 release(data.position, 0);
  // Both points have z = 0, so this is plain screen distance. At the default limit of 10, a move
  // of (6, 8) pixels measures exactly 10 and already counts as a drag.
  if (glm::distance(inputPosition_, release) >= pointerClickDistanceDelta) return;  // a drag
  if (engine::Time::time() - pointerDownTime_ >= pointerClickTimeDelta) return;     // a long press
  OnPointerInteractionDetected(data.position);
}

void GameplayInteractionRaycaster::OnPointerInteractionDetected(glm::vec2 screenPosition) {
  engine::Camera* camera = nullptr;
  if (!CameraCache::TryFetchCamera(targetCamera, camera)) return;
  engine::RaycastHit hit;
  // The ray has no length limit; the layer mask alone decides what it can hit, and the default
  // mask hits nothing.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, INFINITY, targetRaycastLayer)) return;
  engine::GameObject* hitObject = hit.gameObject();
  if (!hitObject) return;
  // The search climbs the parents, so a collider deep inside a slot still finds it. A slot ends
  // the tap even when it has no button, and the collider's own world button is then not tried.
  if (BuildingSlot* slot = hitObject->GetComponentInParent<BuildingSlot>()) {
    if (WorldInputButton* button = slot->slotInteractButton.Get()) button->OnPointerClick();
    return;
  }
  if (WorldInputButton* button = hitObject->GetComponent<WorldInputButton>()) button->OnPointerClick();
}

}  // namespace game
