// The pace of the shipped town, played by a greedy scripted player on the fake clock: a first
// session of two hours, then four check-ins a day. The player builds and upgrades whatever it can
// pay for, as the build and upgrade screens do, claims every finished mission from its popup and
// collects the earnings while away from their dialog. When nothing is affordable it goes where a
// mission (through the mission bar's Go) or the shortest item sends it: the mine for land deeds, the
// hose game for water, the drill for coal (and so electricity), and plays there until its tools or
// room run out. The timeline is printed; the tests pin the pace the shipped content gives.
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
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/drill/MachineUpgradeView.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentUpgradeView.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/progression/GameProgressionServices.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/MissionBar.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/BuildingInventoryItemCost.h"
#include "game/town/model/BuildingUpgradeInventoryItemCost.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

#include "tests/game/progression/tutorials/WaterRunPlayer.h"
#include "tests/scenarios/GameFixture.h"
#include "tests/scenarios/PacePlayer.h"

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
constexpr int kHouse = 1, kRestaurant = 2, kReservoirId = 11, kGeneratorId = 10;  // building types and ids of the data
constexpr int kDeeds = 1, kWater = 2, kElectricity = 3, kCoal = 4;                // inventory items

enum class Game { Mine, Water, Drill };
inline const char* Name(Game g) { return g == Game::Mine ? "mine" : g == Game::Water ? "hose" : "drill"; }

/// One mini-game visit: when, why, how long it was played and what it paid.
struct Visit {
  Game game;
  double start = 0, play = 0;
  int gained = 0;
  std::string why;
};

/// What the simulation saw, in minutes since the first start (-1: never).
struct Timeline {
  double firstHouse = -1, firstUpgrade = -1, restaurant = -1, complete = -1;
  std::map<Game, double> firstVisit;  // minute of each game's first visit
  std::vector<Visit> visits;
  std::vector<int> hourOneSkipCosts;                // gems each construction started in the first hour could skip for
  double longestGapHour1 = 0, longestGapHour2 = 0;  // minutes without an affordable step
  float gemsAtHour1 = 0;
  int actions = 0, claims = 0;
  std::map<int, int> earnedItems;                         // item id -> amount gained over the run
  std::map<int, std::map<std::string, int>> itemSources;  // item id -> where -> amount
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
      record +=
          std::string(kind > 1 ? "," : "") + "{\"tutorialType\":" + std::to_string(kind) + ",\"tutorialState\":2}";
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
    if (auto* claim = View<MissionClaimView>();
        claim && claim->IsActive() && claim->CanHide() && claim->CurrentMission()) {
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
      if (building->HasInstallTimer() && Minute() <= 60)
        timeline_.hourOneSkipCosts.push_back(building->gemCostToSkipTimer);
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
      if (timeline_.restaurant < 0 && building->buildingType == kRestaurant) timeline_.restaurant = Minute();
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
        return "upgrade " + std::to_string(building.GetBaseCityBuildingDataSO()->buildingId) + "/" + std::to_string(i) +
               "->" + std::to_string(level + 1);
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
        if (tracks[i] &&
            !tracks[i]->IsFullyUpgraded(BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i))))
          return false;
    }
    return true;
  }
  std::string TownLevels() const {
    std::string out;
    if (!TovrenLoader::Instance() || !TovrenLoader::Instance()->GetTovren()) return out;  // in a mini-game
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot || slot->IsBuildingSlotEmpty() || !slot->CityBuilding()) continue;
      out += std::to_string(slot->CityBuilding()->GetBaseCityBuildingDataSO()->buildingId) +
             (slot->IsInstalled() ? "[" : "(");
      for (const auto& [track, level] : slot->CityBuilding()->SavedLevels()) out += std::to_string(level);
      out += slot->IsInstalled() ? "] " : ") ";
    }
    return out;
  }
  void Note(const std::string& what) {
    char head[160];
    std::snprintf(head, sizeof head, "%8.1f min  coins %10.0f  gems %5.0f  items %d/%d/%d/%d  claimed %3d  ", Minute(),
                  Coins(), Gems(), Item(1), Item(2), Item(3), Item(4), timeline_.claims);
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
      for (int id : {1, 2, 3, 4}) {
        const int gain = std::max(0, Item(id) - before[id]);
        timeline_.earnedItems[id] += gain;
        if (gain > 0) timeline_.itemSources[id][step.substr(0, step.find(' ')) + "s"] += gain;
      }
      if (step != "claim" && step != "collect") ++timeline_.actions;
      Note(step);
      ++done;
    }
    return done;
  }

  static bool MiniGameReady() {
    return MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           SceneLoader::Instance() && !SceneLoader::Instance()->IsTransitionRunning() &&
           BaseMiniGameManager::Instance();
  }
  template <class V>
  static V* MiniView() {
    auto* ui = MiniGameplaySceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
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

  // ---- what the player wants and what sends it to a mini-game

  /// Items short for a step the player could otherwise take next (any build or upgrade whose
  /// requirements are met), each with the amount missing at most.
  std::map<int, int> ShortItems() const {
    std::map<int, int> shortBy;
    auto need = [&shortBy](int item, int cost) {
      const int missing = cost - Item(item);
      if (missing > 0) shortBy[item] = std::max(shortBy[item], missing);
    };
    for (const auto& handle : Town().CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      if (!slot) continue;
      if (slot->IsBuildingSlotEmpty()) {
        auto building = Offered(*slot);
        if (!building || building->CheckInstall() != BuildingPurchaseResult::NotEnoughItems) continue;
        for (const auto& cost : building->buildingInstallCosts)
          if (auto* item = dynamic_cast<const BuildingInventoryItemCost*>(cost.get()))
            need(item->inventoryItemId, item->inventoryItemCost);
        continue;
      }
      if (!slot->IsInstalled() || !slot->CityBuilding()) continue;
      const auto levels = slot->CityBuilding()->SavedLevels();
      const auto& tracks = slot->CityBuilding()->GetBaseCityBuildingDataSO()->GetUpgradeTracks();
      for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i]) continue;
        const int level = BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i));
        if (tracks[i]->CheckUpgrade(level) != BuildingPurchaseResult::NotEnoughItems) continue;
        if (const BaseBuildingUpgradeLevelInfo* next = tracks[i]->GetNextLevelToBuy(level))
          for (const auto& cost : next->buildingUpgradeCosts)
            if (auto* item = dynamic_cast<const BuildingUpgradeInventoryItemCost*>(cost.get()))
              need(item->inventoryItemId, item->inventoryItemCost);
      }
    }
    return shortBy;
  }
  /// Pick-axes the mine holds now, reckoned from what it held when the player left it.
  double PickAxesNow() const {
    if (pickAxeUnitSeconds_ <= 0) return pickAxeMax_;
    const double since = simSeconds_ - pickAxeLeftAt_;
    double units = pickAxesLeft_;
    if (units < pickAxeMax_)
      units += std::floor((since + pickAxeUnitSeconds_ - pickAxeRemaining_) / pickAxeUnitSeconds_);
    return std::min<double>(units, pickAxeMax_);
  }
  /// A game the player finds worth entering: the mine with a good share of its pick-axes (or
  /// other tools), the hose game with room in the tank, the drill with dirt in the rope's reach.
  bool HasTools(Game game) const {
    switch (game) {
      case Game::Mine: return PickAxesNow() >= std::max(1.0, pickAxeMax_ * 0.85);
      case Game::Water: {
        InventoryManager* inventory = InventoryManager::Instance();
        return inventory && TovrenManager::Instance()->IsBuildingInstalled(kReservoirId) &&
               inventory->GetWaterCapacity() > 0 &&
               inventory->GetRemainingWaterCapacity() >= std::max(5, inventory->GetWaterCapacity() * 4 / 5);
      }
      case Game::Drill:
        return TovrenManager::Instance()->IsBuildingInstalled(kGeneratorId) &&
               (drillHasDirt_ || Coins() >= drillRopeCost_);
    }
    return false;
  }
  static Game GameFor(int item) { return item == kDeeds ? Game::Mine : item == kWater ? Game::Water : Game::Drill; }

  /// Where the player goes when nothing is affordable: the first active mission that a mini-game
  /// advances (through the bar's Go when it is the bar's mission), else the game of the item most
  /// needed, else none.
  bool GoPlay() {
    if (auto* manager = MissionManager::Instance())
      for (const auto& mission : manager->ActiveMissions()) {
        auto* resource = dynamic_cast<CollectResourceMissionSO*>(mission.get());
        if (!resource || resource->IsCompleted() || (resource->resourceId != kDeeds && resource->resourceId != kWater))
          continue;
        const Game game = GameFor(resource->resourceId);
        if (!HasTools(game)) continue;
        MissionBar* bar = nullptr;
        if (auto* main = View<MainView>(); main && main->_missionBar.Get())
          bar = main->_missionBar.Get()->gameObject().GetComponent<MissionBar>();
        if (bar && bar->currentMission == mission) bar->OnGoButtonClicked();
        else manager->RedirectToView(mission.get());
        return PlayEntered(game, "mission: " + mission->missionName);
      }
    std::map<int, int> shortBy = ShortItems();
    if (shortBy.count(kElectricity)) shortBy[kCoal] += 1;  // electricity comes from coal
    std::vector<std::pair<int, int>> order(shortBy.begin(), shortBy.end());
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a.second > b.second; });
    for (const auto& [item, missing] : order) {
      if (item == kElectricity) continue;
      const Game game = GameFor(item);
      if (!HasTools(game)) continue;
      GameManager::Instance()->PlayMiniGame(game == Game::Mine    ? MiniGameType::LANDDEEDS_MINING_MINI_GAME
                                            : game == Game::Water ? MiniGameType::WATER_ROOT_MINI_GAME
                                                                  : MiniGameType::ELECTRICITY_DRILL_MINI_GAME);
      return PlayEntered(game, "short of item " + std::to_string(item));
    }
    return false;
  }
  /// Plays the game just entered, comes home and writes the visit down.
  bool PlayEntered(Game game, const std::string& why) {
    const double start = Minute();
    const std::map<int, int> before = Items();
    if (!RunFor(MiniGameReady, 40)) {
      ADD_FAILURE() << Name(game) << " never came up (" << why << ")";
      return false;
    }
    Visit visit{game, start, 0, 0, why};
    switch (game) {
      case Game::Mine: visit.play = PlayMine(); break;
      case Game::Water: visit.play = PlayWater(6); break;
      case Game::Drill: visit.play = PlayDrill(); break;
    }
    if (!RunFor(TownReady, 40)) ADD_FAILURE() << "no way home from the " << Name(game);
    const std::map<int, int> after = Items();
    for (const auto& [id, amount] : after) {
      const int gain = std::max(0, amount - before.at(id));
      timeline_.earnedItems[id] += gain;
      if (gain > 0) timeline_.itemSources[id][Name(game)] += gain;
      if ((game == Game::Mine && id == kDeeds) || (game == Game::Water && id == kWater) ||
          (game == Game::Drill && id == kCoal))
        visit.gained = gain;
    }
    if (!timeline_.firstVisit.count(game)) timeline_.firstVisit[game] = start;
    timeline_.visits.push_back(visit);
    char line[200];
    std::snprintf(line, sizeof line, "%s visit (%s): %.0f s of play, +%d", Name(game), why.c_str(), visit.play * 60,
                  visit.gained);
    Note(line);
    return true;
  }
  static std::map<int, int> Items() { return {{1, Item(1)}, {2, Item(2)}, {3, Item(3)}, {4, Item(4)}}; }

  // ---- the three games

  /// Strikes until every tool has run out (or nothing is left to strike); minutes of play.
  double PlayMine() {
    RunFor([] { return MineAreaManager::Instance() && MineDigPlayer::Idle(); }, 10);
    Step(15, 1.0 / 30.0);  // the shaft slides in
    const double start = Minute();
    double lastStrike = start;
    for (int strikes = 0; strikes < 400; ++strikes) {
      if (auto* chest = MiniView<MineOpenChestPopUP>(); chest && chest->IsActive()) {
        chest->OnCancleButtonClick();
        Step(15, 1.0 / 30.0);
      }
      const MineToolType tool = MineDigPlayer::NextTool();
      if (tool == MineToolType::NONE) break;
      if (MiningHelper::Instance()->selectedMineToolType != tool)
        if (auto* view = MiniView<MineMainView>()) view->SetSelectedMineButtonForTutorial(tool);
      // The shaft may start advancing after a strike has settled: wait for it as a finger would.
      if (!RunFor([] { return MineDigPlayer::Idle(); }, 10)) {
        ADD_FAILURE() << "the mine's shaft never came to rest";
        break;
      }
      MineBaseCell* cell = MineDigPlayer::Target(tool);
      if (!cell) break;
      const float units = MineDigPlayer::Units(tool);
      MiningHelper::Instance()->Mine(cell);
      if (MineDigPlayer::Units(tool) >= units) break;  // the strike was refused
      RunFor([] { return MineDigPlayer::Idle(); }, 10);
      Step(30, 1.0 / 30.0);  // a look at the shaft before the next strike
      lastStrike = Minute();
    }
    if (CurrencyTimeBasePickAxe* pick = MineDataManager::PickAxe()) {
      pickAxeMax_ = pick->defaultValue;
      pickAxesLeft_ = pick->Value();
      pickAxeRemaining_ = pick->RemainingSeconds();
      pickAxeUnitSeconds_ = pick->UnitTimeUpdate();
      pickAxeLeftAt_ = simSeconds_;
    }
    if (auto* view = MiniView<MineMainView>()) view->OnButtonClick_GoBack();
    return lastStrike - start;
  }

  /// Runs steered at the nearest drop until the tank is full or `maxRuns` runs are over.
  double PlayWater(int maxRuns) {
    auto* game = BaseMiniGameManager::Instance()->Convert<RootMiniGameManager>();
    auto* joystick = MiniView<JoyStickView>();
    double played = 0;
    if (!game || !joystick || !joystick->FloatingJoystickControl()) return played;
    WaterRunPlayer player(*game, *joystick->FloatingJoystickControl());
    int overs = 0;
    auto sub = RootMiniGameManager::onRootMiniGameOver.Add([&overs] { ++overs; });
    for (int run = 0; run < maxRuns && InventoryManager::Instance()->GetRemainingWaterCapacity() > 0; ++run) {
      auto* play = MiniView<MiniGameMainPlayView>();
      if (!play) break;
      RunFor([&] { return play->IsActive(); }, 5);
      play->OnButtonClick_Play();
      const double runStart = Minute();
      RunFor(
          [&] {
            if (auto* full = MiniView<NotEnoughCapacityView>();
                full && full->IsActive() && !full->IsAnimationInProgress())
              full->OnContinueClick();
            player.Steer();
            return overs > run;
          },
          90);
      player.Release();
      played += Minute() - runStart;
    }
    RootMiniGameManager::onRootMiniGameOver.Remove(sub);
    if (auto* play = MiniView<MiniGameMainPlayView>()) play->OnButtonClick_GoBack();
    return played;
  }

  /// Digs and vacuums in turns until nothing in the rope's reach is left (or a long visit is over).
  double PlayDrill() {
    auto* game = BaseMiniGameManager::Instance()->Convert<MiningManager>();
    RunFor(
        [&] {
          return game && game->drillMiniGamePlayState.drillMiniGamePlayStateType == DrillMiniGamePlayStateType::Playing;
        },
        10);
    Step(30, 1.0 / 30.0);  // the loading view fades out
    auto* hud = MiniView<MiningView>();
    if (!game || !hud) return 0;
    DrillDigPlayer player(*game);
    const double start = Minute();
    double lastGain = start;
    constexpr float dt = 1.0f / 30.0f;
    bool digging = true;
    int coalAt = Item(kCoal);
    double phaseStart = start;
    while (Minute() - start < 6.0) {
      Cluster* target = player.Nearest(!digging);
      const bool phaseOver = !target || (digging && Minute() - phaseStart > 0.4);
      if (phaseOver) {
        player.Release();
        if (!digging && !target && !player.Nearest(false)) {
          // Nothing intact or loose in reach: a longer rope if the coins allow, else home.
          if (!BuyRope()) break;
          player.ForgetGivenUp();
        }
        digging = !digging;
        phaseStart = Minute();
        if (digging) hud->excavatorButton.Get()->Press();
        else hud->vacuumButton.Get()->Press();
        Step(3, dt);
        continue;
      }
      player.Steer(target, dt, digging ? 4.0f : 3.0f);
      Step(1, dt);
      if (Item(kCoal) > coalAt) {
        coalAt = Item(kCoal);
        lastGain = Minute();
      }
    }
    player.Release();
    drillHasDirt_ = player.Nearest(false) != nullptr;
    if (ComponentUpgradeView* rope = RopeRow())
      drillRopeCost_ = rope->IsUpgradePossible() ? rope->component->GetUpgradeCost() : 1e30;
    if (auto* popup = MiniView<MachineUpgradeView>(); popup && popup->IsActive()) popup->OnClickCloseButton();
    hud->backToSiteButton.Get()->Press();
    return lastGain - start;
  }

  /// The rope's row of the drill's upgrade popup, the popup opened from the heads-up button.
  ComponentUpgradeView* RopeRow() {
    auto* popup = MiniView<MachineUpgradeView>();
    if (popup && !popup->IsActive())
      if (auto* hud = MiniView<MiningView>()) hud->OnClickUpgradeButton();
    if (!popup) return nullptr;
    for (const auto& handle : popup->componentUpgradeViews)
      if (ComponentUpgradeView* row = handle.Get();
          row && row->component && row->component->GetComponentName() == "Rope")
        return row;
    return nullptr;
  }
  /// Buys one rope level in the drill's upgrade popup when the coins cover it.
  bool BuyRope() {
    ComponentUpgradeView* rope = RopeRow();
    bool bought = rope && rope->IsUpgradePossible() && rope->CanUpgrade() &&
                  rope->OnClickUpgradeButton(true) == ComponentUpgradeView::UpgradeResult::Done;
    if (auto* popup = MiniView<MachineUpgradeView>(); popup && popup->IsActive()) popup->OnClickCloseButton();
    Step(15, 1.0 / 30.0);
    if (bought) Note("drill: rope upgraded");
    return bought;
  }

  /// Plays the first session for `minutes`, then checks in four times a day for `days`.
  void Play(double sessionMinutes, int days) {
    Start();
    if (HasFatalFailure()) return;
    double lastStep = 0;
    while (Minute() < sessionMinutes) {
      if (TakeEverything() > 0) lastStep = Minute();
      // Nothing to buy: off to the mini-game a mission or a shortage points at, if it has tools.
      else if (GoPlay()) lastStep = Minute();
      if (HasFatalFailure()) return;
      const double gap = Minute() - lastStep;
      if (Minute() <= 60) timeline_.longestGapHour1 = std::max(timeline_.longestGapHour1, gap);
      else if (Minute() <= 120)
        timeline_.longestGapHour2 = std::max(timeline_.longestGapHour2, std::min(gap, Minute() - 60));
      if (timeline_.gemsAtHour1 == 0 && Minute() >= 60) timeline_.gemsAtHour1 = Gems();
      if (gap >= 3 && std::fmod(gap, 3.0) < 5.0 / 60.0)
        Note("nothing affordable for " + std::to_string(static_cast<int>(gap)) + " min");
      Step(15, kCoarseDt);  // coarse frames while the player waits
    }
    Note("session ends");
    for (int checkIn = 0; checkIn < days * 4 && !TownComplete(); ++checkIn) {
      ComeBackAfter(6 * 3600.0);
      if (HasFatalFailure()) return;
      for (int round = 0; round < 4; ++round) {
        TakeEverything();
        if (!GoPlay()) break;
      }
      TakeEverything();
      Step(180, kCoarseDt);
      TakeEverything();
      Note("check-in " + std::to_string(checkIn + 1));
    }
    if (TownComplete()) timeline_.complete = Minute();
  }
  /// Constructions of the first hour the gems held at its end would skip, cheapest first.
  int HourOneSkippable() const {
    std::vector<int> costs;
    for (int c : timeline_.hourOneSkipCosts)
      if (c > 0) costs.push_back(c);
    std::sort(costs.begin(), costs.end());
    int n = 0;
    float gems = timeline_.gemsAtHour1;
    for (int c : costs)
      if (gems >= c) {
        gems -= c;
        ++n;
      }
    return n;
  }
  int PaidConstructionsHourOne() const {
    return static_cast<int>(std::count_if(timeline_.hourOneSkipCosts.begin(), timeline_.hourOneSkipCosts.end(),
                                          [](int c) { return c > 0; }));
  }
  /// Items earned by `where`, and over the run.
  int From(int item, const std::string& where) const {
    auto it = timeline_.itemSources.find(item);
    if (it == timeline_.itemSources.end()) return 0;
    auto at = it->second.find(where);
    return at == it->second.end() ? 0 : at->second;
  }
  int Earned(int item) const { return timeline_.earnedItems.count(item) ? timeline_.earnedItems.at(item) : 0; }
  double FirstVisit(Game g) const { return timeline_.firstVisit.count(g) ? timeline_.firstVisit.at(g) : -1; }

  void Print() const {
    for (const auto& line : timeline_.lines) std::printf("%s\n", line.c_str());
    std::printf(
        "pace: first house %.1f min, first upgrade %.1f min, first mine %.1f min, first hose %.1f min, first drill "
        "%.1f min, "
        "restaurant %.1f min, town complete %.1f min (%.1f days); longest wait %.1f min in hour 1, %.1f min in hour 2; "
        "gems at hour 1 %.0f (skip %d of %d paid constructions); steps %d, claims %d\n",
        timeline_.firstHouse, timeline_.firstUpgrade, FirstVisit(Game::Mine), FirstVisit(Game::Water),
        FirstVisit(Game::Drill), timeline_.restaurant, timeline_.complete, timeline_.complete / 1440.0,
        timeline_.longestGapHour1, timeline_.longestGapHour2, timeline_.gemsAtHour1, HourOneSkippable(),
        PaidConstructionsHourOne(), timeline_.actions, timeline_.claims);
    for (const auto& [item, sources] : timeline_.itemSources) {
      std::printf("pace: item %d earned %d:", item, Earned(item));
      for (const auto& [where, amount] : sources) std::printf(" %s %d", where.c_str(), amount);
      std::printf("\n");
    }
    std::printf("pace: first-hour visits:");
    for (const Visit& v : timeline_.visits)
      if (v.start <= 60) std::printf(" %s@%.1f %.0fs +%d;", Name(v.game), v.start, v.play * 60, v.gained);
    std::printf("\n");
  }

  double simSeconds_ = 0;
  Timeline timeline_;
  // The mine's pick-axes as the player left them (full before the first visit).
  double pickAxeMax_ = 10, pickAxesLeft_ = 10, pickAxeRemaining_ = 0, pickAxeUnitSeconds_ = 0, pickAxeLeftAt_ = 0;
  bool drillHasDirt_ = true;
  double drillRopeCost_ = 0;  // coins of the drill's next rope level, as last seen
};

// The pace the shipped content is tuned to. A change of the content that breaks one of these
// targets should be a conscious retuning, made with this timeline in view.
TEST_F(PaceScenario, AGreedyNewPlayerAlwaysHasANextStepEarlyAndTheTownLastsAboutTwoWeeks) {
  ProgressionServices::Install(std::make_shared<GameProgressionServices>());
  Play(kSlowBuild ? 20 : 120, kSlowBuild ? 0 : 21);  // the sanitizer build plays the first 20 minutes only
  ProgressionServices::Install(nullptr);
  ASSERT_FALSE(HasFatalFailure());
  Print();

  EXPECT_GE(timeline_.firstHouse, 0) << "a house is built in the first session";
  EXPECT_LE(timeline_.firstHouse, 1) << "the first house comes in the first minute";
  EXPECT_GE(timeline_.firstUpgrade, 0) << "an upgrade is bought in the first session";
  EXPECT_LE(timeline_.firstUpgrade, 5) << "the first upgrade comes within minutes";
  EXPECT_GT(timeline_.claims, 0) << "missions are claimed on the way";

  // Something to do all the time early on: a build, an upgrade, a claim or a mini-game with tools.
  EXPECT_LE(timeline_.longestGapHour1, 3.0) << "the first hour never waits longer than 3 minutes";
  // Every mini-game is played early, and each first-hour visit lasts before its tools or room run out.
  const double early = kSlowBuild ? 20 : 60;
  for (Game game : {Game::Mine, Game::Water, Game::Drill}) {
    EXPECT_GE(FirstVisit(game), 0) << Name(game) << " is visited early";
    EXPECT_LE(FirstVisit(game), early) << Name(game) << " is visited early";
  }
  for (const Visit& visit : timeline_.visits)
    if (visit.start <= 60) {
      EXPECT_GE(visit.play, 2.0) << "the " << Name(visit.game) << " visit at minute " << visit.start << " ("
                                 << visit.why << ") is played at least 2 minutes";
      EXPECT_GT(visit.gained, 0) << "the " << Name(visit.game) << " visit at minute " << visit.start
                                 << " pays its item";
    }
  if (kSlowBuild) return;  // the rest needs the whole run

  EXPECT_LE(timeline_.longestGapHour2, 10.0) << "the second hour never waits longer than 10 minutes";
  EXPECT_GE(timeline_.restaurant, 0) << "the restaurant is built in the first session";
  EXPECT_LE(timeline_.restaurant, 60) << "the restaurant is built in the first hour";
  // Gems stay scarce: the first hour's gems skip a few constructions, not all of them.
  EXPECT_LE(HourOneSkippable(), 3);
  EXPECT_LT(HourOneSkippable(), PaidConstructionsHourOne()) << timeline_.gemsAtHour1 << " gems at hour 1";
  // Each item comes mainly from its own game: at least three quarters of what was earned.
  EXPECT_GE(4 * From(kDeeds, "mine"), 3 * Earned(kDeeds)) << "land deeds come from the mine";
  EXPECT_GE(4 * From(kWater, "hose"), 3 * Earned(kWater)) << "water comes from the hose game";
  EXPECT_GE(4 * From(kCoal, "drill"), 3 * Earned(kCoal)) << "coal comes from the drill";
  EXPECT_GT(From(kDeeds, "mine"), 0);
  // The whole town at its top levels takes about two weeks of four check-ins a day.
  ASSERT_GE(timeline_.complete, 0) << "the town is complete within three weeks";
  EXPECT_GE(timeline_.complete / 1440.0, 12.0) << "the town takes about two weeks";
  EXPECT_LE(timeline_.complete / 1440.0, 16.0) << "the town takes about two weeks";
}

}  // namespace
}  // namespace game::testing
