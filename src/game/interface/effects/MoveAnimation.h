// A row of interface icons that slide from their rest places to a hidden offset and back.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

/// Needs a MoveAnimationHandler in the scene: a slide's duration follows the handler's current
/// direction. Curve value 1 is the rest place, 0 the hidden place (`position` away). Slides
/// already running are not stopped by a new StartAni; they read the new curve every frame and
/// keep the duration they started with. Scaled game time.
class MoveAnimation : public engine::Component {
 public:
  /// The icons, in order.
  std::vector<engine::Handle<engine::Transform>> objectList;
  /// Seconds of a show slide and of a hide slide.
  float time = 0.3f;
  float reverseTime = 0.3f;
  /// Seconds between two icons.
  float wait = 0.05f;
  /// Local offset of the hidden place from the rest place.
  glm::vec3 position{0, 0, 0};
  /// Show curve and hide curve.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve reverseCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  /// The icons' rest local positions, recorded when the component starts.
  std::vector<glm::vec3> startPos;
  /// The curve of the current direction.
  engine::AnimationCurve animationCurve;

  /// Slides the icons one after the other along `curve` (show) or `reverseCurve` (hide); icons
  /// whose object or parent object is inactive are skipped without a wait.
  void StartAni(bool isShow);

 protected:
  void Start() override;

 private:
  void RecordRestPlaces();
  engine::Routine Row();
  engine::Routine Slide(std::size_t index);

  engine::RoutineHandle routine_;
};

}  // namespace game
