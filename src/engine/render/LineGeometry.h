// Camera-facing ribbons through points, as lines and trails draw them.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One point of a ribbon, in world space.
struct RibbonPoint {
  glm::vec3 position{0, 0, 0};
  float width = 1;
  Color color = Color::White();
};

/// Builds the triangles of a ribbon: two vertices a point (the first point repeated at the end
/// when `loop`), each pair across the line and facing the camera, u running 0..1 along the
/// length and v 0..1 across. Fewer than two points add nothing.
void AppendRibbon(const std::vector<RibbonPoint>& points, bool loop, const RenderView& view, TriangleCommand& out);

/// Fraction of the way along the polyline at each point (by length; by index when it has none).
std::vector<float> LengthFractions(const std::vector<glm::vec3>& points);

/// The ribbon of a line-like renderer as one transparent command: the renderer's material gives
/// texture, blend and tint; width and colour come from `widthAt`/`colorAt` along the length (0..1).
/// Fewer than two points add nothing.
void AppendRibbonCommand(const Renderer& renderer, const std::vector<glm::vec3>& points, bool loop,
                         const std::function<float(float)>& widthAt, const std::function<Color(float)>& colorAt,
                         const RenderView& view, RenderOutput& out);

}  // namespace engine
