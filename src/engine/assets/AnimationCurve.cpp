// Hermite evaluation and JSON reading of animation curves.
#include "engine/assets/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"

namespace engine {

// A missing time or value is reported but stays 0, and the vector reader still appends the key.
void Keyframe::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "time", time, ctx);
  ReadRequired(j, "value", value, ctx);
  ReadOptional(j, "inTangent", inTangent, ctx);
  ReadOptional(j, "outTangent", outTangent, ctx);
  ReadOptional(j, "inWeight", inWeight, ctx);
  ReadOptional(j, "outWeight", outWeight, ctx);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0. From (0,0) to (2,10) it is 5.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // The binary search relies on keys_ being sorted. Adding time 1 to keys at 0, 1, 1, 2 returns
  // index 3.
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  at = keys_.insert(at, key);
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortKeys();
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  // NaN fails every comparison, so without this test the search below would return end() and be
  // dereferenced.
  if (std::isnan(time) || time <= first.time) return first.value;
  if (time >= last.time) return last.value;

  // First key strictly after `time`; keys of equal time are skipped, so the interval is never empty.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  // An infinite slope would turn the sum below into infinity or NaN, so the segment holds its left
  // value until the next key's time.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per time unit while s runs 0..1, hence the factor dt. With flat keys (0,0) and
  // (2,10), time 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
  return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

void AnimationCurve::Read(const nlohmann::json& j, ReadContext& ctx) {
  std::vector<Keyframe> keys;
  if (j.is_array()) {
    ReadValue(j, keys, ctx);
  } else {
    ReadOptional(j, "keys", keys, ctx);
  }
  // Runs even when "keys" is absent or unreadable, which leaves the curve empty rather than
  // keeping its earlier keys.
  SetKeys(std::move(keys));
}

void AnimationCurve::SortKeys() {
  // Two keys at one time form a jump: the curve approaches the first one's value and takes the
  // last one's at that time.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
