// Trail points and ribbon.
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/LineGeometry.h"
#include "engine/time/Time.h"

namespace engine {

// A curve, when set, replaces the start and end widths, and the multiplier scales either result.
// With widths 1 and 0, a multiplier of 2 and t = 0.25, this gives 0.75 * 2 = 1.5.
float TrailRenderer::WidthAt(float t) const {
  if (widthCurve_) return widthCurve_->Evaluate(t) * widthMultiplier_;
  return math::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

Color TrailRenderer::ColorAt(float t) const {
  if (gradient_) return gradient_->Evaluate(t);
  return Color::Lerp(startColor_, endColor_, t);
}

void TrailRenderer::AddPosition(glm::vec3 position) { points_.push_back({position, Time::timeAsDouble()}); }

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("TrailRenderer '" + std::string(name()) + "': GetPosition index " + std::to_string(index) +
                 " out of range (count " + std::to_string(positionCount()) + ")");
    return glm::vec3(0.0f);
  }
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  const double oldest = now - static_cast<double>(time_);
  // Points are appended with the current time, so births run oldest first and the first one young
  // enough ends the expired stretch. With a time of 5 at second 12, a birth of exactly 7 is
  // dropped too.
  points_.erase(points_.begin(),
                std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.birth > oldest; }));
  // Expiry has already run, so a trail that stopped emitting still shrinks away.
  if (!emitting_) return;
  const glm::vec3 here = transform().position();
  // The empty test must come first: back() on an empty vector is undefined.
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_) AddPosition(here);
}

std::vector<glm::vec3> TrailRenderer::DrawnPoints() const {
  std::vector<glm::vec3> out;
  out.reserve(points_.size() + 1);
  if (emitting_) {
    const glm::vec3 here = transform().position();
    // Skipping the head when it coincides with the newest point avoids a zero-length first
    // segment.
    if (points_.empty() || points_.back().position != here) out.push_back(here);
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(it->position);
  return out;
}

void TrailRenderer::BuildCommands(const RenderView& view, RenderOutput& out) const {
  AppendRibbonCommand(
      *this, DrawnPoints(), false, [this](float t) { return WidthAt(t); }, [this](float t) { return ColorAt(t); }, view,
      out);
}

}  // namespace engine
