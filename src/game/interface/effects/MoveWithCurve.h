// Slides an object between two local positions along a curve, once or in a loop.
#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"

namespace game {

/// Starts a run on every enable; every disable (by itself, by Stop or with its object) stops the
/// run and puts the object at `onDisablePos`, so a finished run that disables the component ends
/// there. Scaled game time.
class MoveWithCurve : public engine::Component {
 public:
  /// Local positions at curve value 0 and 1.
  glm::vec3 startPos{0, 0, 0};
  glm::vec3 endPos{0, 0, 0};
  /// Seconds of one run. Default 1.
  float time = 1.0f;
  /// Seconds before each run.
  float delay = 0;
  /// Seconds between two looping runs.
  float interval = 0;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool useLoop = false;
  /// Local position taken when the component is disabled. Default (1, 1, 1).
  glm::vec3 onDisablePos{1, 1, 1};
  /// Disable the component after a run that does not loop. Default true.
  bool disableScriptAfterAnimation = true;
  /// Called at the end of each run.
  engine::ListenerList<> afterAnimaton;

  /// Enables the component, puts the object at startPos and starts a new run.
  void Animate();
  /// Disables the component (which resets it).
  void Stop();
  /// Stops the run, leaving the object where it is.
  void StopAnimation();
  /// Stops the run and puts the object at onDisablePos.
  void Reset();
  /// Editor helpers: the object's current local position becomes the start, end or disabled place.
  void UseThisPosAsStart();
  void UseThisPosAsEnd();
  void SetThisAsDeactive();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Transform& Me();
  engine::Routine Run();

  engine::Handle<engine::Transform> me;
  engine::RoutineHandle routine_;
};

}  // namespace game
