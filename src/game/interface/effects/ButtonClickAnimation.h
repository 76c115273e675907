// Press feedback of a button: a small inward punch of scale on each click.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game {

/// Needs a Button on the same object. Each click first puts the target back at defaultScale,
/// so quick clicks do not add their punches up. Scaled game time.
class ButtonClickAnimation : public engine::Component {
 public:
  /// Its own transform when unset.
  engine::Handle<engine::Transform> targetTransform;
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
