// Holds the gameplay state record, the main camera's sizing, and the game start and end events.
#pragma once

#include "engine/core/Handle.h"
#include "engine/event/Event.h"

#include "game/foundation/managers/CameraSizeHandler.h"
#include "game/foundation/managers/GameplayStateData.h"
#include "game/foundation/managers/Manager.h"

namespace game {

class TransformShakeAnimation;

/// One per scene that has level-based play. Its creation makes a fresh state record (NONE) and
/// reports loaded at once. The static events are raised only when someone listens.
class GameplayManager : public SerializedManager<GameplayManager> {
 public:
  using GameplayManagerVoidEvents = engine::Event<>;
  /// Raised by OnGameStart / RaiseOnGameStart.
  static inline GameplayManagerVoidEvents onGameStart;
  /// Raised by OnGameOver / RaiseOnGameEnd.
  static inline GameplayManagerVoidEvents onGameEnd;

  /// Fits the main camera (set in the scene); may be empty.
  engine::Handle<CameraSizeHandler> mainCameraSizeHandler;
  /// Shakes the main camera (set in the scene); may be empty.
  engine::Handle<TransformShakeAnimation> mainCameraShakeAnimation;

  /// Replaces the state record by a fresh one (NONE, level 0, run time 0).
  void InitGameplayManager();
  /// Raises onGameStart.
  void OnGameStart() { RaiseOnGameStart(); }
  /// Raises onGameEnd.
  void OnGameOver() { RaiseOnGameEnd(); }
  static void RaiseOnGameStart();
  static void RaiseOnGameEnd();

  /// The live record; callers change the state through it.
  GameplayStateData& GetGameplayStateData() { return gameplayStateData; }
  const GameplayStateData& GetGameplayStateData() const { return gameplayStateData; }
  /// The scene's camera sizing, or nullptr when unset or gone.
  CameraSizeHandler* GetMainCameraSizeHandler() const { return mainCameraSizeHandler.Get(); }
  /// The main camera's shake, or nullptr when unset or gone.
  TransformShakeAnimation* MainCameraShakeAnimation() const;

 protected:
  void OnManagerAwake() override;

 private:
  GameplayStateData gameplayStateData;
};

}  // namespace game
