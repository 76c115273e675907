// Camera registry, canvas camera assignment and orthographic sizing.
#include "game/foundation/managers/CameraCache.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include "game/foundation/managers/CameraSizeHandler.h"
#include "game/foundation/managers/CanvasCameraAssigner.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game {
namespace {

// Builds cameras and marker sprites for the registry and the sizing code. The view fixture
// supplies canvases and frame stepping.
class ManagersCameraCache : public testing::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    CameraCache::ClearCaches();  // the registry is program-wide
  }
  void TearDown() override {
    // Entries are dropped before the base fixture tears down, so the registry does not carry this
    // test's cameras into the next one.
    CameraCache::ClearCaches();
    ViewTest::TearDown();
  }
  engine::Camera& MakeCamera(const char* name, CameraCacheType type) {
    // Created inactive so that the kind is set before the component wakes. If it woke on being
    // added, it could register under its default kind.
    engine::GameObject& go = engine::GameObject::CreateInactive(name);
    auto& camera = go.AddComponent<engine::Camera>();
    go.AddComponent<CameraCache>().cameraCacheType = type;
    go.SetActive(true);
    return camera;
  }
  /// A marker sprite of `size` world units at `position`.
  engine::SpriteRenderer& MakeMarker(glm::vec2 position, glm::vec2 size) {
    engine::GameObject& go = engine::GameObject::Create("Marker");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::SpriteGenerator::Get("Shape/Square"));
    go.transform().SetPosition({position, 0});
    // Read after the sprite is set, because the scale is the wanted size divided by the sprite's
    // own size. A sprite 2 units wide would need a scale of 5 to become 10 wide.
    const glm::vec2 native = sprite.size();
    go.transform().SetLocalScale({size.x / native.x, size.y / native.y, 1});
    return sprite;
  }
};

TEST_F(ManagersCameraCache, TheLaterCameraOfAKindIsFetchedAndADestroyedOneFails) {
  engine::Camera* out = nullptr;
  EXPECT_FALSE(CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, out));
  MakeCamera("First", CameraCacheType::MAIN_SCENE_CAMERA);
  // Same kind as the first camera, so it takes over that entry. The first camera is still alive,
  // yet it can no longer be fetched.
  engine::Camera& second = MakeCamera("Second", CameraCacheType::MAIN_SCENE_CAMERA);
  engine::Camera& ui = MakeCamera("Ui", CameraCacheType::GLOBAL_UI_CAMERA);
  ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, out));
  EXPECT_EQ(out, &second);
  // Three cameras were made but two share a kind, which leaves two entries.
  EXPECT_EQ(CameraCache::cameraCaches().size(), 2u) << "one entry per kind";

  engine::Object::Destroy(second.gameObject());  // as when the town scene unloads
  // Destruction takes effect with the frame, so the fetch is tried after one has passed. The first
  // camera does not return as a fallback.
  Frames(1);
  EXPECT_FALSE(CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, out));
  EXPECT_EQ(out, nullptr) << "a failed fetch clears the out value";
  EXPECT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::GLOBAL_UI_CAMERA, out));
  EXPECT_EQ(out, &ui);
}

TEST_F(ManagersCameraCache, CanvasGetsTheRegisteredCameraOnItsFirstFrame) {
  engine::Camera& camera = MakeCamera("UiCamera", CameraCacheType::GLOBAL_UI_CAMERA);
  engine::GameObject& go = MakeCanvas("CameraCanvas");
  // The mode is set before the assigner is added, since a world camera matters for a canvas drawn
  // through a camera.
  go.GetComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
  go.AddComponent<CanvasCameraAssigner>();
  // Adding the component assigns nothing yet. The camera arrives during the frame that follows,
  // which leaves time for cameras registered later in the same frame.
  EXPECT_EQ(go.GetComponent<engine::ui::Canvas>()->worldCamera(), nullptr);
  Frames(1);
  EXPECT_EQ(go.GetComponent<engine::ui::Canvas>()->worldCamera(), &camera);
}

TEST_F(ManagersCameraCache, SizingFitsTheRequiredRectangleAndStaysInsideTheMaximum) {
  engine::Camera& camera = MakeCamera("Town", CameraCacheType::MAIN_SCENE_CAMERA);
  camera.SetOrthographic(true);
  // Fixed so the expected sizes do not depend on the window. At 0.5 the view is half as wide as it
  // is high, so its width equals the half-height.
  camera.SetAspect(0.5f);
  auto& handler = engine::GameObject::Create("Sizer").AddComponent<CameraSizeHandler>();
  handler.changeCameraType = CameraCacheType::MAIN_SCENE_CAMERA;
  handler.requiredGameplayBounds = &MakeMarker({3, 4}, {10, 30});
  // Called directly, so the result is there without running a frame. The camera is also moved to
  // the marker's centre, which is why x is 3.
  handler.InitializeSize();
  // Width 10 at aspect 0.5 gives half-height 10; the height 30 raises it to 15.
  EXPECT_NEAR(camera.orthographicSize(), 15, 1e-4f);
  EXPECT_NEAR(camera.transform().position().x, 3, 1e-4f);

  // Centred on the origin, this covers x from -6 to 6 and y from -10 to 10. The required marker
  // stays in place, so its half-height of 15 is still worked out first and then cut down by the
  // maximum.
  handler.maximumGameplayBounds = &MakeMarker({0, 0}, {12, 20});
  handler.InitializeSize();
  // The 12 × 20 maximum is narrower and shorter than the view: min(12 / 1, 20 / 2) = 10.
  EXPECT_NEAR(camera.orthographicSize(), 10, 1e-4f);
  // The limit applies to the centre point: 4 lies between -10 and 10, so it is left where the
  // required marker put it.
  EXPECT_NEAR(camera.transform().position().y, 4, 1e-4f) << "the centre is kept inside the maximum";
}

}  // namespace
}  // namespace game
