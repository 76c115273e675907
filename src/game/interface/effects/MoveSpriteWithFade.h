// Moves an object between two points while a colour gradient plays on a sprite, on real time.
#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

namespace game {

/// Runs on real (unscaled) time from time stamps, so it plays while the game is paused. Missing
/// references switch off the part that needs them, with a log line on creation; a non-positive
/// time is raised to 1 s. Plays when enabled (`startOnEnable`), stops when disabled.
class MoveSpriteWithFade : public engine::Component {
 public:
  /// Receives the gradient's colour.
  engine::Handle<engine::SpriteRenderer> sprite;
  /// The object that moves.
  engine::Handle<engine::GameObject> objectToMove;
  /// World positions of the move's start and end, read when a run starts.
  engine::Handle<engine::Transform> startPoint;
  engine::Handle<engine::Transform> endPoint;
  /// Seconds of one run. Default 1.
  float timeToComplete = 1.0f;
  /// Colour over the run.
  engine::Gradient colorOverAnimation;
  /// Progress to position blend (the value is not clamped). Default linear 0..1.
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isLoop = false;
  /// Default true.
  bool startOnEnable = true;
  /// Default true.
  bool isMove = true;
  /// Default true.
  bool isFade = true;

  /// Restarts both parts that are on.
  void Play();
  /// Stops both routines.
  void StopAnimations();
  bool IsMoving() const { return moveRoutine_.IsRunning(); }
  bool IsFading() const { return colorRoutine_.IsRunning(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Prefix() const;
  engine::Routine MoveRoutine();
  engine::Routine ColorRoutine();

  engine::Handle<engine::Transform> _cachedObjectTransform;
  engine::RoutineHandle moveRoutine_;
  engine::RoutineHandle colorRoutine_;
};

}  // namespace game
