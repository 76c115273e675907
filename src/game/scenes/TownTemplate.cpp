#include "game/scenes/TownTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include "game/foundation/util/WorldInputButton.h"
#include "game/scenes/TownCamera.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/camera/TovrenCameraSetup.h"
#include "game/town/camera/TownLayers.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"

namespace game {
namespace {

/// One slot of the layout: where it stands and what it takes.
struct SlotLayout {
  int id;
  int buildingTypeId;
  float x, z;
  std::vector<int> buildableIDs;
};

// Houses line the north street, trade and the bank the south street, the resource buildings sit at
// the edge of town. Building ids: houses 1–6, restaurant 7, supermarket 8, bank 9, generator 10,
// reservoir 11, land-deed office 12.
const std::vector<SlotLayout>& Layout() {
  static const std::vector<SlotLayout> layout = {
      {1, 1, -6, 14, {1, 2, 3, 4, 5, 6}},
      {2, 1, -18, 14, {2, 3, 4, 5, 6, 1}},
      {3, 1, -30, 14, {3, 4, 5, 6, 1, 2}},
      {4, 1, 10, 14, {4, 5, 6, 1, 2, 3}},
      {5, 1, 22, 14, {5, 6, 1, 2, 3, 4}},
      {6, 1, 34, 14, {6, 1, 2, 3, 4, 5}},
      {7, 2, -26, -14, {7}},
      {8, 3, -10, -14, {8}},
      {9, 4, 10, -14, {9}},
      {10, 5, 26, -14, {10}},
      {11, 6, -14, -34, {11}},
      {12, 7, 6, -34, {12}},
  };
  return layout;
}

constexpr int kDefaultSlots[] = {1, 12};

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
  return std::make_shared<engine::Material>(name, color);
}

engine::GameObject& Block(engine::Transform* parent, const char* name, glm::vec3 position, glm::vec3 size,
                          const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& go = engine::GameObject::Create(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(size);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshFactory::Shared(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
  return go;
}

struct Palette {
  std::shared_ptr<engine::Material> grass = Paint("Grass", engine::Color(0.47f, 0.72f, 0.38f));
  std::shared_ptr<engine::Material> road = Paint("Road", engine::Color(0.42f, 0.43f, 0.47f));
  std::shared_ptr<engine::Material> kerb = Paint("Kerb", engine::Color(0.86f, 0.84f, 0.78f));
  std::shared_ptr<engine::Material> plot = Paint("Plot", engine::Color(0.66f, 0.52f, 0.36f));
  std::shared_ptr<engine::Material> sign = Paint("PlotSign", engine::Color(1.0f, 1.0f, 1.0f));
  std::shared_ptr<engine::Material> trunk = Paint("Trunk", engine::Color(0.45f, 0.30f, 0.18f));
  std::shared_ptr<engine::Material> leaves = Paint("Leaves", engine::Color(0.24f, 0.55f, 0.27f));
};

/// Marks a block as walking ground for the townspeople: its whole box (the block's unit cube).
void Walkable(engine::GameObject& block) { block.AddComponent<engine::NavMeshSource>(glm::vec3(0), glm::vec3(1)); }

/// A block the townspeople walk around, in the parent's space.
void Obstacle(engine::Transform& parent, glm::vec3 centre, glm::vec3 size) {
  engine::GameObject& go = engine::GameObject::Create("NavObstacle", &parent);
  go.AddComponent<engine::NavMeshObstacle>(centre, size);
}

void BuildGround(engine::Transform& root, const Palette& p) {
  Walkable(Block(&root, "Ground", {0, -0.5f, 0}, {120, 1, 120}, p.grass));
  Walkable(Block(&root, "MainStreet", {0, 0.02f, 0}, {100, 0.1f, 7}, p.road));
  Walkable(Block(&root, "CrossStreet", {2, 0.02f, -12}, {7, 0.1f, 26}, p.road));
  Walkable(Block(&root, "BackStreet", {-2, 0.02f, -26}, {44, 0.1f, 5}, p.road));
  for (float z : {-3.8f, 3.8f}) Block(&root, "Kerb", {0, 0.08f, z}, {100, 0.2f, 0.6f}, p.kerb);
  // A few trees at the town's edge; they carry no collider, so taps pass through to the ground.
  const glm::vec2 trees[] = {{-44, 28}, {-40, 34}, {42, 30}, {46, 22}, {-46, -20}, {44, -24}, {-4, 34}, {6, -44}};
  for (glm::vec2 t : trees) {
    engine::GameObject& tree = engine::GameObject::Create("Tree", &root.transform());
    tree.transform().SetLocalPosition({t.x, 0, t.y});
    Block(&tree.transform(), "Trunk", {0, 1.5f, 0}, {0.8f, 3, 0.8f}, p.trunk);
    Block(&tree.transform(), "Crown", {0, 4, 0}, {3.5f, 3, 3.5f}, p.leaves);
    Obstacle(tree.transform(), {0, 1.5f, 0}, {1.0f, 3, 1.0f});
  }
}

// Slots whose buildings townspeople walk into: the restaurant's terrace and the supermarket.
constexpr int kRestaurantSlotId = 7;
constexpr int kSupermarketSlotId = 8;

/// Townspeople walk around a slot's building, whatever stands there, up to its reach point in front
/// (4.5 units before the centre). The restaurant keeps its terrace open and blocks its counter and
/// its kitchen at the back; the supermarket's building marks its own way in.
void AddSlotObstacle(engine::Transform& slot, int slotId) {
  if (slotId == kSupermarketSlotId) return;
  if (slotId == kRestaurantSlotId) {
    Obstacle(slot, {0, 1.5f, 2.75f}, {9.0f, 3, 4.5f});  // z 0.5..5: the counter's front to the back
    return;
  }
  Obstacle(slot, {0, 3, 0.3f}, {9.0f, 6, 8.4f});
}

BuildingSlot& BuildSlot(engine::Transform& root, const SlotLayout& layout, const Palette& p) {
  engine::GameObject& go = engine::GameObject::Create("Slot_" + std::to_string(layout.id), &root);
  go.transform().SetLocalPosition({layout.x, 0, layout.z});
  go.SetLayer(kTownTapLayer);
  auto& collider = go.AddComponent<engine::BoxCollider>();
  // Tall enough to catch a tap on a roof or a chimney, not just on the plot.
  collider.SetCenter({0, 6, 0});
  collider.SetSize({11, 12, 11});
  auto& button = go.AddComponent<WorldInputButton>();
  auto& slot = go.AddComponent<BuildingSlot>();
  slot.buildingSlotID = layout.id;
  slot.buildingTypeId = layout.buildingTypeId;
  slot.buildableIDs = layout.buildableIDs;
  slot.slotInteractButton = engine::Handle<WorldInputButton>(&button);
  button.onClickEvent.Add(&slot, &BuildingSlot::OnButtonClick_Interact);

  // The empty plot: bare earth with a white plus, the invitation to build.
  engine::GameObject& empty = engine::GameObject::Create("EmptySlot", &go.transform());
  Block(&empty.transform(), "Plot", {0, 0.05f, 0}, {10, 0.1f, 10}, p.plot);
  Block(&empty.transform(), "PlusA", {0, 0.15f, 0}, {4, 0.1f, 1}, p.sign);
  Block(&empty.transform(), "PlusB", {0, 0.15f, 0}, {1, 0.1f, 4}, p.sign);
  slot.emptyBuildingSlotParent = engine::Handle<engine::Transform>(&empty.transform());

  engine::GameObject& parent = engine::GameObject::Create("BuildingParent", &go.transform());
  slot.buildingParent = engine::Handle<engine::Transform>(&parent.transform());
  AddSlotObstacle(go.transform(), layout.id);
  return slot;
}

engine::GameObject& BuildTown(engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create("Tovren_1", parent);
  auto& tovren = root.AddComponent<Tovren>();
  tovren.tovrenDataSO = engine::Resources::Load<TovrenDataSO>("Tovrens/Tovren_1/TovrenData");
  const Palette palette;
  BuildGround(root.transform(), palette);
  for (const SlotLayout& layout : Layout())
    tovren.cityBuildingSlots.emplace_back(&BuildSlot(root.transform(), layout, palette));
  tovren.defaultInstalledBuildingSlotIds.assign(std::begin(kDefaultSlots), std::end(kDefaultSlots));
  // Name plates follow a house's place on its street.
  tovren.cityBuildableArrayIndexDatas = {CityBuildableArrayIndexData{{3, 2, 1, 4, 5, 6}}};
  AddTownCameraSetup(root);
  tovren.tovrenCameraSetup = engine::Handle<TovrenCameraSetup>(root.GetComponent<TovrenCameraSetup>());
  return root;
}

}  // namespace

void RegisterTownTemplate() { engine::Templates::Register(kTownTemplatePath, BuildTown); }

}  // namespace game
