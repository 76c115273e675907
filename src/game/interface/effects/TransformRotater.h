// A constant spin of its own transform, on real time.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

/// Spins while enabled, also while the game is paused.
class TransformRotater : public engine::Component {
 public:
  /// Degrees per second about x, y and z.
  glm::vec3 rotateSpeed{0, 0, 90};

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // The angles are kept here: reading them back from the rotation would fold them into
  // another set of Euler angles for the same pose, and multi-axis spins would stutter.
  glm::vec3 euler_{0, 0, 0};
};

}  // namespace game
