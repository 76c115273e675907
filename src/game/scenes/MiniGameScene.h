// The mini-game scene's frame: its camera with the follow camera, and its interface canvas with the view registry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class CameraFollower;
class ManagerInstanceLoader;
class MiniGameplaySceneManager;
class MiniGameplaySceneUIManager;

/// What the frame made. Everything is owned by the scene.
struct MiniGameFrame {
  engine::Handle<engine::Camera> camera;
  engine::Handle<CameraFollower> follower;
  engine::Handle<MiniGameplaySceneUIManager> uiManager;
  /// The canvas (screen overlay, 1080×1920 reference) that the mini-game's views are built
  /// under; the view registry sits on the same object.
  engine::Handle<engine::Transform> canvasRoot;
  /// Where the mini-game's content is placed.
  engine::Handle<engine::Transform> gameplayParent;

  /// Hands the camera, the follower and the gameplay parent to the scene's manager.
  void AttachTo(MiniGameplaySceneManager& sceneManager) const;
};

/// Scene-level numbers of the frame.
struct MiniGameFrameLayout {
  /// The camera's start; the follow camera's default offset keeps the same depth.
  static constexpr float kCameraZ = -10.0f;
  /// Half the world height the camera shows (portrait: about 9 × 16 world units).
  static constexpr float kOrthographicSize = 8.0f;
  /// Above the scene, below the global canvas (100) with its loading views.
  static constexpr int kCanvasSortingOrder = 10;
};

/// Makes the scene camera (registered as MINIGAME_SCENE_CAMERA) with its CameraFollower, the
/// gameplay parent, and the interface canvas whose object carries an inactive
/// MiniGameplaySceneUIManager with its loader, appended to `order`. The registry must come in
/// the order before MiniGameplaySceneManager, whose content maps its views into it. Also
/// registers the frame's shared view templates (see MiniGameViewTemplates.h).
MiniGameFrame BuildMiniGameFrame(engine::Transform& managerParent,
                                 std::vector<engine::Handle<ManagerInstanceLoader>>& order);

}  // namespace game

namespace game {

class BaseComponentConfig_SO;
class ComponentUpgradeView;
class JoyStickView;
class MiniGameMainPlayView;

/// Template paths of the frame's shared views, for a game's `miniGameUis`.
struct MiniGameViewTemplates {
  /// A full-screen JoyStickView with its floating joystick.
  static constexpr const char* kJoyStickView = "MiniGame/Common/JoyStickView";
};

/// Registers the frame's shared view templates (idempotent; BuildMiniGameFrame calls it).
void RegisterMiniGameFrameTemplates();

/// A full-screen JoyStickView (root object "JoyStickView", inactive) under `parent`.
JoyStickView& BuildJoyStickView(engine::Transform* parent);

/// One upgrade row for `component` (root "Upgrade - {name}" once bound), `size` canvas units.
ComponentUpgradeView& BuildComponentUpgradeRow(engine::Transform& parent,
                                               std::shared_ptr<BaseComponentConfig_SO> component, glm::vec2 position,
                                               glm::vec2 size = {860.0f, 180.0f});

/// The start screen (root "MiniGameMainPlayView", inactive) with a title, one row per component
/// (in order), the capacity-gain feedback, and the Play and Back buttons wired to the view.
MiniGameMainPlayView& BuildMiniGameMainPlayView(engine::Transform* parent, const std::string& title,
                                                const std::vector<std::shared_ptr<BaseComponentConfig_SO>>& components);

/// World pieces both machine games build their levels from (sprites are 100 pixels per unit).
namespace minigame_world {

/// An unlit transparent material of `color`, for sprites and lines that a gradient or a tint
/// colours further.
std::shared_ptr<engine::Material> TintMaterial(const std::string& name, engine::Color color);
/// An empty object at `position` (z 0) under `parent`.
engine::GameObject& Node(engine::Transform& parent, const std::string& name, glm::vec2 position, bool active = true);
/// A sliced rectangle of `size` world units centred on `go`.
engine::SpriteRenderer& Rectangle(engine::GameObject& go, glm::vec2 size, engine::Color color, int order,
                                  const char* sprite = "Panel/Rounded/8");

}  // namespace minigame_world

}  // namespace game
