// A camera-facing line through a list of points, with width and colour along its length.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Width and colour are read at the fraction of the length (0 at the first point, 1 at the
/// last): from the width curve times `widthMultiplier` when one is set, else from start to end
/// width; from the colour gradient when one is set, else from start to end colour. The first
/// material gives the texture, tint and blend mode.
class LineRenderer : public Renderer {
 public:
  // ---- points
  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows with copies of the last point (or the origin), or drops points from the end.
  void SetPositionCount(int count);
  void SetPosition(int index, glm::vec3 position);
  /// The point at `index`; out of range logs and gives the origin.
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  /// Points are world positions (default true) or local to this transform.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  /// Joins the last point back to the first (three points or more). Default false.
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // ---- width, world units
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) {
    startWidth_ = width;
    widthCurve_.reset();
  }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) {
    endWidth_ = width;
    widthCurve_.reset();
  }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
    widthCurve_.reset();
  }
  void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  /// Width at fraction `t` of the length.
  float WidthAt(float t) const;

  // ---- colour
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) {
    startColor_ = color;
    gradient_.reset();
  }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) {
    endColor_ = color;
    gradient_.reset();
  }
  void SetColorGradient(Gradient gradient) { gradient_ = std::move(gradient); }
  /// The colour gradient when one is set.
  const std::optional<Gradient>& colorGradient() const { return gradient_; }
  /// Colour at fraction `t` of the length (before the material tint).
  Color ColorAt(float t) const;

  /// The points in world space.
  std::vector<glm::vec3> WorldPositions() const;

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 private:
  std::vector<glm::vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  float widthMultiplier_ = 1.0f;
  std::optional<AnimationCurve> widthCurve_;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  std::optional<Gradient> gradient_;
};

}  // namespace engine
