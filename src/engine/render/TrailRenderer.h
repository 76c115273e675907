// A ribbon left behind a moving object: points fade out after `time` seconds.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Each LateUpdate (scaled time) drops points older than `time` and, while emitting, adds the
/// object's position once it is `minVertexDistance` from the last point. The drawn trail runs
/// from the object (fraction 0, start width and colour) to the oldest point (fraction 1); while
/// emitting the object's current position leads it.
class TrailRenderer : public Renderer {
 public:
  /// Seconds a point lives. Default 5.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = std::max(0.0f, seconds); }
  /// World distance between recorded points. Default 0.1.
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = std::max(0.0f, distance); }
  /// Whether new points are recorded. Default true.
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }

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
  void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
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
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

  /// Forgets every recorded point.
  void Clear() { points_.clear(); }
  /// Records a point now, whatever the distance.
  void AddPosition(glm::vec3 position);
  /// Recorded points, oldest first.
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    glm::vec3 position;
    double birth;  // scaled seconds
  };
  /// Drawn points: the head (while emitting) first, then the recorded ones newest first.
  std::vector<glm::vec3> DrawnPoints() const;

  std::vector<Point> points_;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  float widthMultiplier_ = 1.0f;
  std::optional<AnimationCurve> widthCurve_;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  std::optional<Gradient> gradient_;
};

}  // namespace engine
