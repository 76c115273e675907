// Data asset of the sliding popup transition: its curve and durations.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/ReadContext.h"

namespace game {

/// Fields optional when read from JSON ("yCurve", "InSpeed", "OutSpeed").
struct PopUpAnimationDataSO {
  /// Progress 0..1 to the blend from the start offset to the resting place; may overshoot 1.
  /// Default: a quick rise with a slight overshoot that settles on 1.
  engine::AnimationCurve yCurve = DefaultCurve();
  /// Seconds of real time the in transition takes. Default 0.4.
  float InSpeed = 0.4f;
  /// Seconds of real time the out transition takes. Default 0.15.
  float OutSpeed = 0.15f;

  static engine::AnimationCurve DefaultCurve();
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
