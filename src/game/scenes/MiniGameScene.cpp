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
#include "engine/render/Material.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
#include "game/scenes/SceneCamera.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

// Deep soil behind both machine games' worlds.
constexpr Color kSceneBackground{0.24f, 0.17f, 0.12f};

// Works on its own copy, so the caller's string keeps its case. The lambda takes unsigned char
// because std::toupper is undefined for negative values, which a plain char can hold for bytes
// above 127.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// Passes on the camera, its follower and the gameplay parent as plain pointers. The UI manager and
// canvas root are not passed here, so a caller that needs them must take them from the frame.
void MiniGameFrame::AttachTo(MiniGameplaySceneManager& sceneManager) const {
  sceneManager.sceneCamera = camera;
  sceneManager.cameraFollower = follower;
  sceneManager.gameplayParent = gameplayParent;
}

// Builds the camera, the gameplay root and the UI canvas, and returns pointers to them; the frame
// is a bundle of references into the scene. The canvas's loader is also appended to order, after
// whatever the caller has already put there.
MiniGameFrame BuildMiniGameFrame(engine::Transform& managerParent,
                                 std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  // Comes first so that the joystick template is known before anything in the new frame can ask
  // for it.
  RegisterMiniGameFrameTemplates();
  MiniGameFrame frame;

  engine::Camera& camera = MakeSceneCamera("MiniGameCamera", nullptr,
                                           {.position = {0.0f, 0.0f, MiniGameFrameLayout::kCameraZ},
                                            .orthographicSize = MiniGameFrameLayout::kOrthographicSize,
                                            .background = kSceneBackground,
                                            .cacheType = CameraCacheType::MINIGAME_SCENE_CAMERA});
  GameObject& cameraObject = camera.gameObject();
  auto& follower = cameraObject.AddComponent<CameraFollower>();
  // The default offset keeps the camera at the frame's depth in front of a target on z = 0.
  follower.offset = {0.0f, 0.0f, MiniGameFrameLayout::kCameraZ};
  // Activated only once the follower is attached and its offset set, so the camera object does not
  // go live with a half-configured follower.
  cameraObject.SetActive(true);
  frame.camera = &camera;
  frame.follower = &follower;

  GameObject& gameplay = GameObject::Create("Gameplay");
  frame.gameplayParent = &gameplay.transform();

  // The registry lives on the canvas object, so views copied under it are drawn by it.
  auto& canvas = MakeScreenCanvas("MiniGameplaySceneUIManager", nullptr, MiniGameFrameLayout::kCanvasSortingOrder,
                                  /*active=*/false);
  GameObject& canvasObject = canvas.gameObject();
  // The loader and the UI manager share the canvas object. That object was created inactive and
  // this function leaves it so; its loader is queued in order instead.
  auto& loader = canvasObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  auto& ui = canvasObject.AddComponent<MiniGameplaySceneUIManager>();
  ui.canvas = &canvas;
  frame.uiManager = &ui;
  frame.canvasRoot = &canvasObject.transform();
  (void)managerParent;  // the registry sits at the scene root, beside the loader's managers
  return frame;
}

// Registers a factory, not an object: BuildJoyStickView runs when the template is instantiated,
// under the parent given at that time. The lambda captures nothing, so it stays valid after this
// function returns.
void RegisterMiniGameFrameTemplates() {
  engine::Templates::Register(MiniGameViewTemplates::kJoyStickView, [](engine::Transform* parent) -> GameObject& {
    return BuildJoyStickView(parent).gameObject();
  });
}

// Builds three nested layers: a press area under the root, the stick's background inside that
// area, and the handle inside the background. The joystick component sits on the press area and
// gets pointers to the other two.
JoyStickView& BuildJoyStickView(engine::Transform* parent) {
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("JoyStickView", parent, false);
  Rect(root).FillParent();
  auto& view = root.AddComponent<JoyStickView>();
  view.enableBackButton = false;

  // The lower part of the screen takes presses, leaving the top bar's buttons free.
  GameObject& area = GameObject::Create<engine::ui::RectTransform>("FloatingJoystick", &root.transform(), false);
  Rect(area).SetAnchors({0.0f, 0.0f}, {1.0f, 0.7f});
  // With stretched anchors the size delta is added to the anchor span, so zero makes the area
  // exactly the bottom 70% of the root, at any screen size.
  Rect(area).SetSizeDelta({0.0f, 0.0f});
  Rect(area).SetAnchoredPosition({0.0f, 0.0f});
  // The image is fully transparent and exists only to be a raycast target; without it the area
  // would show no difference but would have no graphic to receive presses.
  AddImage(area, {.color = Color::Clear(), .raycast = true});
  auto& joystick = area.AddComponent<FloatingJoystick>();

  GameObject& base = MakeRect("Background", area.transform(), {0.0f, 0.0f}, {300.0f, 300.0f});
  // Both anchors are one point, so the 300 by 300 size stays fixed. The point lies 30% up the
  // press area, which is 0.3 * 0.7 = 21% of the root's height.
  Rect(base).SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  AddImage(base, {.color = Color(1.0f, 1.0f, 1.0f, 0.25f), .sprite = "Shape/Circle/256"});
  // A child of the background, so it moves along with it. Centred, it leaves (300 - 140) / 2 = 80
  // units on each side.
  GameObject& knob = MakeRect("Handle", base.transform(), {0.0f, 0.0f}, {140.0f, 140.0f});
  AddImage(knob, {.color = Color(1.0f, 1.0f, 1.0f, 0.8f), .sprite = "Shape/Circle/256"});
  joystick.background = &Rect(base);
  joystick.handle = &Rect(knob);
  view.floatingJoystick = &joystick;
  return view;
}

ComponentUpgradeView& BuildComponentUpgradeRow(engine::Transform& parent,
                                               std::shared_ptr<BaseComponentConfig_SO> component, glm::vec2 position,
                                               glm::vec2 size) {
  // A null component is accepted here: the name becomes empty, and the row is still built with its
  // icon looked up by that empty name.
  const std::string name = component ? component->GetComponentName() : std::string();
  // Starts inactive: InitView activates it.
  GameObject& row = MakeRect("Upgrade - " + name, parent, position, size, false);
  AddImage(row, {.sprite = "Panel/Rounded/28"});
  auto& view = row.AddComponent<ComponentUpgradeView>();
  view.enableBackButton = false;
  view.component = component;

  // Positions count from the row's centre. For an 860 wide row left is -430, which puts the icon's
  // centre at -340 and the text centres at -30.
  const float left = -size.x / 2;
  view.componentIconImage =
      &MakeImage("Icon", row.transform(), {left + 90.0f, 0.0f}, {120.0f, 120.0f}, {.sprite = ComponentIconName(name)});
  view.componentNameText = &MakeText("Name", row.transform(), {left + 400.0f, 30.0f}, {440.0f, 60.0f},
                                     {.text = Upper(name), .font = 40, .align = TextAnchor::MiddleLeft});
  view.currentLevelText = &MakeText("Level", row.transform(), {left + 400.0f, -35.0f}, {440.0f, 50.0f},
                                    {.font = 32, .align = TextAnchor::MiddleLeft});

  const glm::vec2 buttonSize{240.0f, 130.0f};
  // Both button looks are prepared up front with the tint already in the sprite. The button's face
  // is therefore white, as another face colour would tint the sprite a second time.
  view.greenBtn = Tinted("MiniGame/UpgradeButton/Green", "Panel/Rounded/28", kPalette.playGreen);
  view.greyBtn = Tinted("MiniGame/UpgradeButton/Grey", "Panel/Rounded/28", kPalette.priceShortFace);
  engine::ui::Button& button = MakeButton("UpgradeButton", row.transform(), {size.x / 2 - 150.0f, 0.0f}, buttonSize,
                                          {.face = Color::White(), .sprite = view.greenBtn});
  // The button's own image, so the view can switch it between the green and grey sprites.
  view.upgradeButton = button.GetComponent<engine::ui::Image>();
  // The price sits beside a coin, so it reads as coins.
  view.upgradeCostText =
      &MakeText("Label", button.transform(), {28.0f, 0.0f}, buttonSize, {.font = 34, .color = kPalette.warmWhite});
  MakeImage("Coin", button.transform(), {-72.0f, 0.0f}, {56.0f, 56.0f}, {.sprite = icons::kCoin});
  view._enoughCoinTextColor = kPalette.warmWhite;
  view._noCoinTextColor = kPalette.priceShort;
  // Scaling the button's transform takes the price and the coin along, as both are its children.
  view.scaleWithCurve = &button.transform();
  // The lambda holds the view by reference, so it must not be called after the view is destroyed.
  button.onClick.Add(&view, [&view] { view.OnClickUpgradeButton(true); });
  return view;
}

// Rows follow the order of components from top to bottom, and componentUpgradeViews keeps the same
// order, so index i in one matches index i in the other. A null entry still takes up a row.
MiniGameMainPlayView& BuildMiniGameMainPlayView(
    engine::Transform* parent, const std::string& title,
    const std::vector<std::shared_ptr<BaseComponentConfig_SO>>& components) {
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("MiniGameMainPlayView", parent, false);
  Rect(root).FillParent();
  auto& view = root.AddComponent<MiniGameMainPlayView>();
  view.enableBackButton = false;
  // Being a raycast target, the full-size dim layer also catches presses that miss the view's own
  // controls.
  AddImage(root, {.color = kPalette.dim, .raycast = true});

  MakeText("Title", root.transform(), {0.0f, 700.0f}, {1000.0f, 120.0f},
           {.text = title, .font = 72, .color = kPalette.warmWhite});

  // Starts hidden; the view receives both the object, to show or hide it, and the text inside.
  GameObject& feedback = MakeRect("CapacityFeedback", root.transform(), {0.0f, 590.0f}, {600.0f, 80.0f}, false);
  view._capacityFeedback = &feedback;
  view._capacityFeedbackText =
      &MakeText("Text", feedback.transform(), {0.0f, 0.0f}, {600.0f, 80.0f}, {.font = 48, .color = kPalette.waterText});

  const float rowHeight = 180.0f;
  const float rowStep = 200.0f;
  // Three components give 3 * 200 + 60 = 660. The minimum of one keeps an empty list from
  // collapsing the panel: it is then 260 high.
  const float panelHeight = std::max(1.0f, static_cast<float>(components.size())) * rowStep + 60.0f;
  GameObject& panel = MakeRect("Upgrades", root.transform(), {0.0f, 150.0f}, {920.0f, panelHeight});
  AddImage(panel, {.color = kPalette.panel, .sprite = "Panel/Rounded/40"});
  view.upgradeViewRectTransform = &Rect(panel);
  // Centre of the top row, below half of the 60 units of padding. With three rows: 330 - 30 - 100
  // = 200, then 0 and -200. Rows are 180 high in steps of 200, which leaves gaps of 20.
  float y = panelHeight / 2 - 30.0f - rowStep / 2;
  for (const auto& component : components) {
    ComponentUpgradeView& row = BuildComponentUpgradeRow(panel.transform(), component, {0.0f, y}, {860.0f, rowHeight});
    view.componentUpgradeViews.emplace_back(&row);
    y -= rowStep;
  }

  engine::ui::Button& play = MakeButton("PlayButton", root.transform(), {0.0f, -560.0f}, {520.0f, 170.0f},
                                        {.label = "PLAY", .font = 64, .face = kPalette.playGreen});
  play.onClick.Add(&view, [&view] { view.OnButtonClick_Play(); });
  engine::ui::Button& back = MakeButton("BackButton", root.transform(), {-400.0f, 820.0f}, {200.0f, 110.0f},
                                        {.label = "BACK", .font = 36, .face = kPalette.backRed});
  back.onClick.Add(&view, [&view] { view.OnButtonClick_GoBack(); });
  view.backButton = &back;
  return view;
}

namespace minigame_world {

// Makes a new material on each call, so changing one result does not recolour another. The
// transparent queue draws it after opaque geometry, and turning lighting off keeps the colour as
// given.
std::shared_ptr<engine::Material> TintMaterial(const std::string& name, Color color) {
  auto material = std::make_shared<engine::Material>(name, color);
  material->SetRenderQueue(engine::Material::kTransparentDefaultQueue);
  material->SetLit(false);
  return material;
}

// Places the node at z = 0 relative to its parent, so nodes under an unmoved parent share one
// plane and overlap is decided by sorting order, not depth.
GameObject& Node(engine::Transform& parent, const std::string& name, glm::vec2 position, bool active) {
  GameObject& go = GameObject::Create(name, &parent, active);
  go.transform().SetLocalPosition({position, 0.0f});
  return go;
}

// Sliced mode is what lets the size stretch the sprite's middle while its borders keep their
// proportions. Each call adds another renderer to the object.
engine::SpriteRenderer& Rectangle(GameObject& go, glm::vec2 size, Color color, int order, const char* sprite) {
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::SpriteGenerator::Get(sprite));
  renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer.SetSize(size);
  renderer.SetColor(color);
  renderer.SetSortingOrder(order);
  return renderer;
}

}  // namespace minigame_world

}  // namespace game
