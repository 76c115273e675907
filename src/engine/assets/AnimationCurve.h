// Keyframed float curve (cubic Hermite segments) authored in data assets.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace engine {

/// One curve key. Tangents are slopes (value units per time unit); an infinite tangent makes the
/// segment a step. Weights are kept for round trips but not used by evaluation.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 1.0f / 3.0f;
  float outWeight = 1.0f / 3.0f;

  /// Reads {"time","value"} (required) and "inTangent", "outTangent", "inWeight", "outWeight" (optional).
  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// Float curve over time with clamped ends: before the first key it holds the first value, after
/// the last key the last value. Between keys it is a cubic Hermite spline whose tangents are
/// scaled by the key interval, so it may overshoot the key values (it is never clamped).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time (stable, so equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// Straight line from (t0,v0) to (t1,v1): both tangents equal the slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// Smooth S from (t0,v0) to (t1,v1): zero tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// Flat `value` keyed at t0 and t1.
  static AnimationCurve Constant(float t0, float t1, float value);

  /// Inserts a key at its time (after existing keys of the same time); returns its index.
  int AddKey(const Keyframe& key);
  /// Replaces every key (sorted as in the constructor).
  void SetKeys(std::vector<Keyframe> keys);

  /// Curve value at `time`. No keys → 0; one key → its value; NaN time → the first value.
  float Evaluate(float time) const;
  /// Keys sorted by time.
  const std::vector<Keyframe>& Keys() const { return keys_; }
  /// Number of keys.
  int Length() const { return static_cast<int>(keys_.size()); }

  /// Reads {"keys":[...]} or a bare array of keys.
  void Read(const nlohmann::json& j, ReadContext& ctx);

 private:
  void SortKeys();

  std::vector<Keyframe> keys_;
};

}  // namespace engine
