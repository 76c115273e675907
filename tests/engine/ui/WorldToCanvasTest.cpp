// From a point of the world, drawn by one camera, onto a canvas drawn by another (or by none).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

using ui::RectTransform;
using ui::RectTransformUtility;

using UiWorldToCanvas = testing::UiTest;

/// An orthographic camera 10 units high looking at the origin from z = -10; on the 720×1280
/// headless screen one world unit is 128 pixels and the origin is the screen centre.
Camera& MakeWorldCamera(const char* name, glm::vec3 at = {0, 0, -10}) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  auto& camera = go.AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  return camera;
}

TEST_F(UiWorldToCanvas, AWorldPointLandsWhereItsCameraShowsItOnAScaledOverlay) {
  Camera& world = MakeWorldCamera("WorldCamera");
  GameObject& canvas = MakeCanvas("Hud");  // scaled: 1080×1920 canvas units on 720×1280 pixels
  RectTransform& panel = MakeImage("Panel", canvas.transform(), {100, -200}, {400, 400});
  ui::UpdateCanvases();

  // (2, -1) in the world is 256 px right of and 128 px below the centre of the screen.
  glm::vec3 onCanvas;
  ASSERT_TRUE(RectTransformUtility::WorldToCanvasWorldPoint(&world, {2, -1, 0}, panel, onCanvas));
  EXPECT_NEAR(onCanvas.x, 360 + 256, 1e-3f);
  EXPECT_NEAR(onCanvas.y, 640 - 128, 1e-3f);
  // In the panel's own units (canvas units, 1.5 per pixel here), from the panel's centre.
  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::WorldToCanvasLocalPoint(&world, {2, -1, 0}, panel, local));
  EXPECT_NEAR(local.x, 256 * 1.5f - 100, 1e-2f);
  EXPECT_NEAR(local.y, -128 * 1.5f + 200, 1e-2f);
  // As anchors of the whole canvas: the fraction of the screen.
  glm::vec2 normalized;
  ASSERT_TRUE(RectTransformUtility::WorldToNormalizedRectPoint(
      &world, {2, -1, 0}, static_cast<RectTransform&>(canvas.transform()), normalized));
  EXPECT_NEAR(normalized.x, (360 + 256) / 720.0f, 1e-5f);
  EXPECT_NEAR(normalized.y, (640 - 128) / 1280.0f, 1e-5f);

  // Without a camera the point is already a screen pixel (a rectangle of another overlay).
  ASSERT_TRUE(RectTransformUtility::WorldToCanvasWorldPoint(nullptr, {50, 70, 0}, panel, onCanvas));
  EXPECT_NEAR(onCanvas.x, 50, 1e-4f);
  EXPECT_NEAR(onCanvas.y, 70, 1e-4f);
}

TEST_F(UiWorldToCanvas, ACameraCanvasTakesTheScreenPointThroughItsOwnCamera) {
  Camera& world = MakeWorldCamera("WorldCamera");
  Camera& uiCamera = MakeWorldCamera("UiCamera", {500, 0, -10});  // elsewhere in the world
  GameObject& canvas = MakeCanvas("CameraHud");
  auto& c = *canvas.GetComponent<ui::Canvas>();
  c.SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
  c.SetWorldCamera(&uiCamera);
  c.SetPlaneDistance(20);
  RectTransform& box = MakeImage("Box", canvas.transform(), {0, 0}, {100, 100});
  ui::UpdateCanvases();

  glm::vec3 onCanvas;
  ASSERT_TRUE(RectTransformUtility::WorldToCanvasWorldPoint(&world, {1, 2, 0}, box, onCanvas));
  // Same screen pixel, seen through the canvas's camera, on the canvas plane.
  const glm::vec3 a = world.WorldToScreenPoint({1, 2, 0});
  const glm::vec3 b = uiCamera.WorldToScreenPoint(onCanvas);
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
  EXPECT_NEAR(onCanvas.z, canvas.transform().position().z, 1e-3f);
}

TEST_F(UiWorldToCanvas, APointBehindThePerspectiveCameraLeavesTheOutputUntouched) {
  Camera& world = MakeWorldCamera("WorldCamera");
  world.SetOrthographic(false);
  GameObject& canvas = MakeCanvas("Hud");
  RectTransform& panel = MakeImage("Panel", canvas.transform(), {0, 0}, {100, 100});
  ui::UpdateCanvases();
  glm::vec3 onCanvas{7, 7, 7};
  EXPECT_FALSE(RectTransformUtility::WorldToCanvasWorldPoint(&world, {0, 0, -20}, panel, onCanvas));
  EXPECT_EQ(onCanvas, glm::vec3(7, 7, 7));
  glm::vec2 normalized{3, 3};
  RectTransform& empty = MakeImage("Empty", canvas.transform(), {0, 0}, {0, 0});
  ui::UpdateCanvases();
  EXPECT_FALSE(RectTransformUtility::WorldToNormalizedRectPoint(&world, {0, 0, 5}, empty, normalized))
      << "a rectangle without area has no fractions";
  EXPECT_EQ(normalized, glm::vec2(3, 3));
}

}  // namespace
}  // namespace engine
