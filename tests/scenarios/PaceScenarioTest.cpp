// The pace of the shipped town, played by a greedy scripted player on the fake clock: a first
// session of two hours, then four check-ins a day. The player builds and upgrades whatever it can
// pay for, as the build and upgrade screens do, claims every finished mission from its popup and
// collects the earnings while away from their dialog. The timeline is printed; the tests pin the
// pace the shipped content gives.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/progression/GameProgressionServices.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "tests/game/progression/tutorials/WaterRunPlayer.h"
#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlowBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif
#else
constexpr bool kSlowBuild = false;
#endif

/// The longest frame the engine counts in full (its delta cap): production runs on frame time.
constexpr double kCoarseDt = 1.0 / 3.0;
constexpr int kHouse = 1, kRestaurant = 2, kReservoirId = 11, kWater = 2;  // building types of the data

/// What the simulation saw, in minutes since the first start (-1: never).
struct Timeline {
  double firstHouse = -1, firstUpgrade = -1, restaurant = -1, complete = -1;
  double firstWaterVisit = -1;
  std::vector<double> waterVisitPlayMinutes;  // play per visit before the tank was full or runs ended
  double longestGapHour1 = 0, longestGapHour2 = 0;  // minutes without an affordable step
  float gemsAtHour1 = 0;
  int actions = 0, claims = 0;
  std::map<int, int> earnedItems;  // item id -> amount gained over the run
  std::vector<std::string> lines;
};

class PaceScenario : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
    MissionManager::ReleaseMissionDataForTesting();
    // The forced tutorials hand out their own steps; the pace is about what comes after them.
    std::string record = "{\"tutorialPlayerDatas\":[";
    for (int kind = 1; kind <= 8; ++kind)
      record += std::string(kind > 1 ? "," : "") + "{\"tutorialType\":" + std::to_string(kind) + ",\"tutorialState\":2}";
    engine::Prefs::SetString("TutorialPlayerData", record + "]}");
  }
  void TearDown() override {
    GameTest::TearDown();
    RootMiniGameManager::onRootMiniGameOver.Clear();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
    MissionManager::ReleaseMissionDataForTesting();
  }

  static bool TownReady() {
    return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded() && SceneLoader::Instance() &&
           !SceneLoader::Instance()->IsTransitionRunning() && TovrenCurrencyCalculator::Instance() &&
           TovrenCurrencyCalculator::Instance()->IsLoaded() && MissionManager::Instance() &&
           MissionManager::Instance()->IsLoaded();
  }
  void Start() {
    StartGame();
    ASSERT_TRUE(RunUntil(TownReady, 60)) << "the town never came up";
    Step(30, 1.0 / 30.0);
  }
  /// Frames with the fake clock kept in step, so timers and earnings agree.
  void Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
      clock_->Advance(engine::TimeSpan::FromSeconds(dt));
      Frames(1, dt);
      simSeconds_ += dt;
    }
  }
  void ComeBackAfter(double seconds) {
    StopGame();
    MissionManager::ReleaseMissionDataForTesting();
    clock_->Advance(engine::TimeSpan::FromSeconds(seconds));
    simSeconds_ += seconds;
    Start();
  }

  static double Coins() {
    const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
    return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
  }
  static float Gems() { return DataManager::Instance()->GetCurrency(2)->Value(); }
  static int Item(int id) { return InventoryManager::Instance()->GetInventoryItemAmount(id); }
  static Tovren& Town() { return *TovrenLoader::Instance()->GetTovren(); }
  template <class V>
  static V* View() {
    auto* ui = MainSceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
  double Minute() const { return simSeconds_ / 60.0; }

  /// The building the build screen offers on `slot`: the first of the town's list not yet built.
  static std::shared_ptr<const BaseCityBuildingDataSO> Offered(const BuildingSlot& slot) {
    for (const auto& building : Town().GetTovrenDataSO()->installableBuildings)
      if (building && !TovrenManager::Instance()->IsBuildingInstalled(building->buildingId) &&
          slot.CanBuildThisBuildingInSlot(building->buildingId))
        return building;
    return nullptr;
  }

  /// One greedy step: the popups first, then a build, then an upgrade. Returns what it did, or "".
  std::string TryOneStep() {
    if (auto* claim = View<MissionClaimView>(); claim && claim->IsActive() && claim->CanHide() && claim->CurrentMission()) {
      claim->OnButtonClick_Claim();
      ++timeline_.claims;
      return "claim";
    }
    if (auto* dialog = View<IdleCurrencyCollectView>(); dialog && dialog->IsActive()) {
      dialog->OnCollect();
      return "collect";
    }
    TovrenManager* manager = TovrenManager::Instance();
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot || !slot->IsBuildingSlotEmpty()) continue;
      auto building = Offered(*slot);
      if (!building || building->CheckInstall() != BuildingPurchaseResult::Done) continue;
      engine::Handle<BuildingSlot> keep(slot);
      manager->InstallBuildingInTheSlot(*building, *slot);
      if (!keep.Get()) return "build";
      if (building->HasInstallTimer()) {
        if (BaseCityBuilding* placed = slot->CityBuilding())
          if (auto* installer = placed->GetBuildingComponent<BuildingInstallationHandlerComponent>())
            installer->OnInstallBuildingInSlot(*building, *slot);
      } else {
        slot->SetIsInstalled(true);
        if (auto progression = ProgressionServices::Get(); progression && progression->HasMissionManager())
          progression->BuildBuilding(building->buildingId);
      }
      if (timeline_.firstHouse < 0 && building->buildingType == kHouse) timeline_.firstHouse = Minute();
      if (timeline_.restaurant < 0 && building->buildingType == kRestaurant)
        timeline_.restaurant = Minute();
      return "build " + std::to_string(building->buildingId);
    }
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot || slot->IsBuildingSlotEmpty() || !slot->IsInstalled() || !slot->CityBuilding()) continue;
      BaseCityBuilding& building = *slot->CityBuilding();
      const auto levels = building.SavedLevels();
      const auto& tracks = building.GetBaseCityBuildingDataSO()->GetUpgradeTracks();
      for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i]) continue;
        const int level = BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i));
        if (tracks[i]->CheckUpgrade(level) != BuildingPurchaseResult::Done) continue;
        manager->UpgradeBuildingFacility(*slot, *tracks[i]);
        if (timeline_.firstUpgrade < 0) timeline_.firstUpgrade = Minute();
        return "upgrade " + std::to_string(building.GetBaseCityBuildingDataSO()->buildingId) + "/" + std::to_string(i) + "->" +
               std::to_string(level + 1);
      }
    }
    return "";
  }
  /// Every building of the town built and every track at its top level.
  static bool TownComplete() {
    TovrenManager* manager = TovrenManager::Instance();
    for (const auto& building : Town().GetTovrenDataSO()->installableBuildings)
      if (building && !manager->IsBuildingInstalled(building->buildingId)) return false;
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot || slot->IsBuildingSlotEmpty()) continue;
      if (!slot->IsInstalled() || !slot->CityBuilding()) return false;
      const auto levels = slot->CityBuilding()->SavedLevels();
      const auto& tracks = slot->CityBuilding()->GetBaseCityBuildingDataSO()->GetUpgradeTracks();
      for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i] && !tracks[i]->IsFullyUpgraded(BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i))))
          return false;
    }
    return true;
  }
  std::string TownLevels() const {
    std::string out;
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot || slot->IsBuildingSlotEmpty() || !slot->CityBuilding()) continue;
      out += std::to_string(slot->CityBuilding()->GetBaseCityBuildingDataSO()->buildingId) + (slot->IsInstalled() ? "[" : "(");
      for (const auto& [track, level] : slot->CityBuilding()->SavedLevels()) out += std::to_string(level);
      out += slot->IsInstalled() ? "] " : ") ";
    }
    return out;
  }
  void Note(const std::string& what) {
    char head[160];
    std::snprintf(head, sizeof head, "%8.1f min  coins %10.0f  gems %5.0f  items %d/%d/%d/%d  claimed %3d  ", Minute(), Coins(),
                  Gems(), Item(1), Item(2), Item(3), Item(4), timeline_.claims);
    timeline_.lines.push_back(head + what + "  | " + TownLevels());
  }
  /// Takes every affordable step; returns how many.
  int TakeEverything() {
    int done = 0;
    for (int guard = 0; guard < 200; ++guard) {
      std::map<int, int> before;
      for (int id : {1, 2, 3, 4}) before[id] = Item(id);
      const std::string step = TryOneStep();
      if (step.empty()) break;
      Step(20, 1.0 / 30.0);  // the popups slide, the town answers
      for (int id : {1, 2, 3, 4}) timeline_.earnedItems[id] += std::max(0, Item(id) - before[id]);
      if (step != "claim" && step != "collect") ++timeline_.actions;
      Note(step);
      ++done;
    }
    return done;
  }

  static bool MiniGameReady() {
    return MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() && SceneLoader::Instance() &&
           !SceneLoader::Instance()->IsTransitionRunning() && BaseMiniGameManager::Instance();
  }
  template <class V>
  static V* MiniView() {
    auto* ui = MiniGameplaySceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
  /// A visit to the hose game while the reservoir has room: runs steered at the nearest drop until
  /// the tank is full or `maxRuns` runs are over, then home. Returns whether it played.
  bool VisitWaterGame(int maxRuns) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || inventory->GetWaterCapacity() <= 0 || inventory->GetRemainingWaterCapacity() <= 0) return false;
    if (!TovrenManager::Instance()->IsBuildingInstalled(kReservoirId)) return false;
    const double start = Minute();
    const int water0 = Item(kWater);
    GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
    if (!RunFor(MiniGameReady, 40)) return false;
    auto* game = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
    auto* joystick = MiniView<JoyStickView>();
    if (!game || !joystick || !joystick->FloatingJoystickControl()) return false;
    WaterRunPlayer player(*game, *joystick->FloatingJoystickControl());
    int overs = 0;
    auto sub = RootMiniGameManager::onRootMiniGameOver.Add([&overs] { ++overs; });
    double played = 0;
    for (int run = 0; run < maxRuns && InventoryManager::Instance()->GetRemainingWaterCapacity() > 0; ++run) {
      auto* play = MiniView<MiniGameMainPlayView>();
      if (!play) break;
      RunFor([&] { return play->IsActive(); }, 5);
      play->OnButtonClick_Play();
      const double runStart = Minute();
      RunFor([&] {
        if (auto* full = MiniView<NotEnoughCapacityView>(); full && full->IsActive() && !full->IsAnimationInProgress()) full->OnContinueClick();
        player.Steer();
        return overs > run;
      }, 90);
      player.Release();
      played += Minute() - runStart;
    }
    RootMiniGameManager::onRootMiniGameOver.Remove(sub);
    if (auto* play = MiniView<MiniGameMainPlayView>()) play->OnButtonClick_GoBack();
    RunFor(TownReady, 40);
    timeline_.earnedItems[kWater] += std::max(0, Item(kWater) - water0);
    if (timeline_.firstWaterVisit < 0) timeline_.firstWaterVisit = start;
    timeline_.waterVisitPlayMinutes.push_back(played);
    Note("water visit: " + std::to_string(overs) + " runs, " + std::to_string(static_cast<int>(played * 60)) + " s of play");
    return true;
  }
  /// Frames at 30 a second with the clock in step, until `done` or `seconds`.
  template <class Pred>
  bool RunFor(Pred done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      Step(1, 1.0 / 30.0);
    }
    return done();
  }

  /// Plays the first session for `minutes`, then checks in four times a day for `days`.
  void Play(double sessionMinutes, int days) {
    Start();
    if (HasFatalFailure()) return;
    double lastStep = 0, lastVisit = -100;
    while (Minute() < sessionMinutes) {
      if (TakeEverything() > 0) lastStep = Minute();
      // Nothing to buy: off to the hose game when the reservoir has room, at most every few minutes.
      if (Minute() - lastStep >= 1 && Minute() - lastVisit >= 5) {
        lastVisit = Minute();
        if (VisitWaterGame(6)) lastStep = Minute();
      }
      const double gap = Minute() - lastStep;
      if (Minute() <= 60) timeline_.longestGapHour1 = std::max(timeline_.longestGapHour1, gap);
      else if (Minute() <= 120) timeline_.longestGapHour2 = std::max(timeline_.longestGapHour2, std::min(gap, Minute() - 60));
      if (timeline_.gemsAtHour1 == 0 && Minute() >= 60) timeline_.gemsAtHour1 = Gems();
      if (gap >= 3 && std::fmod(gap, 3.0) < 5.0 / 60.0) Note("nothing affordable for " + std::to_string(static_cast<int>(gap)) + " min");
      Step(15, kCoarseDt);  // coarse frames while the player waits
    }
    Note("session ends");
    for (int checkIn = 0; checkIn < days * 4 && !TownComplete(); ++checkIn) {
      ComeBackAfter(6 * 3600.0);
      if (HasFatalFailure()) return;
      TakeEverything();
      VisitWaterGame(6);
      TakeEverything();
      Step(180, kCoarseDt);
      TakeEverything();
      Note("check-in " + std::to_string(checkIn + 1));
    }
    if (TownComplete()) timeline_.complete = Minute();
  }
  void Print() const {
    for (const auto& line : timeline_.lines) std::printf("%s\n", line.c_str());
    std::printf(
        "pace: first house %.1f min, first upgrade %.1f min, restaurant %.1f min, town complete %.1f min (%.1f days); "
        "first water visit %.1f min; "
        "longest wait %.1f min in hour 1, %.1f min in hour 2; gems at hour 1 %.0f; steps %d, claims %d; items earned "
        "deeds %d water %d electricity %d coal %d\n",
        timeline_.firstHouse, timeline_.firstUpgrade, timeline_.restaurant, timeline_.complete, timeline_.complete / 1440.0,
        timeline_.firstWaterVisit,
        timeline_.longestGapHour1, timeline_.longestGapHour2, timeline_.gemsAtHour1, timeline_.actions, timeline_.claims,
        timeline_.earnedItems.count(1) ? timeline_.earnedItems.at(1) : 0, timeline_.earnedItems.count(2) ? timeline_.earnedItems.at(2) : 0,
        timeline_.earnedItems.count(3) ? timeline_.earnedItems.at(3) : 0, timeline_.earnedItems.count(4) ? timeline_.earnedItems.at(4) : 0);
  }

  double simSeconds_ = 0;
  Timeline timeline_;
};

TEST_F(PaceScenario, AGreedyNewPlayerAlwaysHasANextStepEarlyAndTheTownLastsDays) {
  ProgressionServices::Install(std::make_shared<GameProgressionServices>());
  Play(kSlowBuild ? 20 : 120, kSlowBuild ? 1 : 21);
  ProgressionServices::Install(nullptr);
  ASSERT_FALSE(HasFatalFailure());
  Print();

  EXPECT_GE(timeline_.firstHouse, 0) << "a house is built in the first session";
  EXPECT_GE(timeline_.firstUpgrade, 0) << "an upgrade is bought in the first session";
  EXPECT_LE(timeline_.firstUpgrade, 10) << "the first upgrade comes within minutes";
  EXPECT_GT(timeline_.claims, 0) << "missions are claimed on the way";
}

}  // namespace
}  // namespace game::testing
