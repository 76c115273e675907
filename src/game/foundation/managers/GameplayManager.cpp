// Gameplay manager.
#include "game/foundation/managers/GameplayManager.h"

#include "game/interface/effects/TransformShakeAnimation.h"  // layer-exception: the gameplay manager holds the main camera's shake, an interface effect

namespace game {

void GameplayManager::OnManagerAwake() {
  InitGameplayManager();
  OnLoadingDone();
}

TransformShakeAnimation* GameplayManager::MainCameraShakeAnimation() const { return mainCameraShakeAnimation.Get(); }

void GameplayManager::InitGameplayManager() { gameplayStateData = GameplayStateData{}; }

void GameplayManager::RaiseOnGameStart() {
  if (onGameStart.HasListeners()) onGameStart.Raise();
}

void GameplayManager::RaiseOnGameEnd() {
  if (onGameEnd.HasListeners()) onGameEnd.Raise();
}

}  // namespace game
