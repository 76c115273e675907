// Object deactivator.
#include "game/town/model/ObjectDeactivator.h"

#include "engine/core/GameObject.h"

namespace game {

void ObjectDeactivator::OnEnable() {
  if (waitTime <= 0) {
    gameObject().SetActive(false);
    return;
  }
  countdown_ = StartRoutine(DeactivateAfterWait(waitTime));
}

void ObjectDeactivator::OnDisable() {
  // Deactivation already stops hosted routines; a plain component disable does not.
  StopRoutine(countdown_);
  countdown_ = {};
}

engine::Routine ObjectDeactivator::DeactivateAfterWait(double seconds) {
  co_await engine::Seconds{seconds};
  gameObject().SetActive(false);
}

}  // namespace game
