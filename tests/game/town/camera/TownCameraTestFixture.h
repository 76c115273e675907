// Fixture for town camera tests: a fresh engine with input and the interface, the town's camera
// rig, set-up and control built as the town scene builds them, and screen/world helpers.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/MainSceneManager.h"
#include "game/scenes/TownCamera.h"
#include "game/town/camera/CameraMovementConfig.h"
#include "game/town/camera/PlanePolygon.h"
#include "game/town/camera/SmoothCameraMovementInPlane.h"
#include "game/town/camera/TovrenCameraSetup.h"
#include "game/town/camera/TownLayers.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::testing {

class TownCameraTest : public engine::testing::EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TownCameraTest() : EngineTest(engine::Systems::Interface) {}
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::Reset();  // 720×1280 portrait
    engine::Input::Reset();
    engine::ui::LayoutRebuilder::Reset();
    CameraCache::ClearCaches();  // the registry is program-wide
    MainSceneManager::onMainSceneCameraZoomLevelChanged.Clear();
  }
  void TearDown() override {
    MainSceneManager::onMainSceneCameraZoomLevelChanged.Clear();
    CameraCache::ClearCaches();
    EngineTest::TearDown();
    engine::Input::Reset();
    engine::ui::LayoutRebuilder::Reset();
    engine::Screen::Reset();
  }

  /// The rig, the town root with its camera set-up and (optionally) the event system and the
  /// camera control, then the town load's camera start; `initialZoom` overrides the set-up's.
  void BuildTown(bool withControls = true, float initialZoom = 0) {
    rig_ = BuildTownCameraRig(nullptr);
    engine::GameObject& town = engine::GameObject::Create("Town");
    setup_ = &AddTownCameraSetup(town);
    if (withControls) {
      engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
      control_ = &BuildTownCameraControls(nullptr);
    }
    config_ = setup_->GetCameraMovementConfig();
    ASSERT_NE(config_, nullptr) << "check the Android_Device tuning in content/Resources/Settings/Camera";
    Movement().InitializeCameraMovement(config_, setup_->planeTransforms, setup_->maxPlaneTransforms,
                                        setup_->initialCameraPositionTransform,
                                        initialZoom > 0 ? initialZoom : setup_->initialZoomLevel);
  }

  SmoothCameraMovementInPlane& Movement() { return *rig_.movement.Get(); }
  engine::Camera& Camera() { return *rig_.camera.Get(); }
  glm::vec3 RigPosition() { return Movement().Rig().position(); }

  static std::vector<glm::vec3> Positions(const SmoothCameraMovementInPlane::Corners& corners) {
    std::vector<glm::vec3> out;
    for (const auto& c : corners) out.push_back(c->position());
    return out;
  }
  std::vector<glm::vec3> DefaultPolygon() { return Positions(setup_->planeTransforms); }
  std::vector<glm::vec3> MaxPolygon() { return Positions(setup_->maxPlaneTransforms); }
  /// Distance from `p` to the polygon (0 inside).
  static float DistanceOutside(glm::vec3 p, const std::vector<glm::vec3>& polygon) {
    return glm::distance(PlanePolygon::Nearest(p, polygon).position, p);
  }

  /// Where a screen point's ray meets the rig's plane, with the camera as it is now.
  glm::vec3 PlaneHitUnder(glm::vec2 screen) {
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast(Camera().ScreenPointToRay(screen), hit, INFINITY,
                                         engine::LayerMask::MaskOf(kTownCameraPlaneLayer)))
        << "the rig plane must lie under every screen point";
    return hit.point;
  }
  glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(Camera().WorldToScreenPoint(world)); }

  /// A full-screen overlay panel above the camera control, like the heads-up display's.
  engine::GameObject& MakeHudPanel(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    engine::GameObject& canvas = engine::GameObject::Create<engine::ui::RectTransform>("Hud");
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(0);
    canvas.AddComponent<engine::ui::CanvasScaler>();
    engine::GameObject& panel = engine::GameObject::Create<engine::ui::RectTransform>("Panel", &canvas.transform());
    auto& rect = static_cast<engine::ui::RectTransform&>(panel.transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    panel.AddComponent<engine::ui::Image>();
    return panel;
  }

  TownCameraRig rig_;
  TovrenCameraSetup* setup_ = nullptr;
  engine::GameObject* control_ = nullptr;
  std::shared_ptr<const CameraMovementConfig> config_;
};

}  // namespace game::testing
