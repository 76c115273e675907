// Shared body of the interface move-and-fade twins: an object moves while a gradient colours a graphic.
#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Runs on scaled game time, progress added up frame by frame. The move follows its end points
/// every frame and its blend is clamped to 0..1; a colour run sets the colour at 1 and waits one
/// more frame before it loops or ends, so a looping pair drifts a frame per run. Missing
/// references make the matching part do nothing. Plays when enabled (`onEnable`).
class BaseMoveGraphicWithFade : public engine::Component {
 public:
  /// The object that moves.
  engine::Handle<engine::Transform> myTransform;
  engine::Handle<engine::Transform> startPoint;
  engine::Handle<engine::Transform> endPoint;
  /// Seconds of one run; zero or less ends a run on its first step.
  float timeToComplete = 0.0f;
  engine::Gradient colorOverAnimation;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isLoop = false;
  /// Play when enabled. Default true.
  bool onEnable = true;
  /// Default true.
  bool isMove = true;
  /// Default true.
  bool isFade = true;

  /// Stops every routine of the component, then starts the parts that are on.
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The coloured element, or nullptr.
  virtual engine::ui::Graphic* ColouredGraphic() const = 0;

 private:
  float Step() const;
  engine::Routine MoveRoutine();
  engine::Routine ColorRoutine();
};

}  // namespace game
