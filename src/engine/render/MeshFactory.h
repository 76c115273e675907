// Primitive meshes (box, cylinder, plane, quad, sphere) and one shared instance of each by name.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Cylinder, Plane, Quad, Sphere };

/// Every mesh has unit normals and uvs (v = 0 at the image's top row, as Sprite::uv reads).
/// Triangles wind counter-clockwise as a viewer outside sees them in our left-handed space, so
/// the right-handed cross product of their edges points inwards.
class MeshFactory {
 public:
  /// "Cube" (or "Box"), "Cylinder", "Plane", "Quad", "Sphere": one shared mesh each. An unknown
  /// name logs once and gives null.
  static std::shared_ptr<const Mesh> Shared(std::string_view name);
  static std::shared_ptr<const Mesh> Shared(PrimitiveType type);

  /// Axis-aligned box centred on the origin; `size` 1 is the unit cube (24 vertices, 4 a face).
  static std::shared_ptr<Mesh> CreateBox(glm::vec3 size = glm::vec3(1.0f));
  /// Upright (y) cylinder centred on the origin, capped; default 0.5 radius and 2 high.
  static std::shared_ptr<Mesh> CreateCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  /// Ground plane through the origin facing +y; default 10×10 units in 10×10 cells.
  static std::shared_ptr<Mesh> CreatePlane(glm::vec2 size = glm::vec2(10.0f), int cells = 10);
  /// Quad in the z = 0 plane facing −z (towards a default camera), default 1×1.
  static std::shared_ptr<Mesh> CreateQuad(glm::vec2 size = glm::vec2(1.0f));
  /// UV sphere centred on the origin, default radius 0.5.
  static std::shared_ptr<Mesh> CreateSphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
};

}  // namespace engine
