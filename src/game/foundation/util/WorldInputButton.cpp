// Tap rule of world buttons.
#include "game/foundation/util/WorldInputButton.h"

#include "engine/time/Time.h"

namespace game {

// A press stores its time and place, the release is judged against both, and a direct click skips
// that test and needs only the interactable flag.
void WorldInputButton::OnPointerDown(const engine::ui::PointerEventData* eventData) {
  pointerDownTime_ = engine::Time::time();
  if (eventData) inputPosition_ = glm::vec3(eventData->position, 0);
}

void WorldInputButton::OnPointerUp(const engine::ui::PointerEventData* eventData) {
  if (eventData) {
    const glm::vec3 release(eventData->position, 0);
    if (glm::distance(inputPosition_, release) >= pointerClickDistanceDelta) return;
  }
  // The limit is strict: at the default 1, a release after 0.9 seconds raises the event, one after
  // exactly 1 does not.
  if (engine::Time::time() - pointerDownTime_ < pointerClickTimeDelta && isInteractable_) onClickEvent.Raise();
}

void WorldInputButton::OnPointerClick() {
  if (isInteractable_) onClickEvent.Raise();
}

}  // namespace game
