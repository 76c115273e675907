// World-space box geometry shared by navigation sources and obstacles.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine::navgeom {

/// The eight corners of a box of `size` around `center` (both in the local space of `localToWorld`).
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);

/// Appends the box's twelve triangles to `vertices` (x, y, z each) and `triangles` (index triples),
/// wound so that the right-handed cross product (b - a) × (c - a) points out of the box.
void AppendBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
               std::vector<float>& vertices, std::vector<int>& triangles);

/// Convex hull of the points' x/z projection, counter-clockwise seen from above; y is dropped.
std::vector<glm::vec2> ConvexHullXZ(const std::vector<glm::vec3>& points);

}  // namespace engine::navgeom
