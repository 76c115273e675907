/*
 * Builds named scene objects from shared primitive meshes and shared materials. Box, Cylinder and
 * Ball all end in Solid, which lets Node create and place the object, then adds the scale and the
 * mesh renderer. Cylinder and Ball take their mesh and scale from the same part functions that
 * callers can use to fill MergedMesh, so a baked group keeps the proportions of separately drawn
 * objects.
 */
#include "game/scenes/PrimitiveShapes.h"

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace game::scene_shapes {

MaterialPtr Paint(const std::string& name, engine::Color color) {
  using Key = std::tuple<std::string, float, float, float, float>;
  // The map keeps its own reference until the program ends, so a material outlives the objects
  // painted with it. Changing a returned material changes everything painted with that name and
  // colour.
  static std::map<Key, MaterialPtr> materials;
  // A new key gets an empty pointer here, and the reference lets the next line fill that slot in
  // place.
  MaterialPtr& slot = materials[Key{name, color.r, color.g, color.b, color.a}];
  if (!slot) slot = std::make_shared<engine::Material>(name, color);
  return slot;
}

engine::GameObject& Node(engine::Transform& parent, std::string name, glm::vec3 position, glm::vec3 euler) {
  engine::GameObject& go = engine::GameObject::Create(std::move(name), &parent);
  go.transform().SetLocalPosition(position);
  if (euler != glm::vec3(0)) go.transform().SetLocalEulerAngles(euler);
  return go;
}

engine::GameObject& Solid(engine::Transform& parent, std::string name, std::shared_ptr<const engine::Mesh> mesh,
                          glm::vec3 position, glm::vec3 scale, const MaterialPtr& material, glm::vec3 euler) {
  engine::GameObject& go = Node(parent, std::move(name), position, euler);
  go.transform().SetLocalScale(scale);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterial(material);
  return go;
}

engine::GameObject& Box(engine::Transform& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                        const MaterialPtr& material, glm::vec3 euler) {
  return Solid(parent, std::move(name), engine::MeshFactory::Shared(engine::PrimitiveType::Cube), centre, size,
               material, euler);
}

engine::GameObject& Cylinder(engine::Transform& parent, std::string name, glm::vec3 centre, float radius, float height,
                             const MaterialPtr& material, glm::vec3 euler) {
  const ShapePart part = CylinderPart(centre, radius, height);
  return Solid(parent, std::move(name), part.mesh, part.position, part.scale, material, euler);
}

engine::GameObject& Ball(engine::Transform& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                         const MaterialPtr& material) {
  const ShapePart part = BallPart(centre, size);
  return Solid(parent, std::move(name), part.mesh, part.position, part.scale, material);
}

// Radius 1.5 and height 4 give the scale {3, 2, 3}.
ShapePart CylinderPart(glm::vec3 centre, float radius, float height) {
  // The shared cylinder is 1 across and 2 high.
  return {engine::MeshFactory::Shared(engine::PrimitiveType::Cylinder), centre, {2 * radius, height / 2, 2 * radius}};
}

ShapePart BallPart(glm::vec3 centre, glm::vec3 size) {
  return {engine::MeshFactory::Shared(engine::PrimitiveType::Sphere), centre, size};
}

std::shared_ptr<const engine::Mesh> MergedMesh(std::string name, const std::vector<ShapePart>& parts) {
  auto merged = std::make_shared<engine::Mesh>();
  merged->name = std::move(name);
  for (const ShapePart& part : parts) {
    // A part without a mesh adds nothing; an empty list gives a mesh with no vertices.
    if (!part.mesh) continue;
    const engine::Mesh& m = *part.mesh;
    // Read before this part's vertices are added. If 24 vertices are already merged, the part's
    // index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(merged->positions.size());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      merged->positions.push_back(part.position + part.scale * m.positions[i]);
      // The inverse transpose of a scale is the inverse scale.
      const glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
      // With scale {2, 1, 2} the normal {1, 1, 0} becomes {0.5, 1, 0}. No component of the scale
      // may be zero.
      merged->normals.push_back(n / part.scale);
      // Missing normals and uvs get defaults so that the three vertex arrays stay equally long.
      merged->uvs.push_back(i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t index : m.indices) merged->indices.push_back(base + index);
  }
  return merged;
}

}  // namespace game::scene_shapes
