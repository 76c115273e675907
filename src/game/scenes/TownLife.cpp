// The restaurant and the townspeople, built from primitive meshes, and the agents manager.
#include "game/scenes/TownLife.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/scenes/BuildingShell.h"
#include "game/scenes/PrimitiveShapes.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/agents/CityAgentRestaurantBehaviour.h"
#include "game/town/agents/CityAgentsManager.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"
#include "game/town/buildings/RestaurantCommercialBuilding.h"
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"

namespace game {
namespace {

using namespace scene_shapes;

// Townspeople made when the manager is created; more are made while every one is out.
constexpr int kPoolInstances = 12;

/// A sphere of `diameter`.
GameObject& Ball(Transform& parent, std::string name, glm::vec3 centre, float diameter, const MaterialPtr& material) {
  // The namespace is spelled out so that the call reaches the version with a size per axis.
  // Without it, this function of the same name would hide that one.
  return scene_shapes::Ball(parent, std::move(name), centre, glm::vec3(diameter), material);
}

// ---- townspeople

struct Look {
  // These are the colours that differ between townspeople. Skin is not among them, because every
  // look uses the same one.
  Color shirt;
  Color trousers;
  Color hair;
};

// The list is built on the first call and shared afterwards. BuildTownsperson wraps its index
// around the length, so the list may be shorter than the number of registered looks.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = {
      {Color(0.86f, 0.30f, 0.28f), Color(0.22f, 0.27f, 0.42f), Color(0.30f, 0.20f, 0.12f)},
      {Color(0.25f, 0.52f, 0.86f), Color(0.30f, 0.30f, 0.32f), Color(0.90f, 0.76f, 0.40f)},
      {Color(0.98f, 0.78f, 0.25f), Color(0.40f, 0.28f, 0.20f), Color(0.12f, 0.10f, 0.10f)},
      {Color(0.35f, 0.70f, 0.42f), Color(0.20f, 0.22f, 0.30f), Color(0.60f, 0.32f, 0.16f)},
  };
  return looks;
}

// A single key at time 0 gives a curve that holds one value throughout. The states use it to pin a
// property they do not animate.
engine::AnimatorPropertyCurve Constant(const char* property, float value) {
  engine::AnimatorPropertyCurve c;
  c.property = property;
  c.curve = engine::AnimationCurve({engine::Keyframe{0.0f, value}});
  return c;
}

/// "Idle" stands, "Walk" bobs, "Sit" lowers and squats the figure; each trigger leads there from any state.
std::shared_ptr<const engine::AnimatorController> TownspersonAnimator() {
  // The controller is built once, on first use, and every townsperson's animator is given the same
  // one. It is handed out as const, since a change would show on all of them.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Townsperson";
    c->defaultState = "Idle";
    // Each name serves three times: as the trigger, as the target of its transition and as the
    // name of a state built below. All three must match for the trigger to lead anywhere.
    for (const char* trigger : {"Idle", "Walk", "Sit"}) {
      engine::AnimatorParameter p;
      p.name = trigger;
      p.type = engine::AnimatorParameterType::Trigger;
      c->parameters.push_back(p);
      engine::AnimatorTransition t;
      t.from = "Any";
      t.to = trigger;
      t.conditions.push_back(engine::AnimatorCondition{trigger, engine::AnimatorConditionMode::If, 0});
      c->transitions.push_back(t);
    }
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    // Idle sets both properties although the figure does nothing. Sit changes height and scale, so
    // Idle and Walk have to write 0 and 1 again, or a townsperson who stood up could keep the
    // squat.
    idle.curves = {Constant("localPosition.y", 0), Constant("localScale.y", 1)};
    engine::AnimatorState walk;
    walk.name = "Walk";
    walk.length = 0.4f;
    walk.loop = true;
    engine::AnimatorPropertyCurve bob;
    bob.property = "localPosition.y";
    // The bob rises to 0.07 at half the length and is back at 0 at 0.4, the state's full length.
    // Since the first and last values agree, the loop repeats without a jump; change the last key
    // together with the length.
    bob.curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, 0.07f}, {0.4f, 0.0f}});
    walk.curves = {bob, Constant("localScale.y", 1)};
    engine::AnimatorState sit;
    sit.name = "Sit";
    sit.loop = true;
    // Scaling works from the figure's origin at the feet and the offset is then added, so a point
    // 1.0 up ends at 1.0 * 0.78 + 0.1 = 0.88.
    sit.curves = {Constant("localPosition.y", 0.1f), Constant("localScale.y", 0.78f)};
    c->states = {idle, walk, sit};
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

// Each colour of the figure is one mesh in the figure's space, shared by every townsperson, drawn by
// a renderer on the figure itself: a townsperson out places two objects a frame (itself and its
// figure) and draws once per colour, rather than placing and drawing every part.

/// Legs, shirt (body, shoulders, arms), skin (head, nose) and hair, in that order.
const std::array<std::shared_ptr<const engine::Mesh>, 4>& FigureMeshes() {
  // The order of this array is a contract with the paints in BuildTownsperson, which are matched
  // by index. The legs end at 0.5 and the shirt starts at 0.48, so the small overlap hides the
  // seam.
  static const std::array<std::shared_ptr<const engine::Mesh>, 4> meshes = {
      MergedMesh("TownspersonLegs", {CylinderPart({0, 0.25f, 0}, 0.15f, 0.5f)}),
      MergedMesh("TownspersonShirt",
                 {CylinderPart({0, 0.72f, 0}, 0.2f, 0.48f), BallPart({0, 0.95f, 0}, glm::vec3(0.4f)),
                  CylinderPart({-0.24f, 0.74f, 0}, 0.06f, 0.42f), CylinderPart({0.24f, 0.74f, 0}, 0.06f, 0.42f)}),
      MergedMesh("TownspersonSkin",
                 {BallPart({0, 1.17f, 0}, glm::vec3(0.34f)), BallPart({0, 1.16f, 0.16f}, glm::vec3(0.06f))}),
      MergedMesh("TownspersonHair", {BallPart({0, 1.25f, -0.03f}, glm::vec3(0.3f))}),
  };
  return meshes;
}

/// A small figure: legs, a shirt body with arms, a head with a nose and hair, 1.35 units tall, facing +z.
GameObject& BuildTownsperson(Transform* parent, int lookIndex) {
  // An index past the end starts over: with four looks, 5 gives look 1. The tag below keeps the
  // unwrapped number, so object and material names still differ between the two.
  const Look& look = Looks()[static_cast<std::size_t>(lookIndex) % Looks().size()];
  const std::string tag = std::to_string(lookIndex);
  GameObject& root = GameObject::Create("Townsperson_" + tag, parent);
  // The walking agent goes on the root, which it moves through the world. HumanAIAgent sits beside
  // it and gets handles to this agent and to the animator made below.
  auto& walker = root.AddComponent<engine::NavMeshAgent>();
  walker.SetSpeed(2.4f);
  walker.SetAcceleration(10.0f);
  walker.SetAngularSpeed(540.0f);
  walker.SetStoppingDistance(0.05f);
  auto& agent = root.AddComponent<HumanAIAgent>();
  agent._navigationAgent = engine::Handle<engine::NavMeshAgent>(&walker);

  // The animator sits on a child so that its curves change the child's local height and scale. On
  // the root they would write to the same transform that the navigation agent moves.
  GameObject& figure = Node(root.transform(), "Figure");
  auto& animator = figure.AddComponent<engine::Animator>();
  animator.SetController(TownspersonAnimator());
  agent.animator = engine::Handle<engine::Animator>(&animator);

  // Listed as legs, shirt, skin and hair, the order of FigureMeshes. Three names carry the look's
  // number because their colours vary; the skin's has none because its colour is the same for all.
  const MaterialPtr paints[] = {
      Paint("TownspersonTrousers_" + tag, look.trousers),
      Paint("TownspersonShirt_" + tag, look.shirt),
      Paint("TownspersonSkin", Color(0.96f, 0.80f, 0.66f)),
      Paint("TownspersonHair_" + tag, look.hair),
  };
  // One renderer per mesh is added to the same object. The loop runs over the meshes, so a further
  // mesh needs a further paint at the same index, or the paints would be read past their end.
  for (std::size_t k = 0; k < FigureMeshes().size(); ++k) {
    auto& renderer = figure.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(FigureMeshes()[k]);
    renderer.SetSharedMaterial(paints[k]);
  }
  return root;
}

// ---- restaurant

struct RestaurantColors {
  // The materials are obtained when the struct is constructed. BuildRestaurant makes one and
  // passes it by reference to the helpers, so the chefs, tables and board take their paints from
  // the same set.
  MaterialPtr paving = Paint("CafePaving", Color(0.90f, 0.85f, 0.76f));
  MaterialPtr wall = Paint("CafeWall", Color(0.98f, 0.93f, 0.84f));
  MaterialPtr roof = Paint("CafeRoof", Color(0.78f, 0.26f, 0.22f));
  MaterialPtr awningRed = Paint("CafeAwningRed", Color(0.86f, 0.24f, 0.22f));
  MaterialPtr awningWhite = Paint("CafeAwningWhite", Color(0.97f, 0.97f, 0.95f));
  MaterialPtr counter = Paint("CafeCounter", Color(0.55f, 0.36f, 0.22f));
  MaterialPtr table = Paint("CafeTable", Color(0.96f, 0.96f, 0.94f));
  MaterialPtr chair = Paint("CafeChair", Color(0.40f, 0.62f, 0.78f));
  MaterialPtr apron = Paint("ChefApron", Color(0.98f, 0.98f, 0.98f));
  MaterialPtr skin = Paint("TownspersonSkin", Color(0.96f, 0.80f, 0.66f));
  MaterialPtr rope = Paint("CafeQueueRope", Color(0.62f, 0.20f, 0.20f));
  MaterialPtr post = Paint("CafeQueuePost", Color(0.85f, 0.70f, 0.30f));
  MaterialPtr site = Paint("SiteGrey", SiteColors::kSiteGrey);
  MaterialPtr scaffold = Paint("Scaffold", SiteColors::kScaffold);
};

/// A chef in white behind the counter, facing the terrace (−z).
GameObject& Chef(Transform& parent, glm::vec3 position, const RestaurantColors& c) {
  // The parts stack upwards from the ground: the body ends at 1.2, the head spans 1.21 to 1.55 and
  // the hat starts at 1.47, so it sits over the top of the head.
  GameObject& chef = Node(parent, "Server", position);
  Transform& t = chef.transform();
  Cylinder(t, "Body", {0, 0.6f, 0}, 0.22f, 1.2f, c.apron);
  Ball(t, "Head", {0, 1.38f, 0}, 0.34f, c.skin);
  Cylinder(t, "Hat", {0, 1.62f, 0}, 0.16f, 0.3f, c.apron);
  return chef;
}

/// A round table with four chairs around it; each chair's seat point faces the table.
RestaurantServingTable& Table(Transform& parent, std::string name, glm::vec3 centre, const RestaurantColors& c) {
  // Builds the table and registers each chair with it as a serving space. The parts are placed
  // relative to this node, so a table is moved by its centre alone.
  GameObject& go = Node(parent, std::move(name), centre);
  auto& table = go.AddComponent<RestaurantServingTable>();
  Transform& t = go.transform();
  Cylinder(t, "Leg", {0, 0.35f, 0}, 0.07f, 0.7f, c.counter);
  Cylinder(t, "Top", {0, 0.72f, 0}, 0.55f, 0.06f, c.table);
  // The chairs stand 1 unit from the centre. A seat is 0.45 deep, so its inner edge is at 0.775,
  // clear of the table top's radius of 0.55.
  const glm::vec3 around[] = {{-1.0f, 0, 0}, {1.0f, 0, 0}, {0, 0, -1.0f}, {0, 0, 1.0f}};
  for (std::size_t i = 0; i < std::size(around); ++i) {
    GameObject& chair = Node(t, "Chair_" + std::to_string(i), around[i]);
    // Negating the offset turns the chair towards the centre: the one at x = -1 looks along +x.
    // The back rest at local z = -0.2 therefore ends up on the side away from the table.
    chair.transform().SetLocalRotation(engine::math::LookRotation(-around[i]));
    Box(chair.transform(), "Seat", {0, 0.3f, 0}, {0.45f, 0.08f, 0.45f}, c.chair);
    Box(chair.transform(), "Back", {0, 0.6f, -0.2f}, {0.45f, 0.55f, 0.06f}, c.chair);
    // The seat point is a child of the chair and inherits its rotation, so whoever takes its pose
    // faces the table. At 0.3 it is level with the middle of the seat.
    GameObject& seatPoint = Node(chair.transform(), "SeatPoint", {0, 0.3f, 0});
    auto& seat = chair.AddComponent<RestaurantTableServingSpace>();
    seat.servingSpacePosition = engine::Handle<Transform>(&seatPoint.transform());
    table.restaurantTableServingSpaces.emplace_back(&seat);
  }
  return table;
}

/// The free-seat count on a little board above the counter, readable from the front.
engine::ui::Text& SeatBoard(Transform& parent, glm::vec3 position, const RestaurantColors& c) {
  // The board's centre is 0.06 behind the text and its depth is 0.08, so its front face lies 0.02
  // behind the text. Moving it forward by more than that would bury the number.
  Box(parent, "SeatBoard", position + glm::vec3(0, 0, 0.06f), {1.4f, 0.8f, 0.08f}, c.counter);
  // At a scale of 0.01 the 130 by 70 canvas measures 1.3 by 0.7 units, which leaves a margin of
  // 0.05 on each side of the 1.4 by 0.8 board.
  return scene_ui::MakeWorldText(
      "FreeSeats", parent,
      {.canvasName = "SeatBoardCanvas", .position = position, .scale = 0.01f, .size = {130, 70}, .fill = true},
      {.text = "0", .font = 56, .color = Color(1, 1, 1), .raycast = true});
}

/// An open-air café: a kitchen with a counter and up to four chefs at the back, two tables on the
/// terrace (one per seats track), a roped waiting line along the front and an exit at the left.
GameObject& BuildRestaurant(Transform* parent) {
  const RestaurantColors c;
  // The finished café's shapes go under m and those of the building site under s, which keeps the
  // two appearances apart. Waiting spots and exits hang on the root instead.
  auto [root, building, installation, m, s] =
      MakeBuildingShell<RestaurantCommercialBuilding, ServicesCurrencyProductionComponent>(parent, "Restaurant", true);
  // Thin, so that walkers on the ground beside it do not sink into it.
  Box(m, "Terrace", {0, 0.02f, -0.5f}, {9.6f, 0.04f, 8.6f}, c.paving);
  Box(m, "Kitchen", {0, 1.4f, 3.3f}, {8.4f, 2.8f, 2.6f}, c.wall);
  Box(m, "KitchenRoof", {0, 2.95f, 3.2f}, {8.8f, 0.3f, 3.0f}, c.roof);
  // Eight stripes of 1.1 make 8.8, the width of the roof. Their centres run from -3.85 to 3.85, so
  // the outer edges are at -4.4 and 4.4; a change of count or width has to keep that sum.
  for (int i = 0; i < 8; ++i)
    Box(m, "AwningStripe", {-3.85f + 1.1f * static_cast<float>(i), 2.5f, 1.6f}, {1.1f, 0.12f, 1.2f},
        i % 2 == 0 ? c.awningRed : c.awningWhite);
  Box(m, "Counter", {0, 0.5f, 0.85f}, {8.0f, 1.0f, 0.6f}, c.counter);
  // The board is 0.8 high and centred at 3.6, so its lower edge at 3.2 just clears the top of the
  // roof at 3.1.
  building.tableCountText = engine::Handle<engine::ui::Text>(&SeatBoard(m, {3.2f, 3.6f, 1.9f}, c));

  // The chefs stand at x = -3, -1, 1 and 3. Their z of 1.45 lies between the back of the counter
  // at 1.15 and the kitchen's front wall at 2.0. All four are built here and listed from left to
  // right.
  for (int k = 0; k < 4; ++k) {
    GameObject& chef = Chef(m, {-3.0f + 2.0f * static_cast<float>(k), 0, 1.45f}, c);
    building.restaurantServerObjects.emplace_back(&chef.transform());
  }

  // The height of 0.04 is the top of the terrace, so the tables stand on it and not in it. The
  // list order matches the table names.
  building.restaurantServingTables.emplace_back(&Table(m, "Table_0", {-2.3f, 0.04f, -1.6f}, c));
  building.restaurantServingTables.emplace_back(&Table(m, "Table_1", {2.3f, 0.04f, -1.6f}, c));

  // The line runs along the front from its head at the right; each spot faces the one ahead.
  constexpr int kQueueSpots = 10;
  // Spots are listed from the head of the line backwards: spot 0 is at x = 3.9 and spot 9 at 3.9 -
  // 7.65 = -3.75. Looking along +x, each faces the spot with the next lower index. At z = -5.6 the
  // line is outside the terrace, whose front edge is at -4.8.
  for (int k = 0; k < kQueueSpots; ++k) {
    GameObject& spot =
        Node(root.transform(), "QueueSpot_" + std::to_string(k), {3.9f - 0.85f * static_cast<float>(k), 0, -5.6f});
    spot.transform().SetLocalRotation(engine::math::LookRotation({1, 0, 0}));
    auto& space = spot.AddComponent<CommonWaitingSpace>();
    space.waitingSpacePosition = engine::Handle<Transform>(&spot.transform());
    Cylinder(spot.transform(), "Post", {0.0f, 0.4f, 0.45f}, 0.05f, 0.8f, c.post);
    Box(spot.transform(), "Rope", {0.42f, 0.7f, 0.45f}, {0.85f, 0.04f, 0.04f}, c.rope);
    building.restaurantWaitingQueues.emplace_back(&space);
  }

  // The first exit point is at the terrace's front left corner and the second farther out, beyond
  // its edge. Both face away from the café, to the left and front.
  for (glm::vec3 p : {glm::vec3(-4.6f, 0, -3.6f), glm::vec3(-6.2f, 0, -6.4f)}) {
    GameObject& exit = Node(root.transform(), "ExitPoint", p);
    exit.transform().SetLocalRotation(engine::math::LookRotation({-1, 0, -1}));
    building.restaurantExitPoints.emplace_back(&exit.transform());
  }

  // The base is 0.3 high and the low walls start at exactly that height, 0.8 - 0.5, so they rest
  // on it.
  Box(s, "SiteBase", {0, 0.15f, 1.0f}, {9.4f, 0.3f, 7.0f}, c.site);
  Box(s, "LowWalls", {0, 0.8f, 3.3f}, {8.0f, 1.0f, 2.4f}, c.site);
  for (float x : {-4.3f, 4.3f})
    for (float z : {-2.0f, 4.6f}) Cylinder(s, "Pole", {x, 1.6f, z}, 0.12f, 3.2f, c.scaffold);
  return root;
}

}  // namespace

// Run this before the town's people or restaurant are created: BuildTownLife refers to the
// townspeople by the template names registered here, and the manager can make them only if those
// names are known.
void RegisterTownLifeTemplates() {
  using Behaviours = engine::TypeRegistry<BaseCityAgentBehaviour>;
  Behaviours::SetBaseName("agent behaviour");
  Behaviours::Register<CityAgentRestaurantBehaviour>("CityAgentRestaurantBehaviour");
  engine::Templates::Register("Buildings/Restaurant", BuildRestaurant);
  // The number is captured by value because each factory runs later, long after the loop variable
  // is gone.
  for (int k = 0; k < kTownspersonLookCount; ++k)
    engine::Templates::Register("Agents/Townsperson_" + std::to_string(k),
                                [k](Transform* parent) -> GameObject& { return BuildTownsperson(parent, k); });
}

// The manager is put together on an inactive object and switched on at the end, so it does not
// start before its parent transform, pool and behaviours are filled in.
void BuildTownLife(Transform* parent) {
  GameObject& go = GameObject::CreateInactive("CityAgentsManager", parent);
  auto& manager = go.AddComponent<CityAgentsManager>();
  GameObject& agents = GameObject::Create("CityAgents", &go.transform());
  manager.cityAgentParent = engine::Handle<Transform>(&agents.transform());
  CityAgentPoolInfo pool;
  // These paths must be spelled as in RegisterTownLifeTemplates. Both loops use the same count, so
  // every look in the pool has a template. The looks share one pool, so kPoolInstances is set once
  // for all of them.
  for (int k = 0; k < kTownspersonLookCount; ++k)
    pool.cityAgentPerfabs.push_back(CityAgentTemplate::Of<HumanAIAgent>("Agents/Townsperson_" + std::to_string(k)));
  pool.poolInstances = kPoolInstances;
  manager.cityAgentsPool.push_back(std::move(pool));
  // If the asset does not load, no behaviour is added and the manager is still switched on below,
  // with that list left as it was.
  if (auto restaurantVisit = engine::Resources::Load<BaseCityAgentBehaviour>(kRestaurantVisitBehaviourPath))
    manager.availableCityAgentBehaviours.push_back(std::move(restaurantVisit));
  go.SetActive(true);
}

}  // namespace game
