// A short position shake of its own transform (the camera's, for example).
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Scaled game time; the shake fades out and ends on the start position.
class TransformShakeAnimation : public engine::Component {
 public:
  /// Seconds. Default 0.2.
  float duration = 0.2f;
  /// World units. Default 0.1.
  float strength = 0.1f;
  /// Jolts per second. Default 40.
  int vibrato = 40;

  /// Shakes the position (randomness 90, fading out).
  void DoShake();
};

}  // namespace game
