// Sprites in the built pass: layer/order/distance sorting, sorting groups, masks, geometry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/engine/render/RenderCommandTestUtil.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Sprites are told apart by tint rather than by address: MakeSprite writes an id into the red
// channel, and IdOf reads it back from the first vertex of the built command. DrawOrder joins the
// two, so a test can compare the finished pass with a plain list of ids.
class RenderSpriteTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Pass dereferences Camera::main() without a check, so the camera has to exist before a test
    // body builds a pass.
    MakeOrthoCamera();
  }
  /// A sprite whose tint's red channel carries `id`, so its command can be recognised.
  SpriteRenderer& MakeSprite(int id, std::string_view layer, int order, glm::vec3 position = {0, 0, 0},
                             Transform* parent = nullptr) {
    GameObject& go = GameObject::Create("Sprite" + std::to_string(id), parent);
    go.transform().SetPosition(position);
    SpriteRenderer& r = go.AddComponent<SpriteRenderer>();
    r.SetSprite(SpriteGenerator::Get("Shape/Square"));
    // Ids step the red channel by 0.01, so id 7 becomes 0.07. Two sprites with the same id could
    // not be told apart in DrawOrder.
    r.SetColor(Color(static_cast<float>(id) / 100.0f, 0, 0, 1));
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
  }
  static RenderPass Pass() { return RenderPipeline::BuildCameraPass(*Camera::main()); }
  // Rounds instead of truncating, because id / 100 is seldom exact in a float: a product just
  // under 7 must still give 7. The at(0) call throws if a command has no vertices.
  static int IdOf(const TriangleCommand& c) { return static_cast<int>(std::lround(c.vertices.at(0).color.r * 100)); }
  std::vector<int> DrawOrder() {
    std::vector<int> ids;
    // Triangles hands back pointers, so the pass stays in a named local while they are read.
    const RenderPass pass = Pass();
    // Mask shapes are commands in the same pass but carry no sprite id. Leaving out the stencil
    // writers keeps the list to sprites.
    for (const TriangleCommand* t : Triangles(pass))
      if (t->state.stencil != StencilMode::WriteMask) ids.push_back(IdOf(*t));
    return ids;
  }
};

TEST_F(RenderSpriteTest, SortsByLayerThenOrderThenDistance) {
  MakeSprite(1, "UI", 0);
  MakeSprite(2, "Background", 10);
  MakeSprite(3, "Default", 5);
  MakeSprite(4, "Default", -3);
  // A negative order still stays inside its layer: this sprite moves ahead of sprite 3 but has no
  // effect on the other layers.
  MakeSprite(5, "Foreground", 0, {0, 0, 2});
  MakeSprite(6, "Foreground", 0, {0, 0, 8});  // farther from the camera: drawn first
  MakeSprite(7, "Tutorial", -100);
  MakeSprite(8, "Super UI", 0);
  MakeSprite(9, "Foreground", 0, {0, 0, 2});  // a tie: enable order
  // Layer decides first, so sprite 7 comes last despite order -100, and sprite 2 follows sprite 3
  // although 10 is above 5. Within Default, -3 precedes 5. Within Foreground the orders are equal,
  // so z 8 goes before z 2, and the two sprites at z 2 keep the order they were created in.
  EXPECT_EQ(DrawOrder(), (std::vector<int>{4, 3, 2, 6, 5, 9, 1, 8, 7}));
}

TEST_F(RenderSpriteTest, LayersLookUpByNameAndIdAndUnknownNamesMapToDefault) {
  EXPECT_EQ(SortingLayers::Names(),
            (std::vector<std::string>{"Default", "Background", "Foreground", "UI", "Super UI", "Tutorial"}));
  // An id is the layer's index in the Names list, counted from zero: "Super UI" is the fifth name
  // and has id 4. Reordering the list would therefore change ids as well as draw order.
  EXPECT_EQ(SortingLayers::IdOf("Super UI"), 4);
  EXPECT_EQ(SortingLayers::NameOf(5), "Tutorial");
  // Bad names are reported once per process: fresh ones each run keep the test repeatable.
  static int run = 0;
  ++run;
  const std::string clouds = "Clouds" + std::to_string(run);
  // Known ids run from 0 to 5, so 101 and up cannot match a layer, and the run number makes the
  // value new on a repeated run.
  const int badId = 100 + run;
  LogCapture capture;
  // Starts on a layer other than Default, so that the fallback below is a visible change and not
  // merely the starting value.
  SpriteRenderer& r = MakeSprite(1, "Foreground", 0);
  r.SetSortingLayerName(clouds);
  // The repeated call must also fall back but add no second log line, which the count of 1 checks.
  r.SetSortingLayerName(clouds);
  EXPECT_EQ(r.sortingLayerName(), "Default");
  EXPECT_EQ(capture.Count("unknown sorting layer '" + clouds + "'"), 1) << "a bad name is reported once";
  r.SetSortingLayerID(badId);
  EXPECT_EQ(r.sortingLayerID(), SortingLayers::kDefault);
  EXPECT_TRUE(capture.Contains("unknown sorting layer id " + std::to_string(badId)));
}

TEST_F(RenderSpriteTest, SortingGroupSortsItsChildrenAsOneUnit) {
  GameObject& groupObject = GameObject::Create("Group");
  SortingGroup& group = groupObject.AddComponent<SortingGroup>();
  // The group takes part in the outer sort with this order, while the orders of its children are
  // compared with each other.
  group.SetSortingOrder(5);
  MakeSprite(1, "Default", 100, {0, 0, 0}, &groupObject.transform());
  MakeSprite(2, "Default", -100, {0, 0, 0}, &groupObject.transform());
  MakeSprite(3, "Tutorial", 0, {0, 0, 0}, &groupObject.transform());  // its layer counts only inside the group
  MakeSprite(4, "Default", 0);
  MakeSprite(5, "Default", 10);
  // Nested group: sorts at its own order inside the outer group.
  GameObject& inner = GameObject::Create("Inner", &groupObject.transform());
  inner.AddComponent<SortingGroup>().SetSortingOrder(50);
  // Order -500 would put this sprite ahead of sprite 2 if it counted in the outer group. It counts
  // only within Inner, whose own order of 50 sets the place.
  MakeSprite(6, "Default", -500, {0, 0, 0}, &inner.transform());
  // Outside, sprite 4 (0), the group (5) and sprite 5 (10) are sorted. The group then unfolds in
  // its place: sprite 2 (-100), Inner with sprite 6 (50), sprite 1 (100), and last sprite 3, whose
  // Tutorial layer follows Default.
  EXPECT_EQ(DrawOrder(), (std::vector<int>{4, 2, 6, 1, 3, 5}));

  group.SetSortingLayerName("UI");
  // Moving the group to UI carries all four of its sprites behind sprite 5, and their order among
  // themselves stays as it was.
  EXPECT_EQ(DrawOrder(), (std::vector<int>{4, 5, 2, 6, 1, 3}));
  group.SetEnabled(false);
  // With the outer group off, its sprites compete directly in Default: -100, 0, 10, Inner at 50,
  // then 100. Sprite 3 ends the list because its Tutorial layer now counts against everything.
  EXPECT_EQ(DrawOrder(), (std::vector<int>{2, 4, 5, 6, 1, 3}))
      << "a disabled group no longer groups; the inner one still does";
}

TEST_F(RenderSpriteTest, MasksWriteTheStencilAndMaskedSpritesTestIt) {
  GameObject& maskObject = GameObject::Create("Mask");
  SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
  mask.SetSprite(SpriteGenerator::Get("Shape/Circle"));
  MakeSprite(1, "Default", 0).SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  MakeSprite(2, "Default", 1).SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  MakeSprite(3, "Default", 2);

  RenderPass pass = Pass();
  auto triangles = Triangles(pass);
  // One command for the mask and one for each of the three sprites. The fixed indices below depend
  // on this count, hence the ASSERT.
  ASSERT_EQ(triangles.size(), 4u);
  EXPECT_EQ(triangles[0]->state.stencil, StencilMode::WriteMask) << "the mask writes before anything masked draws";
  const int ref = triangles[0]->state.stencilRef;
  EXPECT_NE(ref, 0) << "ref 0 is what the stencil clears to";
  // The mask is there to mark the stencil. Depth written by its shape could hide sprites that are
  // drawn after it.
  EXPECT_FALSE(triangles[0]->state.depthWrite);
  EXPECT_EQ(triangles[1]->state.stencil, StencilMode::InsideMask);
  EXPECT_EQ(triangles[1]->state.stencilRef, ref);
  EXPECT_EQ(triangles[2]->state.stencil, StencilMode::OutsideMask);
  EXPECT_EQ(triangles[2]->state.stencilRef, ref);
  EXPECT_EQ(triangles[3]->state.stencil, StencilMode::None);

  // A custom range reaches only sprites above its back bound and up to its front bound.
  mask.SetCustomRangeActive(true);
  // The back bound is exclusive and the front bound inclusive. With 0 and 1, sprite 2 (order 1) is
  // reached, while sprite 1 (order 0) and sprite 3 (order 2) are not.
  mask.SetBackSortingOrder(0);
  mask.SetFrontSortingOrder(1);
  EXPECT_EQ(DrawOrder(), (std::vector<int>{2, 3})) << "inside a mask that reaches it nowhere: not drawn";
  // The pass and the pointers into it are renewed together, since the old pointers belong to the
  // previous pass.
  pass = Pass();
  triangles = Triangles(pass);
  // Sprite 1 has dropped out of the pass, so index 1 is now sprite 2, which still tests against
  // the mask that reaches it.
  EXPECT_EQ(triangles[1]->state.stencil, StencilMode::OutsideMask);

  // Masks of different ranges use different refs.
  GameObject& second = GameObject::Create("Mask2");
  // This mask has no custom range, so it reaches sprite 1 too and brings it back: two mask writes
  // plus three sprites make five commands.
  second.AddComponent<SpriteMask>().SetSprite(SpriteGenerator::Get("Shape/Square"));
  pass = Pass();
  triangles = Triangles(pass);
  ASSERT_EQ(triangles.size(), 5u);
  EXPECT_EQ(triangles[0]->state.stencil, StencilMode::WriteMask);
  EXPECT_EQ(triangles[1]->state.stencil, StencilMode::WriteMask);
  // With a shared ref, sprite 1 would also show inside the first mask's shape, although that
  // mask's range leaves it out.
  EXPECT_NE(triangles[0]->state.stencilRef, triangles[1]->state.stencilRef);
  EXPECT_EQ(triangles[2]->state.stencil, StencilMode::InsideMask) << "sprite 1 is reached by the unranged mask";
  EXPECT_EQ(triangles[2]->state.stencilRef, triangles[1]->state.stencilRef);
}

TEST_F(RenderSpriteTest, SimpleSpriteQuadFollowsPivotFlipAndTransform) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>("t", Image(200, 100, Color::White()));
  sprite->rect = {0, 0, 200, 100};
  // With the pivot in a corner, the transform's position is itself a corner of the quad, so the
  // expected vertices can be worked out directly.
  sprite->pivot = {0, 0};  // bottom-left
  SpriteRenderer& r = MakeSprite(1, "Default", 0, {10, 20, 0});
  r.SetSprite(sprite);
  r.transform().SetLocalScale({2, 2, 1});
  auto pass = RenderPipeline::BuildCameraPass(*Camera::main());
  const TriangleCommand& quad = *Triangles(pass).at(0);
  ASSERT_EQ(quad.vertices.size(), 4u);
  ASSERT_EQ(quad.indices.size(), 6u);
  EXPECT_EQ(quad.texture, sprite->texture);
  EXPECT_EQ(quad.vertices[0].position, glm::vec3(10, 20, 0));
  // The 200 by 100 pixel rect is 2 by 1 units, doubled by the scale to 4 by 2. Added to (10, 20),
  // the opposite corner lands on (14, 22).
  EXPECT_EQ(quad.vertices[3].position, glm::vec3(14, 22, 0)) << "2×1 units at scale 2";
  EXPECT_EQ(quad.vertices[0].uv, glm::vec2(0, 1)) << "bottom of the sprite samples the image's bottom row";
  EXPECT_EQ(quad.vertices[3].uv, glm::vec2(1, 0));
  r.SetFlipX(true);
  // Assigning a new pass may leave the quad reference above dangling, so the command is fetched
  // again instead of being read through it.
  pass = RenderPipeline::BuildCameraPass(*Camera::main());
  // Vertex 1 is the bottom right corner, at x = 10 + 4 before the flip. Mirrored about the pivot
  // it goes to 10 - 4 = 6, and y is unchanged.
  EXPECT_EQ(Triangles(pass).at(0)->vertices[1].position, glm::vec3(6, 20, 0)) << "flipX mirrors about the pivot";
}

TEST_F(RenderSpriteTest, SlicedSpriteKeepsItsBordersAtAnySize) {
  SpriteRenderer& r = MakeSprite(1, "Default", 0);
  r.SetSprite(SpriteGenerator::Get("Panel/Rounded"));  // 64 px, 20 px borders, 100 px a unit
  r.SetDrawMode(SpriteDrawMode::Sliced);
  r.SetSize({3, 1});
  const RenderPass wide = Pass();
  const TriangleCommand& panel = *Triangles(wide).at(0);
  // Nine slices share a grid of 4 by 4 vertices, and 9 cells of two triangles need 9 * 6 = 54
  // indices.
  ASSERT_EQ(panel.vertices.size(), 16u);
  ASSERT_EQ(panel.indices.size(), 54u);
  EXPECT_FLOAT_EQ(panel.vertices[0].position.x, -1.5f);
  EXPECT_FLOAT_EQ(panel.vertices[1].position.x, -1.3f) << "left border stays 20 px = 0.2 units";
  EXPECT_FLOAT_EQ(panel.vertices[3].position.x, 1.5f);
  // The texture coordinate of the border comes from the image alone, so stretching the panel to 3
  // units does not move it.
  EXPECT_FLOAT_EQ(panel.vertices[1].uv.x, 20.0f / 64.0f);
  // Smaller than its borders: they shrink together so slices never overlap.
  r.SetSize({0.2f, 1});
  const RenderPass narrow = Pass();
  const TriangleCommand& thin = *Triangles(narrow).at(0);
  // Two borders of 0.2 units need 0.4 but get 0.2, so each shrinks to 0.1. The left one ends and
  // the right one begins at x = 0, leaving the middle column with no width.
  EXPECT_FLOAT_EQ(thin.vertices[1].position.x, thin.vertices[2].position.x);
}

// Sets up no camera of its own, unlike the sprite fixture, so the pass counts below come from the
// cameras and providers a test adds.
class RenderPipelineTest : public RenderTest {};

RenderPass Named(std::string name) {
  RenderPass pass;
  pass.name = std::move(name);
  return pass;
}

// Stands in for a real device and notes how many passes each Render call receives. The length of
// passNames is thus the number of frames rendered, and its values are pass counts, not names.
class RecordingDevice final : public GraphicsDevice {
 public:
  void Render(const DrawList& frame) override { passNames.push_back(frame.passes.size()); }
  bool ReadPixels(Image&) override { return false; }
  std::vector<std::size_t> passNames;
};

TEST_F(RenderPipelineTest, CamerasByDepthThenProvidersEveryFrame) {
  Camera& top = MakeOrthoCamera();
  top.gameObject().SetName("Top");
  // The camera with the higher depth is made first, so creation order alone would give the wrong
  // pass order.
  top.SetDepth(5);
  top.SetClearFlags(CameraClearFlags::Depth);
  Camera& back = MakeOrthoCamera();
  back.gameObject().SetName("Back");
  back.SetDepth(-1);
  back.SetClearFlags(CameraClearFlags::SolidColor);
  back.SetBackgroundColor(Color::Red());
  // The trailing 10 is the provider's order. It is added before "Canvas A", which uses the default
  // order and must still come out ahead of it.
  RenderPipeline::AddPassProvider([](DrawList& list) { list.passes.push_back(Named("Canvas B")); }, 10);
  const int removed = RenderPipeline::AddPassProvider([](DrawList& list) { list.passes.push_back(Named("Gone")); });
  RenderPipeline::AddPassProvider([](DrawList& list) { list.passes.push_back(Named("Canvas A")); });
  // Removal goes by the number AddPassProvider returned. If it failed, the frame would hold five
  // passes instead of four.
  RenderPipeline::RemovePassProvider(removed);

  auto device = std::make_shared<RecordingDevice>();
  RenderPipeline::SetDevice(device);
  RenderPipeline::Install();
  RenderPipeline::Install();  // once only
  Frames(2);
  // Two cameras and two remaining providers give 4 passes. A second hook from the repeated Install
  // would leave four entries here instead of two.
  EXPECT_EQ(device->passNames, (std::vector<std::size_t>{4, 4})) << "one Render per frame";

  const DrawList& frame = RenderPipeline::LastFrame();
  EXPECT_EQ(frame.screenWidth, 720);
  EXPECT_EQ(frame.screenHeight, 1280);
  ASSERT_EQ(frame.passes.size(), 4u);
  EXPECT_EQ(frame.passes[0].name, "Back");
  EXPECT_TRUE(frame.passes[0].clearColor);
  EXPECT_EQ(frame.passes[0].clear, Color::Red());
  EXPECT_EQ(frame.passes[1].name, "Top");
  // The later camera draws over the earlier one: it keeps the colour already there and clears
  // depth, so that what Back drew cannot hide its content.
  EXPECT_FALSE(frame.passes[1].clearColor);
  EXPECT_TRUE(frame.passes[1].clearDepth);
  EXPECT_EQ(frame.passes[1].viewport, glm::ivec4(0, 0, 720, 1280));
  EXPECT_EQ(frame.passes[1].view, top.worldToCameraMatrix());
  EXPECT_EQ(frame.passes[2].name, "Canvas A");
  EXPECT_EQ(frame.passes[3].name, "Canvas B");

  RenderPipeline::Uninstall();
  back.SetEnabled(false);
  Frames(1);
  // The engine still ticks a frame after Uninstall, but the device's record stays at the two
  // earlier entries.
  EXPECT_EQ(device->passNames.size(), 2u) << "no hook, no frame";
}

TEST_F(RenderPipelineTest, FailingProviderIsLoggedAndTheFrameStillBuilds) {
  MakeOrthoCamera();
  RenderPipeline::AddPassProvider([](DrawList&) { throw std::runtime_error("canvas broke"); });
  LogCapture capture;
  // BuildFrame is called directly, so neither a device nor Install is needed. The one pass
  // expected is the camera's, as the throwing provider adds none.
  const DrawList frame = RenderPipeline::BuildFrame();
  EXPECT_EQ(frame.passes.size(), 1u);
  EXPECT_TRUE(capture.Contains("canvas broke"));
}

}  // namespace
}  // namespace engine::testing
