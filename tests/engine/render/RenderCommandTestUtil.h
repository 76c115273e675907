// Helpers for reading built passes in drawing tests.
#pragma once

#include <variant>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::testing {

inline std::vector<const TriangleCommand*> Triangles(const RenderPass& pass) {
  std::vector<const TriangleCommand*> out;
  for (const auto& c : pass.commands)
    if (const auto* t = std::get_if<TriangleCommand>(&c)) out.push_back(t);
  return out;
}

inline std::vector<const MeshCommand*> Meshes(const RenderPass& pass) {
  std::vector<const MeshCommand*> out;
  for (const auto& c : pass.commands)
    if (const auto* m = std::get_if<MeshCommand>(&c)) out.push_back(m);
  return out;
}

/// The pointers above point into the pass: keep it alive.
std::vector<const TriangleCommand*> Triangles(RenderPass&&) = delete;
std::vector<const MeshCommand*> Meshes(RenderPass&&) = delete;

}  // namespace engine::testing
