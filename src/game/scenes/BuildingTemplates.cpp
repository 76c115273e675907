// The building templates of the town, built from primitive meshes.
#include "game/scenes/BuildingTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include "game/scenes/BuildingShell.h"
#include "game/scenes/PrimitiveShapes.h"
#include "game/town/agents/CityAgentGeneratorComponent.h"
#include "game/town/buildings/BankCommunityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/buildings/HouseBuilding.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/ObjectDeactivator.h"

namespace game {
namespace {

using namespace scene_shapes;

// Timing and chance of the houses' townspeople.
constexpr const char* kHouseAgentGenerationDataPath = "Agents/CityAgentGenerationData";

// ---- materials

struct Colors {
  static constexpr Color kGrass{0.50f, 0.74f, 0.40f};
  static constexpr Color kHedge{0.26f, 0.55f, 0.30f};
  static constexpr Color kConcrete{0.70f, 0.70f, 0.68f};
  static constexpr Color kDarkGrey{0.32f, 0.33f, 0.36f};
  static constexpr Color kWhite{0.97f, 0.97f, 0.95f};
  static constexpr Color kGlass{0.62f, 0.80f, 0.93f};
  static constexpr Color kDoor{0.46f, 0.29f, 0.17f};
  static constexpr Color kWood{0.60f, 0.42f, 0.26f};
  static constexpr Color kTrunk{0.45f, 0.30f, 0.18f};
  static constexpr Color kFlowerPink{0.96f, 0.55f, 0.70f};
  static constexpr Color kFlowerYellow{1.00f, 0.86f, 0.30f};
  static constexpr Color kWater{0.35f, 0.65f, 0.90f};
  static constexpr Color kSolar{0.16f, 0.22f, 0.42f};
  static constexpr Color kCrane{0.98f, 0.80f, 0.15f};
  static constexpr Color kGold{0.90f, 0.73f, 0.24f};
  static constexpr Color kBrightGold{1.00f, 0.84f, 0.30f};
  static constexpr Color kStone{0.93f, 0.89f, 0.79f};
  static constexpr Color kOrange{0.95f, 0.52f, 0.18f};
  static constexpr Color kTeal{0.22f, 0.66f, 0.66f};
  static constexpr Color kBrown{0.62f, 0.44f, 0.28f};
};

// ---- meshes

void AddWedgeTriangle(engine::Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The mesh convention: the right-handed cross product of the edges points inwards.
  const glm::vec3 cross = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::dot(cross, m.normals[a]) > 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void AddWedgeFace(engine::Mesh& m, glm::vec3 normal, std::initializer_list<glm::vec3> corners) {
  const auto first = static_cast<std::uint32_t>(m.positions.size());
  for (const glm::vec3& p : corners) {
    m.positions.push_back(p);
    m.normals.push_back(glm::normalize(normal));
  }
  const auto count = static_cast<std::uint32_t>(corners.size());
  for (std::uint32_t i = 1; i + 1 < count; ++i) AddWedgeTriangle(m, first, first + i, first + i + 1);
}

/// A gable roof of unit size: base y = −0.5 spanning z −0.5..0.5, ridge at y = 0.5 above z = 0,
/// running along x. Scaled per roof; the renderer's normal matrix keeps the slopes lit right.
std::shared_ptr<const engine::Mesh> RoofMesh() {
  static const std::shared_ptr<const engine::Mesh> roof = [] {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "Roof";
    const float h = 0.5f;
    AddWedgeFace(*m, {0, -1, 0}, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});
    AddWedgeFace(*m, {0, 0.5f, -1}, {{-h, -h, -h}, {h, -h, -h}, {h, h, 0}, {-h, h, 0}});
    AddWedgeFace(*m, {0, 0.5f, 1}, {{-h, -h, h}, {h, -h, h}, {h, h, 0}, {-h, h, 0}});
    AddWedgeFace(*m, {-1, 0, 0}, {{-h, -h, -h}, {-h, -h, h}, {-h, h, 0}});
    AddWedgeFace(*m, {1, 0, 0}, {{h, -h, -h}, {h, -h, h}, {h, h, 0}});
    return std::shared_ptr<const engine::Mesh>(std::move(m));
  }();
  return roof;
}

// ---- parts

/// A gable roof standing on `base` (the middle of its eaves' plane): `size` x along the ridge,
/// y the height to the ridge, z the depth across the slopes.
GameObject& Roof(Transform& parent, std::string name, glm::vec3 base, glm::vec3 size, const MaterialPtr& material,
                 glm::vec3 euler = {0, 0, 0}) {
  return Solid(parent, std::move(name), RoofMesh(), base + glm::vec3(0, size.y / 2, 0), size, material, euler);
}

/// A framed window whose glass faces −z, centred on `centre` (on the wall's front plane).
void Window(Transform& parent, glm::vec3 centre, glm::vec2 size = {0.9f, 0.9f}) {
  Box(parent, "WindowFrame", centre + glm::vec3(0, 0, -0.03f), {size.x + 0.18f, size.y + 0.18f, 0.08f},
      Paint("Trim", Colors::kWhite));
  Box(parent, "WindowGlass", centre + glm::vec3(0, 0, -0.07f), {size.x, size.y, 0.06f}, Paint("Glass", Colors::kGlass));
}

/// `count` windows spread across a front of `width` at height `y`; `doorGap` leaves the middle free.
void WindowRow(Transform& parent, float centreX, float width, float frontZ, float y, int count, bool doorGap) {
  for (int i = 0; i < count; ++i) {
    if (doorGap && count % 2 == 1 && i == count / 2) continue;
    const float x = centreX - width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    Window(parent, {x, y, frontZ});
  }
}

void Door(Transform& parent, glm::vec3 bottomCentre, glm::vec2 size = {1.0f, 1.9f}) {
  Box(parent, "Door", bottomCentre + glm::vec3(0, size.y / 2, -0.05f), {size.x, size.y, 0.1f},
      Paint("Door", Colors::kDoor));
}

void Tree(Transform& parent, glm::vec3 ground, float height = 2.6f) {
  GameObject& tree = Node(parent, "Tree", ground);
  Cylinder(tree.transform(), "Trunk", {0, height * 0.3f, 0}, 0.15f, height * 0.6f, Paint("Trunk", Colors::kTrunk));
  Ball(tree.transform(), "Crown", {0, height * 0.72f, 0}, glm::vec3(height * 0.6f), Paint("Hedge", Colors::kHedge));
}

void FlowerBed(Transform& parent, glm::vec3 centre, float length) {
  Box(parent, "Bed", centre + glm::vec3(0, 0.1f, 0), {length, 0.2f, 0.6f}, Paint("Soil", Colors::kTrunk));
  const int flowers = std::max(2, static_cast<int>(length / 0.5f));
  for (int i = 0; i < flowers; ++i) {
    const float x = centre.x - length / 2 + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(flowers);
    const bool pink = i % 2 == 0;
    Ball(parent, "Flower", {x, centre.y + 0.32f, centre.z}, glm::vec3(0.28f),
         pink ? Paint("FlowerPink", Colors::kFlowerPink) : Paint("FlowerYellow", Colors::kFlowerYellow));
  }
}

/// A flat panel tilted back by `tiltDegrees` so that it faces up and towards −z.
void SolarPanel(Transform& parent, glm::vec3 centre, glm::vec2 size, float tiltDegrees) {
  Box(parent, "SolarPanel", centre, {size.x, 0.08f, size.y}, Paint("Solar", Colors::kSolar), {-tiltDegrees, 0, 0});
}

/// Level stage: how many of `thresholds` the level has reached (0 before the first).
int Stage(int level, std::initializer_list<int> thresholds) {
  int stage = 0;
  for (int t : thresholds)
    if (level >= t) ++stage;
  return stage;
}

/// `base` brightened towards white by `amount` (0..1); gives each upgrade stage its own tint.
Color Tint(Color base, float amount) { return Color::Lerp(base, Colors::kWhite, amount); }

// ---- building shell

/// What every template shares: the root with its kind and components, the two looks.
struct Shell {
  GameObject& root;
  BaseCityBuilding& building;
  Transform& main;
  Transform& construction;
};

template <class Kind>
Shell MakeShell(Transform* parent, const std::string& name, bool producesCoins) {
  BuildingShell<Kind> made = MakeBuildingShell<Kind, BuildingCurrencyProductionComponent>(parent, name, producesCoins);
  GameObject& root = made.root;

  // A short burst of yellow sparks over the roof when the construction completes.
  GameObject& burst = GameObject::CreateInactive("InstallFX", &root.transform());
  const glm::vec3 sparks[] = {{-2.2f, 4.2f, -1.0f}, {1.8f, 5.0f, -1.4f}, {0.2f, 6.2f, 0.4f},
                              {-1.0f, 5.6f, -2.2f}, {2.6f, 3.8f, 0.6f},  {-2.8f, 6.4f, 0.8f}};
  for (const glm::vec3& p : sparks)
    Box(burst.transform(), "Spark", p, glm::vec3(0.45f), Paint("Burst", SiteColors::kBurst), {45, 45, 0});
  burst.AddComponent<ObjectDeactivator>().waitTime = kInstallBurstSeconds;
  made.installation.installFX = engine::Handle<GameObject>(&burst);

  return Shell{root, made.building, made.main, made.construction};
}

/// The building site: a grey slab and low walls in an orange scaffold, with a tower crane at the
/// back right holding a crate over the site. `size` is the body's footprint (x, z) around `centreZ`.
void BuildConstruction(Transform& site, glm::vec2 size, float centreZ, float height) {
  const MaterialPtr grey = Paint("SiteGrey", SiteColors::kSiteGrey);
  const MaterialPtr scaffold = Paint("Scaffold", SiteColors::kScaffold);
  const MaterialPtr crane = Paint("Crane", Colors::kCrane);
  Box(site, "SiteBase", {0, 0.15f, centreZ}, {size.x + 1.0f, 0.3f, size.y + 1.0f}, grey);
  Box(site, "LowWalls", {0, 0.9f, centreZ}, {size.x, 1.2f, size.y}, Paint("Concrete", Colors::kConcrete));

  const float hx = size.x / 2 + 0.2f;
  const float hz = size.y / 2 + 0.2f;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Cylinder(site, "Pole", {sx * hx, 0.3f + height / 2, centreZ + sz * hz}, 0.12f, height, scaffold);
  for (float y : {0.3f + height * 0.5f, 0.3f + height}) {
    for (float sz : {-1.0f, 1.0f})
      Box(site, "Rail", {0, y, centreZ + sz * hz}, {2 * hx + 0.2f, 0.14f, 0.14f}, scaffold);
    for (float sx : {-1.0f, 1.0f}) Box(site, "Rail", {sx * hx, y, centreZ}, {0.14f, 0.14f, 2 * hz + 0.2f}, scaffold);
  }

  // The crane stands inside the square's back-right corner; its jib reaches across the site.
  const float mastX = 4.2f;
  const float mastZ = std::min(4.2f, centreZ + hz + 0.4f);
  const float mastHeight = std::min(10.5f, height + 4.0f);
  Box(site, "CraneMast", {mastX, mastHeight / 2, mastZ}, {0.45f, mastHeight, 0.45f}, crane);
  Box(site, "CraneCab", {mastX - 0.5f, mastHeight - 0.6f, mastZ - 0.1f}, {0.6f, 0.6f, 0.6f}, crane);
  Box(site, "CraneJib", {mastX - 3.4f, mastHeight + 0.15f, mastZ}, {7.2f, 0.3f, 0.3f}, crane);
  Box(site, "CounterJib", {mastX + 0.35f, mastHeight + 0.15f, mastZ}, {0.7f, 0.3f, 0.3f}, crane);
  Box(site, "CounterWeight", {mastX + 0.5f, mastHeight - 0.2f, mastZ}, {0.5f, 0.5f, 0.5f},
      Paint("DarkGrey", Colors::kDarkGrey));
  const float hookX = mastX - 5.4f;
  const float crateY = std::max(1.8f, mastHeight - 4.0f);
  Box(site, "CraneCable", {hookX, (mastHeight + crateY) / 2, mastZ}, {0.05f, mastHeight - crateY, 0.05f},
      Paint("DarkGrey", Colors::kDarkGrey));
  Box(site, "Crate", {hookX, crateY - 0.35f, mastZ}, {1.0f, 0.7f, 0.7f}, Paint("Wood", Colors::kWood));
}

// ---- upgrade tracks

/// One track's handler on a child of the finished look, with a REPLACE and an ADDITION group.
struct Track {
  BuildingUpgradeMeshHandler& handler;
  Transform& parts;
  /// Levels of the track (the authored count when the asset did not load, so the look stays whole).
  int levels;

  void Replace(GameObject& object, int level) {
    handler.upgradeMeshesDatas[0].singleUpgradeMeshDatas.push_back({engine::Handle<GameObject>(&object), level});
  }
  void Add(GameObject& object, int level) {
    handler.upgradeMeshesDatas[1].singleUpgradeMeshDatas.push_back({engine::Handle<GameObject>(&object), level});
  }
  /// An empty group object for the parts that appear at `level`.
  GameObject& Addition(const std::string& name, int level) {
    GameObject& group = Node(parts, name);
    Add(group, level);
    return group;
  }
};

/// A part of a track with one look per level, each replacing the one before: a primitive
/// `shape` named `name` + level, painted as material `paint` + stage.
struct StagedPart {
  engine::PrimitiveType shape;
  std::string name;
  glm::vec3 centre;
  glm::vec3 size;
  std::string paint;
};

template <class Handler = BuildingUpgradeMeshHandler>
Track AddTrack(Shell& shell, const std::string& buildingName, const std::string& trackName, int authoredLevels) {
  GameObject& go = Node(shell.main, trackName + "Upgrades");
  auto& handler = go.AddComponent<Handler>();
  handler.upgradeComponent =
      engine::Resources::Load<BaseBuildingUpgradeDataSO>("Buildings/Upgrades/" + buildingName + "/" + trackName);
  UpgradeMeshesData replace;
  replace.upgradeMeshRelationType = UpgradeMeshRelationType::REPLACE;
  UpgradeMeshesData addition;
  addition.upgradeMeshRelationType = UpgradeMeshRelationType::ADDITION;
  handler.upgradeMeshesDatas = {replace, addition};
  shell.building._baseCityMapBuildingUpgradeMeshComponents.emplace_back(&handler);
  const int levels = handler.upgradeComponent ? handler.upgradeComponent->GetLevelCount() : authoredLevels;
  return Track{handler, go.transform(), levels};
}

/// `part` at every level of `track`, in the colour of the stage the level has reached (one stage
/// past each of `stageLevels`).
void AddStagedParts(Track& track, const StagedPart& part, std::span<const Color> stageColors,
                    std::initializer_list<int> stageLevels) {
  for (int level = 0; level <= track.levels; ++level) {
    const int stage = Stage(level, stageLevels);
    GameObject& look = Solid(track.parts, part.name + std::to_string(level), engine::MeshFactory::Shared(part.shape),
                             part.centre, part.size, Paint(part.paint + std::to_string(stage), stageColors[stage]));
    track.Replace(look, level);
  }
}

// ---- houses

enum class HouseForm { Cottage, Townhouse, Villa };

struct HouseStyle {
  const char* name;
  HouseForm form;
  Color walls;
  Color roof;
  /// Body footprint: x width, z depth.
  glm::vec2 body;
  float floorHeight;
  int floors;
  float roofHeight;
  /// Villas only: a pool in the front garden (else flower beds).
  bool pool = false;
};

// Rooms levels at which a house visibly grows, and at which its roof takes a new colour.
constexpr int kHouseFeatureLevels[] = {1, 3, 6, 10, 15};
constexpr int kHouseRoomsLevels = 15;
// Townhouses grow a floor at these levels (the roof of each level sits on its floors).
constexpr int kTownhouseFloorLevels[] = {3, 10};

int AddedFloors(const HouseStyle& style, int level) {
  if (style.form != HouseForm::Townhouse) return 0;
  int floors = 0;
  for (int l : kTownhouseFloorLevels)
    if (level >= l) ++floors;
  return floors;
}

struct HouseFrame {
  float centreZ;
  float frontZ;
  float top;  // wall top without added floors
};

HouseFrame HouseBody(Transform& main, const HouseStyle& style) {
  const float centreZ = style.form == HouseForm::Villa ? 1.6f : 0.8f;
  const float frontZ = centreZ - style.body.y / 2;
  const float top = style.floorHeight * static_cast<float>(style.floors);
  const MaterialPtr walls = Paint(std::string(style.name) + "Walls", style.walls);

  Box(main, "Lawn", {0, 0.05f, 0}, {9.6f, 0.1f, 9.6f}, Paint("Grass", Colors::kGrass));
  Box(main, "Path", {0, 0.12f, (frontZ - 4.8f) / 2}, {1.2f, 0.06f, frontZ + 4.8f},
      Paint("Paving", SiteColors::kPaving));
  Box(main, "Walls", {0, top / 2, centreZ}, {style.body.x, top, style.body.y}, walls);
  Box(main, "Plinth", {0, 0.15f, centreZ}, {style.body.x + 0.2f, 0.3f, style.body.y + 0.2f},
      Paint("Concrete", Colors::kConcrete));
  Door(main, {0, 0.3f, frontZ});
  const int perRow = style.body.x > 5.5f ? 5 : (style.body.x > 4.2f ? 3 : 2);
  for (int floor = 0; floor < style.floors; ++floor) {
    const float y = style.floorHeight * (static_cast<float>(floor) + 0.55f);
    WindowRow(main, 0, style.body.x, frontZ, y, floor == 0 && perRow == 2 ? 3 : perRow, floor == 0);
  }

  if (style.form == HouseForm::Villa) {
    const MaterialPtr hedge = Paint("Hedge", Colors::kHedge);
    for (float sx : {-1.0f, 1.0f}) Box(main, "Hedge", {sx * 4.5f, 0.45f, -2.6f}, {0.5f, 0.7f, 4.0f}, hedge);
    Box(main, "Hedge", {-2.9f, 0.45f, -4.5f}, {2.7f, 0.7f, 0.5f}, hedge);
    Box(main, "Hedge", {2.9f, 0.45f, -4.5f}, {2.7f, 0.7f, 0.5f}, hedge);
    Tree(main, {-3.6f, 0.1f, 3.8f}, 3.2f);
    if (style.pool) {
      Box(main, "PoolRim", {-2.4f, 0.15f, -2.4f}, {2.8f, 0.2f, 2.0f}, Paint("Paving", SiteColors::kPaving));
      Box(main, "PoolWater", {-2.4f, 0.2f, -2.4f}, {2.4f, 0.2f, 1.6f}, Paint("Water", Colors::kWater));
      Box(main, "Terrace", {2.4f, 0.15f, -1.7f}, {2.6f, 0.1f, 1.4f}, Paint("Wood", Colors::kWood));
    } else {
      FlowerBed(main, {-2.5f, 0, -3.6f}, 2.6f);
      FlowerBed(main, {2.5f, 0, -3.6f}, 2.6f);
      Tree(main, {3.8f, 0.1f, -0.9f}, 2.4f);
      Tree(main, {-3.8f, 0.1f, -0.9f}, 2.2f);
    }
  }
  return HouseFrame{centreZ, frontZ, top};
}

void CottageFeatures(Track& track, const HouseStyle& style, const HouseFrame& f) {
  Transform* group = nullptr;
  const MaterialPtr walls = Paint(std::string(style.name) + "Walls", style.walls);
  const MaterialPtr brick = Paint("Chimney", Color(0.66f, 0.34f, 0.28f));

  group = &track.Addition("Chimney", kHouseFeatureLevels[0]).transform();
  Box(*group, "Stack", {style.body.x / 2 - 0.9f, f.top + (style.roofHeight + 0.8f) / 2, f.centreZ + 0.8f},
      {0.6f, style.roofHeight + 0.8f, 0.6f}, brick);

  // A side room on the left with its own roof.
  group = &track.Addition("SideRoom", kHouseFeatureLevels[1]).transform();
  const float roomX = -(style.body.x / 2 + 0.95f);
  Box(*group, "RoomWalls", {roomX, 1.1f, f.centreZ + 0.3f}, {1.9f, 2.2f, style.body.y - 0.6f}, walls);
  Roof(*group, "RoomRoof", {roomX, 2.2f, f.centreZ + 0.3f}, {2.3f, 1.0f, style.body.y - 0.2f},
       Paint(std::string(style.name) + "Roof0", style.roof));
  Window(*group, {roomX, 1.2f, f.frontZ + 0.3f});

  group = &track.Addition("Porch", kHouseFeatureLevels[2]).transform();
  Box(*group, "PorchRoof", {0, 2.4f, f.frontZ - 0.65f}, {2.2f, 0.15f, 1.4f}, Paint("Trim", Colors::kWhite));
  for (float sx : {-1.0f, 1.0f})
    Cylinder(*group, "PorchPost", {sx * 0.95f, 1.2f, f.frontZ - 1.25f}, 0.08f, 2.4f, Paint("Trim", Colors::kWhite));
  Box(*group, "Step", {0, 0.2f, f.frontZ - 0.5f}, {1.6f, 0.2f, 0.8f}, Paint("Concrete", Colors::kConcrete));

  // A dormer on the front slope.
  group = &track.Addition("Dormer", kHouseFeatureLevels[3]).transform();
  // At the eaves, so that its front stands clear of the slope.
  const float dormerZ = f.frontZ + 0.5f;
  Box(*group, "DormerWalls", {1.0f, f.top + 0.55f, dormerZ}, {1.2f, 1.1f, 1.0f}, walls);
  Roof(*group, "DormerRoof", {1.0f, f.top + 1.1f, dormerZ}, {1.5f, 0.55f, 1.3f},
       Paint(std::string(style.name) + "Roof0", style.roof), {0, 90, 0});
  Window(*group, {1.0f, f.top + 0.55f, dormerZ - 0.5f}, {0.6f, 0.6f});

  // A white picket fence along the front edge, open at the path, with beds behind it.
  group = &track.Addition("Garden", kHouseFeatureLevels[4]).transform();
  const MaterialPtr fence = Paint("Trim", Colors::kWhite);
  for (float sx : {-1.0f, 1.0f}) {
    Box(*group, "FenceRail", {sx * 2.75f, 0.55f, -4.6f}, {3.9f, 0.1f, 0.08f}, fence);
    for (int i = 0; i < 5; ++i)
      Box(*group, "FencePost", {sx * (0.95f + 0.95f * static_cast<float>(i)), 0.45f, -4.6f}, {0.12f, 0.8f, 0.12f},
          fence);
    FlowerBed(*group, {sx * 2.8f, 0, -3.6f}, 2.8f);
  }
}

void TownhouseFeatures(Track& track, const HouseStyle& style, const HouseFrame& f) {
  Transform* group = nullptr;
  const MaterialPtr walls = Paint(std::string(style.name) + "Walls", style.walls);
  const MaterialPtr trim = Paint("Trim", Colors::kWhite);

  // A balcony on the first floor above the door.
  group = &track.Addition("Balcony", kHouseFeatureLevels[0]).transform();
  Box(*group, "BalconyFloor", {0, style.floorHeight, f.frontZ - 0.45f}, {1.8f, 0.12f, 0.9f}, trim);
  Box(*group, "BalconyRail", {0, style.floorHeight + 0.45f, f.frontZ - 0.88f}, {1.8f, 0.08f, 0.06f}, trim);
  for (float sx : {-1.0f, 1.0f})
    Box(*group, "BalconySide", {sx * 0.88f, style.floorHeight + 0.25f, f.frontZ - 0.45f}, {0.06f, 0.5f, 0.9f}, trim);
  FlowerBed(*group, {0, style.floorHeight + 0.06f, f.frontZ - 0.75f}, 1.4f);

  // Added floors stack on the body; each roof of the REPLACE group sits on the floors of its level.
  const int floorFeatures[] = {kHouseFeatureLevels[1], kHouseFeatureLevels[3]};
  for (int i = 0; i < 2; ++i) {
    group = &track.Addition("Floor" + std::to_string(style.floors + i + 1), floorFeatures[i]).transform();
    const float base = f.top + style.floorHeight * static_cast<float>(i);
    Box(*group, "FloorWalls", {0, base + style.floorHeight / 2, f.centreZ},
        {style.body.x, style.floorHeight, style.body.y}, walls);
    Box(*group, "FloorBand", {0, base + 0.05f, f.centreZ}, {style.body.x + 0.1f, 0.1f, style.body.y + 0.1f}, trim);
    WindowRow(*group, 0, style.body.x, f.frontZ, base + style.floorHeight * 0.55f, 2, false);
  }

  // A stair tower on the right, two floors with a railed flat roof.
  group = &track.Addition("StairTower", kHouseFeatureLevels[2]).transform();
  const float towerX = style.body.x / 2 + 0.8f;
  const float towerTop = style.floorHeight * 2;
  Box(*group, "TowerWalls", {towerX, towerTop / 2, f.centreZ + 0.5f}, {1.6f, towerTop, 2.6f}, walls);
  Box(*group, "TowerRoof", {towerX, towerTop + 0.08f, f.centreZ + 0.5f}, {1.8f, 0.16f, 2.8f},
      Paint("DarkGrey", Colors::kDarkGrey));
  Window(*group, {towerX, style.floorHeight * 1.55f, f.centreZ + 0.5f - 1.3f}, {0.5f, 1.0f});

  group = &track.Addition("FrontGarden", kHouseFeatureLevels[4]).transform();
  Tree(*group, {-2.8f, 0.1f, -3.2f}, 3.0f);
  Box(*group, "BenchSeat", {2.6f, 0.45f, -3.4f}, {1.6f, 0.1f, 0.5f}, Paint("Wood", Colors::kWood));
  Box(*group, "BenchBack", {2.6f, 0.75f, -3.15f}, {1.6f, 0.5f, 0.08f}, Paint("Wood", Colors::kWood));
  for (float sx : {-0.65f, 0.65f})
    Box(*group, "BenchLeg", {2.6f + sx, 0.2f, -3.4f}, {0.1f, 0.4f, 0.4f}, Paint("DarkGrey", Colors::kDarkGrey));
}

void VillaFeatures(Track& track, const HouseStyle& style, const HouseFrame& f) {
  Transform* group = nullptr;
  const MaterialPtr walls = Paint(std::string(style.name) + "Walls", style.walls);

  group = &track.Addition("Chimney", kHouseFeatureLevels[0]).transform();
  Box(*group, "Stack", {-style.body.x / 2 + 1.0f, f.top + (style.roofHeight + 0.9f) / 2, f.centreZ + 0.7f},
      {0.7f, style.roofHeight + 0.9f, 0.7f}, Paint("Chimney", Color(0.66f, 0.34f, 0.28f)));

  // A one-floor wing on the left.
  group = &track.Addition("Wing", kHouseFeatureLevels[1]).transform();
  const float wingX = -(style.body.x / 2 + 0.8f);
  Box(*group, "WingWalls", {wingX, style.floorHeight / 2, f.centreZ + 0.2f},
      {1.6f, style.floorHeight, style.body.y - 0.4f}, walls);
  Roof(*group, "WingRoof", {wingX, style.floorHeight, f.centreZ + 0.2f}, {1.9f, 0.9f, style.body.y},
       Paint(std::string(style.name) + "Roof0", style.roof));
  Window(*group, {wingX, style.floorHeight * 0.55f, f.frontZ + 0.2f});

  // Solar panels on the front slope.
  group = &track.Addition("SolarPanels", kHouseFeatureLevels[2]).transform();
  const float run = style.body.y / 2 + 0.3f;
  const float tilt = glm::degrees(std::atan2(style.roofHeight, run));
  for (float x : {0.4f, 1.9f})
    SolarPanel(*group, {x, f.top + style.roofHeight / 2 + 0.1f, f.centreZ - run / 2}, {1.3f, run * 0.8f}, tilt);

  // A carport on the right with a car under it.
  group = &track.Addition("Carport", kHouseFeatureLevels[3]).transform();
  const float portX = style.body.x / 2 + 0.85f;
  Box(*group, "CarportRoof", {portX, 2.3f, f.centreZ - 0.4f}, {1.7f, 0.12f, 3.2f},
      Paint("DarkGrey", Colors::kDarkGrey));
  for (float sz : {-1.0f, 1.0f})
    Cylinder(*group, "CarportPost", {portX + 0.7f, 1.15f, f.centreZ - 0.4f + sz * 1.4f}, 0.07f, 2.3f,
             Paint("Trim", Colors::kWhite));
  Box(*group, "CarBody", {portX, 0.55f, f.centreZ - 0.4f}, {1.2f, 0.6f, 2.4f},
      Paint("CarRed", Color(0.85f, 0.25f, 0.22f)));
  Box(*group, "CarTop", {portX, 1.05f, f.centreZ - 0.3f}, {1.0f, 0.45f, 1.2f}, Paint("Glass", Colors::kGlass));

  // A fountain in the middle of the front garden.
  group = &track.Addition("Fountain", kHouseFeatureLevels[4]).transform();
  const glm::vec3 spot = style.pool ? glm::vec3(2.4f, 0, -3.4f) : glm::vec3(2.2f, 0, -2.2f);
  Cylinder(*group, "Basin", spot + glm::vec3(0, 0.25f, 0), 0.8f, 0.5f, Paint("Stone", Colors::kStone));
  Cylinder(*group, "BasinWater", spot + glm::vec3(0, 0.45f, 0), 0.65f, 0.12f, Paint("Water", Colors::kWater));
  Cylinder(*group, "Spout", spot + glm::vec3(0, 0.9f, 0), 0.12f, 1.0f, Paint("Stone", Colors::kStone));
  Ball(*group, "Spray", spot + glm::vec3(0, 1.5f, 0), {0.6f, 0.4f, 0.6f}, Paint("Water", Colors::kWater));
}

// ---- name plates

// A house's place on its street shows as a plate by the garden path with that many brass studs
// (the first place one stud), so neighbours read apart at a glance.
constexpr int kNamePlateCount = 6;

/// Appends `box` (a unit cube scaled by `size`, moved to `centre`) to `into`.
void AppendBox(engine::Mesh& into, const engine::Mesh& cube, glm::vec3 centre, glm::vec3 size) {
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t i = 0; i < cube.positions.size(); ++i) {
    into.positions.push_back(centre + cube.positions[i] * size);
    into.normals.push_back(cube.normals[i]);
    if (!cube.uvs.empty()) into.uvs.push_back(cube.uvs[i]);
  }
  for (std::uint32_t index : cube.indices) into.indices.push_back(base + index);
}

/// The plate of street place `place` (0-based): a board facing −z with place + 1 studs on its face.
std::shared_ptr<const engine::Mesh> NamePlateMesh(int place) {
  static std::vector<std::shared_ptr<const engine::Mesh>> plates;
  if (plates.empty()) {
    auto cube = engine::MeshFactory::CreateBox();
    for (int n = 1; n <= kNamePlateCount; ++n) {
      auto mesh = std::make_shared<engine::Mesh>();
      mesh->name = "NamePlate" + std::to_string(n);
      AppendBox(*mesh, *cube, {0, 0, 0}, {1.0f, 0.6f, 0.08f});
      // Studs in up to two rows of three, centred on the board.
      const int rows = n > 3 ? 2 : 1;
      for (int i = 0; i < n; ++i) {
        const int row = rows == 2 && i >= (n + 1) / 2 ? 1 : 0;
        const int inRow = rows == 1 ? n : (row == 0 ? (n + 1) / 2 : n / 2);
        const int col = row == 0 ? i : i - (n + 1) / 2;
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * 0.26f;
        const float y = rows == 1 ? 0.0f : (row == 0 ? 0.12f : -0.12f);
        AppendBox(*mesh, *cube, {x, y, -0.06f}, {0.14f, 0.14f, 0.06f});
      }
      plates.push_back(std::move(mesh));
    }
  }
  return plates[static_cast<std::size_t>(std::clamp(place, 0, kNamePlateCount - 1))];
}

/// The plate on a post beside the garden path; the handler picks its mesh by the street place.
void AddNamePlate(BuildingNamePlateBuildingUpgradeMeshHandler& handler, Transform& parts) {
  const MaterialPtr wood = Paint("Wood", Colors::kWood);
  Box(parts, "NamePlatePost", {1.05f, 0.55f, -4.25f}, {0.12f, 1.1f, 0.12f}, wood);
  GameObject& plate = Solid(parts, "NamePlate", NamePlateMesh(0), {1.05f, 1.2f, -4.32f}, glm::vec3(1),
                            Paint("Brass", Colors::kBrightGold));
  auto& filter = plate.AddComponent<engine::MeshFilter>();
  filter.SetSharedMesh(NamePlateMesh(0));
  handler.targetMeshFilter = engine::Handle<engine::MeshFilter>(&filter);
  for (int place = 0; place < kNamePlateCount; ++place) handler.allNameplatesMeshes.push_back(NamePlateMesh(place));
}

GameObject& BuildHouse(Transform* parent, const HouseStyle& style) {
  Shell shell = MakeShell<HouseBuilding>(parent, style.name, true);
  // Houses send their townspeople out once installed; the shared timing asset may be missing in
  // tools, and then the house sends nobody.
  auto& generator = shell.root.AddComponent<CityAgentGeneratorComponent>();
  generator.agentGenerationData = engine::Resources::Load<CityAgentGenerationData>(kHouseAgentGenerationDataPath);
  shell.building._baseCityMapBuildingComponents.emplace_back(&generator);
  const HouseFrame frame = HouseBody(shell.main, style);
  // The rooms track's handler also picks the house's name plate.
  Track rooms = AddTrack<BuildingNamePlateBuildingUpgradeMeshHandler>(shell, style.name, "Rooms", kHouseRoomsLevels);
  AddNamePlate(static_cast<BuildingNamePlateBuildingUpgradeMeshHandler&>(rooms.handler), rooms.parts);

  // One roof per level: at each feature level past the first the roof brightens, then warms
  // towards gold, while keeping the house's own hue.
  for (int level = 0; level <= rooms.levels; ++level) {
    const int stage =
        Stage(level, {kHouseFeatureLevels[1], kHouseFeatureLevels[2], kHouseFeatureLevels[3], kHouseFeatureLevels[4]});
    constexpr float kWhiteByStage[] = {0, 0.15f, 0.30f, 0, 0};
    constexpr float kGoldByStage[] = {0, 0, 0, 0.35f, 0.60f};
    const Color color = Color::Lerp(Tint(style.roof, kWhiteByStage[stage]), Colors::kGold, kGoldByStage[stage]);
    const float base = frame.top + style.floorHeight * static_cast<float>(AddedFloors(style, level));
    GameObject& roof = Roof(rooms.parts, "RoofLevel" + std::to_string(level), {0, base, frame.centreZ},
                            {style.body.x + 0.6f, style.roofHeight, style.body.y + 0.6f},
                            Paint(std::string(style.name) + "Roof" + std::to_string(stage), color));
    rooms.Replace(roof, level);
  }
  switch (style.form) {
    case HouseForm::Cottage: CottageFeatures(rooms, style, frame); break;
    case HouseForm::Townhouse: TownhouseFeatures(rooms, style, frame); break;
    case HouseForm::Villa: VillaFeatures(rooms, style, frame); break;
  }

  const float siteHeight = frame.top + style.roofHeight * 0.5f;
  BuildConstruction(shell.construction, style.body, frame.centreZ, siteHeight);
  return shell.root;
}

const std::vector<HouseStyle>& HouseStyles() {
  // One house a row: name, form, walls, roof, body footprint, floor height, floors, roof height, pool.
  using enum HouseForm;
  static const std::vector<HouseStyle> styles = {
      {"House_StarterCottage", Cottage, {0.97f, 0.91f, 0.76f}, {0.74f, 0.35f, 0.25f}, {5.0f, 4.0f}, 2.8f, 1, 2.0f},
      {"House_PastelCottage", Cottage, {0.86f, 0.80f, 0.95f}, {0.44f, 0.40f, 0.64f}, {5.4f, 4.2f}, 2.9f, 1, 2.2f},
      {"House_MintTownhouse", Townhouse, {0.70f, 0.91f, 0.80f}, {0.25f, 0.45f, 0.40f}, {3.6f, 4.0f}, 2.4f, 2, 2.0f},
      {"House_RoseTownhouse", Townhouse, {0.96f, 0.75f, 0.79f}, {0.52f, 0.25f, 0.32f}, {3.8f, 4.0f}, 2.4f, 2, 1.8f},
      {"House_SkyVilla", Villa, {0.74f, 0.86f, 0.97f}, {0.28f, 0.36f, 0.55f}, {6.4f, 3.6f}, 2.6f, 2, 1.4f, true},
      {"House_GardenVilla", Villa, {0.99f, 0.88f, 0.72f}, {0.62f, 0.33f, 0.22f}, {6.4f, 3.6f}, 2.6f, 2, 1.5f, false},
  };
  return styles;
}

// ---- the bank

GameObject& BuildBank(Transform* parent) {
  Shell shell = MakeShell<BankCommunityBuilding>(parent, "Bank", false);
  Transform& m = shell.main;
  const MaterialPtr stone = Paint("Stone", Colors::kStone);
  const MaterialPtr gold = Paint("BankGold", Colors::kGold);
  Box(m, "Forecourt", {0, 0.05f, 0}, {9.6f, 0.1f, 9.6f}, Paint("Paving", SiteColors::kPaving));
  Box(m, "LowerStep", {0, 0.2f, 0.6f}, {7.6f, 0.3f, 5.8f}, stone);
  Box(m, "UpperStep", {0, 0.5f, 0.7f}, {7.2f, 0.3f, 5.2f}, stone);
  Box(m, "Hall", {0, 0.65f + 1.8f, 1.4f}, {6.2f, 3.6f, 3.6f}, stone);
  Door(m, {0, 0.65f, -0.4f}, {1.3f, 2.4f});
  Box(m, "DoorTrim", {0, 0.65f + 2.55f, -0.46f}, {1.7f, 0.25f, 0.06f}, gold);
  for (float x : {-2.2f, 2.2f}) Window(m, {x, 2.6f, -0.4f}, {0.8f, 1.4f});
  // Six columns, the middle pair wide apart to frame the door.
  for (float x : {-2.9f, -1.85f, -0.8f, 0.8f, 1.85f, 2.9f}) {
    Box(m, "ColumnBase", {x, 0.75f, -1.0f}, {0.75f, 0.2f, 0.75f}, stone);
    Cylinder(m, "Column", {x, 0.85f + 1.65f, -1.0f}, 0.28f, 3.3f, Paint("Trim", Colors::kWhite));
    Box(m, "ColumnCap", {x, 4.2f, -1.0f}, {0.75f, 0.2f, 0.75f}, gold);
  }
  Box(m, "Entablature", {0, 4.55f, 1.0f}, {7.0f, 0.5f, 4.8f}, stone);
  Box(m, "GoldBand", {0, 4.35f, -1.42f}, {7.02f, 0.12f, 0.06f}, gold);
  Roof(m, "Pediment", {0, 4.8f, 1.0f}, {7.0f, 1.3f, 4.8f}, gold);
  Cylinder(m, "CoinSign", {0, 5.25f, -1.25f}, 0.45f, 0.1f, Paint("BrightGold", Colors::kBrightGold), {90, 0, 0});
  Ball(m, "Finial", {0, 6.25f, 1.0f}, glm::vec3(0.5f), Paint("BrightGold", Colors::kBrightGold));
  for (float x : {-3.8f, 3.8f}) {
    Box(m, "Planter", {x, 0.35f, -3.6f}, {0.9f, 0.5f, 0.9f}, stone);
    Ball(m, "Shrub", {x, 0.95f, -3.6f}, glm::vec3(0.9f), Paint("Hedge", Colors::kHedge));
  }
  BuildConstruction(shell.construction, {6.2f, 4.6f}, 0.8f, 4.5f);
  return shell.root;
}

// ---- the electricity generator

GameObject& BuildElectricityGenerator(Transform* parent) {
  const std::string name = "ElectricityGenerator";
  Shell shell = MakeShell<ElectricityGeneratorCommunityBuilding>(parent, name, false);
  Transform& m = shell.main;
  const MaterialPtr orange = Paint("GeneratorOrange", Colors::kOrange);
  const MaterialPtr concrete = Paint("Concrete", Colors::kConcrete);
  const MaterialPtr dark = Paint("DarkGrey", Colors::kDarkGrey);
  const MaterialPtr white = Paint("Trim", Colors::kWhite);

  Box(m, "Yard", {0, 0.1f, 0}, {9.6f, 0.2f, 9.6f}, concrete);
  Box(m, "Hall", {1.0f, 0.2f + 1.6f, 1.2f}, {5.0f, 3.2f, 3.6f}, orange);
  Box(m, "HallRoof", {1.0f, 3.5f, 1.2f}, {5.2f, 0.25f, 3.8f}, dark);
  Box(m, "RollerDoor", {1.8f, 1.2f, -0.65f}, {1.6f, 2.0f, 0.1f}, Paint("SiteGrey", SiteColors::kSiteGrey));
  Window(m, {-0.7f, 1.8f, -0.6f}, {1.0f, 0.7f});
  Cylinder(m, "Chimney", {-0.6f, 0.2f + 4.0f, 2.4f}, 0.55f, 8.0f, concrete);
  for (float y : {6.9f, 7.7f}) Cylinder(m, "ChimneyBand", {-0.6f, y, 2.4f}, 0.58f, 0.3f, y > 7.0f ? orange : white);
  // The turbine: a drum lying along x beside the hall, fed by a pipe.
  Cylinder(m, "TurbineDrum", {-3.0f, 1.3f, -1.0f}, 0.95f, 2.4f, white, {0, 0, 90});
  Ball(m, "TurbineCap", {-4.2f, 1.3f, -1.0f}, {0.6f, 1.6f, 1.6f}, orange);
  for (float x : {-3.8f, -2.2f}) Box(m, "TurbineStand", {x, 0.4f, -1.0f}, {0.3f, 0.4f, 1.4f}, dark);
  Cylinder(m, "SteamPipe", {-1.7f, 2.0f, 0.2f}, 0.2f, 2.6f, dark, {90, 0, 0});

  Track turbine = AddTrack(shell, name, "Turbine", 12);
  // The sign over the door turns from orange to yellow to green as the turbine grows.
  const Color signStages[] = {Color(0.98f, 0.62f, 0.22f), Color(1.0f, 0.82f, 0.25f), Color(0.55f, 0.85f, 0.35f),
                              Color(0.35f, 0.80f, 0.95f)};
  AddStagedParts(
      turbine, {engine::PrimitiveType::Cube, "SignLevel", {1.4f, 2.75f, -0.68f}, {2.4f, 0.7f, 0.12f}, "GeneratorSign"},
      signStages, {4, 8, 12});
  Box(m, "Bolt", {1.4f, 2.75f, -0.78f}, {0.18f, 0.55f, 0.06f}, dark, {0, 0, 25});

  Transform* group = &turbine.Addition("RoofFan", 1).transform();
  Cylinder(*group, "FanHousing", {2.6f, 3.85f, 1.8f}, 0.6f, 0.45f, Paint("SiteGrey", SiteColors::kSiteGrey));
  for (float a : {0.0f, 90.0f})
    Box(*group, "FanBlade", {2.6f, 4.12f, 1.8f}, {1.0f, 0.06f, 0.18f}, dark, {0, a + 20, 0});

  group = &turbine.Addition("SecondChimney", 3).transform();
  Cylinder(*group, "Chimney", {3.0f, 3.5f + 1.5f, 2.4f}, 0.4f, 3.0f, concrete);
  Cylinder(*group, "ChimneyBand", {3.0f, 6.2f, 2.4f}, 0.43f, 0.25f, orange);

  group = &turbine.Addition("Transformer", 6).transform();
  Box(*group, "TransformerBox", {3.6f, 0.2f + 0.7f, -2.9f}, {1.4f, 1.4f, 1.0f},
      Paint("TransformerGreen", Color(0.45f, 0.55f, 0.45f)));
  for (float x : {3.2f, 3.6f, 4.0f}) Cylinder(*group, "Insulator", {x, 1.85f, -2.9f}, 0.08f, 0.5f, white);
  for (float x : {2.9f, 4.3f}) Box(*group, "FencePost", {x, 0.8f, -3.7f}, {0.08f, 1.2f, 0.08f}, dark);

  group = &turbine.Addition("SolarRow", 9).transform();
  for (float x : {-3.6f, -2.2f, -0.8f}) {
    Box(*group, "PanelStand", {x, 0.5f, -3.6f}, {0.1f, 0.6f, 0.1f}, dark);
    SolarPanel(*group, {x, 0.85f, -3.6f}, {1.2f, 0.9f}, 30);
  }

  // A wind turbine behind the hall, its rotor facing the camera.
  group = &turbine.Addition("WindTurbine", 12).transform();
  const glm::vec3 hub(-2.6f, 8.0f, 3.6f);
  Cylinder(*group, "Tower", {hub.x, (hub.y + 0.2f) / 2, hub.z + 0.4f}, 0.18f, hub.y - 0.2f, white);
  Box(*group, "Nacelle", hub + glm::vec3(0, 0, 0.4f), {0.5f, 0.5f, 1.1f}, white);
  GameObject& rotor = Node(*group, "Rotor", hub + glm::vec3(0, 0, -0.2f));
  Ball(rotor.transform(), "Hub", {0, 0, 0}, glm::vec3(0.4f), orange);
  for (float a : {0.0f, 120.0f, 240.0f}) {
    GameObject& pivot = Node(rotor.transform(), "BladePivot", {0, 0, 0}, {0, 0, a});
    Box(pivot.transform(), "Blade", {0, 1.05f, 0}, {0.28f, 1.9f, 0.06f}, white);
  }

  BuildConstruction(shell.construction, {5.2f, 4.0f}, 1.0f, 4.0f);
  return shell.root;
}

// ---- the water reservoir

GameObject& BuildWaterReservoir(Transform* parent) {
  const std::string name = "WaterReservoir";
  Shell shell = MakeShell<WaterReservoirCommunityBuilding>(parent, name, false);
  Transform& m = shell.main;
  const MaterialPtr teal = Paint("ReservoirTeal", Colors::kTeal);
  const MaterialPtr steel = Paint("SiteGrey", SiteColors::kSiteGrey);
  const MaterialPtr white = Paint("Trim", Colors::kWhite);
  const float tankZ = 0.8f;
  const float tankBottom = 5.2f;
  const float tankHeight = 3.4f;

  Box(m, "Lawn", {0, 0.05f, 0}, {9.6f, 0.1f, 9.6f}, Paint("Grass", Colors::kGrass));
  Cylinder(m, "Pad", {0, 0.15f, tankZ}, 3.3f, 0.2f, Paint("Concrete", Colors::kConcrete));
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Cylinder(m, "Leg", {sx * 1.9f, tankBottom / 2, tankZ + sz * 1.9f}, 0.22f, tankBottom, steel);
  for (float y : {1.8f, 3.6f}) {
    for (float sz : {-1.0f, 1.0f}) Box(m, "Brace", {0, y, tankZ + sz * 1.9f}, {3.8f, 0.12f, 0.12f}, steel);
    for (float sx : {-1.0f, 1.0f}) Box(m, "Brace", {sx * 1.9f, y, tankZ}, {0.12f, 0.12f, 3.8f}, steel);
  }
  Cylinder(m, "Tank", {0, tankBottom + tankHeight / 2, tankZ}, 2.6f, tankHeight, teal);
  Cylinder(m, "TankFloor", {0, tankBottom - 0.1f, tankZ}, 2.7f, 0.2f, steel);
  Cylinder(m, "DownPipe", {-0.9f, tankBottom / 2, tankZ - 0.9f}, 0.18f, tankBottom, white);
  // The ladder runs up the front of the tank, facing the camera.
  const float ladderZ = tankZ - 2.7f;
  for (float x : {-0.3f, 0.3f})
    Box(m, "LadderRail", {x, (tankBottom + tankHeight) / 2, ladderZ}, {0.07f, tankBottom + tankHeight, 0.07f}, white);
  for (int i = 1; i <= 14; ++i)
    Box(m, "LadderRung", {0, 0.6f * static_cast<float>(i), ladderZ}, {0.6f, 0.05f, 0.05f}, white);
  Box(m, "PumpHouse", {-3.1f, 0.1f + 0.9f, -2.8f}, {2.0f, 1.8f, 1.6f}, white);
  Box(m, "PumpRoof", {-3.1f, 2.0f, -2.8f}, {2.2f, 0.2f, 1.8f}, teal);
  Door(m, {-3.1f, 0.1f, -3.6f}, {0.7f, 1.4f});
  Cylinder(m, "PumpPipe", {-2.6f, 0.5f, -1.2f}, 0.15f, 1.6f, steel, {90, 0, 0});

  Track tank = AddTrack(shell, name, "Tank", 12);
  // One dome per level: the roof of the tank deepens from white through sky blue to teal.
  const Color domeStages[] = {Color(0.90f, 0.95f, 0.95f), Color(0.62f, 0.85f, 0.95f), Color(0.30f, 0.62f, 0.88f),
                              Color(0.15f, 0.45f, 0.70f)};
  AddStagedParts(tank,
                 {engine::PrimitiveType::Sphere,
                  "DomeLevel",
                  {0, tankBottom + tankHeight, tankZ},
                  {5.3f, 1.8f, 5.3f},
                  "ReservoirDome"},
                 domeStages, {4, 8, 12});
  // A ring round the tank per capacity step, from the bottom up.
  const int ringLevels[] = {1, 3, 6, 9, 12};
  for (int i = 0; i < 5; ++i) {
    GameObject& ring = tank.Addition("Ring" + std::to_string(i + 1), ringLevels[i]);
    Cylinder(ring.transform(), "Band", {0, tankBottom + 0.35f + 0.65f * static_cast<float>(i), tankZ}, 2.68f, 0.22f,
             white);
  }

  BuildConstruction(shell.construction, {4.4f, 4.4f}, tankZ, 5.0f);
  return shell.root;
}

// ---- the land-deed office

GameObject& BuildLandDeedOffice(Transform* parent) {
  const std::string name = "LandDeedOffice";
  Shell shell = MakeShell<LandDeedCommunityBuilding>(parent, name, false);
  Transform& m = shell.main;
  const MaterialPtr brown = Paint("DeedBrown", Colors::kBrown);
  const MaterialPtr darkRoof = Paint("DeedRoof", Color(0.38f, 0.24f, 0.16f));
  const MaterialPtr wood = Paint("Wood", Colors::kWood);
  const MaterialPtr white = Paint("Trim", Colors::kWhite);
  const float centreZ = 1.2f;
  const float frontZ = centreZ - 1.8f;

  Box(m, "Lawn", {0, 0.05f, 0}, {9.6f, 0.1f, 9.6f}, Paint("Grass", Colors::kGrass));
  Box(m, "Path", {0, 0.12f, (frontZ - 4.8f) / 2}, {1.2f, 0.06f, frontZ + 4.8f}, Paint("Paving", SiteColors::kPaving));
  Box(m, "Office", {0, 1.6f, centreZ}, {5.0f, 3.0f, 3.6f}, brown);
  Box(m, "Plinth", {0, 0.15f, centreZ}, {5.2f, 0.3f, 3.8f}, Paint("Concrete", Colors::kConcrete));
  Roof(m, "Roof", {0, 3.1f, centreZ}, {5.6f, 1.8f, 4.2f}, darkRoof);
  Door(m, {0, 0.3f, frontZ});
  for (float x : {-1.6f, 1.6f}) Window(m, {x, 1.8f, frontZ});
  // The deed sign on two posts by the path.
  for (float x : {1.9f, 3.5f}) Box(m, "SignPost", {x, 0.75f, -3.4f}, {0.12f, 1.5f, 0.12f}, wood);
  Box(m, "DeedSign", {2.7f, 1.45f, -3.45f}, {2.0f, 0.9f, 0.1f}, Paint("Parchment", Color(0.96f, 0.90f, 0.72f)));
  Box(m, "DeedSeal", {3.2f, 1.3f, -3.52f}, {0.3f, 0.3f, 0.04f}, Paint("SealRed", Color(0.80f, 0.20f, 0.20f)),
      {0, 0, 45});
  Cylinder(m, "FlagPole", {-3.6f, 3.1f, -2.6f}, 0.08f, 6.0f, white);
  Ball(m, "PoleTop", {-3.6f, 6.15f, -2.6f}, glm::vec3(0.22f), Paint("BankGold", Colors::kGold));

  Track desk = AddTrack(shell, name, "SurveyDesk", 10);
  // One flag per level: it changes colour as the survey desk grows.
  const Color flagStages[] = {Color(0.85f, 0.30f, 0.25f), Color(0.95f, 0.65f, 0.20f), Color(0.30f, 0.62f, 0.35f),
                              Color(0.95f, 0.80f, 0.30f)};
  AddStagedParts(desk,
                 {engine::PrimitiveType::Cube, "FlagLevel", {-2.85f, 5.45f, -2.6f}, {1.4f, 0.9f, 0.05f}, "DeedFlag"},
                 flagStages, {3, 6, 10});

  // A surveyor's tripod on the lawn.
  Transform* group = &desk.Addition("Tripod", 1).transform();
  GameObject& head = Node(*group, "TripodHead", {-1.8f, 1.4f, -3.2f});
  for (float a : {0.0f, 120.0f, 240.0f}) {
    GameObject& pivot = Node(head.transform(), "LegPivot", {0, 0, 0}, {20, a, 0});
    Box(pivot.transform(), "Leg", {0, -0.72f, 0}, {0.07f, 1.5f, 0.07f}, wood);
  }
  Box(head.transform(), "Theodolite", {0, 0.2f, 0}, {0.35f, 0.35f, 0.5f}, Paint("BankGold", Colors::kGold));

  group = &desk.Addition("MapBoard", 3).transform();
  Box(*group, "Board", {-3.2f, 1.2f, -1.2f}, {1.4f, 1.0f, 0.08f}, Paint("Parchment", Color(0.96f, 0.90f, 0.72f)),
      {-10, 0, 0});
  for (float x : {-3.7f, -2.7f}) Box(*group, "BoardLeg", {x, 0.6f, -1.15f}, {0.08f, 1.2f, 0.08f}, wood);
  Box(*group, "MapPlot", {-3.0f, 1.25f, -1.27f}, {0.5f, 0.4f, 0.02f}, Paint("Grass", Colors::kGrass), {-10, 0, 0});

  // A records annex on the right with a flat roof.
  group = &desk.Addition("RecordsAnnex", 5).transform();
  Box(*group, "AnnexWalls", {3.4f, 1.1f, centreZ + 0.4f}, {1.8f, 2.2f, 2.6f}, brown);
  Box(*group, "AnnexRoof", {3.4f, 2.28f, centreZ + 0.4f}, {2.0f, 0.16f, 2.8f}, darkRoof);
  Window(*group, {3.4f, 1.3f, centreZ - 0.9f}, {0.7f, 0.7f});

  group = &desk.Addition("ScrollTable", 7).transform();
  Box(*group, "TableTop", {1.6f, 0.75f, -1.4f}, {1.4f, 0.08f, 0.7f}, wood);
  for (float x : {1.0f, 2.2f}) Box(*group, "TableLeg", {x, 0.38f, -1.4f}, {0.08f, 0.72f, 0.5f}, wood);
  for (float x : {1.25f, 1.6f, 1.95f})
    Cylinder(*group, "Scroll", {x, 0.9f, -1.4f}, 0.1f, 0.6f, Paint("Parchment", Color(0.96f, 0.90f, 0.72f)),
             {90, 0, 0});

  // A clock tower on the ridge.
  group = &desk.Addition("ClockTower", 10).transform();
  Box(*group, "TowerBody", {0, 4.6f, centreZ}, {1.1f, 1.8f, 1.1f}, brown);
  Roof(*group, "TowerRoof", {0, 5.5f, centreZ}, {1.4f, 0.9f, 1.4f}, darkRoof);
  Cylinder(*group, "ClockFace", {0, 4.9f, centreZ - 0.58f}, 0.35f, 0.06f, white, {90, 0, 0});

  BuildConstruction(shell.construction, {5.0f, 3.6f}, centreZ, 4.0f);
  return shell.root;
}

}  // namespace

void RegisterBuildingTemplates() {
  for (const HouseStyle& style : HouseStyles())
    engine::Templates::Register(std::string("Buildings/") + style.name,
                                [&style](Transform* parent) -> GameObject& { return BuildHouse(parent, style); });
  engine::Templates::Register("Buildings/Bank", BuildBank);
  engine::Templates::Register("Buildings/ElectricityGenerator", BuildElectricityGenerator);
  engine::Templates::Register("Buildings/WaterReservoir", BuildWaterReservoir);
  engine::Templates::Register("Buildings/LandDeedOffice", BuildLandDeedOffice);
}

}  // namespace game
