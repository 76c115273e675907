// Scales a root canvas to the screen from a reference resolution.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// Sits on a root canvas; the canvas asks it for its scale factor every frame. With the
/// defaults (1080×1920 portrait, match width) a 720×1280 screen gives 2/3 and a canvas of
/// 1080×1920 units.
class CanvasScaler : public Component {
 public:
  /// Default ScaleWithScreenSize.
  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
  /// Canvas units the screen should span. Default (1080, 1920).
  glm::vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 resolution);
  /// Default MatchWidthOrHeight.
  ScreenMatchMode screenMatchMode() const { return match_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { match_ = mode; }
  /// 0 matches the width, 1 the height, between blends logarithmically. Default 0.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match);
  /// Factor of ConstantPixelSize. Default 1.
  float scaleFactor() const { return constantFactor_; }
  void SetScaleFactor(float factor);
  /// Screen dpi that one canvas unit per pixel stands for in ConstantPhysicalSize. Default 160.
  float referenceDpi() const { return referenceDpi_; }
  void SetReferenceDpi(float dpi);

  /// Screen pixels per canvas unit for a screen of `size` pixels at `dpi`.
  float ComputeScaleFactor(glm::vec2 size, float dpi) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  glm::vec2 reference_{1080, 1920};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float constantFactor_ = 1;
  float referenceDpi_ = 160;
};

}  // namespace engine::ui
