// Ribbon triangles.
#include "engine/render/LineGeometry.h"

#include <glm/gtx/norm.hpp>

namespace engine {

// Turns a polyline into a strip of triangles that faces the view. AppendRibbonCommand samples
// width and colour at each point's length fraction, takes tint, texture and blend from the
// material, and lets AppendRibbon expand the points into vertex pairs before it queues the command
// as transparent.
std::vector<float> LengthFractions(const std::vector<glm::vec3>& points) {
  std::vector<float> out(points.size(), 0.0f);
  if (points.size() < 2) return out;
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += glm::length(points[i] - points[i - 1]);
    out[i] = total;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Points at x = 0, 1 and 4 give 0, 0.25 and 1; three coincident points give 0, 0.5 and 1 by
    // index, avoiding a division by zero.
    out[i] = total > 0 ? out[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
  }
  out.back() = 1.0f;
  return out;
}

void AppendRibbon(const std::vector<RibbonPoint>& input, bool loop, const RenderView& view, TriangleCommand& out) {
  if (input.size() < 2) return;
  std::vector<RibbonPoint> points = input;
  loop = loop && input.size() >= 3;
  // The closing copy has its own vertices, so u can reach 1 there while the first point keeps 0.
  if (loop) points.push_back(input.front());
  const std::size_t n = points.size();

  std::vector<glm::vec3> positions(n);
  for (std::size_t i = 0; i < n; ++i) positions[i] = points[i].position;
  const std::vector<float> along = LengthFractions(positions);

  // Indices are offset by the vertices already present, so several ribbons can share one command.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Interior points bend along the average of both segments; a closed loop wraps around.
    glm::vec3 prev = positions[i], next = positions[i];
    // In a loop the last position repeats the first, so the neighbour across the seam is n - 2,
    // and likewise 1 at the end.
    if (i > 0) prev = positions[i - 1];
    else if (loop) prev = positions[n - 2];
    if (i + 1 < n) next = positions[i + 1];
    else if (loop) next = positions[1];
    glm::vec3 direction = next - prev;
    // Coincident neighbours, as where a line doubles back on itself, give no direction; any fixed
    // axis avoids working with a zero vector.
    if (glm::length2(direction) < 1e-12f) direction = glm::vec3(1, 0, 0);
    const glm::vec3 across = view.AcrossLine(positions[i], direction) * (points[i].width * 0.5f);
    out.vertices.push_back({positions[i] - across, {along[i], 1.0f}, points[i].color});
    out.vertices.push_back({positions[i] + across, {along[i], 0.0f}, points[i].color});
  }
  for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(n); ++i) {
    const std::uint32_t a = base + i * 2;
    // Point i owns vertices 2i and 2i + 1, so the first segment gives (0, 2, 3) and (0, 3, 1).
    out.indices.insert(out.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
}

void AppendRibbonCommand(const Renderer& renderer, const std::vector<glm::vec3>& points, bool loop,
                         const std::function<float(float)>& widthAt, const std::function<Color(float)>& colorAt,
                         const RenderView& view, RenderOutput& out) {
  if (points.size() < 2) return;
  const std::vector<float> along = LengthFractions(points);
  Color tint = Color::White();
  TriangleCommand cmd;
  cmd.state.depthWrite = false;
  if (const auto& material = renderer.sharedMaterial()) {
    tint = renderer.propertyBlock().ResolveColor("_Color", *material);
    cmd.texture = material->mainTexture();
    cmd.state.blend = material->blendMode();
  }
  std::vector<RibbonPoint> ribbon(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) ribbon[i] = {points[i], widthAt(along[i]), colorAt(along[i]) * tint};
  AppendRibbon(ribbon, loop, view, cmd);
  out.transparent.emplace_back(std::move(cmd));
}

}  // namespace engine
