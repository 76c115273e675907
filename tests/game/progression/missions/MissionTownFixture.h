// The test town (id 7) with a mission list of the test's own and the game's progression services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/progression/GameProgressionServices.h"
#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/CollectCurrencyMissionSO.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionView.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {

/// Missions of town 7: house 101 (slots 2, 3; track 9001 "Rooms", levels 1–3), free house 102 (slot 1,
/// built on first run), reservoir 105 (track 9002, level 1 free), diner 106 (track 9003).
class MissionTownTest : public TownTest {
 protected:
  // The base set-up runs first. Mission definitions keep their counters and completed state in
  // memory for the whole run, so they are released here to keep an earlier test's progress out of
  // this one.
  void SetUp() override {
    TownTest::SetUp();
    ProgressionServices::Install(std::make_shared<GameProgressionServices>());
    MissionManager::ReleaseMissionDataForTesting();
  }
  // The town is torn down before the definitions are released, the same order RestartTown uses.
  void TearDown() override {
    TownTest::TearDown();
    MissionManager::ReleaseMissionDataForTesting();
  }

  // Currency 1 is coins and 2 is gems. The other builders place this object under their "reward"
  // key.
  static nlohmann::json Reward(int currencyId, int amount) {
    return {{"currencyID", currencyId}, {"currencyValue", amount}};
  }
  // The "$type" value selects the mission class when the data is read. The default reward is 40
  // coins, which raises the coin balance when claimed.
  static nlohmann::json Build(int buildingId, int count = 1, nlohmann::json reward = Reward(1, 40)) {
    return {{"$type", "BuildBuildingMissionSO"}, {"missionName", "Build " + std::to_string(buildingId)},
            {"missionIcon", "Icon/Rounded/H"},   {"reward", reward},
            {"buildingId", buildingId},          {"requiredCount", count}};
  }
  // Pays gems by default, so claiming one coin mission adds no coins that could count toward
  // another.
  static nlohmann::json EarnCoins(int amount, nlohmann::json reward = Reward(2, 5)) {
    return {{"$type", "CollectCurrencyMissionSO"},
            {"missionName", "Coins"},
            {"reward", reward},
            {"currencyId", 1},
            {"requiredAmount", amount}};
  }
  // Progress is shown out of level times total: Upgrade(9001, 2, 2) reads "0/4" at first. An empty
  // ids list accepts a track in any building, while a filled one restricts the count to those
  // building ids.
  static nlohmann::json Upgrade(int component, int level, int total, std::vector<int> ids = {}) {
    return {{"$type", "UpgradeComponentMissionSO"},
            {"missionName", "Upgrade"},
            {"reward", Reward(1, 10)},
            {"targetComponentId", component},
            {"buildingStructureType", ids},
            {"targetLevel", level},
            {"totalCount", total}};
  }
  // Has no amount, because the first level bought on the component's track completes it.
  static nlohmann::json Add(int component, std::vector<int> ids = {}) {
    return {{"$type", "AddComponentMissionSO"},
            {"missionName", "Add"},
            {"reward", Reward(1, 10)},
            {"targetComponentId", component},
            {"buildingStructureType", ids}};
  }
  static nlohmann::json Resource(int id, int amount) {
    return {{"$type", "CollectResourceMissionSO"},
            {"missionName", "Hold"},
            {"reward", Reward(1, 10)},
            {"resourceId", id},
            {"requiredAmount", amount}};
  }

  /// Registers the town and `missions` (kept over restarts), starts, and runs until the mission
  /// manager is up and its first scans ran.
  void StartWithMissions(nlohmann::json missions, int houseInstallSeconds = 0) {
    // The town and the mission data must both be registered before the start, since loading reads
    // them.
    RegisterTestTown(houseInstallSeconds);
    Override("Missions/MissionData", {{"availableMissions", std::move(missions)}});
    StartTown();
    // A failed ASSERT inside a helper leaves only that helper, so the failure is checked here
    // before waiting. Callers wrap the whole call in ASSERT_NO_FATAL_FAILURE for the same reason.
    if (!HasFatalFailure()) WaitForMissions();
  }
  // Releasing the definitions between stop and start is what makes this a real restart: progress
  // must then come from the saved record and not from counters still in memory.
  void RestartTown() {
    StopTown();
    MissionManager::ReleaseMissionDataForTesting();
    StartTownAgain();
    WaitForMissions();
  }
  // Waits in two stages, first for the manager and then for the scene with its transition
  // finished. It also serves for coming back from a mini-game, when a new manager has to load.
  void WaitForMissions() {
    ASSERT_TRUE(RunUntil([] { return MissionManager::Instance() && MissionManager::Instance()->IsLoaded(); }, 30))
        << "the mission manager never came up";
    // The heads-up view and the popup chain come once every manager is up.
    ASSERT_TRUE(RunUntil(
        [] {
          return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded() && SceneLoader::Instance() &&
                 !SceneLoader::Instance()->IsTransitionRunning();
        },
        30));
    // Leaves time for the first mission scans and for the popup chain to offer a waiting claim.
    Frames(30);
  }

  // Valid only while the town scene is up; the instance is null inside a mini-game.
  static MissionManager& Missions() { return *MissionManager::Instance(); }
  // Indexes the full mission list, not the active one, so completed missions can still be reached.
  static std::shared_ptr<BaseMissionSO> Mission(int index) { return Missions().MissionAt(index); }
  template <class T>
  static T& MissionAs(int index) {
    // A wrong type throws std::bad_cast. The shared pointer is a temporary, so the returned
    // reference relies on the mission list to keep the mission alive.
    return dynamic_cast<T&>(*Mission(index));
  }
  // Keeps the order of the active list, so tests can also check where a new mission was put.
  static std::vector<int> ActiveIndices() {
    std::vector<int> out;
    for (const auto& m : Missions().ActiveMissions()) out.push_back(Missions().IndexOf(m.get()));
    return out;
  }
  template <class V>
  static V* View() {
    auto* ui = MainSceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
  static MissionClaimView& ClaimView() { return *View<MissionClaimView>(); }

  /// Places a building as the build screen does; an instant build is then reported like the screen.
  static void BuildNow(int buildingId, int slotId) {
    Place(buildingId, slotId);
    // A building with an install timer is only placed and not reported. An instant one is marked
    // installed before the report, so that a recount set off by the report finds it finished.
    if (!Data(buildingId)->HasInstallTimer()) {
      Slot(slotId).SetIsInstalled(true);
      ProgressionServices::Get()->BuildBuilding(buildingId);
    }
  }
  // Buys one level per call, so calling it twice takes a track from 0 to 2. The slot must hold a
  // building that has this track, because both are dereferenced unchecked.
  static void BuyLevel(int slotId, int componentId) {
    auto* building = Slot(slotId).CityBuilding();
    auto track = building->GetBaseCityBuildingDataSO()->buildingUpgradesDataSO->GetBuildingUpgrade(componentId);
    TovrenManager::Instance()->UpgradeBuildingFacility(Slot(slotId), *track);
  }
};

}  // namespace game::testing
