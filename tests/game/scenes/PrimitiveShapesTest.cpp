// Merged shapes: one mesh drawn under its parent gives what its parts drawn one by one give.
#include "game/scenes/PrimitiveShapes.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::scene_shapes {
namespace {

/// One vertex of a drawn triangle as the mesh shader sees it: the clip-space input (world
/// position) and the normal it interpolates (the normal matrix times the mesh normal).
struct DrawnVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

/// The vertices of every triangle `renderers` draw, in draw order.
std::vector<DrawnVertex> Drawn(const std::vector<engine::MeshRenderer*>& renderers) {
  std::vector<DrawnVertex> out;
  for (const engine::MeshRenderer* r : renderers) {
    const engine::Mesh& mesh = *r->mesh();
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    for (std::uint32_t i : mesh.indices)
      out.push_back(
          {glm::vec3(model * glm::vec4(mesh.positions[i], 1.0f)), normalMatrix * mesh.normals[i], mesh.uvs[i]});
  }
  return out;
}

class MergedMeshTest : public engine::testing::EngineTest {};

TEST_F(MergedMeshTest, DrawsTheTrianglesAndShadingOfItsPartsUnderAMovedSquashedParent) {
  const MaterialPtr paint = Paint("MergedMeshTest", Color(0.2f, 0.4f, 0.6f));
  // Parts with uneven scales (a flat box, a tall thin cylinder, an egg), under a parent that is
  // turned and squashed as a sitting figure is.
  const std::vector<ShapePart> parts = {
      CylinderPart({0.1f, 0.7f, -0.2f}, 0.06f, 0.42f),
      BallPart({0, 1.2f, 0.1f}, {0.3f, 0.4f, 0.2f}),
      {engine::MeshFactory::Shared(engine::PrimitiveType::Cube), {-0.3f, 0.2f, 0.0f}, {0.5f, 0.1f, 0.8f}},
  };
  auto place = [](engine::GameObject& parent) {
    parent.transform().SetLocalPosition({3.0f, 0.1f, -2.0f});
    parent.transform().SetLocalRotation(engine::math::Euler({0, 37, 0}));
    parent.transform().SetLocalScale({1.0f, 0.78f, 1.0f});
  };

  engine::GameObject& apart = engine::GameObject::Create("Apart");
  place(apart);
  std::vector<engine::MeshRenderer*> partRenderers;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    engine::GameObject& go =
        Solid(apart.transform(), "Part" + std::to_string(k), parts[k].mesh, parts[k].position, parts[k].scale, paint);
    partRenderers.push_back(go.GetComponent<engine::MeshRenderer>());
  }

  engine::GameObject& together = engine::GameObject::Create("Together");
  place(together);
  engine::GameObject& merged =
      Solid(together.transform(), "Merged", MergedMesh("Merged", parts), {0, 0, 0}, glm::vec3(1.0f), paint);

  const std::vector<DrawnVertex> expected = Drawn(partRenderers);
  const std::vector<DrawnVertex> actual = Drawn({merged.GetComponent<engine::MeshRenderer>()});
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    EXPECT_NEAR(glm::distance(actual[i].position, expected[i].position), 0.0f, 1e-5f);
    // The same vector, length included: the shader interpolates it before normalising.
    EXPECT_NEAR(glm::distance(actual[i].normal, expected[i].normal), 0.0f, 1e-4f * glm::length(expected[i].normal));
    EXPECT_EQ(actual[i].uv, expected[i].uv);
  }
}

TEST_F(MergedMeshTest, SkipsAPartWithoutAMeshAndGivesAnEmptyMeshForNoParts) {
  const auto one = MergedMesh("One", {BallPart({0, 0, 0}, glm::vec3(1.0f)), ShapePart{}});
  const auto& sphere = *engine::MeshFactory::Shared(engine::PrimitiveType::Sphere);
  EXPECT_EQ(one->positions.size(), sphere.positions.size());
  EXPECT_EQ(one->indices, sphere.indices);
  EXPECT_TRUE(MergedMesh("None", {})->indices.empty());
}

}  // namespace
}  // namespace game::scene_shapes
