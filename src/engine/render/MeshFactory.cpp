// Primitive mesh generation.
#include "engine/render/MeshFactory.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include <glm/gtx/norm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// Builds primitives by appending vertices and then joining them by index. The helpers share one
// contract: AddVertex returns the new vertex's index, and AddTriangle reads positions and normals
// back through such indices, so vertices must be added before the triangles that use them. Winding
// is settled in AddTriangle from the normals, which lets the builders list corners without
// tracking orientation. The Shared lookups build each default primitive on first request and hand
// out that same mesh afterwards.
std::uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(glm::normalize(n));
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

/// Adds a triangle wound as the mesh convention wants, judged against the vertices' normals;
/// degenerate triangles (at sphere poles) are dropped.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 cross = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // Compares the squared length of the cross product, so the cut-off is a length of 1e-7, or a
  // triangle area of about 5e-8.
  if (glm::length2(cross) < 1e-14f) return;
  const glm::vec3 outward = m.normals[a] + m.normals[b] + m.normals[c];
  // The cross product has to point against the normals. For a quad facing -z with corners
  // left-bottom, right-bottom, right-top it is +z, so the order stays; if it pointed along the
  // normals, swapping two corners would turn the triangle round.
  if (glm::dot(cross, outward) > 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must follow the outline in either direction, since the quad is split along the a to c
// diagonal.
void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

std::shared_ptr<Mesh> NewMesh(std::string name) {
  auto m = std::make_shared<Mesh>();
  m->name = std::move(name);
  return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::CreateBox(glm::vec3 size) {
  auto m = NewMesh("Cube");
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal, and the axes a viewer outside sees as right and up.
  struct Face {
    glm::vec3 normal, right, up;
  };
  const std::array<Face, 6> faces = {{
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  }};
  // Faces do not share vertices, because each corner needs a different normal on each of its three
  // faces.
  for (const Face& f : faces) {
    // Multiplying by the half size picks out one axis. For size (2, 4, 6) the +x face gets centre
    // (1, 0, 0), r (0, 0, 3) and u (0, 2, 0).
    const glm::vec3 centre = f.normal * h;
    const glm::vec3 r = f.right * h;
    const glm::vec3 u = f.up * h;
    auto a = AddVertex(*m, centre - r - u, f.normal, {0, 1});
    auto b = AddVertex(*m, centre + r - u, f.normal, {1, 1});
    auto c = AddVertex(*m, centre + r + u, f.normal, {1, 0});
    auto d = AddVertex(*m, centre - r + u, f.normal, {0, 0});
    AddQuad(*m, a, b, c, d);
  }
  return m;
}

std::shared_ptr<Mesh> MeshFactory::CreateCylinder(float radius, float height, int segments) {
  auto m = NewMesh("Cylinder");
  // Fewer than three segments would enclose no volume.
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  // Side: a seam column is doubled so u runs 0..1 without wrapping.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float a = u * 2.0f * math::kPi;
    const glm::vec3 n(std::cos(a), 0, std::sin(a));
    // The bottom vertex goes in before the top one, so column i owns indices 2i and 2i + 1. The
    // side quads below depend on this.
    AddVertex(*m, n * radius + glm::vec3(0, -h, 0), n, {u, 1});
    AddVertex(*m, n * radius + glm::vec3(0, h, 0), n, {u, 0});
  }
  for (int i = 0; i < segments; ++i) {
    const auto b = static_cast<std::uint32_t>(i * 2);
    // Runs bottom, next bottom, next top, top: column 1 gives 2, 4, 5, 3. The last quad reaches
    // the doubled seam column, so no wrap is needed.
    AddQuad(*m, b, b + 2, b + 3, b + 1);
  }
  // Caps get their own rim vertices, as the side's normals point outwards and would shade the flat
  // ends as if rounded.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 n(0, side, 0);
    const auto centre = AddVertex(*m, n * h, n, {0.5f, 0.5f});
    // Read after the centre was added, so it is the index of the first rim vertex.
    const auto first = static_cast<std::uint32_t>(m->positions.size());
    for (int i = 0; i < segments; ++i) {
      const float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * math::kPi;
      const glm::vec2 c(std::cos(a), std::sin(a));
      AddVertex(*m, glm::vec3(c.x * radius, side * h, c.y * radius), n, {0.5f + 0.5f * c.x, 0.5f - 0.5f * c.y});
    }
    for (int i = 0; i < segments; ++i) {
      // The rim has no doubled vertex, so the last slice wraps: with 24 segments, slice 23 joins
      // rim vertices 23 and 0.
      const auto j = static_cast<std::uint32_t>((i + 1) % segments);
      // Both caps list the rim in the same order; AddTriangle flips the bottom one.
      AddTriangle(*m, centre, first + static_cast<std::uint32_t>(i), first + j);
    }
  }
  return m;
}

std::shared_ptr<Mesh> MeshFactory::CreatePlane(glm::vec2 size, int cells) {
  auto m = NewMesh("Plane");
  cells = std::max(1, cells);
  // A row of n cells has n + 1 vertices, 11 for the default 10 cells.
  const auto stride = static_cast<std::uint32_t>(cells + 1);
  for (int iz = 0; iz <= cells; ++iz) {
    for (int ix = 0; ix <= cells; ++ix) {
      const float u = static_cast<float>(ix) / static_cast<float>(cells);
      const float v = static_cast<float>(iz) / static_cast<float>(cells);
      // v is flipped so that the +z edge shows the image's top row.
      AddVertex(*m, {(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1.0f - v});
    }
  }
  for (std::uint32_t iz = 0; iz < static_cast<std::uint32_t>(cells); ++iz) {
    for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(cells); ++ix) {
      // With a stride of 11, the cell at ix 2, iz 1 has a = 13 and corners 13, 14, 25 and 24.
      const std::uint32_t a = iz * stride + ix;
      AddQuad(*m, a, a + 1, a + stride + 1, a + stride);
    }
  }
  return m;
}

std::shared_ptr<Mesh> MeshFactory::CreateQuad(glm::vec2 size) {
  auto m = NewMesh("Quad");
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 n(0, 0, -1);
  auto a = AddVertex(*m, {-h.x, -h.y, 0}, n, {0, 1});
  auto b = AddVertex(*m, {h.x, -h.y, 0}, n, {1, 1});
  auto c = AddVertex(*m, {h.x, h.y, 0}, n, {1, 0});
  auto d = AddVertex(*m, {-h.x, h.y, 0}, n, {0, 0});
  AddQuad(*m, a, b, c, d);
  return m;
}

std::shared_ptr<Mesh> MeshFactory::CreateSphere(float radius, int longitude, int latitude) {
  auto m = NewMesh("Sphere");
  longitude = std::max(3, longitude);
  latitude = std::max(2, latitude);
  // The first and last columns coincide in space but carry u = 0 and u = 1, so the texture does
  // not run backwards across the seam.
  const auto stride = static_cast<std::uint32_t>(longitude + 1);
  for (int iy = 0; iy <= latitude; ++iy) {
    const float v = static_cast<float>(iy) / static_cast<float>(latitude);
    const float theta = v * math::kPi;  // from the top pole
    for (int ix = 0; ix <= longitude; ++ix) {
      const float u = static_cast<float>(ix) / static_cast<float>(longitude);
      const float phi = u * 2.0f * math::kPi;
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      AddVertex(*m, n * radius, n, {u, v});
    }
  }
  for (std::uint32_t iy = 0; iy < static_cast<std::uint32_t>(latitude); ++iy) {
    for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(longitude); ++ix) {
      const std::uint32_t a = iy * stride + ix;
      // In the pole rows two corners meet, so one triangle of each quad collapses and is dropped.
      // The default 24 by 16 sphere therefore has 720 triangles, not 768.
      AddQuad(*m, a, a + 1, a + stride + 1, a + stride);
    }
  }
  return m;
}

std::shared_ptr<const Mesh> MeshFactory::Shared(PrimitiveType type) {
  // Indexed by the enum's value, so its size must grow with PrimitiveType. The cache keeps its own
  // reference, so a mesh outlives its last user.
  static std::array<std::shared_ptr<const Mesh>, 5> cache;
  auto& slot = cache[static_cast<std::size_t>(type)];
  if (!slot) {
    switch (type) {
      case PrimitiveType::Cube: slot = CreateBox(); break;
      case PrimitiveType::Cylinder: slot = CreateCylinder(); break;
      case PrimitiveType::Plane: slot = CreatePlane(); break;
      case PrimitiveType::Quad: slot = CreateQuad(); break;
      case PrimitiveType::Sphere: slot = CreateSphere(); break;
    }
  }
  return slot;
}

std::shared_ptr<const Mesh> MeshFactory::Shared(std::string_view name) {
  if (name == "Cube" || name == "Box") return Shared(PrimitiveType::Cube);
  if (name == "Cylinder") return Shared(PrimitiveType::Cylinder);
  if (name == "Plane") return Shared(PrimitiveType::Plane);
  if (name == "Quad") return Shared(PrimitiveType::Quad);
  if (name == "Sphere") return Shared(PrimitiveType::Sphere);
  static std::set<std::string, std::less<>> reported;
  // insert reports true just for a name not seen before, which limits the warning to one per name.
  if (reported.insert(std::string(name)).second)
    Log::Warning("MeshFactory: no primitive mesh named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine
