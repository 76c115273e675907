// The icon rows' coordinator.
#include "game/interface/effects/MoveAnimationHandler.h"

#include "engine/core/GameObject.h"

namespace game {

// Holds the shared handler and starts the icon rows one after the other, each through its own
// StartAni.
void MoveAnimationHandler::Awake() {
  if (!instance_.IsAlive()) instance_ = this;
}

void MoveAnimationHandler::SetIcon(bool show) {
  isShow = !show;
  if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Rows());
}

void MoveAnimationHandler::SetRightIcon(bool show) {
  if (MoveAnimation* row = rightIcons.Get()) row->StartAni(show);
}

engine::Routine MoveAnimationHandler::Rows() {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // isShow is read as each row starts, so a SetIcon call made midway also turns the rows still
    // to come.
    if (MoveAnimation* row = list[i].Get()) row->StartAni(isShow);
    if (i + 1 < list.size()) co_await engine::Seconds{delay};
  }
}

}  // namespace game
