// The mini-game scene's follow camera: eases towards a target each frame, with axis locks and a death shot.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

/// What the death shot needs of the running mini-game. The hose game's manager implements it;
/// the follower reaches it through `BaseMiniGameManager::Instance()->Convert<CameraDeathShotHost>()`.
class CameraDeathShotHost {
 public:
  virtual ~CameraDeathShotHost() = default;
  /// Whether the game has a hose to film; without one the shot skips the camera move and the fill.
  virtual bool HasDeathShotSubject() const = 0;
  /// The camera has arrived at its end position: start the hose's water-tank fill.
  virtual void OnDeathShotArrived() = 0;
  /// The shot is over: end the run.
  virtual void OnDeathShotFinished() = 0;
};

/// Sits on the camera's object (or on whatever should move like it). Runs in LateUpdate, so it
/// follows where the target ended up this frame. The smoothing is a fixed fraction of the
/// remaining distance per frame, independent of the frame's duration.
class CameraFollower : public engine::Component {
 public:
  /// What to follow; empty leaves the camera where it is.
  engine::Handle<engine::Transform> target;
  /// Added to the target's position. Default (0, 5, -10).
  glm::vec3 offset{0.0f, 5.0f, -10.0f};
  /// The camera's x stays within -xAxisMaxLimit .. +xAxisMaxLimit around world x 0. Default 1.
  float xAxisMaxLimit = 1.0f;
  /// Fraction of the remaining distance covered each frame, used clamped to 0..1. Default 0.125.
  float smoothSpeed = 0.125f;
  /// A locked axis keeps the camera's starting coordinate. Default false.
  bool lockXAxis = false;
  bool lockYAxis = false;
  bool lockZAxis = false;

  void SetFollowTarget(engine::Transform* followTarget) { target = engine::Handle<engine::Transform>(followTarget); }
  void SetHorizontalLimit(float limit) { xAxisMaxLimit = limit; }
  void SetXaxisLock(bool state) { lockXAxis = state; }
  /// Starts the death shot: following stops, the camera drifts to (0, 3, z) over 1 s after a
  /// 0.2 s pause, the hose's tank refills, and 1 s later the run ends.
  void OnPipeDead();
  /// Stops a death shot that is still playing; its end is never reported. A new run calls it,
  /// so the shot of the run before cannot end the new one.
  void CancelDeathShot();
  bool IsDeathShotRunning() const { return deathShot_.IsRunning(); }

  /// Where the camera stood when it started.
  glm::vec3 InitialPosition() const { return _initialPosition; }
  /// The end of the death shot's move: (0, 3) at the camera's current depth.
  static constexpr float kDeathShotX = 0.0f;
  static constexpr float kDeathShotY = 3.0f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine DeathShot();
  static CameraDeathShotHost* Host();

  glm::vec3 _initialPosition{0.0f};
  bool initialRecorded_ = false;
  engine::RoutineHandle deathShot_;
};

}  // namespace game
