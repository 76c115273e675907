// Line ribbons.
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/LineGeometry.h"

namespace engine {

// Feeds a polyline to the shared ribbon builder. Points are kept as given, in world or local
// space, and BuildCommands converts them through WorldPositions for each call, passing WidthAt and
// ColorAt as callbacks to be sampled along the length. Nothing is cached here, so point, width and
// colour changes show up in the next commands built.
void LineRenderer::SetPositionCount(int count) {
  count = std::max(0, count);
  // Taken before the resize, while the old last point still exists. Growing 2 points to 4 repeats
  // the second one twice; growing from none fills with the origin.
  const glm::vec3 fill = positions_.empty() ? glm::vec3(0.0f) : positions_.back();
  positions_.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer '" + std::string(name()) + "': SetPosition index " + std::to_string(index) +
                 " out of range (count " + std::to_string(positionCount()) + ")");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer '" + std::string(name()) + "': GetPosition index " + std::to_string(index) +
                 " out of range (count " + std::to_string(positionCount()) + ")");
    return glm::vec3(0.0f);
  }
  return positions_[static_cast<std::size_t>(index)];
}

float LineRenderer::WidthAt(float t) const {
  // A curve hides the start and end widths, which is why their setters reset it. Without one,
  // widths 1 to 3 with multiplier 2 give 4 at t = 0.5.
  if (widthCurve_) return widthCurve_->Evaluate(t) * widthMultiplier_;
  return math::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

Color LineRenderer::ColorAt(float t) const {
  if (gradient_) return gradient_->Evaluate(t);
  return Color::Lerp(startColor_, endColor_, t);
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace_) return positions_;
  std::vector<glm::vec3> out;
  out.reserve(positions_.size());
  for (const auto& p : positions_) out.push_back(transform().TransformPoint(p));
  return out;
}

void LineRenderer::BuildCommands(const RenderView& view, RenderOutput& out) const {
  AppendRibbonCommand(
      *this, WorldPositions(), loop_, [this](float t) { return WidthAt(t); }, [this](float t) { return ColorAt(t); },
      view, out);
}

}  // namespace engine
