// Press feedback of a button: a pop from 1.2 back to its scale along a curve on each click.
#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game {

/// Needs a Button on the same object. Scaled game time.
class ButtonClickAnimationWithCurve : public engine::Component {
 public:
  /// Its own transform when unset.
  engine::Handle<engine::Transform> targetTransform;
  /// The tween's ease; the tween library's default when it has no keys.
  engine::AnimationCurve scaleCurve;
  /// Default (1, 1, 1).
  glm::vec3 defaultScale{1, 1, 1};

  /// The click handler.
  void OnClick();

 protected:
  void Awake() override;

 private:
  engine::TweenHandle press_;  // the running press feedback, replaced by the next click
};

}  // namespace game
