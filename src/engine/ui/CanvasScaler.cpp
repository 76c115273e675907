// Canvas scale factors.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::ui {

// Works out how many screen pixels one canvas unit covers, from a fixed factor, the dpi or the
// screen's ratio to a reference size. The setters reject or clamp bad values, which keeps the
// divisors in ComputeScaleFactor positive.
void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
  if (!(resolution.x > 0 && resolution.y > 0)) {
    Log::Warning("CanvasScaler '" + std::string(name()) + "': reference resolution must be positive");
    return;
  }
  reference_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f); }

void CanvasScaler::SetScaleFactor(float factor) {
  // Negating the comparison also rejects NaN, which factor <= 0 would let through.
  if (!(factor > 0)) {
    Log::Warning("CanvasScaler '" + std::string(name()) + "': scale factor must be positive");
    return;
  }
  constantFactor_ = factor;
}

void CanvasScaler::SetReferenceDpi(float dpi) {
  if (dpi > 0) referenceDpi_ = dpi;
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 size, float dpi) const {
  switch (mode_) {
    case ScaleMode::ConstantPixelSize: return constantFactor_;
    // 320 dpi against a reference of 160 gives 2; an unknown dpi of 0 gives 1.
    case ScaleMode::ConstantPhysicalSize: return dpi > 0 ? dpi / referenceDpi_ : 1.0f;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  if (!(size.x > 0 && size.y > 0)) return 1.0f;
  const float sx = size.x / reference_.x;
  const float sy = size.y / reference_.y;
  switch (match_) {
    // For 540×1920 against 1080×1920 the ratios are 0.5 and 1: Expand takes 0.5, so the whole
    // reference fits, and Shrink takes 1.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space makes a half match the geometric mean, fair to both axes.
  const float logWidth = std::log2(sx);
  const float logHeight = std::log2(sy);
  // Ratios 0.5 and 2 at match 0.5 have logs -1 and 1, which blend to 0 and give factor 1.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

}  // namespace engine::ui
