// The real town template: name plates by street place, and townspeople's paths around solid parts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/town/agents/TownNavigation.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/RestaurantCommercialBuilding.h"
#include "game/town/buildings/SuperMarketCashierMachine.h"
#include "game/town/buildings/SuperMarketCommercialBuidling.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingTypes.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

// `place` is the zero-based index inside the group, and -1 is expected when no group holds the
// slot.
struct SlotPlaceCase {
  const char* name;
  int slotId;
  int place;
};

class SlotPlace : public ::testing::TestWithParam<SlotPlaceCase> {};

TEST_P(SlotPlace, IsTheSlotsPositionInTheFirstGroupThatHoldsIt) {
  engine::RunSettings run;
  // No engine systems are started, because the lookup needs only a game object with the component
  // on it.
  run.systems = engine::Systems::None;
  engine::Runtime::Start(std::move(run));
  engine::GameObject& go = engine::GameObject::Create("Town");
  Tovren& town = go.AddComponent<Tovren>();
  // Slot 3 stands in both groups on purpose, at index 0 of the first and index 1 of the second, so
  // a search that took the later group would give 1 instead of 0.
  town.cityBuildableArrayIndexDatas = {CityBuildableArrayIndexData{{3, 2, 1, 4, 5, 6}},
                                       CityBuildableArrayIndexData{{9, 3}}};
  // A non-fatal check, so the runtime below is stopped even when the place is wrong.
  EXPECT_EQ(town.GetBuildableArrayIdOfSlot(GetParam().slotId), GetParam().place);
  engine::Runtime::Stop();
}

// GoogleTest needs a distinct name for each case, so the same input may appear twice only under
// different names.
INSTANTIATE_TEST_SUITE_P(Groups, SlotPlace,
                         ::testing::Values(SlotPlaceCase{"FirstOfTheStreet", 3, 0}, SlotPlaceCase{"Second", 2, 1},
                                           SlotPlaceCase{"Third", 1, 2}, SlotPlaceCase{"LastOfTheStreet", 6, 5},
                                           SlotPlaceCase{"OnlyInTheSecondGroup", 9, 0},
                                           SlotPlaceCase{"InTwoGroupsTheFirstWins", 3, 0},
                                           SlotPlaceCase{"InNoGroup", 12, -1}, SlotPlaceCase{"NoSuchSlot", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test writes its save first, then starts the town from it, then finds the buildings by slot
// id.
class TownTemplateScenario : public testing::GameTest {
 protected:
  /// A save whose town holds installed starter cottages in `slotIds`.
  static void SaveHouses(std::initializer_list<int> slotIds) {
    SaveBuildings("Buildings/Data/House_StarterCottage", slotIds);
  }
  /// A save whose town holds the installed building `asset` in `slotIds`.
  static void SaveBuildings(const char* asset, std::initializer_list<int> slotIds) {
    // The save is written before the game starts, so the building types are registered here, ahead
    // of the asset load.
    RegisterBuildingTypes();
    auto house = engine::Resources::Load<BaseCityBuildingDataSO>(asset);
    // A fatal assertion leaves only this helper, not the test that called it; a caller that must
    // stop as well has to ask HasFatalFailure().
    ASSERT_NE(house, nullptr);
    TovrenPlayerData record(1);
    for (int id : slotIds) {
      TovrenBuildingSlotPlayerData slot(id);
      TovrenManager::WriteBuildingIds(slot, *house);
      slot.AddToBuildingPersistantDataKey(TovrenBuildingSlotPlayerData::IS_INSTALLED_KEY, "True");
      record.tovrenBuildingSlotPlayerDatas.push_back(slot);
    }
    // The id 1 here must match the id given to `record` above, since this entry names the current
    // town and lists the saved ones.
    engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
    TovrenManager::SetTovrenPlayerData(record);
    engine::Prefs::Save();
  }
  bool StartTown() {
    StartGame();
    // The instance is tested first because the condition can be polled before a loader exists.
    return RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); });
  }
  // Gives null when there is no loader, no town or no such slot, so callers assert on the result
  // before using it.
  static BuildingSlot* Slot(int id) {
    Tovren* town = TovrenLoader::Instance() ? TovrenLoader::Instance()->GetTovren() : nullptr;
    return town ? town->GetBuildingSlotOfId(id) : nullptr;
  }
};

TEST_F(TownTemplateScenario, HousesInSlotsThreeTwoOneShowPlatesZeroOneTwo) {
  // Saved in the order 1, 2, 3, the reverse of the street, so plates handed out in save order
  // would give slot 3 plate 2 and fail.
  SaveHouses({1, 2, 3});
  ASSERT_TRUE(StartTown());
  for (auto [slotId, plate] : {std::pair{3, 0}, std::pair{2, 1}, std::pair{1, 2}}) {
    SCOPED_TRACE("slot " + std::to_string(slotId));
    BuildingSlot* slot = Slot(slotId);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->CityBuilding(), nullptr) << "the saved house stands in its slot";
    // Hidden children are searched too, so a missing plate and a plate that is present but not
    // shown fail at different checks.
    auto* handler =
        slot->CityBuilding()->gameObject().GetComponentInChildren<BuildingNamePlateBuildingUpgradeMeshHandler>(true);
    ASSERT_NE(handler, nullptr) << "every house template carries a name plate";
    ASSERT_NE(handler->targetMeshFilter.Get(), nullptr);
    // The highest plate index used below is 2, so three meshes are needed before indexing.
    ASSERT_GT(handler->allNameplatesMeshes.size(), 2u);
    EXPECT_EQ(handler->targetMeshFilter->sharedMesh(), handler->allNameplatesMeshes[static_cast<std::size_t>(plate)]);
    EXPECT_TRUE(handler->targetMeshFilter->gameObject().activeInHierarchy()) << "the plate shows on the finished house";
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A building's solid parts (walls, shelves, counters, the kitchen) that stand now, by the
/// template's names.
std::vector<engine::Transform*> SolidParts(engine::GameObject& building) {
  std::vector<engine::Transform*> parts;
  for (auto* renderer : building.GetComponentsInChildren<engine::MeshRenderer>(false)) {
    const std::string name(renderer->gameObject().name());
    // "Wall" may stand anywhere in the name, while the other three must match exactly. A part
    // renamed in the template drops out of the list silently, which is why the tests check how
    // many parts they got.
    if (name.find("Wall") != std::string::npos || name == "Shelf" || name == "Counter" || name == "Kitchen")
      parts.push_back(&renderer->transform());
  }
  return parts;
}

/// Whether the ground point `p` lies inside a part's footprint (the part is a scaled unit cube
/// turned about y), by more than `margin` world units.
bool InsideFootprint(const engine::Transform& part, glm::vec3 p, float margin) {
  // The inverse transform divides by the scale, so multiplying it back gives distances in world
  // units along the part's own axes. This holds while the part's parents are unscaled. For a wall
  // 4 long, a point 1.9 from the centre becomes 0.475 and then 1.9 again.
  const glm::vec3 local = part.InverseTransformPoint(p) * part.localScale();
  const glm::vec3 half = part.localScale() * 0.5f;
  // Height is ignored. With half length 2 and margin 0.02 the limit is 1.98, so 1.9 is inside and
  // 1.99 is not; a part no thicker than twice the margin never contains a point.
  return std::abs(local.x) < half.x - margin && std::abs(local.z) < half.z - margin;
}

/// Walks the path between every two stops, sampled every 5 cm, and fails where one enters a solid
/// part; returns how many legs had a path. A stop pair without a path fails only when
/// `everyStopOnMesh`.
int WalkEveryLeg(const std::vector<glm::vec3>& stops, const std::vector<engine::Transform*>& parts,
                 bool everyStopOnMesh) {
  int legs = 0;
  // Each pair is walked once, so n stops give n(n-1)/2 pairs. Writing `i + 1 < size()` avoids the
  // unsigned wrap of `size() - 1` on an empty list.
  for (std::size_t i = 0; i + 1 < stops.size(); ++i)
    for (std::size_t j = i + 1; j < stops.size(); ++j) {
      engine::NavMeshPath path;
      if (!engine::NavMesh::CalculatePath(stops[i], stops[j], path)) {
        // When stops may lie off the mesh this check passes, and the pair is skipped without being
        // counted.
        EXPECT_FALSE(everyStopOnMesh) << "no path from stop " << i << " to " << j;
        continue;
      }
      ++legs;
      for (std::size_t c = 0; c + 1 < path.corners.size(); ++c) {
        const glm::vec3 a = path.corners[c], b = path.corners[c + 1];
        // The division is cut to a whole number, so 0.12 gives 2 steps of 0.06. A segment shorter
        // than 0.05 would give 0 steps, and the floor of 1 prevents a division by zero below.
        const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 0.05f));
        // Runs up to and including `steps`, so both corners of the segment are tested.
        for (int k = 0; k <= steps; ++k) {
          const glm::vec3 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
          // The 2 cm margin lets a path touch or graze a part's edge without failing.
          for (const engine::Transform* part : parts)
            if (InsideFootprint(*part, p, 0.02f)) {
              ADD_FAILURE() << "the path from stop " << i << " to " << j << " crosses '" << part->gameObject().name()
                            << "' at (" << p.x << ", " << p.z << ")";
              // Stops at the first crossing, since neighbouring samples would report the same part
              // again; the count returned is then partial.
              return legs;
            }
        }
      }
    }
  return legs;
}

TEST_F(TownTemplateScenario, NoShoppersPathThroughTheSupermarketCrossesAWallAShelfOrACounter) {
  SaveBuildings("Buildings/Data/Supermarket", {8});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StartTown());
  ASSERT_NE(Slot(8), nullptr);
  // The cast gives null both for an empty slot and for a building of another type.
  auto* building = dynamic_cast<SuperMarketCommercialBuidling*>(Slot(8)->CityBuilding());
  ASSERT_NE(building, nullptr) << "the saved supermarket stands in slot 8";
  // The walking mesh must exist before any path is asked for.
  ASSERT_TRUE(TownNavigation::EnsureBuilt());
  const std::vector<engine::Transform*> parts = SolidParts(building->gameObject());
  // Without a lower bound an empty list would let every path pass; 6 + 3 + 1 makes the ten.
  ASSERT_GE(parts.size(), 10u) << "six wall pieces, three shelves and a counter at least";

  // Every leg a shopper walks: street, entrance, trolleys, aisles, tills, way out, street.
  std::vector<glm::vec3> stops;
  auto add = [&](const std::vector<engine::Handle<engine::Transform>>& points) {
    for (const auto& h : points)
      if (h.Get()) stops.push_back(h->position());
  };
  // The street point is both first and last, so every stop between is walked from the street and
  // back to it.
  stops.push_back(building->buildingReachNavMeshPoint->position());
  add(building->superMarketEntryPoints);
  add(building->bucketPickUpPoints);
  add(building->supermarketShoppingPoints);
  // Tills that are not active in the scene add no stops.
  for (const auto& machine : building->cashierMachines)
    if (machine.Get() && machine->gameObject().activeInHierarchy())
      for (const auto& spot : machine->cashierProcessWaitingSpaces)
        if (spot.Get()) stops.push_back(spot->transform().position());
  add(building->superMarketExitPoints);
  stops.push_back(building->buildingReachNavMeshPoint->position());

  const int legs = WalkEveryLeg(stops, parts, /*everyStopOnMesh=*/true);
  ASSERT_FALSE(HasFatalFailure());
  // Ten stops make only 45 pairs and eleven make 55, so this also proves that at least eleven
  // stops were collected.
  EXPECT_GT(legs, 50);
}

TEST_F(TownTemplateScenario, NoPathPastTheRestaurantCrossesItsKitchenOrItsCounter) {
  SaveBuildings("Buildings/Data/Restaurant", {7});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StartTown());
  ASSERT_NE(Slot(7), nullptr);
  auto* building = dynamic_cast<RestaurantCommercialBuilding*>(Slot(7)->CityBuilding());
  ASSERT_NE(building, nullptr) << "the saved restaurant stands in slot 7";
  ASSERT_TRUE(TownNavigation::EnsureBuilt());
  const std::vector<engine::Transform*> parts = SolidParts(building->gameObject());
  ASSERT_EQ(parts.size(), 2u) << "the kitchen and the counter";

  // The diners' stops, and ground beside both ends of the counter that a walker may pass.
  const engine::Transform& root = building->transform();
  std::vector<glm::vec3> stops{building->buildingReachNavMeshPoint->position()};
  for (const auto& queue : building->restaurantWaitingQueues)
    if (queue.Get()) stops.push_back(queue->transform().position());
  for (const auto& table : building->restaurantServingTables)
    if (table.Get())
      for (const auto& seat : table->restaurantTableServingSpaces)
        if (seat.Get()) stops.push_back(seat->servingSpacePosition->position());
  for (const auto& exit : building->RestaurantExitPoints())
    if (exit.Get()) stops.push_back(exit->position());
  // Given in the building's own frame and then transformed, so the two points follow the
  // building's position and turn.
  for (float x : {-4.6f, 4.6f}) stops.push_back(root.TransformPoint({x, 0, 0.8f}));

  const int legs = WalkEveryLeg(stops, parts, /*everyStopOnMesh=*/false);
  ASSERT_FALSE(HasFatalFailure());
  // Seventeen stops make at most 136 pairs and eighteen make 153, so at least eighteen stops are
  // needed to pass.
  EXPECT_GT(legs, 150) << "most stops must be on the walking mesh";
}

}  // namespace
}  // namespace game
