// The drill game as an editor would have laid it out: strip, rope, machine, HUD and upgrade popup.
#include "game/scenes/DrillMiniGame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/effects/ScaleWithCurve.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/views/ToastFX.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/DrillInputController.h"
#include "game/minigames/drill/DrillLayers.h"
#include "game/minigames/drill/DrillMiniGameDataSO.h"
#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/ExcavatorCollision.h"
#include "game/minigames/drill/MachineController.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineTierUpgrades.h"
#include "game/minigames/drill/MachineUpgradeView.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/RopePhysics.h"
#include "game/minigames/drill/SnakeGlowPulse.h"
#include "game/minigames/drill/Tile.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/drill/Vacuum.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeView.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/MiniGameScene.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;
using namespace minigame_world;
using engine::Transform;

// The popup rows, the machine, its tier upgrades and the rope load their configs through these
// same paths. Keep each path in one place, or the popup could sell upgrades for a different asset
// than the one the machine reads.
constexpr const char* kDrillContainerPath = "MiniGame/Upgrades/DrillComponentConfigs";
constexpr const char* kExcavatorPath = "MiniGame/Upgrades/ExcavatorConfig";
constexpr const char* kVacuumPath = "MiniGame/Upgrades/VacuumConfig";
constexpr const char* kRopePath = "MiniGame/Upgrades/RopeConfig";

// Palette: generator orange machine, coal greys, warm soil.
constexpr Color kSky{0.62f, 0.80f, 0.93f};
constexpr Color kGrass{0.42f, 0.66f, 0.30f};
constexpr Color kSoilBack{0.30f, 0.21f, 0.14f};
constexpr Color kMachineOrange{0.93f, 0.55f, 0.20f};
constexpr Color kMachineDark{0.33f, 0.30f, 0.30f};
constexpr Color kSteel{0.72f, 0.74f, 0.78f};
constexpr Color kCrane{0.85f, 0.68f, 0.20f};
constexpr Color kSpark{1.0f, 0.85f, 0.30f};

// Canvas units (1080 × 1920 reference) of the heads-up display's bottom band.
constexpr float kControlBandHeight = 250.0f;

// Sorting orders of the world's sprites.
constexpr int kOrderBackdrop = -20;
// The builders also use the values just beside these: the pulley at kOrderMachine + 1, the tier
// marks at kOrderHead + 1, the suction glow at kOrderHead - 1, the sky at kOrderBackdrop - 1 and
// the grass at kOrderBackdrop + 1. Moving one constant moves its neighbours too, so check both
// sides of it before changing a number.
constexpr int kOrderCluster = 0;
constexpr int kOrderRope = 4;
constexpr int kOrderMachine = 6;
constexpr int kOrderHead = 7;
constexpr int kOrderEffects = 10;

// The size is baked into the generated sprite's name instead of the object's scale, so children of
// `go` are not stretched. A diameter of 0.25 asks for "Shape/Circle/25". The cast drops fractions,
// so 0.255 gives the same sprite as 0.25. Pass "Shape/Ring" as `shape` for an outline of the same
// size.
engine::SpriteRenderer& Disc(GameObject& go, float diameter, Color color, int order,
                             const char* shape = "Shape/Circle") {
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(
      engine::SpriteGenerator::Get(std::string(shape) + "/" + std::to_string(static_cast<int>(diameter * 100))));
  renderer.SetColor(color);
  renderer.SetSortingOrder(order);
  return renderer;
}

/// A short burst of particles, played every time its object is shown.
engine::ParticleSystem& Burst(GameObject& go, Color color, int count, float speed, float size) {
  // With no emission over time, all `count` particles leave together at time 0. World simulation
  // leaves them where they were emitted, so a burst on the moving machine does not travel along
  // with it. The longest lifetime is 0.45 s, slightly more than the system's duration of 0.4 s.
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  ps.main.duration = 0.4f;
  ps.main.looping = false;
  ps.main.startLifetime = engine::MinMaxFloat(0.25f, 0.45f);
  ps.main.startSpeed = engine::MinMaxFloat(speed * 0.5f, speed);
  ps.main.startSize = engine::MinMaxFloat(size * 0.6f, size);
  ps.main.startColor = color;
  ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.01f}};
  ps.shape.shapeType = engine::ParticleShapeType::Sphere;
  ps.shape.radius = 0.05f;
  ps.SetSortingOrder(kOrderEffects);
  return ps;
}

// ---------------------------------------------------------------------------------------------
// Strip

/// One tile: clusters in a grid of unit height (the root's uniform scale is the tile height),
/// a floor below, side walls, a backdrop and a depth label.
// Thick walls: a piece pressed into one by the machine is pushed back out on the strip's side
// as long as it is less than half the wall's thickness deep.
constexpr float kWallThickness = 0.5f;  // in tile heights: 1.5 world units with the shipped tiles
// Works in tile heights: the tile's top edge is y = 0, its bottom y = -1, and x runs from -w/2 to
// w/2. Lengths that the data gives in world units are divided by `h` before use, because the
// root's scale multiplies them by `h` again. A length that skips the division comes out `h` times
// too big.
GameObject& BuildTile(Transform* parent, const DrillMiniGameDataSO& data) {
  const float h = data.tileHeight;
  const float w = data.tileWidth / h;  // unit width
  GameObject& root = GameObject::Create("Tile", parent);
  root.transform().SetLocalScale({h, h, 1.0f});
  auto& tile = root.AddComponent<Tile>();

  GameObject& back = Node(root.transform(), "Backdrop", {0.0f, -0.5f});
  Rectangle(back, {w, 1.0f}, kSoilBack, kOrderBackdrop, "Shape/Square");

  // One coal material and one piece material serve all the clusters of the tile. The sprites
  // themselves stay white, so the colour of the dirt comes from the material alone.
  auto coal = TintMaterial("DrillCoal", data.dirtColor);
  auto piece = TintMaterial("DrillPiece", Color::White());
  GameObject& clusters = Node(root.transform(), "Clusters", {0.0f, 0.0f});
  // Cells split the tile evenly. With w = 2 and 4 columns, a cell is 0.5 wide and the centres fall
  // at -0.75, -0.25, 0.25 and 0.75. The gap is taken off each cell's size, half on either side, so
  // it has to stay smaller than a cell or the sprite and collider would get a negative size.
  const float cellW = w / static_cast<float>(data.clusterColumns);
  const float cellH = 1.0f / static_cast<float>(data.clusterRows);
  const float gap = data.clusterGap / h;
  for (int r = 0; r < data.clusterRows; ++r) {
    for (int c = 0; c < data.clusterColumns; ++c) {
      const glm::vec2 at{-w / 2 + (static_cast<float>(c) + 0.5f) * cellW, -(static_cast<float>(r) + 0.5f) * cellH};
      // The number in the name counts along the rows, from the top left: with 7 columns, row 2 and
      // column 3 give Cluster_17. It equals the cluster's index in tile.clusters, which is filled
      // in the same order.
      GameObject& go = Node(clusters.transform(), "Cluster_" + std::to_string(r * data.clusterColumns + c), at);
      go.SetLabel(kClusterLabel);
      go.SetLayer(kDrillObjectLayer);
      const glm::vec2 size{cellW - gap, cellH - gap};
      auto& sprite = Rectangle(go, size, Color::White(), kOrderCluster, "Panel/Rounded/4");
      sprite.SetSharedMaterial(coal);
      // A kinematic body ignores forces and gravity, which keeps the unbroken dirt hanging in its
      // grid. The mass and drag below have no effect in that state; they count once the body is
      // made dynamic.
      auto& body = go.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
      body.SetGravityScale(0.0f);
      body.SetMass(0.1f);
      body.SetDrag(0.5f);
      body.SetAngularDrag(0.5f);
      auto& outline = go.AddComponent<engine::BoxCollider2D>(size);
      // A broken piece is a lump a little smaller than its cluster.
      auto& lump = go.AddComponent<engine::CircleCollider2D>();
      // The lump's diameter is 0.84 of the cluster's shorter side. For a cluster of 0.2 by 0.1 the
      // radius is 0.042, and the sprite below becomes lround(0.042 * 200) = 8 pixels across, where
      // 200 is twice the radius times the pixels per unit. Change the factor here and the drawing
      // follows the collider.
      const float lumpRadius = 0.42f * std::min(size.x, size.y);
      lump.SetRadius(lumpRadius);
      // Both colliders sit on the same body, and a cluster starts with its box outline enabled and
      // the round one disabled. The two are alternatives: the box stands for dirt in the grid, the
      // circle for a loose piece.
      lump.SetEnabled(false);
      auto& cluster = go.AddComponent<Cluster>();
      cluster.rigidbody2D = &body;
      cluster.breakedColors = data.breakedColors;
      cluster.coalMaterial = coal;
      cluster.defaultMaterial = piece;
      // The field takes the box made above, despite its name; the cluster has no polygon collider.
      cluster.polygonCollider = &outline;
      cluster.breakedCollider = &lump;
      // The piece is drawn as the lump it rolls as (sprites are 100 px per unit).
      cluster.breakedSprite = engine::SpriteGenerator::Get(
          "Shape/Circle/" + std::to_string(static_cast<int>(std::lround(lumpRadius * 200.0f))));
      tile.clusters.emplace_back(&cluster);
    }
  }

  // The floor closes the window below the bottom tile; the walls keep pieces on the strip.
  GameObject& floor = Node(root.transform(), "BottomBoundary", {0.0f, -1.0f});
  // The floor is centred on the tile's lower edge, so half of its 0.04 thickness lies inside this
  // tile and half below it. With tiles 3 world units high it is 0.12 units thick. Each tile is
  // built with one, and the tile keeps the pointer so that its floor can be handled apart from the
  // walls.
  floor.SetLabel(kBoundaryLabel);
  floor.SetLayer(kDrillObjectLayer);
  floor.AddComponent<engine::BoxCollider2D>(glm::vec2(w, 0.04f));
  tile.bottomBoundary = &floor;
  // Each wall's inner face lies exactly on the strip's edge: the centre is half a thickness
  // further out, at w/2 + 0.25. The wall spans the tile from y = 0 to -1, so tiles stacked one
  // height apart give an unbroken wall.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall =
        Node(root.transform(), side < 0 ? "WallLeft" : "WallRight", {side * (w / 2 + kWallThickness / 2), -0.5f});
    wall.SetLabel(kBoundaryLabel);
    wall.SetLayer(kDrillObjectLayer);
    wall.AddComponent<engine::BoxCollider2D>(glm::vec2(kWallThickness, 1.0f));
  }

  // Depth label: a world-space canvas of 100 canvas units per world unit, at the top left, its
  // left edge a little inside the strip's (which is the screen's edge on a narrow phone).
  constexpr glm::vec2 kLabelSize{90, 40};
  constexpr float kLabelMargin = 0.12f;  // world units
  GameObject& labelObject = GameObject::Create<engine::ui::RectTransform>("DepthLabel", &root.transform());
  // Half the label's width is 90 * 0.01 / 2 = 0.45 world units; with the margin its centre lies
  // 0.57 units in from the strip's left edge. Dividing by `h` turns that into the root's local
  // units.
  labelObject.transform().SetLocalPosition({-w / 2 + (kLabelMargin + kLabelSize.x * 0.01f / 2) / h, -0.1f, -0.01f});
  // The root's scale of `h` cancels the division, which leaves 0.01 world units per canvas unit
  // whatever the tile height. The label is thus 0.9 by 0.4 world units, and its letters are not
  // enlarged along with the tile.
  labelObject.transform().SetLocalScale(glm::vec3(0.01f / h));
  auto& canvas = labelObject.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  canvas.SetSortingOrder(kOrderEffects);
  Rect(labelObject).SetSizeDelta(kLabelSize);
  GameObject& textObject = GameObject::Create<engine::ui::RectTransform>("Text", &labelObject.transform());
  Rect(textObject).SetSizeDelta(kLabelSize);
  auto& text = textObject.AddComponent<engine::ui::Text>();
  text.SetFontSize(26);
  text.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  text.SetColor(kPalette.warmWhite);
  text.SetRaycastTarget(false);
  tile.heightText = &text;
  tile.canvas = &canvas;
  return root;
}

// ---------------------------------------------------------------------------------------------
// Effects

GameObject& BuildHitEffect(Transform* parent) {
  GameObject& go = GameObject::Create("HitEffect", parent);
  Burst(go, Color(0.55f, 0.42f, 0.30f), 8, 2.5f, 0.12f);
  return go;
}

// The disc is separate from the burst: the particles are gone within 0.45 s, while the disc stays
// visible for as long as the object is shown.
GameObject& BuildSpark(Transform* parent) {
  GameObject& go = GameObject::Create("Spark", parent);
  Burst(go, kSpark, 12, 4.0f, 0.08f);
  Disc(go, 0.25f, kSpark, kOrderEffects);
  return go;
}

// A plain disc without a particle system, in spite of its name. BuildRope hands it to
// SnakeGlowPulse as `PS`.
GameObject& BuildGlowParticle(Transform* parent) {
  GameObject& go = GameObject::Create("GlowParticle", parent);
  Disc(go, 0.3f, Color(1.0f, 0.95f, 0.6f, 0.9f), kOrderEffects);
  return go;
}

// ---------------------------------------------------------------------------------------------
// Views

/// A button with a colour icon above its label.
engine::ui::Button& MakeToolButton(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                                   const std::string& label, const char* icon, Color face,
                                   std::function<void()> onClick) {
  // The button is made without a text of its own, since the label and the icon are separate
  // children. At a height of 190 the label's centre is at -57 and it covers -85 to -29; the icon
  // covers -22 to 78. A button much lower than that would make the two overlap.
  engine::ui::Button& button = MakeButton(name, parent, position, size, {.face = face, .onClick = std::move(onClick)});
  MakeText("Label", button.transform(), {0, -size.y / 2 + 38}, {size.x - 20, 56},
           {.text = label, .font = 36, .color = kPalette.warmWhite});
  MakeImage("Icon", button.transform(), {0, 28}, {100, 100}, {.sprite = icon});
  return button;
}

/// "ButtonUp" at rest, "ButtonPressed" a little smaller.
std::shared_ptr<const engine::AnimatorController> SwitchButtonController() {
  // Built on the first call and then shared by both head buttons; each button has its own
  // Animator, so they can be in different states. It is const because a change would show on both.
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "DrillSwitchButton";
    c->defaultState = MiningView::kButtonUp;
    // The state names are MiningView's own constants, so the names the view plays and the names
    // defined here cannot drift apart. No transitions are added: a state changes when code asks
    // for it by name.
    for (const auto& [state, scale] :
         {std::pair{MiningView::kButtonUp, 1.0f}, std::pair{MiningView::kButtonPressed, 0.9f}}) {
      engine::AnimatorState s;
      s.name = state;
      s.length = 0.1f;
      // The curves are constant, so a state is a fixed pose and not a movement: the button takes
      // the scale 1.0 or 0.9 for as long as the state lasts. Both axes need a curve, or the button
      // would be squashed.
      for (const char* axis : {"localScale.x", "localScale.y"})
        s.curves.push_back({axis, engine::AnimationCurve::Constant(0.0f, 0.1f, scale)});
      c->states.push_back(std::move(s));
    }
    return c;
  }();
  return controller;
}

GameObject& BuildToast(Transform* parent) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("DrillToast", parent);
  Rect(go).SetSizeDelta({220, 80});
  auto& group = go.AddComponent<engine::ui::CanvasGroup>();
  // Without this a toast passing over the top bar could swallow taps meant for the controls
  // beneath it.
  group.SetBlocksRaycasts(false);
  auto& fx = go.AddComponent<ToastFX>();
  fx.canvasGroup = &group;
  fx.message =
      &MakeText("Message", go.transform(), {0, 0}, {220, 80}, {.text = "+0", .font = 54, .color = kPalette.warmWhite});
  return go;
}

// Builds the permanent HUD and fills in the references MiningView works with: the toast template,
// its path and curves, the buttons with their animators, and the upgrade button's glow and pulse.
// Taps go from the buttons to the view's OnClick methods; gains of coal go from the counter to
// CreateToastMessage.
GameObject& BuildMiningView(Transform* parent) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("MiningView", parent, false);
  Rect(go).FillParent();
  auto& view = go.AddComponent<MiningView>();
  view.enableBackButton = false;  // the HUD stays for the whole visit
  view.toastDuration = DrillMiniGameDataSO::LoadOrDefault()->toastDuration;
  // This is the toast's template and not an instance placed in the HUD. RegisterDrillMiniGame
  // registers it before the view.
  view.canvasGroup = engine::Templates::Get(DrillTemplates::kToast);
  view.moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The curve stays at 0 for the first 60 percent of its range and climbs to 1 over the rest, so
  // the change of alpha is left to the end of the toast's movement.
  view.alphaCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, 1.0f}});
  Transform& root = go.transform();

  // Top bar: leave on the left, the coal counter on the right.
  GameObject& top = MakeRect("TopBar", root, {0, -110}, {1080, 220});
  // Anchored to the middle of the top edge, the bar's centre at -110 and its height of 220 put it
  // flush with the top of the screen on any aspect ratio. If you change the height, set the
  // position to minus half of it.
  Rect(top).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  view.backToSiteButton = &MakeButton("BackToSiteButton", top.transform(), {-330, -20}, {340, 120},
                                      {.label = "BACK TO SITE",
                                       .font = 38,
                                       .face = kPalette.backRed,
                                       .onClick = Call(view, &MiningView::OnClickBackToSiteButton)});
  GameObject& pill = MakeRect("Coal", top.transform(), {300, -20}, {300, 100});
  AddImage(pill, {.color = kPalette.pill, .sprite = "Panel/Rounded/36"});
  auto& icon = MakeImage("Icon", pill.transform(), {-100, 0}, {84, 84}, {.sprite = icons::kCoal});
  auto& amount =
      MakeText("Amount", pill.transform(), {40, 0}, {180, 80}, {.text = "0", .font = 44, .color = kPalette.warmWhite});
  auto& counter = pill.AddComponent<InventoryTopbarComponents>();
  counter.inventoryItemId = 4;
  counter.inventoryItemText = &amount;
  counter.inventoryItemImage = &icon;
  counter.isToastMessage = true;
  // The counter stores the callback, so it captures a handle and not a bare pointer or reference.
  // If the view is gone when coal arrives, Get() returns null and the gain simply shows no toast.
  engine::Handle<MiningView> self(&view);
  counter.createToastMessage = [self](int gain) {
    if (MiningView* v = self.Get()) v->CreateToastMessage(gain);
  };
  // Start and end share the coal pill's x and lie 100 units apart. The start is below the pill,
  // whose lower edge is at -70, and the end is close to its centre, so the toast's path leads up
  // into the counter.
  view.startPos = &MakeRect("ToastStart", top.transform(), {300, -110}, {10, 10}).transform();
  view.endPos = &MakeRect("ToastEnd", top.transform(), {300, -10}, {10, 10}).transform();

  // Bottom band: the two heads and the upgrade popup. The machine hangs at the screen's middle
  // and the strip reaches both edges, so the buttons sit below it, over dirt it has yet to reach.
  GameObject& band = MakeRect("Controls", root, {0, kControlBandHeight / 2}, {0, kControlBandHeight});
  // Stretched between the two bottom corners, the band takes the full width: the width of 0 given
  // above is what it adds to the distance between its anchors. Its centre at half the height keeps
  // it on the screen's bottom edge.
  Rect(band).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  AddImage(band, {.color = kPalette.dim, .sprite = "Shape/Square"});
  // Three buttons of this width stand at x = -350, 0 and 350. That leaves 30 units between them
  // and spans -510 to 510, just inside the 1080 reference width, so a wider button needs new
  // positions.
  const glm::vec2 buttonSize{320, 190};
  engine::ui::Button& excavator =
      MakeToolButton("ExcavatorButton", band.transform(), {-350, 0}, buttonSize, "DRILL", icons::kDrill,
                     kPalette.machineButton, Call(view, &MiningView::OnClickExcavatorButton));
  engine::ui::Button& vacuum =
      MakeToolButton("VacuumButton", band.transform(), {0, 0}, buttonSize, "VACUUM", "Icons/Component/Vacuum",
                     kPalette.machineButton, Call(view, &MiningView::OnClickVacuumButton));
  view.excavatorButton = &excavator;
  view.vacuumButton = &vacuum;
  for (engine::ui::Button* b : {&excavator, &vacuum}) {
    // The head in use is the button that cannot be pressed: it shows lit, the other dimmed.
    engine::ui::ColorBlock colors;
    // These colours tint the button's face, so white leaves it at full brightness and 0.62 darkens
    // it. The selected colour repeats the normal one because a button stays selected after a tap
    // and would otherwise look different from an untouched one.
    colors.normalColor = Color(0.62f, 0.62f, 0.62f);
    colors.highlightedColor = Color(0.70f, 0.70f, 0.70f);
    colors.pressedColor = Color(0.85f, 0.85f, 0.85f);
    colors.selectedColor = colors.normalColor;
    colors.disabledColor = Color::White();
    b->SetColors(colors);
    auto& animator = b->gameObject().AddComponent<engine::Animator>();
    animator.SetController(SwitchButtonController());
    (b == &excavator ? view.excavatorAnim : view.vacuumAnim) = &animator;
  }
  // Made before the upgrade button so that it draws behind it. It is 30 units larger each way,
  // which leaves a rim of 15 showing on every side.
  GameObject& glow = MakeRect("UpgradeGlow", band.transform(), {350, 0}, buttonSize + glm::vec2(30, 30), false);
  AddImage(glow, {.color = kPalette.sparkle, .sprite = "Panel/Rounded/36"});
  view._buttonGlowObj = &glow;
  engine::ui::Button& upgrade =
      MakeToolButton("UpgradeButton", band.transform(), {350, 0}, buttonSize, "UPGRADE", icons::kUpgrade,
                     kPalette.actionGreen, Call(view, &MiningView::OnClickUpgradeButton));
  // The curve starts and ends at 1, so the loop has no jump. Halfway through each 0.6 s the button
  // is at 1.1, which is 352 by 209 units, and the same curve on both axes keeps its shape.
  auto& pulse = upgrade.gameObject().AddComponent<ScaleWithCurve>();
  pulse.time = 0.6f;
  pulse.isLooping = true;
  pulse.scaleCurveX = engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 1.0f}});
  pulse.scaleCurveY = pulse.scaleCurveX;
  view._buttonScaleFX = &pulse;
  return go;
}

// The order of creation is the drawing order: the dim sheet, then the panel, then its contents.
// Both the sheet and the panel catch taps, so a tap beside a row does not reach the HUD behind the
// popup.
GameObject& BuildMachineUpgradeView(Transform* parent) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("MachineUpgradeView", parent, false);
  Rect(go).FillParent();
  auto& view = go.AddComponent<MachineUpgradeView>();
  view.blockRayCast = true;
  view.isShow = false;
  GameObject& dim = scene_ui::MakeFullScreen("Dim", go.transform(), true);
  AddImage(dim, {.color = kPalette.dim, .sprite = "Shape/Square", .raycast = true});
  GameObject& panel = MakeRect("Panel", go.transform(), {0, 0}, {960, 800});
  AddImage(panel, {.color = kPalette.panel, .sprite = "Panel/Rounded/36", .raycast = true});
  MakeText("Title", panel.transform(), {0, 320}, {800, 90}, {.text = "MACHINE UPGRADES", .font = 52});
  const char* paths[] = {kExcavatorPath, kVacuumPath, kRopePath};
  // The three rows land at y = 160, -50 and -260 in a panel that reaches from -400 to 400. A
  // fourth would be centred at -470, outside the panel, so another component needs a taller panel
  // or a smaller step.
  float y = 160.0f;
  for (const char* path : paths) {
    auto config = BaseComponentConfig_SO::Load(path);
    view.componentUpgradeViews.emplace_back(&BuildComponentUpgradeRow(panel.transform(), config, {0, y}));
    y -= 210.0f;
  }
  MakeCloseButton(panel, Call(view, &MachineUpgradeView::OnClickCloseButton),
                  {.size = 100, .font = 48, .face = kPalette.machineButton, .inset = {80, 80}});
  return go;
}

// ---------------------------------------------------------------------------------------------
// The game

struct Machine {
  // Carries pointers from BuildMachine to BuildDrillContent, which copies them into the manager
  // and the registry. It owns nothing: the objects belong to the scene, and the struct is dropped
  // when the content is built.
  GameObject* root = nullptr;
  MachineMovementController* mover = nullptr;
  MachineController* controller = nullptr;
  Excavator* excavator = nullptr;
  Vacuum* vacuum = nullptr;
  ExcavatorUpgrades* excavatorTiers = nullptr;
  VacuumUpgrades* vacuumTiers = nullptr;
};

/// The machine: the rope holds its origin (the hook); the body hangs below it, the heads under the body.
Machine BuildMachine(Transform& world, const DrillMiniGameDataSO& data) {
  Machine m;
  auto excavatorConfig = BaseComponentConfig_SO::LoadAs<ExcavatorConfig_SO>(kExcavatorPath);
  auto vacuumConfig = BaseComponentConfig_SO::LoadAs<VacuumConfig_SO>(kVacuumPath);
  auto rope = BaseComponentConfig_SO::LoadAs<RopeConfig_SO>(kRopePath);
  // Without a rope config the hook falls back to half a unit above the origin. The formula below
  // depends on the size of the y offset and not its sign: 0.5 and -0.5 both put the body at y =
  // -1.0.
  const glm::vec2 hook = rope ? glm::vec2(rope->Settings.attachmentOffset) : glm::vec2(0.0f, 0.5f);
  // The body sits half a unit beyond the rope's end, whichever side the offset puts it.
  const glm::vec2 bodyAt = hook + glm::vec2(0.0f, hook.y <= 0.0f ? -0.5f : -0.5f - 2.0f * hook.y);

  // Kept inactive while it is put together, because the components refer to each other and get
  // those references one by one. Nothing here activates it; BuildDrillContent passes the root to
  // MiningComponents as machineObject.
  GameObject& root = GameObject::CreateInactive("DrillMachine", &world);
  root.transform().SetLocalPosition(data.machineStart);
  root.SetLayer(kDrillMachineLayer);
  auto& body = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  body.SetGravityScale(0.0f);
  body.SetFreezeRotation(true);
  // Sets the collider, the drawn body and how far the mover may go sideways, so the three stay in
  // step. On a strip 10 units wide the limit is 5 - 0.45 - 0.01 = 4.54 either way. The strip must
  // be wider than 0.92, or the limit turns negative.
  constexpr float kHullRadius = 0.45f;
  auto& hull = root.AddComponent<engine::CircleCollider2D>();
  hull.SetRadius(kHullRadius);
  hull.SetOffset(bodyAt);
  auto& controller = root.AddComponent<MachineController>();
  controller.rigidbody2D = &body;
  auto& mover = root.AddComponent<MachineMovementController>();
  mover.moveableTransform = &root.transform();
  // The hull may touch the walls' inner faces but not reach into them: a piece caught between
  // the (kinematic) hull and a wall would be pushed through it.
  mover.movementSettings =
      std::make_shared<MovementSettings>(MovementSettings{data.moveSpeed, data.tileWidth / 2 - kHullRadius - 0.01f});
  auto& input = root.AddComponent<DrillInputController>();
  mover.drillInputController = &input;
  // The input component keeps this callback, so it holds a handle: a stick event that comes after
  // the mover is destroyed does nothing. This is the path by which the player's direction reaches
  // the machine.
  engine::Handle<MachineMovementController> moverHandle(&mover);
  input.inputControllerEvent = [moverHandle](glm::vec2 direction) {
    if (MachineMovementController* mm = moverHandle.Get()) mm->HandleMovement(direction);
  };
  auto& contacts = root.AddComponent<ExcavatorCollision>();
  contacts.movementController = &mover;
  contacts.recoilForce = data.recoilForce;
  contacts.minSlowndownFactor = data.minSlowndownFactor;
  contacts.contactRadius = data.contactRadius;
  contacts.hitEffectTemplate = engine::Templates::Get(DrillTemplates::kHitEffect);
  contacts.sparkTemplate = engine::Templates::Get(DrillTemplates::kSpark);

  GameObject& hookObject = Node(root.transform(), "Hook", hook);
  Disc(hookObject, 0.22f, kSteel, kOrderMachine);
  // Everything that meets the dirt is drawn inside the hull's collider, which the mover keeps
  // inside the strip, so the machine is whole on the screen at either wall.
  GameObject& hullObject = Node(root.transform(), "Body", bodyAt);
  Disc(hullObject, 2.0f * kHullRadius, kMachineOrange, kOrderMachine);
  // The effects hang under the world and not under the machine, so a spark stays at the spot that
  // was hit while the machine moves on.
  GameObject& effects = Node(world, "MachineEffects", {0.0f, 0.0f});
  contacts.PoolParent = &effects.transform();

  // Excavator: a spinning toothed wheel in the body.
  GameObject& excavatorObject = Node(root.transform(), "Excavator", bodyAt);
  auto& excavator = excavatorObject.AddComponent<Excavator>();
  excavator.excavatorConfig = excavatorConfig;
  // The excavator and its contact component point at each other. They are on different objects,
  // the contacts on the root beside the rigidbody and the excavator on a child, so neither finds
  // the other on its own object.
  excavator.excavatorCollision = &contacts;
  contacts.excavator = &excavator;
  GameObject& wheel = Node(excavatorObject.transform(), "ExcavatorHead", {0.0f, 0.0f});
  Disc(wheel, 0.66f, kMachineDark, kOrderHead);
  // Each tooth is an empty pivot at the wheel's centre turned by a multiple of 60 degrees, from 0
  // to 300, which spreads the blades evenly without any trigonometry. Turning the wheel carries
  // them all.
  for (int i = 0; i < 6; ++i) {
    GameObject& tooth = Node(wheel.transform(), "Tooth", {0.0f, 0.0f});
    tooth.transform().SetLocalEulerAngles({0.0f, 0.0f, 60.0f * static_cast<float>(i)});
    // The blade's outer edge is at 0.36 + 0.08 = 0.44 and its corners at about 0.445, just within
    // the hull radius of 0.45. A longer blade or a larger distance would stick out of the
    // collider.
    GameObject& blade = Node(tooth.transform(), "Blade", {0.0f, 0.36f});
    Rectangle(blade, {0.13f, 0.16f}, kSteel, kOrderHead, "Shape/Square");
  }
  excavator.excavatorTransform = &wheel.transform();
  auto& excavatorTiers = excavatorObject.AddComponent<ExcavatorUpgrades>();
  excavatorTiers.excavatorConfig = excavatorConfig;
  // Each pair is an upgrade level and the colour of its mark. The rings are children of the wheel
  // and spin with it, and the level goes into `upgrades` next to the ring it belongs to.
  const std::pair<int, Color> tiers[] = {{1, Color(0.70f, 0.45f, 0.25f)}, {3, kSteel}, {5, Color(0.95f, 0.80f, 0.25f)}};
  for (const auto& [level, color] : tiers) {
    GameObject& tier = Node(wheel.transform(), "Tier" + std::to_string(level), {0.0f, 0.0f}, false);
    Disc(tier, 0.42f, color, kOrderHead + 1, "Shape/Ring");
    excavatorTiers.upgrades.emplace_back(level, &tier);
  }
  GameObject& excavatorBurst = Node(excavatorObject.transform(), "UpgradeBurst", {0.0f, 0.0f}, false);
  excavatorTiers.ps = &Burst(excavatorBurst, kSpark, 16, 3.0f, 0.1f);

  // Vacuum: a nozzle that turns toward the stick (authored pointing down, see VacuumRotationController).
  GameObject& vacuumObject = Node(root.transform(), "Vacuum", bodyAt);
  auto& vacuum = vacuumObject.AddComponent<Vacuum>();
  vacuum.vacuumConfig = vacuumConfig;
  vacuum.movementController = &mover;
  vacuum.suctionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The nozzle, the rim and both points hang below this pivot, so turning the head swings them
  // together. The tier bars are attached to it as well, but the upgrade burst hangs on the vacuum
  // object and does not turn.
  GameObject& head = Node(vacuumObject.transform(), "VacuumHead", {0.0f, 0.0f});
  // A short nozzle: pointed sideways at a wall it still ends on the screen.
  GameObject& nozzle = Node(head.transform(), "Nozzle", {0.0f, -0.28f});
  Rectangle(nozzle, {0.3f, 0.4f}, kMachineDark, kOrderHead);
  GameObject& mouthVisual = Node(head.transform(), "MouthRim", {0.0f, -0.48f});
  Rectangle(mouthVisual, {0.46f, 0.1f}, kSteel, kOrderHead);
  vacuum.vacuumTransform = &head.transform();
  GameObject& suctionPoint = Node(head.transform(), "SuctionPoint", {0.0f, -0.2f});
  vacuum.suctionPointTransform = &suctionPoint.transform();
  // The mouth's trigger rides its own kinematic body outside the machine (see Vacuum::mouthPoint).
  GameObject& mouthPoint = Node(head.transform(), "MouthPoint", {0.0f, -1.05f});
  vacuum.mouthPoint = &mouthPoint.transform();
  // A child of the world, so hiding or moving the machine does not hide or move it; the vacuum
  // gets both the mouth and the point it belongs at. It is not put on kDrillMachineLayer, so the
  // collision rule set in BuildDrillContent for that layer does not keep settled pieces away from
  // it.
  GameObject& mouth = Node(world, "VacuumMouth", {0.0f, 0.0f}, false);
  auto& mouthBody = mouth.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  mouthBody.SetGravityScale(0.0f);
  auto& mouthArea = mouth.AddComponent<engine::CircleCollider2D>();
  // With the mouth centred on MouthPoint at -1.05, this radius covers -0.55 to -1.55 along the
  // nozzle's direction and begins just past the rim, which ends at -0.53. The glow below has a
  // diameter of 1.0 to show the same area, so change both together.
  mouthArea.SetRadius(0.5f);
  mouthArea.SetIsTrigger(true);
  mouth.AddComponent<VacuumTrigger>().vacuum = &vacuum;
  GameObject& mouthGlow = Node(mouth.transform(), "Suction", {0.0f, 0.0f});
  Disc(mouthGlow, 1.0f, Color(1.0f, 1.0f, 1.0f, 0.18f), kOrderHead - 1);
  vacuum.suctionTrigger = &mouth;
  auto& vacuumTiers = vacuumObject.AddComponent<VacuumUpgrades>();
  vacuumTiers.vacuumConfig = vacuumConfig;
  const std::pair<int, Color> vacuumTierColors[] = {
      {1, Color(0.70f, 0.45f, 0.25f)}, {3, kSteel}, {5, Color(0.95f, 0.80f, 0.25f)}};
  for (const auto& [level, color] : vacuumTierColors) {
    GameObject& tier = Node(head.transform(), "Tier" + std::to_string(level), {0.0f, -0.35f}, false);
    Rectangle(tier, {0.36f, 0.1f}, color, kOrderHead + 1, "Shape/Square");
    vacuumTiers.upgrades.emplace_back(level, &tier);
  }
  GameObject& vacuumBurst = Node(vacuumObject.transform(), "UpgradeBurst", {0.0f, -0.5f}, false);
  vacuumTiers.ps = &Burst(vacuumBurst, kSpark, 16, 3.0f, 0.1f);

  m.root = &root;
  m.mover = &mover;
  m.controller = &controller;
  m.excavator = &excavator;
  m.vacuum = &vacuum;
  m.excavatorTiers = &excavatorTiers;
  m.vacuumTiers = &vacuumTiers;
  return m;
}

// Builds the crane and the rope that hangs from it. The machine is not linked here:
// BuildDrillContent puts the rope and the machine's controller into the same MiningComponents.
RopePhysics& BuildRope(Transform& world, const DrillMiniGameDataSO& data) {
  GameObject& anchor = Node(world, "RopeAnchor", glm::vec2(data.anchorPosition));
  // A crane arm over the pit holds the rope; its mast stands on the grass inside the screen.
  GameObject& arm = Node(anchor.transform(), "CraneArm", {-1.475f, 0.15f});
  Rectangle(arm, {3.35f, 0.3f}, kCrane, kOrderMachine);
  // The mast's top is level with the arm's and its foot is on the surface. With the anchor at y =
  // 6 it is 6.3 high and centred at 0.3 - 3.15 = -2.85, so it runs from 6.3 down to 0 in the
  // world. The arm covers x from -3.15 to 0.2, which makes its left end flush with the mast.
  const float mastHeight = data.anchorPosition.y + 0.3f;
  GameObject& mast = Node(anchor.transform(), "CraneMast", {-3.0f, 0.3f - mastHeight / 2});
  Rectangle(mast, {0.3f, mastHeight}, kCrane, kOrderMachine);
  GameObject& pulley = Node(anchor.transform(), "Pulley", {0.0f, 0.0f});
  Disc(pulley, 0.35f, kSteel, kOrderMachine + 1);

  auto& line = anchor.AddComponent<engine::LineRenderer>();
  line.SetWidth(data.ropeWidth, data.ropeWidth);
  line.SetSharedMaterial(TintMaterial("DrillRope", Color::White()));
  // A gradient without colour keys is skipped here, and the line keeps the colours it was created
  // with.
  if (!data.lineGradient.ColorKeys().empty()) line.SetColorGradient(data.lineGradient);
  line.SetSortingOrder(kOrderRope);
  auto& rope = anchor.AddComponent<RopePhysics>();
  rope.ropeConfig = BaseComponentConfig_SO::LoadAs<RopeConfig_SO>(kRopePath);
  rope.ropeColor = data.ropeColor;
  rope.lineRenderer = &line;
  // The marker hangs under the world and not under the anchor, so its local position is measured
  // from the world node's origin.
  GameObject& marker = Node(world, "RopeMaxLength", {0.0f, 0.0f}, false);
  Disc(marker, 0.35f, Color(0.95f, 0.30f, 0.25f), kOrderRope + 1, "Shape/Ring");
  rope.maxLen = &marker;

  // The pulse works on the same line renderer as the rope, so a change to the line's colours or
  // width in one of them affects what the other shows. The glow has a material of its own, apart
  // from the rope's.
  auto& pulse = anchor.AddComponent<SnakeGlowPulse>();
  pulse.lineRenderer = &line;
  pulse.normalGradient = data.lineGradient;
  pulse.boostGradient = data.boostGradient;
  pulse.outerGlowGradient = data.outerGlowGradient;
  pulse.pulseSpeed = data.pulseSpeed;
  pulse.pulseDuration = data.pulseDuration;
  pulse.glowWidth = data.glowWidth;
  pulse.followTime = data.followTime;
  pulse.glowMaterial = TintMaterial("DrillRopeGlow", Color::White());
  pulse.PS = engine::Templates::Get(DrillTemplates::kGlowParticle);
  rope.snakeGlowPulse = &pulse;
  return rope;
}

// Puts the whole game together and then wires it: the rope, the machine and the tile strip are
// built first, since the registry and the manager need pointers to the finished parts. The
// settings are read once here and passed on, except to the tiles and the HUD, which load them for
// themselves.
GameObject& BuildDrillContent(Transform* parent) {
  auto data = DrillMiniGameDataSO::LoadOrDefault();
  // Settled pieces stop touching the machine's body but still fall into the vacuum's mouth.
  engine::Physics2D::IgnoreLayerCollision(kDrillTriggerLayer, kDrillMachineLayer, true);

  GameObject& root = GameObject::Create("ElectricityDrillMiniGame", parent);
  auto& manager = root.AddComponent<MiningManager>();
  manager._coalCollectedCount = data->coalCollectedCount;
  manager.requiredHeight = data->requiredHeight;
  manager.requiredMinimumWidth = data->requiredMinimumWidth;

  GameObject& upgrades = GameObject::CreateInactive("MachineUpgradeManager", &root.transform());
  // The manual loading type and the inactive object keep the upgrade manager from starting by
  // itself. MiningManager receives the loader in its list of managers.
  auto& upgradesLoader = upgrades.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  upgrades.AddComponent<MachineUpgradeManager>().componentConfigContainer =
      ComponentConfigContainer_SO::Load(kDrillContainerPath);
  manager.miniGameManagers.emplace_back(&upgradesLoader);
  // The joystick first: the HUD's buttons draw (and take taps) over its area.
  manager.miniGameUis = {MiniGameViewTemplates::kJoyStickView, DrillTemplates::kMiningView,
                         DrillTemplates::kMachineUpgradeView};

  GameObject& world = Node(root.transform(), "World", {0.0f, 0.0f});
  // Sky and grass above the strip's surface (y = 0).
  GameObject& sky = Node(world.transform(), "Sky", {0.0f, 10.0f});
  // Centred at y = 10 and 20 high, the sky begins exactly at the surface. It is drawn behind the
  // tiles' backdrops, while the grass strip, from 0 to 0.16, is drawn in front of them.
  Rectangle(sky, {40.0f, 20.0f}, kSky, kOrderBackdrop - 1, "Shape/Square");
  GameObject& grass = Node(world.transform(), "Grass", {0.0f, 0.08f});
  Rectangle(grass, {40.0f, 0.16f}, kGrass, kOrderBackdrop + 1, "Shape/Square");

  // Above the surface the strip's walls go on up past the rope's anchor: a piece the machine
  // pushes up out of the strip must not leave it sideways over the top of the tiles' walls.
  constexpr float kSurfaceWallHeight = 12.0f;
  // Tile walls are measured in tile heights and these in world units, hence the factor: 0.5
  // becomes 1.5 for tiles 3 units high. The inner faces then line up with the tiles' walls at half
  // the tile width. The walls cover y = 0 to 12, so an anchor raised above 12 needs a greater
  // height.
  const float surfaceWallThickness = kWallThickness * data->tileHeight;
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = Node(world.transform(), side < 0 ? "SurfaceWallLeft" : "SurfaceWallRight",
                            {side * (data->tileWidth / 2 + surfaceWallThickness / 2), kSurfaceWallHeight / 2});
    wall.SetLabel(kBoundaryLabel);
    wall.SetLayer(kDrillObjectLayer);
    wall.AddComponent<engine::BoxCollider2D>(glm::vec2(surfaceWallThickness, kSurfaceWallHeight));
  }

  RopePhysics& rope = BuildRope(world.transform(), *data);
  Machine machine = BuildMachine(world.transform(), *data);

  GameObject& strip = Node(world.transform(), "TileStrip", {0.0f, 0.0f});
  auto& tiles = strip.AddComponent<TileManager>();
  tiles.tileTemplate = engine::Templates::Get(DrillTemplates::kTile);
  tiles.initTileCount = data->initTileCount;
  tiles.tileCountForPool = data->tileCountForPool;
  // This has to equal the number of clusters BuildTile creates, so it is worked out from the same
  // two settings: 10 columns and 5 rows give 50. If BuildTile ever leaves cells empty, this count
  // must change with it.
  tiles.singleTileDirtCount = data->clusterColumns * data->clusterRows;

  GameObject& registryObject = Node(world.transform(), "MachineRegistry", {0.0f, 0.0f});
  auto& registry = registryObject.AddComponent<MiningComponents>();
  registry.machineObject = machine.root;
  registry.machineController = machine.controller;
  registry.ropePhysics = &rope;
  // The same two heads are also given to the manager directly below. Here they are held as their
  // shared base type, the excavator first and the vacuum second.
  registry.components = {engine::Handle<BaseComponent>(machine.excavator),
                         engine::Handle<BaseComponent>(machine.vacuum)};

  manager.excavator = machine.excavator;
  manager.vacuum = machine.vacuum;
  manager.miningComponents = &registry;
  manager.machineMovementController = machine.mover;
  manager.excavatorUpgrades = machine.excavatorTiers;
  manager.vacuumUpgrades = machine.vacuumTiers;
  return root;
}

}  // namespace

// Has to run before the builders here are used, because they fetch each other's templates by name:
// the content needs the tile, the effects and the glow particle, and the HUD needs the toast.
void RegisterDrillMiniGame() {
  using Builder = engine::Templates::Builder;
  // BuildTile needs the settings as well as a parent, so a lambda supplies them; the other
  // builders already fit the Builder signature. The settings are looked up again each time the
  // builder runs, and a tile does not depend on data captured at registration.
  engine::Templates::Register(DrillTemplates::kTile, Builder([](Transform* parent) -> GameObject& {
                                return BuildTile(parent, *DrillMiniGameDataSO::LoadOrDefault());
                              }));
  engine::Templates::Register(DrillTemplates::kHitEffect, Builder(BuildHitEffect));
  engine::Templates::Register(DrillTemplates::kSpark, Builder(BuildSpark));
  engine::Templates::Register(DrillTemplates::kGlowParticle, Builder(BuildGlowParticle));
  engine::Templates::Register(DrillTemplates::kToast, Builder(BuildToast));
  engine::Templates::Register(DrillTemplates::kMiningView, Builder(BuildMiningView));
  engine::Templates::Register(DrillTemplates::kMachineUpgradeView, Builder(BuildMachineUpgradeView));
  // A content template already registered (a test's stand-in game) is kept.
  const std::string content = MiniGameplaySceneManager::ContentPath(MiniGameType::ELECTRICITY_DRILL_MINI_GAME);
  if (!engine::Templates::Has(content)) engine::Templates::Register(content, Builder(BuildDrillContent));
}

}  // namespace game
