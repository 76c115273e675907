// The land-deed mine's content, built from coloured shapes and colour icons.
#include "game/scenes/MineMiniGame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/services/ButtonClickSound.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/effects/VFXViewBuilder.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/views/PopUpAnimation.h"
#include "game/interface/views/RectTransformFollower.h"
#include "game/interface/views/RewardImageTextView.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/minigames/mine/CounterAnimation.h"
#include "game/minigames/mine/MineArea.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineButtons.h"
#include "game/minigames/mine/MineCurrencies.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineEffects.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/mine/MineVFXManager.h"
#include "game/minigames/mine/MiningHelper.h"
#include "game/minigames/mine/MiningMiniGameManager.h"
#include "game/progression/rewards/BaseReward.h"
#include "game/scenes/GameIcons.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

// The mine's palette: warm earth with each tool and item in its own colour.
constexpr Color kShaftBack{0.20f, 0.14f, 0.10f};
// Dirt and stone colours each serve twice: as the tint of the cell's material in BuildArea and as
// the colour of the flying pieces in RegisterEffectTemplates. Changing one here keeps the two in
// step.
constexpr Color kDirt{0.62f, 0.44f, 0.28f};
constexpr Color kStone{0.58f, 0.58f, 0.60f};
constexpr Color kRock{0.28f, 0.26f, 0.27f};
// Unexplored cells: a dark fog, so the open cells stand out and the shaft reads as rock.
constexpr Color kCloud{0.36f, 0.30f, 0.26f, 0.97f};
// Physics layer of the cells' tap targets.
constexpr int kCellLayer = 9;

/// The mine's tunable layout and item values, read from MineSettings.
struct MineSettings {
  // One authored variant of an item, identified by itemID and level together. RegisterItemTemplate
  // uses size only for the simple items, coinAmount only for the coin pile and rewards only for
  // the two chests; on other items these values have no effect.
  struct Item {
    int itemID = 0;
    int level = 1;
    int size = 1;
    int coinAmount = 0;
    std::string rewards;
    void Read(const nlohmann::json& j, engine::ReadContext& ctx) {
      // The id is the one key an entry must have, since it selects the component class, the icon
      // and the template path. The rest keep the defaults above when absent.
      engine::ReadRequired(j, "itemID", itemID, ctx);
      engine::ReadOptional(j, "level", level, ctx);
      engine::ReadOptional(j, "size", size, ctx);
      engine::ReadOptional(j, "coinAmount", coinAmount, ctx);
      engine::ReadOptional(j, "rewards", rewards, ctx);
    }
  };
  // The defaults belong together: an area of 6 columns has 6 rows, so 3 loaded areas make the 18
  // rows of gridSizeY. Change one of the three and check the others.
  int gridSizeX = 6, gridSizeY = 18, numberOfLoadedArea = 3;
  // Cells sit at x 0.5 to 5.5 inside an area, so a start of -3 centres them at -2.5 to 2.5. An
  // area's rows run from y 3.5 down to -1.5, and the -6 spawn offset puts the next area's first
  // row at -2.5, with no gap or overlap.
  glm::vec3 areaStartPosition{-3, 3.5f, 0}, areaSpawnOffset{0, -6, 0}, areaMoveOffset{0, 1, 0};
  // Heights of the marker objects that BuildMineContent places under the shaft, in world units
  // relative to it. They move with the shaft when it slides in.
  float topPoint = 4, topMidPoint = 3, moveCheckPoint = 0, bottomPoint = -3.6f, toolButtonHeight = -4.7f;
  float requiredHeight = 9.5f, requiredMinimumWidth = 5, moveTime = 0.65f, shakeOffset = 0.06f;
  // These lists have no built-in content. Without a settings resource the patterns stay empty and
  // no item templates are registered.
  std::vector<glm::vec2> nearbyCellsPosData, pickAxePattern, drillPattern, bombPattern, explosivePosData;
  std::vector<Item> items;

  // All keys are optional, so a settings file may name just the values it changes and the member
  // initialisers above fill in the rest.
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) {
    engine::ReadOptional(j, "gridSizeX", gridSizeX, ctx);
    engine::ReadOptional(j, "gridSizeY", gridSizeY, ctx);
    engine::ReadOptional(j, "numberOfLoadedArea", numberOfLoadedArea, ctx);
    engine::ReadOptional(j, "areaStartPosition", areaStartPosition, ctx);
    engine::ReadOptional(j, "areaSpawnOffset", areaSpawnOffset, ctx);
    engine::ReadOptional(j, "areaMoveOffset", areaMoveOffset, ctx);
    engine::ReadOptional(j, "topPoint", topPoint, ctx);
    engine::ReadOptional(j, "topMidPoint", topMidPoint, ctx);
    engine::ReadOptional(j, "moveCheckPoint", moveCheckPoint, ctx);
    engine::ReadOptional(j, "bottomPoint", bottomPoint, ctx);
    engine::ReadOptional(j, "toolButtonHeight", toolButtonHeight, ctx);
    engine::ReadOptional(j, "requiredHeight", requiredHeight, ctx);
    engine::ReadOptional(j, "requiredMinimumWidth", requiredMinimumWidth, ctx);
    engine::ReadOptional(j, "moveTime", moveTime, ctx);
    engine::ReadOptional(j, "shakeOffset", shakeOffset, ctx);
    engine::ReadOptional(j, "nearbyCellsPosData", nearbyCellsPosData, ctx);
    engine::ReadOptional(j, "pickAxePattern", pickAxePattern, ctx);
    engine::ReadOptional(j, "drillPattern", drillPattern, ctx);
    engine::ReadOptional(j, "bombPattern", bombPattern, ctx);
    engine::ReadOptional(j, "explosivePosData", explosivePosData, ctx);
    engine::ReadOptional(j, "items", items, ctx);
  }
};

// Gives the loaded settings or, when loading yields nothing, the built-in defaults, so callers use
// the result without a null check.
std::shared_ptr<const MineSettings> Settings() {
  static const MineSettings kDefaults;
  auto loaded = engine::Resources::Load<MineSettings>(MineContentPaths::kSettings);
  if (loaded) return loaded;
  // The deleter does nothing because kDefaults is a static object: the pointer only refers to it,
  // and deleting it would be undefined behaviour.
  return std::shared_ptr<const MineSettings>(&kDefaults, [](const MineSettings*) {});
}

// Builds the key shared by RegisterItemTemplate, which stores a builder under it, and
// BuildMineContent, which looks it up. Item 4 at level 2 ends in "Items/4_2". The underscore keeps
// id 1 level 12 apart from id 11 level 2.
std::string ItemTemplatePath(int itemId, int level) {
  return kContentPath<MineContentPaths::kFolder, "Items/"> + std::to_string(itemId) + "_" + std::to_string(level);
}

// Each path constant is used once to register an effect and once to hand it to MineVFXManager.
// RegisterOneShot's builder keeps only the pointer, which works because these strings have static
// storage.
constexpr const char* kEffectAxe = kContentPath<MineContentPaths::kFolder, "Effects/Axe">;
constexpr const char* kEffectBomb = kContentPath<MineContentPaths::kFolder, "Effects/Bomb">;
constexpr const char* kEffectExplosive = kContentPath<MineContentPaths::kFolder, "Effects/Explosive">;
constexpr const char* kEffectDrill = kContentPath<MineContentPaths::kFolder, "Effects/Drill">;
constexpr const char* kEffectSmoke = kContentPath<MineContentPaths::kFolder, "Effects/Smoke">;
constexpr const char* kEffectFreeChest = kContentPath<MineContentPaths::kFolder, "Effects/FreeChest">;
constexpr const char* kEffectPremiumChest = kContentPath<MineContentPaths::kFolder, "Effects/PremiumChest">;
constexpr const char* kEffectDirt = kContentPath<MineContentPaths::kFolder, "Effects/DirtPieces">;
constexpr const char* kEffectStone = kContentPath<MineContentPaths::kFolder, "Effects/StonePieces">;
constexpr const char* kEffectPlus = kContentPath<MineContentPaths::kFolder, "Effects/PlusNumber">;

// ---------------------------------------------------------------- world helpers

engine::SpriteRenderer& AddSprite(GameObject& go, const std::string& sprite, Color color, glm::vec2 size, int order) {
  auto& r = go.AddComponent<engine::SpriteRenderer>();
  r.SetSprite(engine::SpriteGenerator::Get(sprite));
  // A sprite with a border is drawn nine-sliced at the wanted size, so its rounded corners keep
  // their shape and the object's scale stays untouched. A borderless sprite is fitted by scaling
  // the object instead, and any children then inherit that scale.
  if (auto s = r.sprite(); s && s->border != glm::vec4(0)) {
    r.SetDrawMode(engine::SpriteDrawMode::Sliced);
    r.SetSize(size);
  } else if (auto sp = r.sprite()) {
    const glm::vec2 native = sp->size();
    // The scale is wanted size over native size: a 2×2 sprite asked to be 1×0.5 gets 0.5 and 0.25.
    // A sprite with a zero side keeps its scale, which avoids dividing by zero.
    if (native.x > 0 && native.y > 0) go.transform().SetLocalScale({size.x / native.x, size.y / native.y, 1});
  }
  r.SetColor(color);
  r.SetSortingOrder(order);
  return r;
}

GameObject& SpriteObject(engine::Transform& parent, const std::string& name, glm::vec3 position,
                         const std::string& sprite, Color color, glm::vec2 size, int order) {
  // The sprite gets an object of its own so that a fitting scale set by AddSprite stays off the
  // parent and its other children.
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(position);
  AddSprite(go, sprite, color, size, order);
  return go;
}

GameObject& Node(engine::Transform* parent, const std::string& name, glm::vec3 position = {0, 0, 0}) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetLocalPosition(position);
  return go;
}

// Looks the camera up in the cache on each call. The pointer starts as null, and null is what
// callers get when the cache does not fill it in.
engine::Camera* SceneCamera() {
  engine::Camera* camera = nullptr;
  CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera);
  return camera;
}

/// A world-space canvas of `size` canvas units drawn at `unitsPerWorld` units per world unit.
GameObject& WorldCanvas(engine::Transform& parent, const std::string& name, glm::vec3 position, glm::vec2 size,
                        float unitsPerWorld, int order) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>(name, &parent);
  auto& canvas = go.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  // The camera is taken at build time, so the mini-game's camera has to be in the cache before the
  // content is built.
  canvas.SetWorldCamera(SceneCamera());
  canvas.SetSortingOrder(order);
  Rect(go).SetSizeDelta(size);
  go.transform().SetLocalPosition(position);
  // Scaling by the inverse turns canvas units into world units. The plus-number canvas of 640×1200
  // at 100 units per world unit covers 6.4×12 world units, as wide as the shaft's backdrop.
  go.transform().SetLocalScale(glm::vec3(1.0f / unitsPerWorld));
  return go;
}

/// A one-state animator: the effect's look grows and settles over `length` seconds.
std::shared_ptr<engine::AnimatorController> PopController(float length, float peak) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "MineEffect";
  engine::AnimatorState state;
  state.name = "Play";
  state.clip = "Play";
  state.length = length;
  // Scale starts at 0.4, reaches `peak` at 40% of the length and shrinks to nothing at the end.
  // For the pick-axe, with length 0.5 and peak 1.2, the largest moment is at 0.2 s.
  engine::AnimationCurve scale(std::vector<engine::Keyframe>{{0, 0.4f}, {length * 0.4f, peak}, {length, 0.0f}});
  // Only x and y are driven, so the depth scale of the flat sprite stays as it is.
  for (const char* axis : {"localScale.x", "localScale.y"}) state.curves.push_back({axis, scale});
  controller->states.push_back(state);
  // The same state name is written into _animationName by RegisterOneShot; the two strings have to
  // match for the state to be found.
  controller->defaultState = "Play";
  return controller;
}

// ---------------------------------------------------------------- area and items

GameObject& BuildArea(engine::Transform* parent) {
  // Builds one block of the shaft: a grid of cells, each with a tap target, a material, a fog
  // cover and a highlight. Which material or item a cell holds is not decided here; all cells
  // start out looking like dirt under fog. MineAreaManager receives this builder's template as its
  // areaPrefab.
  const auto settings = Settings();
  GameObject& root = Node(parent, "MineArea");
  auto& area = root.AddComponent<MineArea>();
  area._moveTime = settings->moveTime;
  area._shakeOffset = settings->shakeOffset;
  // Two pulses, from rest to full and back twice. It starts and ends at 0, so a shaken area
  // finishes where it began.
  area._shakeCurve =
      engine::AnimationCurve(std::vector<engine::Keyframe>{{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}});
  // The lower bound of 1 protects the division below from a zero or negative setting.
  const int columns = std::max(1, settings->gridSizeX);
  // An area is planned as 36 cells, so the column count should divide 36: 6 columns give 6 rows.
  // The vertical spawn offset in the settings has to equal this row count, as rows are one unit
  // apart.
  const int rows = 36 / columns;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Ids run row by row from the top left. With 6 columns, row 2 and column 3 give id 15,
      // placed at (3.5, -2). Cells are appended in the same order, so a cell's id is also its
      // index in area.cells.
      const int id = r * columns + c;
      GameObject& cellGo = Node(&root.transform(), "Cell-" + std::to_string(id), {0.5f + c, -static_cast<float>(r), 0});
      // Only the cell's root carries this layer. BuildMineContent builds the tool movement's mask
      // from the same constant, and a cell on another layer would fall outside that mask.
      cellGo.SetLayer(kCellLayer);
      auto& cell = cellGo.AddComponent<MineBaseCell>();
      cell.cellId = id;
      cell.myMineArea = &area;
      // An emptied cell takes the backdrop's colour, so it reads as a hole in the rock.
      cell.materialTints = {{MineCellBlockType::DIRT, kDirt},
                            {MineCellBlockType::STONE, kStone},
                            {MineCellBlockType::ROCK, kRock},
                            {MineCellBlockType::NONE, kShaftBack}};
      auto& collider = cellGo.AddComponent<engine::BoxCollider>();
      // Cells are 1 unit apart, so 0.98 leaves a thin gap and neighbouring targets never touch.
      // The collider sits on the cell itself, so hiding the cloud or the highlight does not affect
      // it.
      collider.SetSize({0.98f, 0.98f, 0.2f});
      cell.boxCollider = &collider;
      // The material's renderer lives on a child, separate from the tap target, so the cell can
      // change or hide its look while its root stays active.
      GameObject& material = Node(&cellGo.transform(), "Material");
      cell.spriteRenderer = &AddSprite(material, "Panel/Rounded/12", kDirt, {0.94f, 0.94f}, 0);
      // Sorting orders stack the contents of a cell: material 0, item icon 1, item cover 2, cloud
      // 3, highlight 4. The cloud has to stay above 2, or unexplored cells would show what they
      // hold. Effects start at 5.
      GameObject& cloud =
          SpriteObject(cellGo.transform(), "Cloud", {0, 0, -0.02f}, "Panel/Rounded/24", kCloud, {1.0f, 1.0f}, 3);
      cell.cellLockerCloud = &cloud;
      GameObject& highlight = SpriteObject(cellGo.transform(), "Highlight", {0, 0, -0.03f}, "Panel/Outline/12",
                                           Color::White(), {0.96f, 0.96f}, 4);
      cell.highLightSprite = highlight.GetComponent<engine::SpriteRenderer>();
      // The highlight starts hidden; the cell keeps its renderer and can reach the object through
      // it.
      highlight.SetActive(false);
      area.cells.emplace_back(&cell);
    }
  }
  return root;
}

/// The colour icon of a mine item (the same the sprite handler gives for its id).
std::string IconOf(int itemId) {
  // An id without a case falls back to the plain chest, so a newly authored item is still visible,
  // though it looks the same as a free chest until it gets a case here.
  switch (itemId) {
    case MineItemIDConstant::LandDeeds: return icons::kLandDeed;
    case MineItemIDConstant::Bomb: return icons::kBomb;
    case MineItemIDConstant::MineChest: return icons::kPremiumChest;
    case MineItemIDConstant::CoinPile: return icons::kCoinPile;
    case MineItemIDConstant::Drill: return icons::kDrill;
    case MineItemIDConstant::Explosive: return icons::kExplosive;
    case MineItemIDConstant::FreeChest: return icons::kChest;
    case MineItemIDConstant::PickAxe: return icons::kPickAxe;
    default: return icons::kChest;
  }
}

// Registers a builder for one id and level. The entry is captured by value because the builder
// runs later, when an item is wanted, and must not depend on the settings object still being
// alive.
void RegisterItemTemplate(const MineSettings::Item& item) {
  engine::Templates::Register(
      ItemTemplatePath(item.itemID, item.level), [item](engine::Transform* parent) -> GameObject& {
        GameObject& root = Node(parent, "Item-" + std::to_string(item.itemID) + "-" + std::to_string(item.level));
        MineBaseItem* base = nullptr;
        std::shared_ptr<const ProbabilityReward> rewards;
        // Loaded when the item is built, not when it is registered. An empty name skips the load
        // and leaves the pointer null, and a chest then gets null rewards.
        if (!item.rewards.empty()) rewards = engine::Resources::Load<ProbabilityReward>(item.rewards);
        // The id chooses the component class, and each case sets only what that class needs.
        // `base` then points to the same component, so the shared fields are filled in once below
        // the switch.
        switch (item.itemID) {
          case MineItemIDConstant::LandDeeds:
          case MineItemIDConstant::Bomb:
          case MineItemIDConstant::Drill:
          case MineItemIDConstant::PickAxe: {
            auto& simple = root.AddComponent<MineSimpleItem>();
            simple.size = item.size;
            base = &simple;
            break;
          }
          case MineItemIDConstant::CoinPile: {
            auto& pile = root.AddComponent<MineCoinPileItem>();
            pile.coinAmount = item.coinAmount;
            base = &pile;
            break;
          }
          case MineItemIDConstant::Explosive: base = &root.AddComponent<MineExplosiveItem>(); break;
          case MineItemIDConstant::FreeChest: {
            auto& chest = root.AddComponent<MineSimpleChestItem>();
            chest.rewards = rewards;
            base = &chest;
            break;
          }
          case MineItemIDConstant::MineChest: {
            auto& chest = root.AddComponent<MineChestItem>();
            chest.rewards = rewards;
            base = &chest;
            break;
          }
          // Ids without a case become plain collectables. This also guarantees that `base` is set
          // before it is dereferenced below.
          default: base = &root.AddComponent<MineCollectableItem>(); break;
        }
        base->itemID = item.itemID;
        base->level = item.level;
        // Icons grow with level up to level 3: 0.63, 0.71, then 0.79 for level 3 and above. The
        // cap keeps the picture inside the 0.94 cover.
        const float iconSize = 0.55f + 0.08f * static_cast<float>(std::min(item.level, 3));
        SpriteObject(root.transform(), "Icon", {0, 0, -0.005f}, IconOf(item.itemID), Color::White(),
                     {iconSize, iconSize}, 1);
        // The cracked cover: the cell's material seen through, until the cell is open.
        GameObject& cover = SpriteObject(root.transform(), "Cover", {0, 0, -0.01f}, "Panel/Rounded/12",
                                         Color(1, 1, 1, 0.55f), {0.94f, 0.94f}, 2);
        // The item holds the cover's renderer so that it can change or hide the cover without
        // touching the icon beneath.
        base->brokenSprite = cover.GetComponent<engine::SpriteRenderer>();
        const SpritePtr coverSprite = engine::SpriteGenerator::Get("Panel/Rounded/12");
        // Dirt and stone share one cover shape. Rock and empty cells have no entry, so code that
        // looks a type up here must allow for a missing one.
        base->blockTypeData = {{MineCellBlockType::DIRT, coverSprite}, {MineCellBlockType::STONE, coverSprite}};
        return root;
      });
}

// ---------------------------------------------------------------- effects

void RegisterOneShot(const char* path, const std::string& sprite, Color color, float size, float landing,
                     float length) {
  // The builder captures copies of all arguments, as it runs after this call has returned.
  // `length` is how long the look plays, while `landing` goes to the effect's _animationTime; each
  // caller passes a landing shorter than the length, such as 0.25 of 0.5 seconds for the pick-axe.
  engine::Templates::Register(path, [=](engine::Transform* parent) -> GameObject& {
    GameObject& root = Node(parent, path);
    // The sprite sits on a child because the animator drives the root's scale. On one object the
    // animation would overwrite the scale that AddSprite may have set to fit the sprite to `size`.
    SpriteObject(root.transform(), "Look", {0, 0, 0}, sprite, color, {size, size}, 5);
    auto& animator = root.AddComponent<engine::Animator>();
    // A new controller is made for each built effect, so instances share no animation state.
    animator.SetController(PopController(length, 1.2f));
    auto& effect = root.AddComponent<MiningAnimatorAnimation>();
    effect._animator = &animator;
    effect._animationName = "Play";
    effect._animationTime = landing;
    return root;
  });
}

void RegisterEffectTemplates() {
  RegisterOneShot(kEffectAxe, icons::kPickAxe, Color::White(), 0.9f, 0.25f, 0.5f);
  // Blast circles are sized against the one-unit cells: 2.6 across at a peak scale of 1.2 is about
  // 3.1 units, roughly three cells wide.
  RegisterOneShot(kEffectBomb, "Shape/Circle/128", kPalette.bomb, 2.6f, 0.35f, 0.6f);
  RegisterOneShot(kEffectExplosive, "Shape/Circle/128", kPalette.explosive, 2.8f, 0.35f, 0.6f);
  RegisterOneShot(kEffectFreeChest, icons::kChest, Color::White(), 1.1f, 0.45f, 0.7f);
  RegisterOneShot(kEffectPremiumChest, icons::kPremiumChest, Color::White(), 1.2f, 0.5f, 0.8f);
  // The drill has no animator or controller: its component is given the root transform to move, so
  // the sprite follows as a child.
  engine::Templates::Register(kEffectDrill, [](engine::Transform* parent) -> GameObject& {
    GameObject& root = Node(parent, "DrillEffect");
    SpriteObject(root.transform(), "Look", {0, 0, -0.05f}, icons::kDrill, Color::White(), {0.9f, 0.9f}, 6);
    auto& drill = root.AddComponent<MiningToolCoroutineAnimation>();
    drill._objectToAnimate = &root.transform();
    drill._animationTime = 0.18f;
    return root;
  });
  engine::Templates::Register(kEffectSmoke, [](engine::Transform* parent) -> GameObject& {
    GameObject& root = Node(parent, "DrillSmoke");
    // The puff is drawn 0.3 above the effect's origin and at order 5, one below the drill's 6, so
    // it stays behind the tool.
    SpriteObject(root.transform(), "Look", {0, 0.3f, -0.04f}, "Shape/Circle/64", Color(0.9f, 0.9f, 0.9f, 0.5f),
                 {0.8f, 0.8f}, 5);
    auto& smoke = root.AddComponent<MineToolSmokeAnimation>();
    smoke._objectToAnimate = &root.transform();
    return root;
  });
  for (auto [path, color] : {std::pair{kEffectDirt, kDirt}, std::pair{kEffectStone, kStone}}) {
    // A plain copy is captured because not every compiler accepts a structured binding in a lambda
    // capture. It also gives each of the two builders its own colour.
    const Color pieces = color;
    engine::Templates::Register(path, [pieces](engine::Transform* parent) -> GameObject& {
      GameObject& root = Node(parent, "CellPieces");
      auto& effect = root.AddComponent<MineCellParticleAnimation>();
      // This child marks the spot the effect uses as its _colliderPoint. It is kept apart from the
      // particle object so that either can move without the other.
      GameObject& point = Node(&root.transform(), "Landing");
      effect._colliderPoint = &point.transform();
      GameObject& psGo = Node(&root.transform(), "Pieces");
      auto& ps = psGo.AddComponent<engine::ParticleSystem>();
      ps.main.looping = false;
      ps.main.duration = 0.3f;
      // With this off, the particles wait until they are started and do not burst as soon as the
      // object wakes.
      ps.main.playOnAwake = false;
      ps.main.startLifetime = {0.6f};
      ps.main.startSpeed = {2.5f};
      ps.main.startSize = {0.14f};
      ps.main.startColor = pieces;
      ps.main.gravityModifier = 0.6f;
      // The steady stream is off, so every piece comes from the single burst at time 0: ten
      // pieces, each living 0.6 s.
      ps.emission.rateOverTime = 0;
      ps.emission.bursts.push_back({0.0f, 10, 1, 0.01f});
      ps.shape.shapeType = engine::ParticleShapeType::Sphere;
      ps.shape.radius = 0.3f;
      ps.SetSortingOrder(6);
      effect._particleSystem = &ps;
      return root;
    });
  }
  engine::Templates::Register(kEffectPlus, [](engine::Transform* parent) -> GameObject& {
    // Built with a RectTransform because it is text for a canvas. On the plus-number canvas, at
    // 100 units per world unit, its 200×80 box is 2×0.8 world units.
    GameObject& root = GameObject::Create<engine::ui::RectTransform>("PlusNumber", parent);
    Rect(root).SetSizeDelta({200, 80});
    auto& text = root.AddComponent<engine::ui::Text>();
    text.SetFontSize(56);
    text.SetColor(kWarmWhite);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The number floats over the shaft, so it must not take taps meant for what lies under it.
    text.SetRaycastTarget(false);
    auto& plus = root.AddComponent<PlusNumberEffect>();
    plus.plusText = &text;
    return root;
  });
}

// ---------------------------------------------------------------- interface helpers

GameObject& TopRect(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
  GameObject& go = MakeRect(name, parent, position, size);
  // Anchored to the parent's top centre, so y counts downwards from the top edge. The top bar at
  // -120 with a height of 240 therefore starts exactly at the edge.
  Rect(go).SetAnchors({0.5f, 1}, {0.5f, 1});
  return go;
}

// Plain pointers to the parts a counter component needs. The scene objects own them; this struct
// is only a way to return all three from MakePill.
struct Pill {
  GameObject* root;
  engine::ui::Image* icon;
  engine::ui::Text* text;
};

Pill MakePill(const std::string& name, engine::Transform& parent, glm::vec2 position, const std::string& iconName) {
  const glm::vec2 size{300, 84};
  GameObject& go = TopRect(name, parent, position, size);
  AddImage(go, {.color = kPalette.pill, .sprite = "Panel/Rounded/36"});
  // The icon's place follows from the width: -150 + 42 puts its centre at -108, so it covers -144
  // to -72. The text box covers -60 to 140, which leaves 12 units between them.
  GameObject& iconGo = MakeRect("Icon", go.transform(), {-size.x / 2 + 42, 0}, {72, 72});
  auto& icon = AddImage(iconGo, {.sprite = iconName});
  auto& text = MakeText("Amount", go.transform(), {40, 0}, {size.x - 100, 70},
                        {.text = "0", .font = 40, .color = kPalette.warmWhite});
  return {&go, &icon, &text};
}

/// A popup view of class `V` on a full-screen object that starts shown, as the mine's views do:
/// the kit's frame with its title, then the view, which plays the frame's animation.
template <class V>
V& MakeMinePopup(const std::string& name, engine::Transform* parent, glm::vec2 panelSize, const std::string& title,
                 GameObject*& panelOut, engine::ui::Text** titleOut = nullptr) {
  GameObject& go = GameObject::Create<engine::ui::RectTransform>(name, parent);
  Rect(go).FillParent();
  const PopupFrame frame = MakePopupFrame(go, {.panelSize = panelSize, .title = title, .titleFont = 56});
  // Only the shop asks for the title, since its view keeps the text in _titleText; the other
  // popups keep the title they were built with.
  if (titleOut) *titleOut = frame.title;
  V& view = go.AddComponent<V>();
  // The view takes the animation the frame has just created, so the frame must be built first.
  view.viewAnimation = frame.animation;
  view.blockRayCast = true;
  panelOut = frame.panel;
  return view;
}

// ---------------------------------------------------------------- views

GameObject& BuildMainView(engine::Transform* parent) {
  // Builds the heads-up screen: counters, back button, floor odometer, refill timer, tool buttons
  // and tool cursor. The view component is added before the children because the back button binds
  // to it, and its fields are then filled in as each part is made. Sibling order is draw order, so
  // the cursor comes last.
  GameObject& go = GameObject::Create<engine::ui::RectTransform>("MineMainView", parent);
  Rect(go).FillParent();
  auto& view = go.AddComponent<MineMainView>();
  view.enableBackButton = true;
  engine::Transform& root = go.transform();

  // Top bar: coins, gems and land deeds, the back button and the floor odometer.
  // An opaque band under the counters: rows that scroll up past the shaft's top pass under it.
  GameObject& band = MakeRect("TopBand", root, {0, -105}, {0, 210});
  // Anchors at both top corners stretch the band across the screen, so its width of 0 means the
  // full width. At a height of 210 and y -105 it touches the top edge.
  Rect(band).SetAnchors({0, 1}, {1, 1});
  AddImage(band, {.color = kShaftBack});
  GameObject& bar = TopRect("TopBar", root, {0, -120}, {1080, 240});
  Pill coins = MakePill("Coins", bar.transform(), {-170, -60}, icons::kCoin);
  auto& coinCounter = coins.root->AddComponent<CoinCurrencyTopbarComponent>();
  coinCounter.currencyText = coins.text;
  coinCounter.currencyImage = coins.icon;
  view.coinCurrencyTopbarComponent = &coinCounter;
  Pill gems = MakePill("Gems", bar.transform(), {160, -60}, icons::kGem);
  auto& gemCounter = gems.root->AddComponent<CurrencyTopbarComponents>();
  gemCounter.currencyId = 2;
  gemCounter.currencyText = gems.text;
  gemCounter.currencyImage = gems.icon;
  view.gemsCurrencyTopbarComponent = &gemCounter;
  Pill deeds = MakePill("LandDeeds", bar.transform(), {-170, -160}, icons::kLandDeed);
  auto& deedCounter = deeds.root->AddComponent<InventoryTopbarComponents>();
  deedCounter.inventoryItemId = 1;
  deedCounter.inventoryItemText = deeds.text;
  deedCounter.inventoryItemImage = deeds.icon;
  view.inventoryTopbarComponents.emplace_back(&deedCounter);
  GameObject& back = MakeButton("BackButton", bar.transform(), {-440, -60}, {150, 90},
                                {.label = "Back",
                                 .font = 38,
                                 .face = kPalette.backRed,
                                 .onClick = Call(view, &MineMainView::OnButtonClick_GoBack)})
                         .gameObject();
  // Moves the button's anchors to the top centre, like the parts made by TopRect, so that its -60
  // lines up with the pills' -60.
  Rect(back).SetAnchors({0.5f, 1}, {0.5f, 1});

  // The odometer: six wheels of digits behind a window, units on the right.
  GameObject& floorPanel = TopRect("Floor", bar.transform(), {330, -160}, {300, 84});
  AddImage(floorPanel, {.color = kPalette.pill, .sprite = "Panel/Rounded/36"});
  MakeText("FloorLabel", floorPanel.transform(), {-105, 0}, {80, 60},
           {.text = "FL", .font = 30, .color = kPalette.warmWhite});
  GameObject& counterGo = MakeRect("FloorCounter", floorPanel.transform(), {35, 0}, {210, 64});
  auto& counter = counterGo.AddComponent<CounterAnimation>();
  const float digitHeight = 60;
  // The distance for one step has to equal the spacing of the digits below, or the wheels would
  // stop between two digits.
  counter._moveOffset = digitHeight;
  for (int i = 0; i < 6; ++i) {
    GameObject& window =
        MakeRect("Wheel-" + std::to_string(i), counterGo.transform(), {75.0f - 30.0f * i, 0}, {30, 60});
    // The mask clips the tall strip to one digit. It needs an image on the same object to give it
    // a shape; the image is fully transparent and its drawing is turned off, so only the digit
    // shows.
    window.AddComponent<engine::ui::Mask>().SetShowMaskGraphic(false);
    AddImage(window, {.color = Color(0, 0, 0, 0)});
    GameObject& strip = MakeRect("Strip", window.transform(), {0, 0}, {30, 60});
    auto& wheel = strip.AddComponent<CounterSubAnimation>();
    // Eleven digits, with a second 0 after the 9, let a wheel roll on from 9 to 0 in the same
    // direction. Digit 7 sits at y -420, and posData[7] = 420 is the strip position that brings it
    // into the window.
    for (int d = 0; d <= 10; ++d) {
      MakeText("Digit-" + std::to_string(d), strip.transform(), {0, -digitHeight * d}, {30, 60},
               {.text = std::to_string(d % 10), .font = 40, .color = kPalette.warmWhite});
      wheel.posData[d] = digitHeight * d;
    }
    counter._counts.emplace_back(&wheel);
  }

  // The pick-axe refill countdown, in the top bar's free corner: below it the shaft's top row
  // takes taps.
  GameObject& timer = TopRect("RefillTimer", bar.transform(), {-430, -160}, {200, 84});
  AddImage(timer, {.color = kPalette.pill, .sprite = "Panel/Rounded/36"});
  GameObject& timerIcon = MakeRect("Icon", timer.transform(), {-68, 0}, {56, 56});
  AddImage(timerIcon, {.sprite = icons::kPickAxe});
  view.timerText = &scene_ui::MakeText("Time", timer.transform(), {26, 0}, {130, 60},
                                       {.font = 32, .color = kPalette.warmWhite, .shrinkTo = 20});
  view.craftingTimerObject = &timer;
  // The timer starts hidden. The view holds both the object, to show or hide it, and the text
  // inside it.
  timer.SetActive(false);

  // Tool buttons; their followers keep them over the shaft's anchors.
  struct ToolDef {
    // One table drives both the buttons and the cursor pictures, so a tool's icon is the same in
    // both places.
    MineToolType type;
    const char* name;
    const char* letter;
    const char* icon;
  };
  const ToolDef tools[] = {{MineToolType::Drill, "DrillButton", "D", icons::kDrill},
                           {MineToolType::PickAxe, "PickAxeButton", "P", icons::kPickAxe},
                           {MineToolType::Bomb, "BombButton", "B", icons::kBomb}};
  for (const ToolDef& t : tools) {
    // The follower moves this holder and the button sits inside it, so the button can be moved or
    // scaled on its own without the follower overwriting that. The starting position does not
    // matter once the follower has a target.
    GameObject& holder = MakeRect(std::string(t.name) + "Holder", root, {0, 0}, {200, 200});
    auto& follower = holder.AddComponent<RectTransformFollower>();
    follower.myTransform = &Rect(holder);
    follower.isFollowInUpdate = true;  // the shaft slides in and scrolls under the buttons
    GameObject& buttonGo = MakeRect(t.name, holder.transform(), {0, 0}, {190, 190});
    // The panel is the part that takes taps; the marker, icon and count on top do not ask for
    // them.
    AddImage(buttonGo, {.color = kPanelColor, .sprite = "Panel/Rounded/40", .raycast = true});
    auto& button = buttonGo.AddComponent<BaseMiningToolButton>();
    button.toolType = t.type;
    GameObject& marker = MakeRect("Selected", buttonGo.transform(), {0, 0}, {200, 200});
    AddImage(marker, {.color = kAccentColor, .sprite = "Panel/Outline/40"});
    marker.SetActive(false);
    button.selectedToolSpriteGO = &marker;
    GameObject& icon = MakeRect("Icon", buttonGo.transform(), {0, 15}, {110, 110});
    AddImage(icon, {.sprite = t.icon});
    button.iconImage = &icon.transform();
    auto& count = MakeText("Count", buttonGo.transform(), {0, -65}, {180, 50}, {.text = "0", .font = 36});
    // Ties each button to the view's named fields. The last branch takes anything that is neither
    // drill nor pick-axe, so a fourth tool needs a branch of its own or it would replace the
    // bomb's count and follower.
    if (t.type == MineToolType::Drill) {
      view.drillText = &count;
      view.drillButtonFollower = &follower;
    } else if (t.type == MineToolType::PickAxe) {
      view.pickAxeText = &count;
      view.axeButtonFollower = &follower;
    } else {
      view.bombText = &count;
      view.bombButtonFollower = &follower;
    }
    view.toolButtons.emplace_back(&button);
  }

  // The tool cursor under the finger.
  GameObject& cursor = MakeRect("MiningTool", root, {0, 0}, {150, 150});
  auto& tool = cursor.AddComponent<MiningTool>();
  for (const ToolDef& t : tools) {
    GameObject& picture = MakeRect(std::string("Cursor-") + t.letter, cursor.transform(), {0, 0}, {140, 140});
    AddImage(picture, {.sprite = t.icon});
    // Each picture starts hidden, as does the cursor itself below, so showing a tool takes both
    // the cursor object and the matching picture.
    picture.SetActive(false);
    if (t.type == MineToolType::Drill) tool._drillAnimation = &picture;
    if (t.type == MineToolType::PickAxe) tool._axeAnimation = &picture;
    if (t.type == MineToolType::Bomb) tool._bombAnimation = &picture;
  }
  cursor.SetActive(false);
  return go;
}

GameObject& BuildToolNotEnoughView(engine::Transform* parent) {
  GameObject* panel = nullptr;
  auto& view =
      MakeMinePopup<MineToolNotEnoiughView>("MineToolNotEnoiughView", parent, {860, 620}, "OUT OF TOOLS", panel);
  view.messageText = &MakeText("Message", panel->transform(), {0, 40}, {760, 160}, {.font = 40});
  MakeButton("ShopButton", panel->transform(), {0, -180}, {420, 120},
             {.label = "Get more",
              .font = 44,
              .face = kPalette.machineButton,
              .onClick = Call(view, &MineToolNotEnoiughView::OnShopButton)});
  // The class is spelled out for Call because the pointer to an inherited member function has the
  // base class's type, which would conflict with the view's own type during template deduction.
  MakeCloseButton(*panel, Call<MineToolNotEnoiughView>(view, &MineToolNotEnoiughView::Hide),
                  {.face = kPalette.machineButton});
  return view.gameObject();
}

GameObject& BuildShopView(engine::Transform* parent) {
  GameObject* panel = nullptr;
  engine::ui::Text* title = nullptr;
  auto& view = MakeMinePopup<MineItemShopView>("MineItemShopView", parent, {900, 900}, "NOT ENOUGH", panel, &title);
  view._titleText = title;
  // Three rows at y 170, -70 and -310. Each is 200 high, so 40 units separate them, and the last
  // ends at -410, inside the panel's lower edge at -450.
  for (int i = 0; i < 3; ++i) {
    GameObject& rowGo =
        MakeRect("Offer-" + std::to_string(i), panel->transform(), {0, 170.0f - 240.0f * i}, {780, 200});
    AddImage(rowGo, {.color = kPalette.shopRow, .sprite = "Panel/Rounded/30"});
    auto& row = rowGo.AddComponent<SingleItemPurchaseView>();
    GameObject& icon = MakeRect("Icon", rowGo.transform(), {-290, 0}, {130, 130});
    row._itemIcon = &AddImage(icon, ImageStyle{});
    row._itemCountText = &MakeText("Count", rowGo.transform(), {-130, 0}, {160, 80}, {.font = 48});
    // Created with an empty handler; the real one is added below, once the row and its price view
    // are complete.
    GameObject& buy = MakeButton("Buy", rowGo.transform(), {200, 0}, {300, 120},
                                 {.font = 40, .face = kPalette.machineButton, .onClick = [] {}})
                          .gameObject();
    auto& price = buy.AddComponent<UIImageTextView>();
    GameObject& priceIcon = MakeRect("PriceIcon", buy.transform(), {-80, 0}, {70, 70});
    price.viewImage = &AddImage(priceIcon, ImageStyle{});
    price.viewText = &MakeText("Price", buy.transform(), {40, 0}, {160, 70}, {.font = 44, .color = kPalette.warmWhite});
    row._currencyTextView = &price;
    // The click handler keeps a handle instead of a reference, so a click that arrives after the
    // row has been destroyed finds null and does nothing.
    engine::Handle<SingleItemPurchaseView> handle(&row);
    buy.GetComponent<engine::ui::Button>()->onClick.Add(&row, [handle] {
      if (SingleItemPurchaseView* r = handle.Get()) r->OnPurchaseButtonClick();
    });
    view._singleItemPurchaseViews.emplace_back(&row);
  }
  MakeCloseButton(*panel, Call<MineItemShopView>(view, &MineItemShopView::OnCloseButton),
                  {.face = kPalette.machineButton, .inset = {70, 80}});
  return view.gameObject();
}

GameObject& BuildChestPopup(engine::Transform* parent) {
  GameObject* panel = nullptr;
  auto& view = MakeMinePopup<MineOpenChestPopUP>("MineOpenChestPopUP", parent, {900, 1000}, "TREASURE CHEST", panel);
  for (int i = 0; i < 6; ++i) {
    // Fills a 3×2 grid from the left: i % 3 is the column and i / 3 the row. Reward 4 lands at x 0
    // and y 0, in the middle of the second row.
    GameObject& rowGo = MakeRect("Reward-" + std::to_string(i), panel->transform(),
                                 {-260.0f + 260.0f * (i % 3), 200.0f - 200.0f * (i / 3)}, {220, 170});
    auto& row = rowGo.AddComponent<RewardImageTextView>();
    GameObject& icon = MakeRect("Icon", rowGo.transform(), {0, 25}, {100, 100});
    row.rewardImage = &AddImage(icon, ImageStyle{});
    row.rewardText = &MakeText("Amount", rowGo.transform(), {0, -60}, {200, 50}, {.font = 38});
    // All six slots start hidden, so a chest with fewer rewards shows no empty boxes. Six is the
    // number of slots the view has to work with.
    rowGo.SetActive(false);
    view.rewardViews.emplace_back(&row);
  }
  auto& gem =
      MakeButton("GemButton", panel->transform(), {150, -330}, {360, 130},
                 {.font = 40, .face = kPalette.gemPay, .onClick = Call(view, &MineOpenChestPopUP::OnGemButton)});
  auto& cost = gem.gameObject().AddComponent<UIImageTextView>();
  GameObject& costIcon = MakeRect("CostIcon", gem.transform(), {-90, 0}, {80, 80});
  cost.viewImage = &AddImage(costIcon, ImageStyle{});
  cost.viewText =
      &MakeText("Cost", gem.transform(), {40, 0}, {160, 70}, {.text = "30", .font = 44, .color = kPalette.warmWhite});
  // The gem button and the free button below share one spot, and so do the ad and coin buttons.
  // The view gets a pointer to each because only one of a pair can usefully be shown at a time.
  view.gemButton = &gem;
  view.costView = &cost;
  view.freeButton = &MakeButton("FreeButton", panel->transform(), {150, -330}, {360, 130},
                                {.label = "Open free",
                                 .font = 40,
                                 .face = kPalette.playGreen,
                                 .onClick = Call(view, &MineOpenChestPopUP::OnFreeButton)});
  view.adButton = &MakeButton("AdButton", panel->transform(), {0, -180}, {360, 110},
                              {.label = "Watch",
                               .font = 36,
                               .face = kPalette.machineButton,
                               .onClick = Call(view, &MineOpenChestPopUP::OnAdButtonClick)});
  view.coinButton = &MakeButton("CoinButton", panel->transform(), {0, -180}, {360, 110},
                                {.label = "Coins",
                                 .font = 36,
                                 .face = kPalette.coin,
                                 .ink = kPalette.ink,
                                 .onClick = Call(view, &MineOpenChestPopUP::OnCoinButtonClick)});
  view.cancleButton = &MakeButton("CancelButton", panel->transform(), {-230, -330}, {300, 130},
                                  {.label = "Leave",
                                   .font = 40,
                                   .face = kPalette.actionGrey,
                                   .onClick = Call(view, &MineOpenChestPopUP::OnCancleButtonClick)});
  return view.gameObject();
}

GameObject& BuildMineVFXView(engine::Transform* parent) {
  // The parent is dereferenced here, so this builder needs a real parent. The targets are left at
  // their defaults.
  VFXView& view = BuildVFXView(*parent, FlyEffectTargets{});
  view.enableBackButton = false;  // an overlay: the back key is for the screens under it
  return view.gameObject();
}

// ---------------------------------------------------------------- content root

void LoadData(MineDataManager& data) {
  // Each counter is loaded as the base Currency and then cast to its own class. A missing
  // resource, or one of another class, leaves the field null instead of failing here.
  auto counter = [](const char* path) { return engine::Resources::Load<Currency>(path); };
  data.pickAxe = std::dynamic_pointer_cast<CurrencyTimeBasePickAxe>(counter(MineContentPaths::kPickAxe));
  data.drill = std::dynamic_pointer_cast<CurrencyDrill>(counter(MineContentPaths::kDrill));
  data.bomb = std::dynamic_pointer_cast<CurrencyBomb>(counter(MineContentPaths::kBomb));
  data.playerFloor = std::dynamic_pointer_cast<MinePlayerFloor>(counter(MineContentPaths::kFloor));
  data._mineItemShopDataSO = engine::Resources::Load<MineItemShopData>(MineContentPaths::kShopData);
  data.mineAreaDefaultDataSO = engine::Resources::Load<MineAreaDefaultDataSO>(MineContentPaths::kAreaDefaults);
  const SpritePtr whole = engine::SpriteGenerator::Get("Panel/Rounded/12");
  // The "cracked" look is the same panel with a larger corner radius. Stone therefore shows the
  // whole panel with 2 hits left and this one with 1 hit left.
  const SpritePtr cracked = engine::SpriteGenerator::Get("Panel/Rounded/28");
  // Entry k is the look with k hits left; 0 is never shown (the cell hides its material).
  data.tileSpriteData = {{MineCellBlockType::DIRT, {whole, whole}},
                         {MineCellBlockType::STONE, {whole, cracked, whole}},
                         {MineCellBlockType::ROCK, {engine::SpriteGenerator::Get("Panel/Rounded/4")}}};
  data.defaultSprite = whole;
}

template <class M>
M& ManagerObject(engine::Transform& parent, const char* name,
                 std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  // The manager is built inactive, so it does not wake before BuildMineContent has set its fields.
  // The Manual loader goes into `order`, whose sequence is the sequence of these calls.
  GameObject& go = GameObject::CreateInactive(name, &parent);
  order.emplace_back(&go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
  return go.AddComponent<M>();
}

// Assembles the whole mini-game under one root: item templates by id and level, the shaft with its
// markers and cart, the managers and the list of views. The shaft comes before the managers
// because MineAreaManager is given pointers to its objects. The item templates must be registered
// before this runs.
GameObject& BuildMineContent(engine::Transform* parent) {
  const auto settings = Settings();
  GameObject& root = Node(parent, "MineMiniGame");
  auto& mine = root.AddComponent<MiningMiniGameManager>();
  mine.requiredHeight = settings->requiredHeight;
  mine.requiredMinimumWidth = settings->requiredMinimumWidth;
  // Groups the flat item list by id. Entries (4,1), (4,2) and (2,1) give two resources: id 4 with
  // two levels and id 2 with one. Two entries with the same id and level share one template path,
  // so they cannot be told apart.
  for (const auto& item : settings->items) {
    MineItemResource* resource = nullptr;
    for (auto& r : mine.mineItemResources)
      if (r.mineItemId == item.itemID) resource = &r;
    if (!resource) {
      mine.mineItemResources.push_back({item.itemID, {}});
      // The pointer is taken after the insertion because push_back may move the elements. It is
      // used only within this pass, so a later insertion cannot leave it dangling.
      resource = &mine.mineItemResources.back();
    }
    resource->mineLevelItems[item.level] = engine::Templates::Get(ItemTemplatePath(item.itemID, item.level));
  }
  auto& movement = root.AddComponent<MineToolItemMovement>();
  // Limits the tool's search to the layer that BuildArea gives the cells, so colliders on other
  // layers are ignored.
  movement.cellLayerMask = engine::LayerMask::MaskOf(kCellLayer);
  mine.mineToolItemMovement = &movement;

  // The shaft: background, areas, marker lines, tool anchors and the cart.
  GameObject& shaft = Node(&root.transform(), "Shaft");
  // The shaft rises from 14 units below to its place in 0.6 s. Everything parented to it,
  // including areas, markers and tool anchors, travels along and keeps its relative position.
  auto& slide = shaft.AddComponent<MineInOutAnimation>();
  slide._objectToAnimate = &shaft.transform();
  slide._startPos = {0, -14, 0};
  slide._endPos = {0, 0, 0};
  slide._animationTime = 0.6f;
  mine.mineObjects.emplace_back(&shaft);
  // The backdrop is 6.4 wide against 6 columns, so 0.2 shows on each side. Centred at y -1 with a
  // height of 24, it runs from 11 to -13, and order -10 keeps it behind everything else.
  SpriteObject(shaft.transform(), "Backdrop", {0, -1, 0.5f}, "Shape/Square", kShaftBack, {6.4f, 24}, -10);
  // Areas get a parent of their own, which is handed to MineAreaManager. They can scroll under it
  // while the markers and the cart stay still.
  GameObject& areas = Node(&shaft.transform(), "Areas");
  GameObject& top = Node(&shaft.transform(), "TopPoint", {0, settings->topPoint, 0});
  GameObject& topMid = Node(&shaft.transform(), "TopMidPoint", {0, settings->topMidPoint, 0});
  GameObject& check = Node(&shaft.transform(), "MoveCheckPoint", {0, settings->moveCheckPoint, 0});
  // The faint line is a child of the check point, so the mark the player sees stays at the height
  // handed to the manager as moveCheckPoint.
  SpriteObject(check.transform(), "Line", {0, 0, -0.05f}, "Shape/Square", Color(1, 1, 1, 0.12f), {6.2f, 0.04f}, 7);
  GameObject& bottom = Node(&shaft.transform(), "BottomPoint", {0, settings->bottomPoint, 0});
  // The three anchors are empty objects 2.1 units apart that only mark where the tool buttons
  // belong. The buttons themselves are on the main view's canvas.
  GameObject& drillAnchor = Node(&shaft.transform(), "DrillButtonPosition", {-2.1f, settings->toolButtonHeight, 0});
  GameObject& axeAnchor = Node(&shaft.transform(), "AxeButtonPosition", {0, settings->toolButtonHeight, 0});
  GameObject& bombAnchor = Node(&shaft.transform(), "BombButtonPosition", {2.1f, settings->toolButtonHeight, 0});
  GameObject& cart = Node(&shaft.transform(), "MineCart", {0, settings->topPoint + 0.35f, 0});
  // A cart on a rail: a body with a rim and two wheels (a decoration, it takes no taps).
  SpriteObject(cart.transform(), "Rail", {0, -0.27f, -0.05f}, "Shape/Square", Color(0.55f, 0.52f, 0.50f), {6.2f, 0.05f},
               7);
  GameObject& trolly =
      SpriteObject(cart.transform(), "Trolly", {-3, 0, -0.1f}, "Panel/Rounded/12", kPalette.chest, {0.6f, 0.35f}, 8);
  // Rim and wheels are children of the trolly, so they travel with it. Their offsets hold only
  // while the trolly itself is unscaled, which depends on its sprite having a border; see
  // AddSprite.
  SpriteObject(trolly.transform(), "Rim", {0, 0.17f, -0.01f}, "Panel/Rounded/4", Color(0.36f, 0.22f, 0.12f),
               {0.7f, 0.08f}, 9);
  for (float x : {-0.17f, 0.17f})
    SpriteObject(trolly.transform(), "Wheel", {x, -0.2f, -0.01f}, "Shape/Circle/32", Color(0.22f, 0.20f, 0.20f),
                 {0.16f, 0.16f}, 9);
  auto& cartAnimation = cart.AddComponent<MineAnimation>();
  cartAnimation.trolly = &trolly.transform();
  // These positions are local to the cart object, and the run from -2.8 to 2.8 keeps the 0.6-wide
  // trolly within the 6.2-wide rail.
  cartAnimation.startPos = {-2.8f, 0, -0.1f};
  cartAnimation.endPos = {2.8f, 0, -0.1f};
  cartAnimation.sprite = trolly.GetComponent<engine::SpriteRenderer>();
  cartAnimation.gradient = engine::Gradient({{kPalette.chest, 0.0f}, {kDirt, 1.0f}}, {});
  GameObject& plusParent = WorldCanvas(shaft.transform(), "PlusNumbers", {0, 0, -0.2f}, {640, 1200}, 100, 20);

  // The mine's own managers, brought up one at a time by the frame.
  GameObject& managers = Node(&root.transform(), "MineManagers");
  // The order of the ManagerObject calls is the load order: data first, then areas, effects and
  // the helper. LoadData fills the manager while its object is still inactive.
  LoadData(ManagerObject<MineDataManager>(managers.transform(), "MineDataManager", mine.miniGameManagers));
  auto& field = ManagerObject<MineAreaManager>(managers.transform(), "MineAreaManager", mine.miniGameManagers);
  // This and the other Templates::Get calls in this function rely on RegisterMineMiniGame having
  // registered the paths beforehand.
  field.areaPrefab = engine::Templates::Get(MineContentPaths::kAreaTemplate);
  field.numberOfLoadedArea = settings->numberOfLoadedArea;
  field.areaParent = &areas.transform();
  field.gridSizeX = settings->gridSizeX;
  field.gridSizeY = settings->gridSizeY;
  // Each tool has its own list of offsets from the settings. A list missing there arrives empty.
  field.mineToolPositionData = {{MineToolType::PickAxe, settings->pickAxePattern},
                                {MineToolType::Drill, settings->drillPattern},
                                {MineToolType::Bomb, settings->bombPattern}};
  field.explosivePosData = settings->explosivePosData;
  field.nearbyCellsPosData = settings->nearbyCellsPosData;
  field.areaStartPosition = settings->areaStartPosition;
  field.areaSpawnOffset = settings->areaSpawnOffset;
  field.areaMoveOffset = settings->areaMoveOffset;
  field.topPoint = &top.transform();
  field.topMidPoint = &topMid.transform();
  field.moveCheckPoint = &check.transform();
  field.bottomPoint = &bottom.transform();
  // The manager gets the slide component itself, so it can work with the shaft's entrance as well
  // as the areas.
  field.mineAnimation = &slide;
  field.drillButtonPosition = &drillAnchor.transform();
  field.axeButtonPosition = &axeAnchor.transform();
  field.bombButtonPosition = &bombAnchor.transform();
  auto& vfx = ManagerObject<MineVFXManager>(managers.transform(), "MineVFXManager", mine.miniGameManagers);
  vfx._dirtParticel = engine::Templates::Get(kEffectDirt);
  vfx._stoneParticel = engine::Templates::Get(kEffectStone);
  vfx._axeTool = engine::Templates::Get(kEffectAxe);
  vfx._bombTool = engine::Templates::Get(kEffectBomb);
  vfx._explosiveTool = engine::Templates::Get(kEffectExplosive);
  vfx._drillTool = engine::Templates::Get(kEffectDrill);
  vfx.freeChest = engine::Templates::Get(kEffectFreeChest);
  vfx.premiumChest = engine::Templates::Get(kEffectPremiumChest);
  vfx.smokeAnimation = engine::Templates::Get(kEffectSmoke);
  vfx.plusNumberEffect = engine::Templates::Get(kEffectPlus);
  // Pooled effects are given the world-space canvas as their parent, which the plus numbers need
  // in order to be drawn as text.
  vfx.poolParent = &plusParent.transform();
  // The returned reference is dropped because no field of this manager is set here; the call still
  // creates its object and appends its loader.
  ManagerObject<MiningHelper>(managers.transform(), "MiningHelper", mine.miniGameManagers);

  // Views, in draw order: the heads-up screen, the popups, the fly-to effects on top.
  mine.miniGameUis = {MineContentPaths::kMainView, MineContentPaths::kToolNotEnoughView, MineContentPaths::kShopView,
                      MineContentPaths::kChestPopup, MineContentPaths::kVFXView};
  return root;
}

}  // namespace

// Registers everything the mine is built from; nothing is created in a scene yet. Call it before
// the mini-game's content is requested, because BuildMineContent looks its templates up by path.
void RegisterMineMiniGame() {
  // The three type registrations come first, ahead of any resource that may need those types to be
  // read.
  RegisterCurrencyTypes();
  RegisterMineCurrencyTypes();
  RegisterRewardTypes();
  // The path comes from the scene manager's own function for this game type, so the name
  // registered here and the name asked for there cannot drift apart.
  engine::Templates::Register(MiniGameplaySceneManager::ContentPath(MiniGameType::LANDDEEDS_MINING_MINI_GAME),
                              BuildMineContent);
  engine::Templates::Register(MineContentPaths::kAreaTemplate, BuildArea);
  engine::Templates::Register(MineContentPaths::kMainView, BuildMainView);
  engine::Templates::Register(MineContentPaths::kToolNotEnoughView, BuildToolNotEnoughView);
  engine::Templates::Register(MineContentPaths::kShopView, BuildShopView);
  engine::Templates::Register(MineContentPaths::kChestPopup, BuildChestPopup);
  engine::Templates::Register(MineContentPaths::kVFXView, BuildMineVFXView);
  RegisterEffectTemplates();
  // Item templates are made per authored (id, level); the settings are read when registering.
  for (const auto& item : Settings()->items) RegisterItemTemplate(item);
}

}  // namespace game
