// The water-root game's content: a column of soil bands under the town's surface, the hose and its views.
#include "game/scenes/WaterRootMiniGame.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/PipeUpgradeManager.h"
#include "game/minigames/waterroot/FinalWaterResource.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/PlusNumberLabel.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/RootMiniGamePauseView.h"
#include "game/minigames/waterroot/SoilLayer.h"
#include "game/minigames/waterroot/TrailPathMaker.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseInputController.h"
#include "game/minigames/waterroot/WaterHoseObject.h"
#include "game/minigames/waterroot/WaterHoseRemainingWaterCustomTrailRenderer.h"
#include "game/minigames/waterroot/WaterLevelUtility.h"
#include "game/minigames/waterroot/WaterRootLevelDataSO.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/MiniGameScene.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

// The level's world pieces and interface widgets come from the shared kits.
using namespace minigame_world;
using namespace scene_ui;
using engine::Transform;

// The level's look: warm soils darkening with depth, grey rock, teal water (the reservoir's colour).
constexpr Color kSky{0.62f, 0.82f, 0.95f};
constexpr Color kGrass{0.45f, 0.68f, 0.30f};
constexpr Color kDeepGround{0.22f, 0.14f, 0.09f};
constexpr Color kWall{0.36f, 0.31f, 0.28f};
constexpr Color kRock{0.56f, 0.54f, 0.52f};
constexpr Color kDrop{0.36f, 0.74f, 0.98f};
// Also the colour of the water in the town's tank, so a change here recolours the reservoir and
// the tank together.
constexpr Color kReservoir{0.16f, 0.62f, 0.62f};
constexpr Color kHoseHead{0.18f, 0.52f, 0.58f};
constexpr Color kPipe{0.30f, 0.40f, 0.36f};
constexpr Color kPipeWater{0.12f, 0.30f, 0.45f};
constexpr Color kRemainingWater{0.45f, 0.85f, 1.0f};
constexpr Color kTankFrame{0.90f, 0.92f, 0.94f};
constexpr Color kTankGlass{0.20f, 0.27f, 0.31f};

// Draw order of the world, back to front.
enum SortingOrder : int {
  // Builders add small offsets to these values, so the gaps matter: the grass sits at ground + 1
  // (-19), the reservoir and its icon at piece + 1 and + 2 (-9, -8), and the tank's glass, water
  // and icon at tank + 1 to + 3 (9 to 11). A new order has to leave those slots free.
  kOrderSky = -30,
  kOrderGround = -20,
  kOrderPiece = -10,
  kOrderRock = 2,
  kOrderDrop = 3,
  kOrderPipe = 4,
  kOrderPipeWater = 5,
  kOrderRemainingWater = 6,
  kOrderHose = 7,
  kOrderTank = 8,
  kOrderLabels = 20,
};

// Generated sprites are 100 pixels per unit; "Shape/Square" is 16 px.
constexpr float kSquareUnits = 0.16f;

// Takes degrees, since the level data and the callers use them, while glm::angleAxis expects
// radians.
glm::quat AboutZ(float degrees) {
  return glm::angleAxis(degrees * engine::math::kDeg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
}

// ---- interface

GameObject& BuildRootGameView(Transform* parent) {
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("RootGameView", parent, false);
  Rect(root).FillParent();
  auto& view = root.AddComponent<RootGameView>();
  view.enableBackButton = false;
  engine::ui::Button& pause =
      MakeButton("PauseButton", root.transform(), {0, 0}, {130, 130}, {.face = kPalette.machineButton});
  MakeImage("Icon", pause.transform(), {0, 0}, {84, 84}, {.sprite = icons::kPause, .preserveAspect = true});
  // Both anchors collapse onto the parent's top right corner, so the position on the next line is
  // measured from there and its negative values move the button inwards. It replaces the {0, 0}
  // given to MakeButton.
  Rect(pause.gameObject()).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  Rect(pause.gameObject()).SetAnchoredPosition({-100.0f, -110.0f});
  pause.onClick.Add(&view, [&view] { view.OnPauseClick(); });
  view.pauseButton = &pause;
  return root;
}

/// One of a popup's big buttons, stacked at `y` down the panel's middle.
template <class V>
struct ActionButton {
  const char* name;
  const char* label;
  Color face;
  // Measured from the panel's middle, positive upwards. Buttons are 140 high, so neighbours need a
  // step of more than 140: the pause view's 110, -60 and -230 are 170 apart and leave gaps of 30.
  float y;
  // A member pointer rather than a bound call, so a view lists its buttons as plain data and
  // MakeActionButtons supplies the object.
  void (V::*onClick)();
};

/// The popup's big buttons (520×140, 52-point labels), each calling its method on `view`.
template <class V>
void MakeActionButtons(V& view, GameObject& panel, std::initializer_list<ActionButton<V>> buttons) {
  for (const ActionButton<V>& b : buttons) {
    auto& button =
        MakeButton(b.name, panel.transform(), {0, b.y}, {520, 140}, {.label = b.label, .font = 52, .face = b.face});
    // The method pointer is copied into the lambda because `b` belongs to the initializer list,
    // which is gone by the time a click arrives. The view is held by reference, so it has to live
    // as long as the button can be clicked.
    button.onClick.Add(&view, [&view, onClick = b.onClick] { (view.*onClick)(); });
  }
}

/// A hose-game popup (hidden) of `panelSize`, which the back key leaves open: the game's own
/// buttons decide how play goes on.
template <class V>
Popup<V> MakeHosePopup(const std::string& name, Transform& parent, glm::vec2 panelSize) {
  // Popup refers to objects that already hang under `parent`, so passing it back by value copies
  // no view or panel, and setting the flag here changes the real view.
  Popup<V> popup = MakePopup<V>(name, parent, {.panelSize = panelSize});
  popup.view.enableBackButton = false;
  return popup;
}

GameObject& BuildPauseView(Transform* parent) {
  using V = RootMiniGamePauseView;
  const Popup<V> popup = MakeHosePopup<V>("RootMiniGamePauseView", *parent, {760, 760});
  MakeText("Title", popup.panel.transform(), {0, 270}, {700, 100}, {.text = "PAUSED", .font = 72});
  // The lowest button is centred at -230 and reaches down to -300, inside the 760-high panel whose
  // lower edge is at -380. A fourth button at the same step would not fit without a taller panel.
  MakeActionButtons(popup.view, popup.panel,
                    {{"ContinueButton", "CONTINUE", kPalette.playGreen, 110, &V::OnContinueClick},
                     {"RestartButton", "RESTART", kPalette.machineButton, -60, &V::OnRestartClick},
                     {"ExitButton", "EXIT", kPalette.exitRed, -230, &V::OnExitClick}});
  return *popup.frame.root;
}

GameObject& BuildNotEnoughCapacityView(Transform* parent) {
  using V = NotEnoughCapacityView;
  const Popup<V> popup = MakeHosePopup<V>("NotEnoughCapacityView", *parent, {820, 720});
  engine::Transform& panel = popup.panel.transform();
  MakeText("Title", panel, {0, 250}, {760, 100}, {.text = "STORAGE FULL", .font = 64});
  MakeText("Message", panel, {0, 90}, {720, 200},
           {.text = "The town's reservoir is full.\nUpgrade its tank to keep more water.", .font = 38});
  // The steps are tighter than in the pause view: -100 and -260 leave 20 between the buttons, and
  // the lower one ends at -330, above the panel's edge at -360.
  MakeActionButtons(popup.view, popup.panel,
                    {{"ContinueButton", "CONTINUE", kPalette.playGreen, -100, &V::OnContinueClick},
                     {"ExitButton", "EXIT", kPalette.exitRed, -260, &V::OnExitClick}});
  return *popup.frame.root;
}

GameObject& BuildPlusNumber(Transform* parent) {
  // World-space canvas units: the label canvas is scaled so 100 units make one world unit.
  GameObject& root = GameObject::Create<engine::ui::RectTransform>("PlusNumber", parent);
  // On the hose's label canvas, scaled by 0.01, this comes to 1.6 by 0.7 world units. Under a
  // parent with another scale the label would change size accordingly.
  Rect(root).SetSizeDelta({160, 70});
  MakeText("Text", root.transform(), {0, 0}, {160, 70}, {.text = "+0", .font = 48, .color = Color::White()});
  root.AddComponent<PlusNumberLabel>();
  return root;
}

// ---- world

std::shared_ptr<ComponentConfigContainer_SO> PipeComponents(const WaterRootLevelDataSO& level) {
  // Null stands for "no components configured". BuildWaterHose and the main play view's template
  // both test for it and carry on without upgrades.
  if (level.pipeComponentsPath.empty()) return nullptr;
  return ComponentConfigContainer_SO::Load(level.pipeComponentsPath);
}

/// A band's extent in world y: from the top edge of its first laid-out piece to the bottom edge of its last.
std::pair<float, float> BandExtent(const WaterRootBandData& band, float pieceHeight) {
  // The configured count may exceed the pieces that exist or be negative, so it is clamped to what
  // can really be laid out. With a count of 0 the band still measures one piece, because the step
  // count below is held at 0 or more.
  const int shown = std::clamp(band.numberOfPiecesPerLayer, 0, static_cast<int>(band.pieces.size()));
  const float first = band.initialYPosition;
  const float last = band.initialYPosition + band.yOffset * static_cast<float>(std::max(shown - 1, 0));
  // Taking the larger and smaller centre makes the result hold for either sign of yOffset.
  // Example: first centre -2, offset -3, four pieces, height 3 gives a last centre of -11, so the
  // band runs from -0.5 down to -12.5.
  return {std::max(first, last) + pieceHeight / 2, std::min(first, last) - pieceHeight / 2};
}

// Creates the objects of one band and fills `record` with what is needed to lay them out later:
// the spacing figures and the pieces in data order. Every entry in data.pieces is built, even
// beyond numberOfPiecesPerLayer. Drops are appended to `drops`, which the three bands share, so
// each drop carries its layer to tell them apart.
void BuildBand(Transform& levelRoot, const char* name, const WaterRootBandData& data, WaterLayer layer,
               const WaterRootLevelDataSO& level, LandPiece& record, std::vector<engine::Handle<Water>>& drops) {
  record.numberOfPiecesPerLayer = data.numberOfPiecesPerLayer;
  record.initialYPosition = data.initialYPosition;
  record.yOffset = data.yOffset;
  record.waterDropCount = data.waterDropCount;
  // One material serves all drops of the band, and the band's name in the key gives each band its
  // own. A value set on the shared material therefore concerns the whole band, not a single drop.
  auto dropMaterial = TintMaterial(std::string("WaterRoot/Drop/") + name, Color::White());
  dropMaterial->SetFloat(Water::waterHeightVariableName, 1.0f);
  for (std::size_t i = 0; i < data.pieces.size(); ++i) {
    const WaterRootPieceData& pieceData = data.pieces[i];
    // Inactive until the level lays the band out.
    GameObject& piece =
        Node(levelRoot, std::string(name) + "-Piece-" + std::to_string(i), {0.0f, data.initialYPosition}, false);
    // Recorded while still inactive and stacked at the band's first position; the order of the
    // handles matches data.pieces.
    record.pieces.emplace_back(&piece);
    GameObject& soil = Node(piece.transform(), "Soil", {0, 0});
    // Alternate pieces a shade apart, so the stack reads as separate layers of earth.
    const float shade = i % 2 == 0 ? 1.0f : 0.92f;
    Rectangle(soil, {2 * level.levelHalfWidth, level.pieceHeight}, data.soilColor * Color(shade, shade, shade),
              kOrderPiece);

    // Positions are local to the piece, and the drops are its children, so they move and switch on
    // together with it.
    for (const glm::vec2 at : pieceData.DropPositions(level.dropSpacing)) {
      GameObject& drop = Node(piece.transform(), "Drop", at);
      drop.AddComponent<engine::CircleCollider2D>(level.dropRadius);
      auto& sprite = drop.AddComponent<engine::SpriteRenderer>();
      // The sprite's name carries its diameter in pixels: radius × 2 × 100 pixels per unit. A
      // radius of 0.25 asks for "Shape/Circle/50", half a unit wide and equal to the collider. The
      // cast drops fractions, so 0.128 gives 25 rather than 25.6.
      sprite.SetSprite(
          engine::SpriteGenerator::Get("Shape/Circle/" + std::to_string(static_cast<int>(level.dropRadius * 200.0f))));
      sprite.SetColor(kDrop);
      sprite.SetSharedMaterial(dropMaterial);
      sprite.SetSortingOrder(kOrderDrop);
      auto& water = drop.AddComponent<Water>();
      water.waterSprite = &sprite;
      water.waterLayer = layer;
      drops.emplace_back(&water);
    }
    for (const WaterRootRockData& rockData : pieceData.rocks) {
      GameObject& rock = Node(piece.transform(), "Rock", rockData.centre);
      // The rotation goes on the object that holds the collider, so the solid box and the drawn
      // rectangle tilt together. The label sits on that same object, which lets a contact with the
      // collider be recognised as an obstacle.
      rock.transform().SetLocalRotation(AboutZ(rockData.angle));
      rock.SetLabel(WaterHoseObject::kObstacleLabel);
      rock.AddComponent<engine::BoxCollider2D>(rockData.size);
      Rectangle(rock, rockData.size, kRock, kOrderRock);
    }
  }
}

/// The band's soil: one trigger area over its whole extent.
SoilLayer& BuildSoil(Transform& levelRoot, const char* name, const WaterRootBandData& data,
                     const WaterRootLevelDataSO& level) {
  // Uses the same extent rule as the laid-out pieces, so the area follows the shown count and not
  // the number of pieces built. A band from -0.5 to -12.5 gets a box 12 high centred at -6.5. The
  // minimum height of 0.1 keeps the collider from collapsing when pieceHeight is zero.
  const auto [top, bottom] = BandExtent(data, level.pieceHeight);
  GameObject& go = Node(levelRoot, std::string("Soil-") + name, {0.0f, (top + bottom) / 2});
  auto& trigger =
      go.AddComponent<engine::BoxCollider2D>(glm::vec2(2 * level.levelHalfWidth, std::max(top - bottom, 0.1f)));
  // A trigger reports the hose entering without blocking it; a solid box here would stop the hose
  // at the band's edge.
  trigger.SetIsTrigger(true);
  auto& soil = go.AddComponent<SoilLayer>();
  soil.speedResistance = data.speedResistance;
  soil._maxSpeed = data.maxSpeed;
  return soil;
}

// Both of the hose's trails are made here as its children, so they are drawn from wherever it
// moves. Start and end share one width and colour, which keeps the laid pipe uniform from the
// surface to the head.
engine::TrailRenderer& HoseTrail(GameObject& hose, const std::string& name, float width, Color color, int order) {
  GameObject& go = Node(hose.transform(), name, {0, 0});
  auto& trail = go.AddComponent<engine::TrailRenderer>();
  // The pipe stays laid for the whole run; it is cleared when the hose is placed again.
  trail.SetTime(100000.0f);
  // A new point is added only after 0.05 units of movement, so a 10-unit dig holds roughly 200
  // points. A smaller distance gives smoother bends at the price of more points, and none expire
  // during a run.
  trail.SetMinVertexDistance(0.05f);
  trail.SetStartWidth(width);
  trail.SetEndWidth(width);
  trail.SetStartColor(color);
  trail.SetEndColor(color);
  trail.SetSortingOrder(order);
  // Starts off, so moving the hose to its start draws no stray stretch of pipe; the trail has to
  // be enabled before digging shows.
  trail.SetEnabled(false);
  return trail;
}

}  // namespace

// Looks the name up before claiming a slot, so repeated calls return the same layer and rebuilding
// the content does not use up another one.
int WaterRootLimitLayer() {
  int layer = engine::LayerMask::NameToLayer(WaterHoseObject::kLimitLayerName);
  if (layer >= 0) return layer;
  // The first free user layer (0..7 belong to the engine's own table).
  for (int i = 8; i < engine::LayerMask::kLayerCount; ++i) {
    // A layer with a name is already taken by someone else and must not be renamed.
    if (!engine::LayerMask::LayerToName(i).empty()) continue;
    engine::LayerMask::SetLayerName(i, WaterHoseObject::kLimitLayerName);
    return i;
  }
  engine::Log::Error("WaterRoot: no free physics layer for \"GameplayLimit\"; the side walls stay on Default");
  return 0;
}

// Builds the label canvas, start marker and remaining-water line directly under `world`, where
// they stay put, and the head and trails under the hose, where they move with it. The hose is
// still inactive on return, so its fields are filled before it first runs and the caller can add
// the tank.
WaterHoseObject& BuildWaterHose(Transform& world, const WaterRootLevelDataSO& level, RootMiniGameManager& manager,
                                const std::shared_ptr<ComponentConfigContainer_SO>& pipeComponents) {
  // ---- labels of pickups, on a world-space canvas: 100 canvas units per world unit
  GameObject& labels = GameObject::Create<engine::ui::RectTransform>("Labels", &world);
  auto& labelCanvas = labels.AddComponent<engine::ui::Canvas>();
  labelCanvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  labelCanvas.SetSortingOrder(kOrderLabels);
  labels.transform().SetLocalScale({0.01f, 0.01f, 0.01f});

  // ---- the hose: its start, head, trails and remaining-water line
  GameObject& start = Node(world, "HoseStart", level.startPosition);
  start.transform().SetLocalRotation(AboutZ(180.0f));  // heading down
  manager.waterHoseInitialPosition = &start.transform();

  GameObject& line = Node(world, "RemainingWater", {0, 0});
  auto& lineRenderer = line.AddComponent<engine::LineRenderer>();
  lineRenderer.SetStartColor(kRemainingWater);
  lineRenderer.SetEndColor(kRemainingWater);
  lineRenderer.SetSortingOrder(kOrderRemainingWater);
  auto& remaining = line.AddComponent<WaterHoseRemainingWaterCustomTrailRenderer>();
  // A fixed width, unlike the two trails, whose widths follow hoseRadius.
  remaining.trailWidth = 0.2f;

  GameObject& hoseObject = GameObject::CreateInactive("WaterHose", &world);
  hoseObject.transform().SetLocalPosition({level.startPosition, 0.0f});
  // A dynamic body, so solid colliders such as rocks and walls can stop it. Without gravity it
  // does not sink by itself, and with rotation frozen a glancing hit cannot spin it; its heading
  // is left to the steering code.
  auto& body = hoseObject.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
  body.SetGravityScale(0.0f);
  body.SetFreezeRotation(true);
  auto& collider = hoseObject.AddComponent<engine::CircleCollider2D>(level.hoseRadius);
  GameObject& head = Node(hoseObject.transform(), "Head", {0, 0});
  auto& headSprite = head.AddComponent<engine::SpriteRenderer>();
  headSprite.SetSprite(
      engine::SpriteGenerator::Get("Shape/Circle/" + std::to_string(static_cast<int>(level.hoseRadius * 200.0f))));
  headSprite.SetColor(kHoseHead);
  headSprite.SetSortingOrder(kOrderHose);
  // Local +y is the hose's forward direction: the start marker is turned by 180 degrees so that +y
  // points down. Placed on that side, the nozzle leads once the hose takes the marker's rotation.
  GameObject& nozzle = Node(head.transform(), "Nozzle", {0.0f, level.hoseRadius});
  Rectangle(nozzle, {level.hoseRadius, level.hoseRadius}, kPipe, kOrderHose + 1);

  auto& hose = hoseObject.AddComponent<WaterHoseObject>();
  hose.maxHealth = level.maxHealth;
  hose.idleTurningSpeed = level.idleTurningSpeed;
  hose.rotationSpeedRange = level.rotationSpeedRange;
  hose.angleChangeRange = level.angleChangeRange;
  hose.waterHoseRigidBody = &body;
  hose.waterHoseCollider = &collider;
  // Widths nest so that each layer stays visible. With a radius of 0.25 the head is 0.5 wide, the
  // pipe 0.4 and the water inside it 0.15, with the water drawn above the pipe.
  hose.pipeTrailRenderer = &HoseTrail(hoseObject, "PipeTrail", 2.0f * level.hoseRadius * 0.8f, kPipe, kOrderPipe);
  engine::TrailRenderer& waterTrail =
      HoseTrail(hoseObject, "WaterTrail", level.hoseRadius * 0.6f, kPipeWater, kOrderPipeWater);
  hose.waterTrailRenderer = &waterTrail;
  // The hose and the water trail must hold the same material, since changes made through
  // waterHoseMaterial reach the trail only that way.
  hose.waterHoseMaterial = TintMaterial("WaterRoot/HoseWater", Color::White());
  waterTrail.SetSharedMaterial(hose.waterHoseMaterial);
  hose.waterHoseRemainingWaterCustomTrailRenderer = &remaining;
  hose.waterHosePathMaker = &hoseObject.AddComponent<TrailPathMaker>();
  auto& input = hoseObject.AddComponent<WaterHoseInputController>();
  // Steering flows one way: the controller raises the event and the hose applies the direction.
  // The hose component has to exist before this line, as it is the listener.
  input.inputControllerEvent.Add(&hose, &WaterHoseObject::OnInputDirectionApplied);
  hose.waterHoseInputController = &input;
  if (const auto& components = pipeComponents) {
    // Configs are picked by their type, not their position. Other kinds are skipped, and if a type
    // occurs twice the later entry wins.
    for (const auto& component : components->GetComponentConfigs()) {
      if (auto speed = std::dynamic_pointer_cast<PipeSpeedConfig_SO>(component)) hose.SpeedConfig_SO = speed;
      if (auto retention = std::dynamic_pointer_cast<PipeWaterConfig_SO>(component)) hose.waterConfig_SO = retention;
    }
  }
  // Logged when either config is missing, whether the container was null or merely lacked that
  // type. The game goes on, as the message says.
  if (!hose.SpeedConfig_SO || !hose.waterConfig_SO)
    engine::Log::Warning("WaterRoot: the pipe components are missing from '" + level.pipeComponentsPath +
                         "'; the hose runs on the default speed and water loss");
  // This is a template path, not an object, so RegisterWaterRootMiniGame must have run before a
  // label is first made from it.
  hose.plusNumberPrefab = WaterRootTemplates::kPlusNumber;
  hose.canvas = &labelCanvas;
  manager.waterHoseObject = &hose;
  return hose;
}

// Builds the tank and hands the hose two things to drive: the fill's transform, whose y scale is
// the water's height, and the full effect, which is shown by activating it.
void BuildWaterTank(Transform& world, WaterHoseObject& hose, float x, float y) {
  // The fill grows upwards from the tank's floor.
  GameObject& tank = Node(world, "WaterTank", {x, y});
  Rectangle(tank, {1.0f, 1.6f}, kTankFrame, kOrderTank);
  // Dark glass behind the water, so an empty tank reads as empty rather than as a blank box,
  // and the water's own icon on top of it.
  GameObject& glass = Node(tank.transform(), "Glass", {0.0f, 0.0f});
  Rectangle(glass, {0.8f, 1.4f}, kTankGlass, kOrderTank + 1);
  GameObject& label = Node(tank.transform(), "Icon", {0.0f, 1.15f});
  label.transform().SetLocalScale(glm::vec3(0.55f));
  auto& icon = label.AddComponent<engine::SpriteRenderer>();
  icon.SetSprite(engine::SpriteGenerator::Get(icons::kWater));
  icon.SetSortingOrder(kOrderTank + 3);
  // The pivot lies on the glass's floor: the glass is 1.4 high, so its lower edge is at -0.7. The
  // water is 1 unit high and centred at 0.5, which puts its lower edge on the pivot, so scaling
  // stretches it only upwards. At a y scale of 0.7 it spans -0.7 to 0; the initial 0 shows an
  // empty tank.
  GameObject& fill = Node(tank.transform(), "Fill", {0.0f, -0.7f});
  fill.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  GameObject& water = Node(fill.transform(), "Water", {0.0f, 0.5f});
  Rectangle(water, {0.8f, 1.0f}, kReservoir, kOrderTank + 2);
  GameObject& full = Node(tank.transform(), "TankFull", {0.0f, 0.0f}, false);
  auto& glow = full.AddComponent<engine::SpriteRenderer>();
  // 200 pixels make a ring 2 units across, just enough to enclose the 1.0 by 1.6 frame, whose
  // diagonal is about 1.89.
  glow.SetSprite(engine::SpriteGenerator::Get("Shape/Ring/200"));
  glow.SetColor(Color(0.55f, 0.95f, 1.0f, 0.9f));
  glow.SetSortingOrder(kOrderTank + 3);

  hose.waterTank = &fill.transform();
  hose.tankFullPS = &full;
}

GameObject& BuildWaterRootContent(Transform* parent) {
  auto loaded = engine::Resources::Load<WaterRootLevelDataSO>(WaterRootLevelDataSO::kPath);
  // A broken level asset was logged by the loader; an empty level still lets the player leave.
  const WaterRootLevelDataSO level = loaded ? *loaded : WaterRootLevelDataSO{};
  const int limitLayer = WaterRootLimitLayer();

  GameObject& root = GameObject::Create("WaterRootMiniGame", parent);
  root.AddComponent<WaterLevelUtility>();
  auto& manager = root.AddComponent<RootMiniGameManager>();

  // ---- the game's managers, activated in order by the manager
  GameObject& managers = Node(root.transform(), "Managers", {0, 0});
  GameObject& pipeObject = GameObject::CreateInactive("PipeUpgradeManager", &managers.transform());
  auto& pipeLoader = pipeObject.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& pipe = pipeObject.AddComponent<PipeUpgradeManager>();
  // The hose later receives this same container, so the upgrade manager and the hose work on the
  // same config objects. Loading a second one for either could let them drift apart. It is set
  // while the object is inactive, before the manager starts.
  pipe.componentConfigContainer = PipeComponents(level);
  GameObject& levelObject = GameObject::CreateInactive("LevelManager", &managers.transform());
  // The level never reports its own loading done.
  auto& levelLoader = levelObject.AddComponent<ManagerInstanceLoader>(LoadingType::Auto);
  auto& levelManager = levelObject.AddComponent<LevelManager>();
  // The order of this list is the order of activation: the pipe upgrades come up before the level.
  manager.miniGameManagers = {&pipeLoader, &levelLoader};
  // Template paths, not built views; each must be registered by the time the manager opens its
  // interface.
  manager.miniGameUis = {WaterRootTemplates::kRootGameView, MiniGameViewTemplates::kJoyStickView,
                         WaterRootTemplates::kMainPlayView, WaterRootTemplates::kPauseView,
                         WaterRootTemplates::kNotEnoughCapacityView};

  // ---- surface and ground
  GameObject& world = Node(root.transform(), "World", {0, 0});
  // The walls are 1 unit thick and start at levelHalfWidth, so the extra 4 carries the backdrop 1
  // unit past each of them. With a half width of 4, play spans -4 to 4, the walls end at 5 and the
  // backdrop at 6.
  const float width = 2 * level.levelHalfWidth + 4.0f;
  // The reservoir is 3 units deep, which leaves 5 units of ground below it for the camera to show.
  // With reservoirY at -40 the ground ends at -48.
  const float bottom = level.reservoirY - 8.0f;
  GameObject& sky = Node(world.transform(), "Sky", {0.0f, 9.0f});
  Rectangle(sky, {width, 16.0f}, kSky, kOrderSky);
  GameObject& grass = Node(world.transform(), "Grass", {0.0f, 1.1f});
  Rectangle(grass, {width, 0.5f}, kGrass, kOrderGround + 1);
  // Sky and ground meet at y = 1, and the grass, from 0.85 to 1.35, covers the seam. For a bottom
  // of -48 the ground is 49 high and centred at -23.5.
  GameObject& ground = Node(world.transform(), "Ground", {0.0f, (1.0f + bottom) / 2});
  manager.bgGroundSpriteRenderer = &Rectangle(ground, {width, 1.0f - bottom}, kDeepGround, kOrderGround);
  manager.minimumBGSpriteHeight = 1.0f - bottom;
  manager.minimumOffsetFromCamLimit = 2.0f;
  // The walls run from y = 16, well above the surface, down to the ground's lower edge, so the
  // hose cannot slip round them at either end. A bottom of -48 gives a height of 64 centred at
  // -16.
  const float wallHeight = 16.0f - bottom;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& wall = Node(world.transform(), side < 0 ? "LeftWall" : "RightWall",
                            {side * (level.levelHalfWidth + 0.5f), (16.0f + bottom) / 2});
    wall.SetLayer(limitLayer);
    manager.gameplayLimitColliders.emplace_back(&wall.AddComponent<engine::BoxCollider2D>(glm::vec2(1.0f, wallHeight)));
    Rectangle(wall, {1.0f, wallHeight}, kWall, kOrderRock);
  }

  // ---- the level: three bands of pieces, their soils and the reservoir below
  GameObject& levelRoot = Node(world.transform(), "Level", {0, 0});
  BuildBand(levelRoot.transform(), "Top", level.top, WaterLayer::Top, level, levelManager.topLandPieces,
            levelManager.waterObjects);
  BuildBand(levelRoot.transform(), "Middle", level.middle, WaterLayer::Middle, level, levelManager.middleLandPieces,
            levelManager.waterObjects);
  BuildBand(levelRoot.transform(), "Bottom", level.bottom, WaterLayer::Bottom, level, levelManager.bottomLandPieces,
            levelManager.waterObjects);
  // The soils hang under the level root, not under the pieces, so they are active although the
  // pieces start inactive.
  BuildSoil(levelRoot.transform(), "Top", level.top, level);
  BuildSoil(levelRoot.transform(), "Middle", level.middle, level);
  BuildSoil(levelRoot.transform(), "Bottom", level.bottom, level);
  // The centre lies 1.5 below reservoirY because the box is 3 high; its upper edge, where the hose
  // arrives, is then exactly at reservoirY.
  GameObject& reservoir = Node(levelRoot.transform(), "Reservoir", {0.0f, level.reservoirY - 1.5f});
  reservoir.AddComponent<engine::BoxCollider2D>(glm::vec2(2 * level.levelHalfWidth, 3.0f));
  reservoir.AddComponent<FinalWaterResource>().waterResourceCount = level.waterResourceCount;
  Rectangle(reservoir, {2 * level.levelHalfWidth, 3.0f}, kReservoir, kOrderPiece + 1);
  GameObject& reservoirIcon = Node(reservoir.transform(), "Icon", {0, 0});
  auto& icon = reservoirIcon.AddComponent<engine::SpriteRenderer>();
  icon.SetSprite(engine::SpriteGenerator::Get(icons::kWater));
  icon.SetSortingOrder(kOrderPiece + 2);

  // Comes before the tank, which needs the finished hose to attach to. The tank's frame spans y
  // 1.8 to 3.4, clear of the grass that ends at 1.35.
  WaterHoseObject& hose = BuildWaterHose(world.transform(), level, manager, pipe.componentConfigContainer);
  // Left of the shaft: the in-run view's pause button sits top right.
  BuildWaterTank(world.transform(), hose, -3.6f, 2.6f);

  // The follow camera looks ahead of a hose that digs downwards.
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance())
    if (CameraFollower* follower = scene->CameraFollower()) follower->offset = {0.0f, -3.0f, follower->offset.z};
  // If there is no scene manager or follower, the camera is left as it is and the content is still
  // complete. The follower's z offset is kept so that only the framing moves, not the camera's
  // depth.
  return root;
}

// Stores only factories; nothing is built or loaded until a template is requested. It has to run
// before the scene asks for the game's content or the manager for its views.
void RegisterWaterRootMiniGame() {
  // The return type is spelled out on these lambdas because a deduced one would drop the reference
  // and try to return a GameObject by value.
  engine::Templates::Register(MiniGameplaySceneManager::ContentPath(MiniGameType::WATER_ROOT_MINI_GAME),
                              [](Transform* parent) -> GameObject& { return BuildWaterRootContent(parent); });
  engine::Templates::Register(WaterRootTemplates::kMainPlayView, [](Transform* parent) -> GameObject& {
    // Loads the level separately from the content, as this view only needs its pipe components. If
    // the level or its container is missing, the list stays empty and the view is built without
    // upgrades.
    auto loaded = engine::Resources::Load<WaterRootLevelDataSO>(WaterRootLevelDataSO::kPath);
    std::vector<std::shared_ptr<BaseComponentConfig_SO>> components;
    if (loaded)
      if (auto container = PipeComponents(*loaded)) components = container->GetComponentConfigs();
    return BuildMiniGameMainPlayView(parent, "WATER ROOT", components).gameObject();
  });
  engine::Templates::Register(WaterRootTemplates::kRootGameView,
                              [](Transform* parent) -> GameObject& { return BuildRootGameView(parent); });
  engine::Templates::Register(WaterRootTemplates::kPauseView,
                              [](Transform* parent) -> GameObject& { return BuildPauseView(parent); });
  engine::Templates::Register(WaterRootTemplates::kNotEnoughCapacityView,
                              [](Transform* parent) -> GameObject& { return BuildNotEnoughCapacityView(parent); });
  engine::Templates::Register(WaterRootTemplates::kPlusNumber,
                              [](Transform* parent) -> GameObject& { return BuildPlusNumber(parent); });
}

}  // namespace game
