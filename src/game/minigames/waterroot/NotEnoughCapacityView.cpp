// The water-root game's storage-full popup.
#include "game/minigames/waterroot/NotEnoughCapacityView.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"

namespace game {
namespace {

// Pauses the mini-game when the popup first appears and lifts the pause on either way out. The
// pause flag is set through a static call, so it does not belong to this view, and both buttons
// clear it before hiding.
void QuitToTown() {
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

}  // namespace

void NotEnoughCapacityView::Show(Action action, bool isForceShow) {
  if (_isShown) return;
  _isShown = true;
  BaseView::Show(std::move(action), isForceShow);
  PauseGame();
}

void NotEnoughCapacityView::OnContinueClick() {
  ResumeGame();
  Hide();
}

void NotEnoughCapacityView::OnExitClick() {
  ResumeGame();
  Hide();
  QuitToTown();
}

void NotEnoughCapacityView::PauseGame() { MiniGameplaySceneManager::SetScenePaused(true); }
void NotEnoughCapacityView::ResumeGame() { MiniGameplaySceneManager::SetScenePaused(false); }

}  // namespace game
