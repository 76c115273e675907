// Gradient evaluation and JSON reading.
#include "engine/assets/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"

namespace engine {
namespace {

// Evaluates one channel set (colour or alpha) whose keys are sorted by time; `Value` extracts what blends.
template <class Key, class Value, class Lerp>
Value EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value (*get)(const Key&), Lerp lerp) {
  // The list must not be empty, since front() and back() are read unchecked; Evaluate tests that
  // before calling.
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  // First key at or after `time`; it exists because time < last key's time.
  auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
  // With keys at 0.25 and 0.75, Fixed at time 0.5 returns the value of the 0.75 key.
  if (mode == GradientMode::Fixed || next->time == time) return get(*next);
  // The time lies strictly between these two keys here, so a previous key exists and the divisor
  // is positive. Keys at 0.25 and 0.75 with time 0.5 give a factor of 0.5.
  const Key& k0 = *(next - 1);
  const Key& k1 = *next;
  return lerp(get(k0), get(k1), (time - k0.time) / (k1.time - k0.time));
}

Color ColorOf(const GradientColorKey& key) { return key.color; }
float AlphaOf(const GradientAlphaKey& key) { return key.alpha; }

}  // namespace

void Read(const nlohmann::json& j, GradientMode& out, ReadContext& ctx) {
  // The integers 0 (Blend) and 1 (Fixed) are accepted as well as the names.
  ReadEnumByName(j, out, ctx, {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
}

void GradientColorKey::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "color", color, ctx);
  ReadRequired(j, "time", time, ctx);
}

void GradientAlphaKey::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "alpha", alpha, ctx);
  ReadRequired(j, "time", time, ctx);
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // EvaluateKeys searches by halves and needs this order. Stability keeps stops of equal time in
  // the order given.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  // std::clamp would pass NaN through, so it is replaced first. Only the query is clamped, not the
  // keys: with stops at 0 and 2, time 1 blends halfway.
  const float t = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
  Color result = Color::White();
  if (!colorKeys_.empty()) {
    result = EvaluateKeys(colorKeys_, t, mode_, &ColorOf,
                          [](const Color& a, const Color& b, float s) { return Color::LerpUnclamped(a, b, s); });
  }
  // Alpha has its own keys, whose number and times may differ from the colour keys, and it
  // overwrites whatever alpha the colour blend produced.
  result.a = alphaKeys_.empty() ? 1.0f : EvaluateKeys(alphaKeys_, t, mode_, &AlphaOf, [](float a, float b, float s) {
    return a + (b - a) * s;
  });
  return result;
}

void Gradient::Read(const nlohmann::json& j, ReadContext& ctx) {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  ReadOptional(j, "colorKeys", colorKeys, ctx);
  ReadOptional(j, "alphaKeys", alphaKeys, ctx);
  // Read straight into the member, so an absent mode keeps the current one, whereas absent key
  // lists replace the old keys with empty ones.
  ReadOptional(j, "mode", mode_, ctx);
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

}  // namespace engine
