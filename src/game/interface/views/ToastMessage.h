// One pooled toast: a text that floats along a curve while it fades, then frees itself.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

/// A toast is free while its object is inactive. A run moves it in world space from the start
/// point plus `startPosOffset` to that plus `endPosOffset` (offsets in its parent's local units,
/// i.e. canvas units) on scaled game time, so toasts pause with the time scale.
class ToastMessage : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Handle<engine::ui::Text> message;
  engine::Handle<engine::ui::CanvasGroup> cg;
  /// Seconds of game time a run takes. Default 2.
  float animationTime = 2.0f;
  /// Progress to the blend from start to end position (not clamped).
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Progress to alpha.
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  glm::vec3 startPosOffset{0, 0, 0};
  glm::vec3 endPosOffset{0, 200, 0};

  /// Activates the toast and starts a run from `startPosition` (world space); `endAction` runs
  /// when the run ends, just before the toast frees itself.
  void ShowToastMessage(const std::string& text, glm::vec3 startPosition, Action endAction = {});

  /// World positions of the current run.
  glm::vec3 StartPos() const { return startPos_; }
  glm::vec3 EndPos() const { return endPos_; }

 private:
  engine::Routine Run();
  glm::vec3 OffsetToWorld(glm::vec3 offset) const;

  glm::vec3 startPos_{0, 0, 0};
  glm::vec3 endPos_{0, 0, 0};
  Action endAction_;
  engine::RoutineHandle routine_;
};

}  // namespace game
