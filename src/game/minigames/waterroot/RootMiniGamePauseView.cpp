// The water-root game's pause popup.
#include "game/minigames/waterroot/RootMiniGamePauseView.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"

namespace game {
namespace {

// Ties the popup's buttons to the scene-wide pause flag and to the run. Continue and Exit clear
// the flag before hiding, while Restart goes through the game manager's OnGameOver.
void QuitToTown() {
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

}  // namespace

void RootMiniGamePauseView::Show(Action action, bool isForceShow) {
  BaseView::Show(std::move(action), isForceShow);
  PauseGame();
}

void RootMiniGamePauseView::OnContinueClick() {
  ResumeGame();
  Hide();
}

void RootMiniGamePauseView::OnRestartClick() {
  Hide();
  BaseMiniGameManager* game = BaseMiniGameManager::Instance();
  // If the current game is not the water-root one, the popup just closes. If the run has already
  // ended, OnGameOver returns without effect.
  if (auto* root = game ? game->Convert<RootMiniGameManager>() : nullptr) root->OnGameOver();
}

void RootMiniGamePauseView::OnExitClick() {
  ResumeGame();
  Hide();
  QuitToTown();
}

void RootMiniGamePauseView::PauseGame() { MiniGameplaySceneManager::SetScenePaused(true); }
void RootMiniGamePauseView::ResumeGame() { MiniGameplaySceneManager::SetScenePaused(false); }

}  // namespace game
