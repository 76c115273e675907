// The mini-game scene's frame and the shared views of the machine games.
#include "game/scenes/MiniGameScene.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/views/minigame/FloatingJoystick.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentUpgradeView.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using scene_ui::MakeRect;
using scene_ui::AddImage;
using scene_ui::Tinted;
using scene_ui::MakeText;
using scene_ui::Rect;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Deep soil behind both machine games' worlds.
constexpr Color kSceneBackground{0.24f, 0.17f, 0.12f};
// Faces and labels that read at 4.5:1 and more: warm white on green and red; a price the player
// cannot pay in dark red on the light grey face.
constexpr Color kButtonGreen{0.15f, 0.50f, 0.22f};
constexpr Color kButtonGrey{0.85f, 0.84f, 0.82f};
constexpr Color kPriceShort{0.70f, 0.08f, 0.06f};
constexpr Color kBackRed{0.72f, 0.24f, 0.19f};



engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               const std::string& label, int fontSize, Color face) {
  GameObject& go = MakeRect(name, parent, position, size);
  AddImage(go, face, engine::SpriteGenerator::Get("Panel/Rounded/28"), true);
  auto& button = go.AddComponent<engine::ui::Button>();
  go.AddComponent<ButtonClickSound>();
  MakeText("Label", go.transform(), {0, 0}, size, label, fontSize, scene_ui::kWarmWhite);
  return button;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void MiniGameFrame::AttachTo(MiniGameplaySceneManager& sceneManager) const {
  sceneManager.sceneCamera = camera;
  sceneManager.cameraFollower = follower;
  sceneManager.gameplayParent = gameplayParent;
}

MiniGameFrame BuildMiniGameFrame(engine::Transform& managerParent,
                                 std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  RegisterMiniGameFrameTemplates();
  MiniGameFrame frame;

  // Built inactive so the registry entry's kind is set before the camera registers itself.
  GameObject& cameraObject = GameObject::CreateInactive("MiniGameCamera");
  cameraObject.SetLabel("MainCamera");
  cameraObject.transform().SetLocalPosition({0.0f, 0.0f, MiniGameFrameLayout::kCameraZ});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(MiniGameFrameLayout::kOrthographicSize);
  camera.SetNearClipPlane(0.3f);
  camera.SetFarClipPlane(1000.0f);
  camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(kSceneBackground);
  cameraObject.AddComponent<CameraCache>().cameraCacheType = CameraCacheType::MINIGAME_SCENE_CAMERA;
  auto& follower = cameraObject.AddComponent<CameraFollower>();
  // The default offset keeps the camera at the frame's depth in front of a target on z = 0.
  follower.offset = {0.0f, 0.0f, MiniGameFrameLayout::kCameraZ};
  cameraObject.SetActive(true);
  frame.camera = &camera;
  frame.follower = &follower;

  GameObject& gameplay = GameObject::Create("Gameplay");
  frame.gameplayParent = &gameplay.transform();

  // The registry lives on the canvas object, so views copied under it are drawn by it.
  GameObject& canvasObject = GameObject::Create<engine::ui::RectTransform>("MiniGameplaySceneUIManager", nullptr, false);
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(MiniGameFrameLayout::kCanvasSortingOrder);
  auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);
  auto& loader = canvasObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  auto& ui = canvasObject.AddComponent<MiniGameplaySceneUIManager>();
  ui.canvas = &canvas;
  frame.uiManager = &ui;
  frame.canvasRoot = &canvasObject.transform();
  (void)managerParent;  // the registry sits at the scene root, beside the loader's managers
  return frame;
}

void RegisterMiniGameFrameTemplates() {
  engine::Templates::Register(MiniGameViewTemplates::kJoyStickView,
                              [](engine::Transform* parent) -> GameObject& { return BuildJoyStickView(parent).gameObject(); });
}

JoyStickView& BuildJoyStickView(engine::Transform* parent) {
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("JoyStickView", parent, false);
  Rect(root).FillParent();
  auto& view = root.AddComponent<JoyStickView>();
  view.enableBackButton = false;

  // The lower part of the screen takes presses, leaving the top bar's buttons free.
  GameObject& area = GameObject::Create<engine::ui::RectTransform>("FloatingJoystick", &root.transform(), false);
  Rect(area).SetAnchors({0.0f, 0.0f}, {1.0f, 0.7f});
  Rect(area).SetSizeDelta({0.0f, 0.0f});
  Rect(area).SetAnchoredPosition({0.0f, 0.0f});
  AddImage(area, Color::Clear(), nullptr, true);
  auto& joystick = area.AddComponent<FloatingJoystick>();

  GameObject& base = MakeRect("Background", area.transform(), {0.0f, 0.0f}, {300.0f, 300.0f});
  Rect(base).SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  AddImage(base, Color(1.0f, 1.0f, 1.0f, 0.25f), engine::SpriteGenerator::Get("Shape/Circle/256"));
  GameObject& knob = MakeRect("Handle", base.transform(), {0.0f, 0.0f}, {140.0f, 140.0f});
  AddImage(knob, Color(1.0f, 1.0f, 1.0f, 0.8f), engine::SpriteGenerator::Get("Shape/Circle/256"));
  joystick.background = &Rect(base);
  joystick.handle = &Rect(knob);
  view.floatingJoystick = &joystick;
  return view;
}

ComponentUpgradeView& BuildComponentUpgradeRow(engine::Transform& parent, std::shared_ptr<BaseComponentConfig_SO> component,
                                               glm::vec2 position, glm::vec2 size) {
  const std::string name = component ? component->GetComponentName() : std::string();
  // Starts inactive: InitView activates it.
  GameObject& row = MakeRect("Upgrade - " + name, parent, position, size, false);
  AddImage(row, Color::White(), engine::SpriteGenerator::Get("Panel/Rounded/28"));
  auto& view = row.AddComponent<ComponentUpgradeView>();
  view.enableBackButton = false;
  view.component = component;

  const float left = -size.x / 2;
  GameObject& icon = MakeRect("Icon", row.transform(), {left + 90.0f, 0.0f}, {120.0f, 120.0f});
  view.componentIconImage = &AddImage(icon, Color::White(), engine::SpriteGenerator::Get(ComponentIconName(name)));
  view.componentNameText = &MakeText("Name", row.transform(), {left + 400.0f, 30.0f}, {440.0f, 60.0f}, Upper(name), 40,
                                     scene_ui::kInkColor, engine::ui::TextAnchor::MiddleLeft);
  view.currentLevelText = &MakeText("Level", row.transform(), {left + 400.0f, -35.0f}, {440.0f, 50.0f}, "", 32,
                                    scene_ui::kInkColor, engine::ui::TextAnchor::MiddleLeft);

  engine::ui::Button& button =
      MakeButton("UpgradeButton", row.transform(), {size.x / 2 - 150.0f, 0.0f}, {240.0f, 130.0f}, "", 34, Color::White());
  auto* face = button.GetComponent<engine::ui::Image>();
  view.greenBtn = Tinted("MiniGame/UpgradeButton/Green", "Panel/Rounded/28", kButtonGreen);
  view.greyBtn = Tinted("MiniGame/UpgradeButton/Grey", "Panel/Rounded/28", kButtonGrey);
  face->SetSprite(view.greenBtn);
  view.upgradeButton = face;
  if (auto* label = button.GetComponentInChildren<engine::ui::Text>(true)) {
    label->SetColor(scene_ui::kWarmWhite);
    // The price sits beside a coin, so it reads as coins.
    Rect(label->gameObject()).SetAnchoredPosition({28.0f, 0.0f});
    view.upgradeCostText = label;
  }
  GameObject& coin = MakeRect("Coin", button.transform(), {-72.0f, 0.0f}, {56.0f, 56.0f});
  AddImage(coin, Color::White(), engine::SpriteGenerator::Get(icons::kCoin));
  view._enoughCoinTextColor = scene_ui::kWarmWhite;
  view._noCoinTextColor = kPriceShort;
  view.scaleWithCurve = &button.transform();
  button.onClick.Add(&view, [&view] { view.OnClickUpgradeButton(true); });
  return view;
}

MiniGameMainPlayView& BuildMiniGameMainPlayView(engine::Transform* parent, const std::string& title,
                                                const std::vector<std::shared_ptr<BaseComponentConfig_SO>>& components) {
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("MiniGameMainPlayView", parent, false);
  Rect(root).FillParent();
  auto& view = root.AddComponent<MiniGameMainPlayView>();
  view.enableBackButton = false;
  AddImage(root, scene_ui::kDimColor, nullptr, true);

  MakeText("Title", root.transform(), {0.0f, 700.0f}, {1000.0f, 120.0f}, title, 72, scene_ui::kWarmWhite);

  GameObject& feedback = MakeRect("CapacityFeedback", root.transform(), {0.0f, 590.0f}, {600.0f, 80.0f}, false);
  view._capacityFeedback = &feedback;
  view._capacityFeedbackText =
      &MakeText("Text", feedback.transform(), {0.0f, 0.0f}, {600.0f, 80.0f}, "", 48, Color(0.55f, 0.85f, 1.0f));

  const float rowHeight = 180.0f;
  const float rowStep = 200.0f;
  const float panelHeight = std::max(1.0f, static_cast<float>(components.size())) * rowStep + 60.0f;
  GameObject& panel = MakeRect("Upgrades", root.transform(), {0.0f, 150.0f}, {920.0f, panelHeight});
  AddImage(panel, scene_ui::kPanelColor, engine::SpriteGenerator::Get("Panel/Rounded/40"));
  view.upgradeViewRectTransform = &Rect(panel);
  float y = panelHeight / 2 - 30.0f - rowStep / 2;
  for (const auto& component : components) {
    ComponentUpgradeView& row = BuildComponentUpgradeRow(panel.transform(), component, {0.0f, y}, {860.0f, rowHeight});
    view.componentUpgradeViews.emplace_back(&row);
    y -= rowStep;
  }

  engine::ui::Button& play = MakeButton("PlayButton", root.transform(), {0.0f, -560.0f}, {520.0f, 170.0f}, "PLAY", 64, kButtonGreen);
  play.onClick.Add(&view, [&view] { view.OnButtonClick_Play(); });
  engine::ui::Button& back = MakeButton("BackButton", root.transform(), {-400.0f, 820.0f}, {200.0f, 110.0f}, "BACK", 36, kBackRed);
  back.onClick.Add(&view, [&view] { view.OnButtonClick_GoBack(); });
  view.backButton = &back;
  return view;
}

}  // namespace game
