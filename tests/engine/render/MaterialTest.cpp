// Materials on mesh renderers: sharing and instancing, property blocks, queues, mesh swaps, culling.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include "tests/engine/render/RenderCommandTestUtil.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Builds small scenes, asks the pipeline for the main camera's pass and checks the mesh commands
// in it, so nothing here needs pixels. A test makes its camera first, because Pass dereferences
// Camera::main() unchecked, then sets up renderers, mostly through MakeMesh, and reads back
// colour, mesh, matrix and state. Each Pass call builds the commands afresh from the scene, so a
// change shows in the next call. Tests that look at several commands keep the pass in a local,
// since Meshes returns pointers into it.
class RenderMaterialTest : public RenderTest {
 protected:
  // The material may be null: the multi-material test passes nullptr and sets the whole list
  // afterwards. The cube comes from the MeshFilter, not from the renderer's own mesh.
  MeshRenderer& MakeMesh(const std::string& name, std::shared_ptr<Material> material, glm::vec3 position = {0, 0, 0}) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Shared(PrimitiveType::Cube));
    MeshRenderer& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
  }
  RenderPass Pass() { return RenderPipeline::BuildCameraPass(*Camera::main()); }
};

TEST_F(RenderMaterialTest, MaterialInstancesOnFirstUseAndLeavesTheSharedOneAlone) {
  MakeOrthoCamera();
  auto shared = std::make_shared<Material>("Roof", Color::Red());
  MeshRenderer& a = MakeMesh("A", shared);
  MeshRenderer& b = MakeMesh("B", shared);
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());

  // The first material() call does two things: it copies the shared material and puts the copy in
  // the renderer's slot, which is why sharedMaterial() returns it below.
  std::shared_ptr<Material> own = a.material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared) << "material() should copy the shared material";
  EXPECT_EQ(own->name(), "Roof (Instance)");
  EXPECT_EQ(a.material(), own) << "the instance is made once";
  EXPECT_EQ(a.sharedMaterial(), own) << "the renderer now draws its instance";
  own->SetColor(Color::Blue());
  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_EQ(b.sharedMaterial(), shared);

  const RenderPass pass = Pass();
  const auto meshes = Meshes(pass);
  ASSERT_EQ(meshes.size(), 2u);
  // Both materials are opaque with the same queue, so the test counts on draws keeping creation
  // order: A, then B.
  EXPECT_EQ(meshes[0]->color, Color::Blue());
  EXPECT_EQ(meshes[1]->color, Color::Red());

  // A material given with SetMaterial is the renderer's own: no second copy.
  auto given = std::make_shared<Material>("Given");
  b.SetMaterial(given);
  EXPECT_EQ(b.material(), given);

  GameObject& bare = GameObject::Create("Bare");
  // The capture must exist before the call that logs, or the message is missed.
  LogCapture capture;
  EXPECT_EQ(bare.AddComponent<MeshRenderer>().material(), nullptr);
  EXPECT_TRUE(capture.Contains("material() with no material assigned"));
}

TEST_F(RenderMaterialTest, PropertyBlockOverridesTheColourOfOneRenderer) {
  MakeOrthoCamera();
  auto water = std::make_shared<Material>("Water", Color::Blue());
  // Material and block hold different values for the same name, 0.2 and 0.7, so the result tells
  // which one was used.
  water->SetFloat("_WaveHeight", 0.2f);
  auto tex = std::make_shared<Texture>("waves", Image(4, 4, Color::White()));
  water->SetMainTexture(tex);
  water->SetLit(false);
  MeshRenderer& a = MakeMesh("A", water);
  MakeMesh("B", water);

  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::Green());
  block.SetFloat("_WaveHeight", 0.7f);
  a.SetPropertyBlock(block);

  const RenderPass pass = Pass();
  const auto meshes = Meshes(pass);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0]->color, Color::Green()) << "the block's _Color should win over the material";
  EXPECT_EQ(meshes[1]->color, Color::Blue()) << "a renderer without a block keeps the material colour";
  // The block names neither texture nor lighting, so both still come from the material.
  EXPECT_EQ(meshes[0]->texture, tex);
  EXPECT_FALSE(meshes[0]->lit);
  EXPECT_EQ(water->color(), Color::Blue()) << "a block never changes the shared material";
  EXPECT_FLOAT_EQ(a.propertyBlock().ResolveFloat("_WaveHeight", *water), 0.7f);
  // An empty block has no value of its own and falls back to the material's 0.2.
  EXPECT_FLOAT_EQ(MaterialPropertyBlock().ResolveFloat("_WaveHeight", *water), 0.2f);

  MaterialPropertyBlock read;
  a.GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor("_Color"), Color::Green());
  // Setting an empty block counts as removing the block, so the renderer returns to the material's
  // blue.
  a.SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(a.HasPropertyBlock());
  EXPECT_EQ(std::get<MeshCommand>(Pass().commands.at(0)).color, Color::Blue());
}

TEST_F(RenderMaterialTest, OpaqueFirstByQueueThenTransparentSortedBackToFront) {
  MakeOrthoCamera();
  auto late = std::make_shared<Material>("Late", Color::Red());
  late->SetRenderQueue(2450);
  auto glass = std::make_shared<Material>("Glass", Color::Green());
  glass->SetRenderQueue(Material::kTransparentDefaultQueue);
  // The creation order is scrambled on purpose: GlassNear, Late, GlassFar, Early must come out as
  // Early, Late, GlassFar, GlassNear. From the camera at z = -10 the two glass cubes are 11 and 15
  // away, so the one at z = 5 goes first.
  MakeMesh("GlassNear", glass, {0, 0, 1});
  MakeMesh("Late", late);
  MakeMesh("GlassFar", glass, {0, 0, 5});
  MakeMesh("Early", std::make_shared<Material>("Early", Color::Blue()));

  const RenderPass pass = Pass();
  const auto meshes = Meshes(pass);
  ASSERT_EQ(meshes.size(), 4u);
  EXPECT_EQ(meshes[0]->color, Color::Blue()) << "queue 2000 draws before 2450";
  EXPECT_EQ(meshes[0]->state.blend, BlendMode::Opaque);
  EXPECT_EQ(meshes[1]->color, Color::Red());
  // Column 3 of a glm matrix holds the translation, so model[3].z is the object's world z and
  // identifies the cube.
  EXPECT_EQ(meshes[2]->model[3].z, 5.0f) << "the farther transparent mesh draws first";
  EXPECT_EQ(meshes[3]->model[3].z, 1.0f);
  // Nothing but the queue was set on the glass, so alpha blending and the missing depth write both
  // follow from it.
  EXPECT_EQ(meshes[3]->state.blend, BlendMode::Alpha);
  EXPECT_FALSE(meshes[3]->state.depthWrite);
}

// One renderer with several materials draws its mesh once per material, each draw where its material
// puts it: opaque ones by queue, transparent ones sorted; a missing material draws opaque white.
TEST_F(RenderMaterialTest, EachMaterialOfOneRendererDrawsTheMeshWhereItsQueuePutsIt) {
  MakeOrthoCamera();
  auto glass = std::make_shared<Material>("Glass", Color::Green());
  glass->SetRenderQueue(Material::kTransparentDefaultQueue);
  auto late = std::make_shared<Material>("Late", Color::Blue());
  late->SetRenderQueue(2450);
  MeshRenderer& r = MakeMesh("Many", nullptr, {0, 0, 3});
  // The slots are out of queue order, with a null in the third. Sorting must therefore reorder
  // draws of a single renderer.
  r.SetSharedMaterials({late, glass, nullptr, std::make_shared<Material>("Early", Color::Red())});
  MakeMesh("Other", std::make_shared<Material>("Other", Color::Black()));

  const RenderPass pass = Pass();
  const auto meshes = Meshes(pass);
  ASSERT_EQ(meshes.size(), 5u);
  // White is the null slot and Red is Early, in slot order. Black is Other, created after Many in
  // the same default queue. Then come Blue at 2450 and the transparent Green.
  const Color want[] = {Color::White(), Color::Red(), Color::Black(), Color::Blue(), Color::Green()};
  const BlendMode blend[] = {BlendMode::Opaque, BlendMode::Opaque, BlendMode::Opaque, BlendMode::Opaque,
                             BlendMode::Alpha};
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(meshes[i]->color, want[i]);
    EXPECT_EQ(meshes[i]->state.blend, blend[i]);
    EXPECT_EQ(meshes[i]->state.depthWrite, i < 4);
    EXPECT_EQ(meshes[i]->mesh, MeshFactory::Shared(PrimitiveType::Cube));
    // Index 2 is Other at the origin; the other four draws come from Many at z = 3.
    EXPECT_EQ(meshes[i]->model[3].z, i == 2 ? 0.0f : 3.0f);
  }
}

TEST_F(RenderMaterialTest, ReplacedMeshIsDrawnFromTheNextFrame) {
  MakeOrthoCamera();
  MeshRenderer& r = MakeMesh("Holder", std::make_shared<Material>());
  EXPECT_EQ(std::get<MeshCommand>(Pass().commands.at(0)).mesh, MeshFactory::Shared(PrimitiveType::Cube));
  r.GetComponent<MeshFilter>()->SetMesh(MeshFactory::Shared(PrimitiveType::Sphere));
  EXPECT_EQ(std::get<MeshCommand>(Pass().commands.at(0)).mesh, MeshFactory::Shared(PrimitiveType::Sphere));
  // An edited copy leaves the shared primitive untouched.
  std::shared_ptr<Mesh> own = r.GetComponent<MeshFilter>()->mesh();
  // Writing to the copy would show up in the factory's sphere if mesh() had handed out the shared
  // one.
  own->positions[0] = glm::vec3(9);
  EXPECT_NE(MeshFactory::Shared(PrimitiveType::Sphere)->positions[0], glm::vec3(9));
  // mesh() also leaves its copy in the filter, so the renderer draws the edited mesh from now on.
  EXPECT_EQ(std::get<MeshCommand>(Pass().commands.at(0)).mesh, own);
  r.GetComponent<MeshFilter>()->SetMesh(nullptr);
  EXPECT_TRUE(Pass().commands.empty()) << "no mesh draws nothing";
}

// The renderer's MeshFilter is whatever is on its object at the frame: added, destroyed or replaced by
// another one between frames.
TEST_F(RenderMaterialTest, TheMeshFilterDrawnIsTheOneOnTheObjectAtEachFrame) {
  MakeOrthoCamera();
  GameObject& go = GameObject::Create("Changing");
  MeshRenderer& r = go.AddComponent<MeshRenderer>();
  r.SetSharedMaterial(std::make_shared<Material>());
  // The quad is the fallback on the renderer itself. No filter below uses a quad, so seeing one
  // means no filter was found.
  r.SetMesh(MeshFactory::Shared(PrimitiveType::Quad));
  // Returns the mesh by value, so it outlives the temporary pass. An empty pass makes at(0) throw
  // instead of giving a wrong answer.
  const auto drawn = [this] { return std::get<MeshCommand>(Pass().commands.at(0)).mesh; };
  struct Step {
    const char* what;
    std::function<void()> change;
    PrimitiveType want;
  };
  // The steps run in order and each starts from the state the last one left, so they can't be
  // reordered or run alone.
  const std::vector<Step> steps = {
      {"no filter: the renderer's own mesh", [] {}, PrimitiveType::Quad},
      {"a filter added", [&] { go.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Shared(PrimitiveType::Cube)); },
       PrimitiveType::Cube},
      {"the filter destroyed at once", [&] { Object::DestroyImmediate(*go.GetComponent<MeshFilter>()); },
       PrimitiveType::Quad},
      {"another filter, then one more behind it",
       [&] {
         // With two filters on one object the first added wins, so the cube stays hidden until the
         // sphere's filter is gone.
         go.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Shared(PrimitiveType::Sphere));
         go.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::Shared(PrimitiveType::Cube));
       },
       PrimitiveType::Sphere},
      {"the first of them destroyed at the end of a frame",
       [&] {
         // Destroy is deferred, unlike DestroyImmediate above, so a frame has to run before the
         // second filter takes over.
         Object::Destroy(*go.GetComponent<MeshFilter>());
         Frames(1);
       },
       PrimitiveType::Cube},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(drawn(), MeshFactory::Shared(step.want));
  }
}

TEST_F(RenderMaterialTest, CullingMaskAndDisabledRenderersAreLeftOut) {
  Camera& cam = MakeOrthoCamera();
  MeshRenderer& onLayer3 = MakeMesh("L3", std::make_shared<Material>());
  onLayer3.gameObject().SetLayer(3);
  MeshRenderer& hidden = MakeMesh("Hidden", std::make_shared<Material>());
  // Three ways to be left out are covered: an inactive object, a disabled renderer and a masked
  // layer.
  MakeMesh("Inactive", std::make_shared<Material>()).gameObject().SetActive(false);
  hidden.SetEnabled(false);
  EXPECT_EQ(Pass().commands.size(), 1u);
  // Clears bit 3 and keeps the other layers. Hidden was never moved to layer 3, so it draws once
  // enabled again.
  cam.SetCullingMask(~(1 << 3));
  EXPECT_TRUE(Pass().commands.empty()) << "layer 3 is culled by the mask";
  hidden.SetEnabled(true);
  EXPECT_EQ(Pass().commands.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
