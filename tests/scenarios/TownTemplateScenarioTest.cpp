// The real town template: name plates by street place, and townspeople's paths around solid parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshFilter.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingTypes.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

struct SlotPlaceCase {
  const char* name;
  int slotId;
  int place;
};

class SlotPlace : public ::testing::TestWithParam<SlotPlaceCase> {};

TEST_P(SlotPlace, IsTheSlotsPositionInTheFirstGroupThatHoldsIt) {
  engine::Engine::Reset();
  engine::GameObject& go = engine::GameObject::Create("Town");
  Tovren& town = go.AddComponent<Tovren>();
  town.cityBuildableArrayIndexDatas = {CityBuildableArrayIndexData{{3, 2, 1, 4, 5, 6}},
                                       CityBuildableArrayIndexData{{9, 3}}};
  EXPECT_EQ(town.GetBuildableArrayIdOfSlot(GetParam().slotId), GetParam().place);
  engine::Engine::Reset();
}

INSTANTIATE_TEST_SUITE_P(Groups, SlotPlace,
                         ::testing::Values(SlotPlaceCase{"FirstOfTheStreet", 3, 0}, SlotPlaceCase{"Second", 2, 1},
                                           SlotPlaceCase{"Third", 1, 2}, SlotPlaceCase{"LastOfTheStreet", 6, 5},
                                           SlotPlaceCase{"OnlyInTheSecondGroup", 9, 0},
                                           SlotPlaceCase{"InTwoGroupsTheFirstWins", 3, 0},
                                           SlotPlaceCase{"InNoGroup", 12, -1}, SlotPlaceCase{"NoSuchSlot", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

class TownTemplateScenario : public testing::GameTest {
 protected:
  /// A save whose town holds installed starter cottages in `slotIds`.
  static void SaveHouses(std::initializer_list<int> slotIds) {
    RegisterBuildingTypes();
    auto house = engine::Resources::Load<BaseCityBuildingDataSO>("Buildings/Data/House_StarterCottage");
    ASSERT_NE(house, nullptr);
    TovrenPlayerData record(1);
    for (int id : slotIds) {
      TovrenBuildingSlotPlayerData slot(id);
      TovrenManager::WriteBuildingIds(slot, *house);
      slot.AddToBuildingPersistantDataKey(TovrenBuildingSlotPlayerData::IS_INSTALLED_KEY, "True");
      record.tovrenBuildingSlotPlayerDatas.push_back(slot);
    }
    engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
    TovrenManager::SetTovrenPlayerData(record);
    engine::Prefs::Save();
  }
  bool StartTown() {
    StartGame();
    return RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); });
  }
  static BuildingSlot* Slot(int id) {
    Tovren* town = TovrenLoader::Instance() ? TovrenLoader::Instance()->GetTovren() : nullptr;
    return town ? town->GetBuildingSlotOfId(id) : nullptr;
  }
};

TEST_F(TownTemplateScenario, HousesInSlotsThreeTwoOneShowPlatesZeroOneTwo) {
  SaveHouses({1, 2, 3});
  ASSERT_TRUE(StartTown());
  for (auto [slotId, plate] : {std::pair{3, 0}, std::pair{2, 1}, std::pair{1, 2}}) {
    SCOPED_TRACE("slot " + std::to_string(slotId));
    BuildingSlot* slot = Slot(slotId);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->CityBuilding(), nullptr) << "the saved house stands in its slot";
    auto* handler = slot->CityBuilding()->gameObject().GetComponentInChildren<BuildingNamePlateBuildingUpgradeMeshHandler>(true);
    ASSERT_NE(handler, nullptr) << "every house template carries a name plate";
    ASSERT_NE(handler->targetMeshFilter.Get(), nullptr);
    ASSERT_GT(handler->allNameplatesMeshes.size(), 2u);
    EXPECT_EQ(handler->targetMeshFilter->sharedMesh(), handler->allNameplatesMeshes[static_cast<std::size_t>(plate)]);
    EXPECT_TRUE(handler->targetMeshFilter->gameObject().activeInHierarchy()) << "the plate shows on the finished house";
  }
}

}  // namespace
}  // namespace game
