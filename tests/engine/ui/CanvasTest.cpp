// Canvases: scaler sizes, root placement, passes in order, group alpha, mask scissors, text commands.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::RectTransform;

using UiCanvas = testing::UiTest;

// Builds small canvases and checks what they hand to the renderer: layout sizes, passes, draw
// commands and their vertices. Most tests call `ui::AppendCanvasPasses` on a fresh `DrawList` and
// inspect the result, while those concerned with placement call `ui::UpdateCanvases` and read
// rectangles. The expected pixels follow from the 720×1280 test screen, where the 1080×1920
// reference is shown at 2/3 and the centre is (360, 640) with y upwards. The last two tests go
// through whole engine frames instead, and have to install and remove the process-wide pipeline
// and interface hooks themselves.
struct ScalerCase {
  const char* name;
  int width, height;
  float match;
  float factor;
  glm::vec2 canvasSize;
};

TEST_F(UiCanvas, ScalerSizesTheRootCanvasForTheScreen) {
  // The factor blends the width ratio and the height ratio to the 1080×1920 reference, and the
  // canvas size is the screen divided by it. Matched on height, 1600 / 1920 = 0.833 and the width
  // becomes 1080 / 0.833 = 1296. At half match, 540×1920 has ratios 0.5 and 1, whose geometric
  // mean is 0.707, where a plain average would give 0.75.
  const ScalerCase cases[] = {
      {"headless phone 720x1280", 720, 1280, 0, 2.0f / 3.0f, {1080, 1920}},
      {"reference 1080x1920", 1080, 1920, 0, 1, {1080, 1920}},
      {"wider screen matched on width", 1080, 1600, 0, 1, {1080, 1600}},
      {"wider screen matched on height", 1080, 1600, 1, 1600.0f / 1920.0f, {1296, 1920}},
      {"half match is the geometric mean",
       540,
       1920,
       0.5f,
       std::sqrt(0.5f),
       {540 / std::sqrt(0.5f), 1920 / std::sqrt(0.5f)}},
  };
  GameObject& canvas = MakeCanvas("Canvas");
  auto& rt = static_cast<RectTransform&>(canvas.transform());
  // One canvas goes through all the cases, so each also shows that a new screen size or match
  // value replaces the result of the case before.
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height, 320);
    canvas.GetComponent<ui::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    // No frame runs in this test, so the canvas is brought up to date by hand before its size is
    // read.
    ui::UpdateCanvases();
    EXPECT_NEAR(canvas.GetComponent<ui::Canvas>()->scaleFactor(), c.factor, 1e-5f);
    EXPECT_NEAR(rt.rect().width, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(rt.rect().height, c.canvasSize.y, 1e-2f);
    // World corners are in pixels while the rectangle is in canvas units: on the first screen 1920
    // units * 2/3 give the height of 1280.
    const auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f) << "the overlay canvas covers the screen in pixels";
    EXPECT_NEAR(corners[2].y, c.height, 1e-2f);
  }
}

TEST_F(UiCanvas, OnePassPerCanvasInSortingOrderWithAPixelProjection) {
  // The front canvas is made first, so creation order alone would give the wrong sequence of
  // passes.
  GameObject& front = MakeCanvas("Front", 3);
  GameObject& back = MakeCanvas("Back", 1);
  GameObject& nested = GameObject::Create<RectTransform>("Popup", &back.transform());
  nested.AddComponent<ui::Canvas>().SetSortingOrder(5);
  // With its own sorting the popup is no longer drawn along with its parent: order 5 puts it after
  // Front (3), although Back (1) holds it in the hierarchy.
  nested.GetComponent<ui::Canvas>()->SetOverrideSorting(true);
  MakeImage("A", front.transform(), {0, 0}, {10, 10});
  MakeImage("B", nested.transform(), {0, 0}, {10, 10});
  DrawList frame;
  ui::AppendCanvasPasses(frame);
  // Back has no image of its own and still gets a pass.
  ASSERT_EQ(frame.passes.size(), 3u);
  EXPECT_EQ(frame.passes[0].name, "Canvas Back");
  EXPECT_EQ(frame.passes[1].name, "Canvas Front");
  EXPECT_EQ(frame.passes[2].name, "Canvas Popup") << "a nested canvas with override sorting sorts on its own";
  // The top right pixel of the screen has to land on the clip-space corner (1, 1).
  const glm::vec4 corner = frame.passes[0].projection * glm::vec4(720, 1280, 0, 1);
  EXPECT_NEAR(corner.x, 1, 1e-5f) << "overlay passes project screen pixels";
  EXPECT_NEAR(corner.y, 1, 1e-5f);
  EXPECT_EQ(frame.passes[0].viewport, glm::ivec4(0, 0, 720, 1280));
}

TEST_F(UiCanvas, ImagesCarryGroupAlphaAndMasksSetScissors) {
  GameObject& canvas = MakeCanvas("Canvas");
  RectTransform& viewport = MakeImage("Viewport", canvas.transform(), {0, 0}, {300, 150});
  // The mask's own image is not drawn but still defines the clip area, which is why the first
  // command below belongs to the row.
  viewport.gameObject().AddComponent<ui::Mask>().SetShowMaskGraphic(false);
  auto& group = viewport.gameObject().AddComponent<ui::CanvasGroup>();
  group.SetAlpha(0.5f);
  // Twice as wide as the viewport, so the row sticks out on both sides and depends on the scissor.
  RectTransform& row = MakeImage("Row", viewport, {0, 0}, {600, 60});
  row.GetComponent<ui::Image>()->SetColor(Color(1, 0, 0, 0.8f));
  // A child of the canvas, not of the viewport, so neither the mask nor the group alpha applies to
  // it.
  MakeImage("Sibling", canvas.transform(), {0, 300}, {30, 30});

  DrawList frame;
  ui::AppendCanvasPasses(frame);
  ASSERT_EQ(frame.passes.size(), 1u);
  const auto& commands = frame.passes[0].commands;
  ASSERT_EQ(commands.size(), 2u) << "hidden mask graphic, the clipped row, then the unclipped sibling";
  // `std::get` throws if the command is of another kind, so the cast doubles as a check that
  // images become triangles.
  const auto& clipped = std::get<TriangleCommand>(commands[0]);
  ASSERT_TRUE(clipped.state.scissor.has_value());
  // 300×150 units are 200×100 pixels; centred on (360, 640) they start at (360 - 100, 640 - 50) =
  // (260, 590).
  EXPECT_EQ(*clipped.state.scissor, glm::ivec4(260, 590, 200, 100)) << "300×150 units at 2/3, centred";
  ASSERT_EQ(clipped.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(clipped.vertices[0].color.a, 0.4f) << "colour alpha × group alpha";
  // Half of the row's 600 units is 200 pixels, so its left edge is at 160, outside the scissor
  // that starts at 260. Clipping is left to the scissor; the vertices are not cut.
  EXPECT_FLOAT_EQ(clipped.vertices[0].position.x, 360 - 200) << "vertices are in screen pixels";
  EXPECT_FALSE(clipped.state.depthTest);
  const auto& sibling = std::get<TriangleCommand>(commands[1]);
  EXPECT_FALSE(sibling.state.scissor.has_value());

  group.SetAlpha(0);
  // A separate list keeps the passes collected above out of this count. What remains is the
  // sibling, which lies outside the group.
  DrawList faded;
  ui::AppendCanvasPasses(faded);
  EXPECT_EQ(faded.passes[0].commands.size(), 1u) << "a fully faded group draws nothing";
}

TEST_F(UiCanvas, ConsecutiveImagesOfOneTextureMergeIntoOneCommand) {
  GameObject& canvas = MakeCanvas("Canvas");
  for (int i = 0; i < 3; ++i) MakeImage("I" + std::to_string(i), canvas.transform(), {i * 20.0f, 0}, {10, 10});
  DrawList frame;
  ui::AppendCanvasPasses(frame);
  ASSERT_EQ(frame.passes[0].commands.size(), 1u);
  const auto& t = std::get<TriangleCommand>(frame.passes[0].commands[0]);
  // Three quads of 4 vertices and 6 indices each, in one command.
  EXPECT_EQ(t.vertices.size(), 12u);
  EXPECT_EQ(t.indices.size(), 18u);
  // Index 6 opens the second quad, whose vertices start at 4. Without the added offset it would be
  // 0 and draw the first quad again.
  EXPECT_EQ(t.indices[6], 4u) << "indices of later quads are rebased";
}

TEST_F(UiCanvas, TextsBecomeTextCommandsOnePerLineAndColour) {
  // Measured with whatever metrics are installed (the real font when a backend loaded it).
  const FontMetrics& m = FontMetrics::Current();
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& go = GameObject::Create<RectTransform>("Label", &canvas.transform());
  // The size decides where the text starts: 600×200 units are 400×133.3 pixels on screen, which
  // the corner check below relies on.
  static_cast<RectTransform&>(go.transform()).SetSizeDelta({600, 200});
  auto& text = go.AddComponent<ui::Text>();
  text.SetFontSize(50);
  text.SetColor(Color(0, 0, 0, 0.5f));
  // The tag changes the colour in the middle of the first line, so that line splits in two runs,
  // and the line break starts a third. The markup itself must not appear in any run.
  text.SetText("Gold <color=#FFD700>100</color>\nok");
  DrawList frame;
  ui::AppendCanvasPasses(frame);
  ASSERT_EQ(frame.passes[0].commands.size(), 1u);
  const auto& cmd = std::get<TextCommand>(frame.passes[0].commands[0]);
  ASSERT_EQ(cmd.runs.size(), 3u);
  EXPECT_EQ(cmd.runs[0].utf8, "Gold ");
  EXPECT_EQ(cmd.runs[1].utf8, "100");
  EXPECT_EQ(cmd.runs[2].utf8, "ok");
  // The trailing space counts in the measured width; without it the number would touch the word
  // before it.
  EXPECT_FLOAT_EQ(cmd.runs[1].origin.x, m.MeasureWidth("Gold ", 50))
      << "a run starts where the line's text before it ends";
  // Run origins count from the top line, so the second line is one line height down.
  EXPECT_FLOAT_EQ(cmd.runs[2].origin.y, m.LineHeight(50));
  EXPECT_EQ(cmd.runs[1].color, Color::FromBytes(255, 215, 0).WithAlpha(0.5f)) << "the text's alpha fades tagged words";
  EXPECT_EQ(cmd.runs[0].color, Color(0, 0, 0, 0.5f));
  // The model maps the runs' top-left, y-down space onto the rectangle's top-left in pixels.
  const glm::vec4 topLeft = cmd.model * glm::vec4(0, 0, 0, 1);
  EXPECT_NEAR(topLeft.x, 360 - 200, 1e-3f);
  // Half the height is 100 units or 66.7 pixels, so the top edge is at 640 + 66.7 = 706.7.
  EXPECT_NEAR(topLeft.y, 640 + 200.0f / 3.0f, 1e-3f);
  const glm::vec4 below = cmd.model * glm::vec4(0, 10, 0, 1);
  EXPECT_LT(below.y, topLeft.y) << "run space grows downwards";
}

TEST_F(UiCanvas, CameraCanvasSitsInFrontOfItsCameraAndUsesItsMatrices) {
  GameObject& camGo = GameObject::Create("Camera");
  auto& camera = camGo.AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(10);
  GameObject& canvas = MakeCanvas("World HUD");
  auto& c = *canvas.GetComponent<ui::Canvas>();
  c.SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
  c.SetWorldCamera(&camera);
  c.SetPlaneDistance(50);
  RectTransform& box = MakeImage("Box", canvas.transform(), {0, 0}, {300, 300});
  // Places the canvas from the camera and plane distance set above, which has to happen before the
  // positions below mean anything.
  ui::UpdateCanvases();
  EXPECT_NEAR(canvas.transform().position().z, 50, 1e-3f);
  const glm::vec2 centre = ui::RectTransformUtility::WorldToScreenPoint(&camera, box.position());
  EXPECT_NEAR(centre.x, 360, 1e-2f);
  EXPECT_NEAR(centre.y, 640, 1e-2f);
  // The box is 300 units wide, 200 pixels on screen, so its edge lies 100 pixels from the centre.
  // One pixel either side of that edge pins the size through the camera.
  EXPECT_TRUE(ui::RectTransformUtility::RectangleContainsScreenPoint(box, {360 + 99, 640}, &camera));
  EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(box, {360 + 101, 640}, &camera));
  DrawList frame;
  ui::AppendCanvasPasses(frame);
  ASSERT_EQ(frame.passes.size(), 1u);
  // Exact equality: the pass takes over the camera's matrices, unlike an overlay pass with its
  // pixel projection.
  EXPECT_EQ(frame.passes[0].projection, camera.projectionMatrix());
  EXPECT_EQ(frame.passes[0].view, camera.worldToCameraMatrix());
  // The ray through the screen centre must find the box by way of the canvas's camera.
  EXPECT_EQ(ui::EventSystem::Raycast({360, 640}).gameObject.Get(), &box.gameObject());
}

// An image keeps its mesh between frames and a graphic remembers its canvas; every input of either
// that changes must show in the next frame.
TEST_F(UiCanvas, KeptMeshesAndCanvasesFollowEveryChange) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& other = MakeCanvas("Other");
  // Gives the two canvases different reference values, so that the re-parenting below has a
  // visible effect on the image.
  other.GetComponent<ui::Canvas>()->SetReferencePixelsPerUnit(50);
  RectTransform& rt = MakeImage("Icon", canvas.transform(), {0, 0}, {30, 30});
  auto& image = *rt.GetComponent<ui::Image>();
  // Collects a whole new frame on each call, since that is when a stale mesh would show. It
  // returns the first vertex of the first non-empty triangle command, or a default vertex when
  // nothing was drawn.
  const auto firstVertex = [] {
    DrawList frame;
    ui::AppendCanvasPasses(frame);
    for (const auto& pass : frame.passes)
      for (const auto& command : pass.commands)
        if (const auto* t = std::get_if<TriangleCommand>(&command); t && !t->vertices.empty()) return t->vertices[0];
    return Vertex2D{};
  };
  const Vertex2D before = firstVertex();
  EXPECT_EQ(firstVertex().position, before.position) << "an unchanged image draws the same";
  image.SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(firstVertex().color, Color(0, 1, 0, 1)) << "a colour change must rebuild the mesh";
  rt.SetSizeDelta({60, 30});
  // The image grows from its centre: the left edge moves from 15 to 30 units off centre, that is
  // from x = 350 to x = 340.
  EXPECT_LT(firstVertex().position.x, before.position.x) << "a wider rect must rebuild the mesh";
  EXPECT_EQ(image.canvas(), canvas.GetComponent<ui::Canvas>());
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 10, 10};
  sprite->pixelsPerUnit = 100;
  image.SetSprite(sprite);
  // Read before the move, so the later check is a ratio. The value is inversely proportional to
  // the canvas's reference, and 50 in the second canvas doubles it.
  const float ppuHere = image.pixelsPerUnit();
  rt.SetParent(&other.transform(), false);
  EXPECT_EQ(image.canvas(), other.GetComponent<ui::Canvas>()) << "a re-parented graphic must find its new canvas";
  EXPECT_FLOAT_EQ(image.pixelsPerUnit(), ppuHere * 2) << "and take that canvas's reference pixels per unit";
  // Switching the canvas off and on again tests the remembered pointer both ways: it must be
  // dropped, and then found again without any change in the hierarchy.
  other.GetComponent<ui::Canvas>()->SetEnabled(false);
  EXPECT_EQ(image.canvas(), nullptr) << "a disabled canvas is no longer the graphic's canvas";
  other.GetComponent<ui::Canvas>()->SetEnabled(true);
  EXPECT_EQ(image.canvas(), other.GetComponent<ui::Canvas>());
}

// Without a device no one draws the frame: the draw list is skipped unless asked for, but the
// interface still lays itself out, since taps and game code read its rects.
TEST_F(UiCanvas, HeadlessFramesSkipTheDrawListButStillLayOut) {
  // Starts from an empty pipeline, so a frame kept earlier cannot pass for this one.
  RenderPipeline::Reset();
  RenderPipeline::Install();
  ui::Install();
  GameObject& canvas = MakeCanvas("Hud");
  MakeImage("Icon", canvas.transform(), {0, 0}, {10, 10});
  Screen::SetSize(1080, 1920, 320);
  Frames(1);
  EXPECT_TRUE(RenderPipeline::LastFrame().passes.empty()) << "nothing draws it, so it is not built";
  EXPECT_NEAR(static_cast<RectTransform&>(canvas.transform()).rect().width, 1080, 1e-2f)
      << "the canvas must still be placed for the screen";
  // Asks for the draw list although there is no device; the same scene now yields its pass.
  RenderPipeline::KeepFramesWithoutDevice(true);
  Frames(1);
  ASSERT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
  // Both hooks outlive the test's objects, so they are taken out again for the tests that follow.
  ui::Uninstall();
  RenderPipeline::Reset();
}

TEST_F(UiCanvas, InstallAddsTheCanvasPassesToTheRenderedFrame) {
  RenderPipeline::Reset();
  RenderPipeline::Install();
  // Without this the headless frame would have no passes at all and the count below would say
  // nothing about the provider.
  RenderPipeline::KeepFramesWithoutDevice(true);
  ui::Install();
  ui::Install();  // twice keeps one provider
  GameObject& canvas = MakeCanvas("Hud");
  MakeImage("Icon", canvas.transform(), {0, 0}, {10, 10});
  Frames(1);
  // One canvas, one pass: a second provider from the repeated install would have added the canvas
  // twice.
  ASSERT_EQ(RenderPipeline::LastFrame().passes.size(), 1u);
  EXPECT_EQ(RenderPipeline::LastFrame().passes[0].name, "Canvas Hud");
  ui::Uninstall();
  RenderPipeline::Reset();
}

}  // namespace
}  // namespace engine
