// Colour and alpha keys over 0..1, evaluated by blending or by holding each key.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Color.h"

namespace engine {

/// Colour stop; only r, g, b are used (alpha comes from the alpha keys).
struct GradientColorKey {
  Color color = Color::White();
  float time = 0;  ///< 0..1

  /// Reads {"color","time"}, both required.
  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// Alpha stop.
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  ///< 0..1

  /// Reads {"alpha","time"}, both required.
  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// Blend interpolates linearly between neighbouring keys; Fixed gives every point the value of
/// the first key at or after it (a key's value reaches back to the previous key).
enum class GradientMode { Blend, Fixed };

/// Reads a mode written by name: "Blend" or "Fixed".
void Read(const nlohmann::json& j, GradientMode& out, ReadContext& ctx);

/// RGB from colour keys and alpha from alpha keys, each held flat beyond its first and last key.
/// No colour keys → white RGB; no alpha keys → alpha 1.
class Gradient {
 public:
  Gradient() = default;
  /// Keys in any order; they are sorted by time.
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  /// Replaces both key lists (sorted by time).
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  /// Blend (default) or Fixed.
  void SetMode(GradientMode mode) { mode_ = mode; }

  /// Colour at `time`, clamped to 0..1 (NaN reads as 0).
  Color Evaluate(float time) const;
  GradientMode Mode() const { return mode_; }
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

  /// Reads {"colorKeys":[...], "alphaKeys":[...], "mode":"Blend"|"Fixed"}; every field optional.
  void Read(const nlohmann::json& j, ReadContext& ctx);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
