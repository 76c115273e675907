// The hose's remaining-water line.
#include "game/minigames/waterroot/WaterHoseRemainingWaterCustomTrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/TrailPathMaker.h"

namespace game {

// Points and water amounts arrive through two static events and are only stored; the per-frame
// draw turns them into a line by measuring back from the newest point. This class drops points
// only in ResetTrail, so they survive a disable, while events raised during it are not heard.
void WaterHoseRemainingWaterCustomTrailRenderer::OnEnable() {
  TrailPathMaker::onTrailPointAdded.Add(this, &WaterHoseRemainingWaterCustomTrailRenderer::OnTrailPointAdded);
  RootMiniGameManager::onWaterHoseHealthChanged.Add(
      this, &WaterHoseRemainingWaterCustomTrailRenderer::OnWaterHoseHealthChanged);
}

void WaterHoseRemainingWaterCustomTrailRenderer::OnDisable() {
  TrailPathMaker::onTrailPointAdded.Remove(this, &WaterHoseRemainingWaterCustomTrailRenderer::OnTrailPointAdded);
  RootMiniGameManager::onWaterHoseHealthChanged.Remove(
      this, &WaterHoseRemainingWaterCustomTrailRenderer::OnWaterHoseHealthChanged);
}

engine::LineRenderer* WaterHoseRemainingWaterCustomTrailRenderer::Line() {
  if (!lineRenderer_) lineRenderer_ = GetComponent<engine::LineRenderer>();
  return lineRenderer_.Get();
}

void WaterHoseRemainingWaterCustomTrailRenderer::ResetTrail() {
  trailPoints.clear();
  if (auto* line = Line()) line->SetPositions({});
}

std::vector<glm::vec3> WaterHoseRemainingWaterCustomTrailRenderer::NewestStretch(const std::vector<glm::vec3>& points,
                                                                                 float length) {
  std::vector<glm::vec3> out;
  if (points.empty()) return out;
  out.push_back(points.back());
  float left = length;
  // Walk from the second newest point towards the oldest, ending exactly `length` along the path.
  for (std::size_t i = points.size() - 1; i-- > 0 && left > 0.0f;) {
    // With points at y 0, -2 and -4 and a length of 3, the first pass takes the whole 2 units and
    // leaves 1, and the second is cut halfway, at y -1.
    const glm::vec3& p = points[i];
    const glm::vec3& q = points[i + 1];
    const float s = glm::length(q - p);
    // Being here means 0 < left < s, so the division cannot be by zero; a repeated point has s = 0
    // and goes to the branch below.
    if (left < s) {
      out.push_back(q + (p - q) * (left / s));
      break;
    }
    out.push_back(p);
    left -= s;
  }
  return out;
}

void WaterHoseRemainingWaterCustomTrailRenderer::DrawTrail() {
  // An empty path leaves the line's old positions alone, which is why ResetTrail clears them
  // itself.
  if (trailPoints.empty()) return;
  engine::LineRenderer* line = Line();
  if (!line) return;
  line->SetStartWidth(trailWidth);
  line->SetEndWidth(trailWidth);
  line->SetPositions(NewestStretch(trailPoints, trailHeight));
}

}  // namespace game
