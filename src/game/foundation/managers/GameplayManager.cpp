// Gameplay manager.
#include "game/foundation/managers/GameplayManager.h"

namespace game {

void GameplayManager::OnManagerAwake() {
  InitGameplayManager();
  OnLoadingDone();
}

void GameplayManager::InitGameplayManager() { gameplayStateData = GameplayStateData{}; }

void GameplayManager::RaiseOnGameStart() {
  if (onGameStart.HasListeners()) onGameStart.Raise();
}

void GameplayManager::RaiseOnGameEnd() {
  if (onGameEnd.HasListeners()) onGameEnd.Raise();
}

}  // namespace game
