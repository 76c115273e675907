// The water-root game's manager: the pre-run screen, the run's start and end, and water to the town.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/waterroot/RootMiniGamePlayState.h"

namespace game {

class WaterHoseObject;

/// The hose game's `BaseMiniGameManager`; other parts reach it as
/// `BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>()`. Once the frame has brought
/// the game's managers and views up it shows the pre-run screen; Play starts a run; the hose's
/// death shot (or the pause popup's Restart) ends it and the pre-run screen comes back.
class RootMiniGameManager : public BaseMiniGameManager, public CameraDeathShotHost {
 public:
  /// (the hose's current water): every frame it drains and after each pickup.
  using WaterHoseHealthEvents = engine::Event<float>;
  /// Static: it outlives the scene, so listeners unsubscribe themselves. The run's end,
  /// `onRootMiniGameOver`, is the base's (BaseMiniGameManager), where the tutorials hear it.
  static inline WaterHoseHealthEvents onWaterHoseHealthChanged;

  /// Seconds of game time between a run's set-up and its start of play.
  static constexpr float kStartDelaySeconds = 0.2f;
  /// The follow camera's horizontal limit during a run.
  static constexpr float kCameraHorizontalLimit = 2.0f;

  // ---- set in the content
  engine::Handle<game::WaterHoseObject> waterHoseObject;
  /// Where every run starts; its up direction is the starting heading.
  engine::Handle<engine::Transform> waterHoseInitialPosition;
  /// Used only by the world-setter routine.
  engine::Handle<engine::SpriteRenderer> bgGroundSpriteRenderer;
  std::vector<engine::Handle<engine::BoxCollider2D>> gameplayLimitColliders;
  float minimumBGSpriteHeight = 0.0f;
  float minimumOffsetFromCamLimit = 0.0f;

  // ---- run state
  game::RootMiniGamePlayState rootMiniGamePlayState;
  /// The running start routine; empty when no start is in progress.
  engine::RoutineHandle rootMiniGameStartCo;
  engine::RoutineHandle worldSetterCo;

  const game::RootMiniGamePlayState& RootMiniGamePlayState() const { return rootMiniGamePlayState; }
  game::WaterHoseObject* WaterHoseObject() const;
  engine::Transform* PipeStartposition() const { return waterHoseInitialPosition.Get(); }
  bool IsPlaying() const { return rootMiniGamePlayState.rootMiniGamePlayState == RootMiniGamePlayStateType::Playing; }

  /// Starts a run unless a start is in progress. The set-up (hose placed and refilled, level laid
  /// out, joystick shown, pause cleared) happens inside the call; play begins 0.2 s later.
  void StartGame() override;
  /// Does nothing.
  void ResetGame() override {}
  /// Shows the pre-run screen and the in-run view, and the storage fill at once.
  void OnMiniGameLoadingDone() override;
  /// Ends the run: state None, joystick hidden, pre-run screen shown, `onRootMiniGameOver` raised.
  /// The hose, the pause flag and the camera stay as they are. A run ends once: a second call
  /// (Restart during the death shot, then the shot's end) does nothing.
  void OnGameOver();
  /// A run was started and has not ended yet.
  bool IsRunInProgress() const { return runInProgress_; }
  /// Adds water to the town inventory and to the visit's collected count. `waterCount` is
  /// already limited to the free capacity by the hose.
  void OnWaterCollected(int waterCount);
  void OnMarkGameStart();
  void InitializeNewMiniGameState();
  void ResetWaterHoseObject();

  /// Invoke the events when they have listeners.
  static void RaiseOnWaterHoseHealthChanged(float totalHealth);
  static void RaiseOnRootMiniGameOver();

  /// Keeps the ground sprite and the limit colliders as tall as the camera's reach, every 0.2 s
  /// of real time until stopped. Nothing in the game starts it.
  engine::Routine WorldSetter();
  void StopWorldSetter();
  /// The scene camera's position plus its down direction times its orthographic size.
  glm::vec3 GetCameraBottomMostPosition() const;

  // ---- the follow camera's death shot
  bool HasDeathShotSubject() const override;
  void OnDeathShotArrived() override;
  void OnDeathShotFinished() override { OnGameOver(); }

 private:
  engine::Routine StartRun();

  bool runInProgress_ = false;
};

}  // namespace game
