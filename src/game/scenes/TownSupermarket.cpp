// The supermarket's building template.
#include "game/scenes/TownSupermarket.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/scenes/BuildingShell.h"
#include "game/scenes/PrimitiveShapes.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/agents/SuperMarketCityAgentBehaviour.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"
#include "game/town/buildings/SuperMarketCashierMachine.h"
#include "game/town/buildings/SuperMarketCommercialBuidling.h"
#include "game/town/buildings/SuperMarketTrolly.h"
#include "game/town/model/ObjectDeactivator.h"

namespace game {
namespace {

using namespace scene_shapes;

// Capacities the tracks reach at their top levels: 11 trolleys, 5 cashiers, 9 queue spots.
constexpr int kTrolleys = 11;
constexpr int kCashierMachines = 5;
constexpr int kQueueSpots = 9;
// Waiting places behind the serving spot of each machine, so a lane holds one shopper being served
// and two in line.
constexpr int kMachineLineSpots = 2;
// The hall: x −3.6..4.6, z −3..4.6, door gap around x = −1 in the front wall.
constexpr float kFrontZ = -3.0f;
// Floor, walls, awning and queue are computed from these edges. Shelves, cashiers, trolleys and
// shopping points use plain numbers and must be moved by hand when an edge changes.
constexpr float kBackZ = 4.6f;
constexpr float kLeftX = -3.6f;
constexpr float kRightX = 4.6f;
constexpr float kDoorX = -1.0f;
constexpr float kWallHeight = 1.4f;
// World-space text: one canvas unit is this many world units.
constexpr float kTextScale = 0.02f;

struct Colors {
  static constexpr Color kFloor{0.90f, 0.90f, 0.86f};
  static constexpr Color kWall{0.96f, 0.94f, 0.88f};
  static constexpr Color kAwning{0.20f, 0.62f, 0.36f};
  static constexpr Color kAwningStripe{0.97f, 0.97f, 0.95f};
  static constexpr Color kShelf{0.62f, 0.44f, 0.28f};
  static constexpr Color kProduceRed{0.88f, 0.30f, 0.26f};
  static constexpr Color kProduceYellow{0.98f, 0.82f, 0.28f};
  static constexpr Color kProduceGreen{0.45f, 0.72f, 0.32f};
  static constexpr Color kCounter{0.32f, 0.33f, 0.36f};
  static constexpr Color kTill{0.22f, 0.56f, 0.86f};
  static constexpr Color kTrolley{0.72f, 0.74f, 0.78f};
  static constexpr Color kTrolleyHandle{0.90f, 0.30f, 0.22f};
};

/// Townspeople walk around `part`: its whole box (the part's own unit cube) is carved out of
/// the walking mesh while the part stands.
GameObject& SolidPart(GameObject& part) {
  part.AddComponent<engine::NavMeshObstacle>(glm::vec3(0), glm::vec3(1));
  return part;
}

/// A ground point at (x, z) whose forward points along `facing` (x, z).
Transform& Point(Transform& parent, std::string name, glm::vec2 at, glm::vec2 facing) {
  GameObject& go = Node(parent, std::move(name), {at.x, 0, at.y});
  go.transform().LookAt(go.transform().position() + glm::vec3(facing.x, 0, facing.y));
  return go.transform();
}

// Makes one point for each position and facing pair, numbered from 0 in the order given, and keeps
// that order in the result. The points belong to `parent`; the list only holds handles to them.
std::vector<engine::Handle<Transform>> Points(Transform& parent, const std::string& name,
                                              std::initializer_list<std::pair<glm::vec2, glm::vec2>> points) {
  std::vector<engine::Handle<Transform>> out;
  int i = 0;
  for (const auto& [at, facing] : points) out.emplace_back(&Point(parent, name + std::to_string(i++), at, facing));
  return out;
}

// A waiting space whose standing position is its own transform, so moving the object moves the
// place where the shopper stands.
CommonWaitingSpace& Spot(Transform& parent, std::string name, glm::vec2 at, glm::vec2 facing) {
  Transform& t = Point(parent, std::move(name), at, facing);
  auto& spot = t.gameObject().AddComponent<CommonWaitingSpace>();
  spot.waitingSpacePosition = engine::Handle<Transform>(&t);
  return spot;
}

// ---- the hall

void BuildHall(Transform& main) {
  const MaterialPtr wall = Paint("MarketWall", Colors::kWall);
  // With the current edges the hall is 7.6 deep and 8.2 wide, and its centre is at x 0.5, z 0.8.
  // BuildConstructionSite uses that same centre as plain numbers.
  const float depth = kBackZ - kFrontZ;
  const float midZ = (kFrontZ + kBackZ) / 2;
  Box(main, "Forecourt", {0, 0.05f, 0}, {9.6f, 0.1f, 9.6f}, Paint("Paving", SiteColors::kPaving));
  Box(main, "Floor", {(kLeftX + kRightX) / 2, 0.12f, midZ}, {kRightX - kLeftX, 0.06f, depth},
      Paint("MarketFloor", Colors::kFloor));
  SolidPart(Box(main, "BackWall", {(kLeftX + kRightX) / 2, kWallHeight / 2, kBackZ},
                {kRightX - kLeftX, kWallHeight, 0.2f}, wall));
  SolidPart(Box(main, "LeftWall", {kLeftX, kWallHeight / 2, midZ}, {0.2f, kWallHeight, depth}, wall));
  SolidPart(Box(main, "RightWall", {kRightX, kWallHeight / 2, midZ}, {0.2f, kWallHeight, depth}, wall));
  // The front wall leaves the entrance open around kDoorX and the exit open at the right.
  SolidPart(Box(main, "FrontWallLeft", {(kLeftX + kDoorX - 0.7f) / 2, 0.4f, kFrontZ},
                {kDoorX - 0.7f - kLeftX, 0.8f, 0.2f}, wall));
  // Covers x −0.3 to 2.0. The left piece ends at −1.7, which leaves a door 1.4 wide centred on
  // kDoorX.
  SolidPart(Box(main, "FrontWallMiddle", {(kDoorX + 0.7f + 2.0f) / 2, 0.4f, kFrontZ},
                {2.0f - kDoorX - 0.7f, 0.8f, 0.2f}, wall));
  // Starts at 3.2, so the exit is open from x 2.0 to 3.2. The exit points at x 2.6 run through its
  // middle and have to move with it.
  SolidPart(Box(main, "FrontWallRight", {(3.2f + kRightX) / 2, 0.4f, kFrontZ}, {kRightX - 3.2f, 0.8f, 0.2f}, wall));
  // A striped awning sign over the front.
  for (int i = 0; i < 8; ++i) {
    // The added half centres each stripe in its eighth of the width: stripes are 1.025 wide, the
    // first centre is at −3.0875 and the last at 4.0875.
    const float x = kLeftX + (kRightX - kLeftX) * (static_cast<float>(i) + 0.5f) / 8.0f;
    Box(main, "Awning", {x, 2.3f, kFrontZ - 0.3f}, {(kRightX - kLeftX) / 8.0f, 0.5f, 0.8f},
        i % 2 == 0 ? Paint("MarketAwning", Colors::kAwning) : Paint("MarketStripe", Colors::kAwningStripe));
  }
  // The posts are not passed through SolidPart, so they add no obstacle for walkers.
  for (float x : {kLeftX, kRightX}) Box(main, "AwningPost", {x, 1.1f, kFrontZ - 0.6f}, {0.12f, 2.2f, 0.12f}, wall);
}

/// Three shelf rows along x with produce on top; shoppers browse in the aisles between them.
void BuildShelves(Transform& main) {
  const MaterialPtr shelf = Paint("MarketShelf", Colors::kShelf);
  const MaterialPtr produce[] = {Paint("ProduceRed", Colors::kProduceRed),
                                 Paint("ProduceYellow", Colors::kProduceYellow),
                                 Paint("ProduceGreen", Colors::kProduceGreen)};
  // The shelves are 0.6 deep, so the aisles run from z 0.5 to 1.5 and from 2.1 to 3.3. The
  // shopping points in BuildSupermarket stand at z 1.0 and 2.7, the aisle centres; moving a row
  // means moving them as well.
  const float rows[] = {0.2f, 1.8f, 3.6f};
  for (int r = 0; r < 3; ++r) {
    SolidPart(Box(main, "Shelf", {-1.0f, 0.5f, rows[r]}, {4.4f, 0.9f, 0.6f}, shelf));
    // Adding the row number shifts the colours by one for each shelf: the first begins with red,
    // the second with yellow, the third with green.
    for (int i = 0; i < 6; ++i)
      Box(main, "Goods", {-2.9f + 0.76f * static_cast<float>(i), 1.05f, rows[r]}, {0.5f, 0.2f, 0.4f},
          produce[(i + r) % 3]);
  }
}

// Only the visible shape of a trolley. The SuperMarketTrolly component sits on a separate object
// that BuildSupermarket places at the same position.
GameObject& TrolleyFigure(Transform& parent, std::string name, glm::vec3 at) {
  GameObject& figure = Node(parent, std::move(name), at);
  Box(figure.transform(), "Basket", {0, 0.45f, 0}, {0.3f, 0.3f, 0.45f}, Paint("Trolley", Colors::kTrolley));
  Box(figure.transform(), "Handle", {0, 0.7f, -0.24f}, {0.3f, 0.06f, 0.06f},
      Paint("TrolleyHandle", Colors::kTrolleyHandle));
  for (float sx : {-0.12f, 0.12f})
    Box(figure.transform(), "Leg", {sx, 0.17f, 0}, {0.04f, 0.3f, 0.4f}, Paint("Trolley", Colors::kTrolley));
  return figure;
}

// At a scale of 0.02 the 80 by 50 canvas measures 1.6 by 1.0 world units.
engine::ui::Text& WorldText(Transform& parent, glm::vec3 at) {
  return scene_ui::MakeWorldText("TrollyCountText", parent,
                                 {.canvasName = "TrollyCount", .position = at, .scale = kTextScale, .size = {80, 50}},
                                 {.text = "0", .color = Color(0.15f, 0.15f, 0.18f), .raycast = true});
}

/// Machines stand along the right wall; each serves on one spot to its left, with its line further left.
void BuildCashiers(Transform& main, SuperMarketCommercialBuidling& market) {
  const MaterialPtr counter = Paint("MarketCounter", Colors::kCounter);
  const MaterialPtr till = Paint("MarketTill", Colors::kTill);
  for (int m = 0; m < kCashierMachines; ++m) {
    // Lanes are 1.2 apart, from z −1.6 for the first machine to 3.2 for the fifth. Counters are
    // 0.8 long in that direction, which leaves 0.4 between neighbours.
    const float z = -1.6f + 1.2f * static_cast<float>(m);
    GameObject& go = Node(main, "CashierMachine" + std::to_string(m), {3.9f, 0, z});
    // The machine faces the shopper standing at its spot (−x).
    go.transform().LookAt(go.transform().position() + glm::vec3(-1, 0, 0));
    // The machine is turned a quarter, so this box's local x runs along the hall's z. Its 0.8 by
    // 0.5 footprint becomes 0.5 by 0.8 in the hall, which is why the CounterBlock obstacle, made
    // without the turn, has those two sizes swapped.
    Box(go.transform(), "Counter", {0, 0.45f, 0}, {0.8f, 0.8f, 0.5f}, counter);
    // The counter's place is kept clear whether or not its machine is in use yet, so the walking
    // mesh need not change with the cashier count.
    Node(main, "CounterBlock" + std::to_string(m))
        .AddComponent<engine::NavMeshObstacle>(glm::vec3(3.9f, 0.45f, z), glm::vec3(0.5f, 0.8f, 0.8f));
    Box(go.transform(), "Till", {0, 1.0f, 0}, {0.35f, 0.3f, 0.25f}, till);
    auto& machine = go.AddComponent<SuperMarketCashierMachine>();
    // The spots are children of the hall, not of the turned machine, so their coordinates are hall
    // coordinates. The serving spot is at x 3.1, and the line continues at 2.5 and 1.9, all facing
    // the counter.
    machine.cashierProcessWaitingSpaces.emplace_back(&Spot(main, "CashierSpot" + std::to_string(m), {3.1f, z}, {1, 0}));
    for (int k = 0; k < kMachineLineSpots; ++k)
      machine.commonWaitingSpaces.emplace_back(&Spot(main, "CashierLine" + std::to_string(m) + "_" + std::to_string(k),
                                                     {2.5f - 0.6f * static_cast<float>(k), z}, {1, 0}));
    // Runs after both lists are filled, so that every space of this machine is there to be
    // numbered.
    machine.SetWaitingSpaceNumbers();
    // Shoppers leave sideways, half a lane towards the front, facing the front wall. That keeps
    // the way out between this lane and the one before it.
    machine.cashierMachineExitTransforms.emplace_back(
        &Point(main, "CashierExit" + std::to_string(m), {2.9f, z - 0.6f}, {0, -1}));
    market.cashierMachines.emplace_back(&machine);
  }
  // The first machine, the one nearest the front, is the default. This needs at least one machine,
  // as front() on an empty list is undefined.
  market.defaultCashierMachine = market.cashierMachines.front();
}

// Stands in for the hall during construction. One obstacle of 9.2 by 8.6, the size of the base,
// closes the whole area, so walls and poles need none of their own.
void BuildConstructionSite(Transform& site) {
  const MaterialPtr scaffold = Paint("Scaffold", SiteColors::kScaffold);
  Box(site, "SiteBase", {0.5f, 0.15f, 0.8f}, {9.2f, 0.3f, 8.6f}, Paint("SiteGrey", SiteColors::kSiteGrey));
  // The fenced site is closed to walkers as a whole.
  Node(site, "SiteBlock")
      .AddComponent<engine::NavMeshObstacle>(glm::vec3(0.5f, 1.5f, 0.8f), glm::vec3(9.2f, 3.0f, 8.6f));
  Box(site, "LowWalls", {0.5f, 0.6f, 0.8f}, {8.0f, 0.6f, 7.4f}, Paint("MarketWall", Colors::kWall));
  for (float x : {-3.8f, 4.8f})
    for (float z : {-3.2f, 4.8f}) Box(site, "Pole", {x, 1.5f, z}, {0.2f, 3.0f, 0.2f}, scaffold);
  for (float z : {-3.2f, 4.8f}) Box(site, "Rail", {0.5f, 2.9f, z}, {8.8f, 0.14f, 0.14f}, scaffold);
}

}  // namespace

// Builds the shell first, then fills the hall and the market's lists, and last the construction
// site. The positions in those lists share the hall's coordinates, so points, walls and shelves
// have to be kept in step.
GameObject& BuildSupermarket(Transform* parent) {
  // The reach point stands at the door, facing the hall.
  auto [root, market, installation, m, construction] =
      MakeBuildingShell<SuperMarketCommercialBuidling, ServicesCurrencyProductionComponent>(parent, "Supermarket", true,
                                                                                            false);
  market.buildingReachNavMeshPoint =
      engine::Handle<Transform>(&Point(root.transform(), "ReachPoint", {kDoorX, kReachPointZ}, {0, 1}));

  // Created inactive, so the sparks stay hidden and the ObjectDeactivator has its waitTime before
  // it can start.
  GameObject& burst = GameObject::CreateInactive("InstallFX", &root.transform());
  for (const glm::vec3& p : {glm::vec3(-2.2f, 3.0f, -1.0f), glm::vec3(1.8f, 3.6f, -1.4f), glm::vec3(0.2f, 4.2f, 0.4f),
                             glm::vec3(2.6f, 3.2f, 0.6f)})
    Box(burst.transform(), "Spark", p, glm::vec3(0.45f), Paint("Burst", SiteColors::kBurst));
  burst.AddComponent<ObjectDeactivator>().waitTime = kInstallBurstSeconds;
  installation.installFX = engine::Handle<GameObject>(&burst);

  BuildHall(m);
  BuildShelves(m);

  // Trolleys wait by the door in a row along the front wall; their figures are what shoppers see.
  for (int k = 0; k < kTrolleys; ++k) {
    // The first six trolleys stand at z −2.55 from x −0.1 to 1.6. From the seventh on, 2.04, which
    // is six steps of 0.34, is taken off to begin a second row at x −0.1 and z −2.0; it ends at
    // 1.26.
    const glm::vec3 at(-0.1f + 0.34f * static_cast<float>(k) - (k >= 6 ? 2.04f : 0.0f), 0.1f, k >= 6 ? -2.0f : -2.55f);
    GameObject& trolley = Node(m, "Trolley" + std::to_string(k), at);
    // Trolley and figure are appended in the same pass, so the same index in both lists means the
    // same trolley. Neither list may be reordered alone.
    market.superMarketTrollies.emplace_back(&trolley.AddComponent<SuperMarketTrolly>());
    market.trollyObjects.emplace_back(&TrolleyFigure(m, "TrolleyFigure" + std::to_string(k), at).transform());
  }
  market.trollyCountText = engine::Handle<engine::ui::Text>(&WorldText(m, {0.9f, 1.6f, kFrontZ - 0.2f}));

  // The entrance queue: along the front from the door to the left corner, then back along the left side.
  for (int k = 0; k < kQueueSpots; ++k) {
    // Spot 0 is nearest the door. Spots 0 to 3 go left from x −1.8 to −4.05 and face the door;
    // spots 4 to 8 go back along x −4.2 from z −3.0 to 0 and face the corner. Each shopper thus
    // looks towards the one ahead.
    const bool front = k < 4;
    const glm::vec2 at = front ? glm::vec2(kDoorX - 0.8f - 0.75f * static_cast<float>(k), -3.7f)
                               : glm::vec2(kLeftX - 0.6f, -3.0f + 0.75f * static_cast<float>(k - 4));
    const glm::vec2 facing = front ? glm::vec2(1, 0) : glm::vec2(0, -1);
    market.superMarketWaitingQueues.emplace_back(&Spot(m, "QueueSpot" + std::to_string(k), at, facing));
  }

  // One point outside the front wall and one inside, both in line with the door, so the path
  // between them passes through the gap.
  market.superMarketEntryPoints = Points(m, "EntryPoint", {{{kDoorX, -3.6f}, {0, 1}}, {{kDoorX, -2.3f}, {0, 1}}});
  market.bucketPickUpPoints =
      Points(m, "PickUpPoint", {{{-0.4f, -1.5f}, {1, 0}}, {{0.8f, -1.5f}, {0, -1}}, {{0.6f, -0.6f}, {0, 1}}});
  // Three points in each aisle, with facings that alternate between the shelf behind and the shelf
  // in front.
  market.supermarketShoppingPoints = Points(m, "ShoppingPoint",
                                            {{{-2.4f, 1.0f}, {0, 1}},
                                             {{-0.8f, 1.0f}, {0, -1}},
                                             {{0.6f, 1.0f}, {0, 1}},
                                             {{-2.4f, 2.7f}, {0, 1}},
                                             {{-0.8f, 2.7f}, {0, -1}},
                                             {{0.6f, 2.7f}, {0, 1}}});
  // Ordered from inside to outside, the reverse of the entry points' direction.
  market.superMarketExitPoints = Points(m, "ExitPoint", {{{2.6f, -2.4f}, {0, -1}}, {{2.6f, -3.8f}, {0, -1}}});
  BuildCashiers(m, market);

  BuildConstructionSite(construction);
  return root;
}

// Registers the type of the supermarket visit together with the building, so one call covers both.
void RegisterSupermarketTemplate() {
  CityAgentSuperMarketBehaviour::RegisterType();
  engine::Templates::Register("Buildings/Supermarket", BuildSupermarket);
}

}  // namespace game
