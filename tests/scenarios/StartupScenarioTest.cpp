// The whole game headless: start-up behind the loading bar, scene swaps, saved records.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "engine/platform/Connectivity.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/views/LoadingView.h"
#include "game/town/model/InventoryManager.h"

#include "tests/engine/platform/HttpTestServer.h"
#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

// Null until GlobalUIManager exists, which is so in the first frames of a start. For that reason
// the tests ask again each time instead of keeping a pointer from before the start.
LoadingView* MainLoadingView() {
  auto* ui = GlobalUIManager::Instance();
  return ui ? ui->GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE) : nullptr;
}

// Used for two series: the fill the bar shows in each frame, and the fill the flow has asked for,
// noted only when it changes. The shown fill trails the requested one, so timing rules are tested
// on the requests.
struct BarSample {
  double time;
  float fill;
};

class StartupScenario : public testing::GameTest {};

TEST_F(StartupScenario, FirstStartFillsTheBarInItsMarksThenRaisesSceneLoadedOnceAndHides) {
  int loadedEvents = 0;
  // Starts as true so that an event that never comes fails the check at the end, as does one
  // raised after the loader counts as loaded.
  bool loaderWasLoadedAtEvent = true;
  // Added before StartGame, so no event of the start-up can be missed. Other scene types are left
  // out of the count.
  auto sub = SceneLoader::onSceneLoaded.Add([&](SceneType s) {
    if (s != SceneType::MainScene) return;
    ++loadedEvents;
    loaderWasLoadedAtEvent = SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded();
  });
  StartGame();
  std::vector<BarSample> samples;
  std::vector<BarSample> marks;  // each new fill the flow asks for, with the time it was asked
  ASSERT_TRUE(RunUntil([&] {
    LoadingView* v = MainLoadingView();
    if (v && v->gameObject().activeSelf()) {
      samples.push_back({engine::Time::timeAsDouble(), v->GetFillProgress()});
      // Repeats in a row are dropped: requests of 0.2, 0.2, 0.5 over three frames give two marks,
      // the second with the time of the third frame.
      if (marks.empty() || marks.back().fill != v->RequestedFill())
        marks.push_back({engine::Time::timeAsDouble(), v->RequestedFill()});
    }
    // Evaluated after the sampling above, so the frame in which the load ends is still sampled if
    // the view is showing. The check for a final fill of 1 rests on this.
    return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded();
  })) << "the start-up load never finished";
  // The handler writes to locals of this test through references, so it must be gone from the
  // static event before they are.
  SceneLoader::onSceneLoaded.Remove(sub);

  // Samples from the frame the main loading view is on screen.
  ASSERT_FALSE(samples.empty());
  EXPECT_NEAR(samples.front().fill, 0.02f, 0.01f) << "the bar starts at its 2 % minimum";
  // Compares neighbours with a margin of 1e-4, so float rounding does not pass for a step
  // backwards.
  for (std::size_t i = 1; i < samples.size(); ++i)
    EXPECT_GE(samples[i].fill + 1e-4f, samples[i - 1].fill) << "the bar only moves forward, at " << samples[i].time;
  // Once the town scene exists the bar heads for 0.5 and holds there through the 1 s wait.
  auto firstAtLeast = [&](float f) {
    // Gives the time of the first sample at or above the mark, or -1 if there is none; the
    // ASSERT_GT checks below turn that -1 into a failure.
    for (const auto& s : samples)
      if (s.fill >= f - 1e-4f) return s.time;
    return -1.0;
  };
  double half = firstAtLeast(0.5f), full = firstAtLeast(1.0f);
  ASSERT_GT(half, 0) << "the bar reaches the half mark";
  ASSERT_GT(full, 0) << "the bar reaches the end";
  // The asked-for marks: 0.2, then 0.5 with no quarter mark between (nothing was unloaded), then
  // nothing past 0.5 for the 1 s wait, although the town's managers report progress meanwhile.
  ASSERT_GE(marks.size(), 3u);
  // Passes over requests below 0.2, such as the 2 % minimum. With marks 0.02, 0.2, 0.5 and 0.7, at
  // stops on 1 and the mark after it is 0.5.
  std::size_t at = 0;
  while (at < marks.size() && marks[at].fill < 0.2f - 1e-4f) ++at;
  // Covers two cases at once: no mark reached 0.2, or none came after it. Both would make the
  // reads below run past the end.
  ASSERT_LT(at + 1, marks.size());
  EXPECT_NEAR(marks[at].fill, 0.2f, 1e-4f) << "the first mark is the 0.2 that GlobalUIManager shows";
  EXPECT_NEAR(marks[at + 1].fill, 0.5f, 1e-4f) << "start-up goes from 0.2 straight to 0.5, no quarter mark";
  const double halfAsked = marks[at + 1].time;
  double followAsked = -1;
  // Finds the first request beyond 0.5. The margin keeps the half mark itself from matching.
  for (const auto& m : marks)
    if (m.fill > 0.5f + 1e-4f) {
      followAsked = m.time;
      break;
    }
  ASSERT_GT(followAsked, 0) << "the bar follows the town loader past the half mark";
  // Requests are seen only once a frame, so the measured wait may come out one frame short, and
  // 1e-6 more is left for rounding. A half mark at 2.000 with the next request at 2.984 passes,
  // since 0.984 is above the limit of about 0.983.
  EXPECT_GE(followAsked - halfAsked, 1.0 - 1.0 / 60.0 - 1e-6)
      << "the flow waits 1 s after the town loads before following its loader";
  EXPECT_GT(full - half, 0) << "the bar shows the half mark before the end";
  EXPECT_FLOAT_EQ(samples.back().fill, 1.0f);

  EXPECT_EQ(loadedEvents, 1);
  EXPECT_FALSE(loaderWasLoadedAtEvent) << "onSceneLoaded comes before SceneLoader reports itself loaded";
  ASSERT_NE(MainLoadingView(), nullptr);
  // Hiding is not immediate, so it gets half a second at 60 frames a second before the view is
  // looked at.
  Frames(30);
  EXPECT_FALSE(MainLoadingView()->gameObject().activeSelf()) << "the main loading view hides after the load";
  EXPECT_NE(engine::SceneManager::Instance().GetSceneByName("MainScene"), nullptr);
}

TEST_F(StartupScenario, TheLoadingWaitsForTheConnectivityAnswerAtMostItsTimeOut) {
  // This server takes the request and never answers it, so the only thing that can end the check
  // is its time-out.
  engine::testing::HttpTestServer silent(200, engine::testing::HttpTestServer::Mode::Silent);
  ASSERT_TRUE(silent.Ok());
  // The override is global to the process. Resetting it in a destructor puts it back on every way
  // out of the test, a failed ASSERT included, so later tests do not run as if online.
  struct OnlineForTheTest {
    OnlineForTheTest() {
      engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~OnlineForTheTest() { engine::Connectivity::SetReachabilityOverride(std::nullopt); }
  } online;
  // The address and the time-out have to be set before StartGame, which begins the loading that
  // uses them.
  netCheckURL_ = silent.Url();
  requestTimeout_ = 3;
  StartGame();
  // The scene flow comes after the connectivity check in the loading order.
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() != nullptr; }, 10)) << "the loading never went on";
  // The two bounds pin the wait from both sides: below 3.0 the loading went on without waiting,
  // and from 3.2 on something other than the time-out held it. The 0.2 s between them is room for
  // the other loading steps.
  EXPECT_GE(engine::Time::unscaledTime(), 3.0f) << "the loading must wait for the connectivity answer";
  EXPECT_LT(engine::Time::unscaledTime(), 3.2f) << "a check that never answers holds it for requestTimeout only";
  // No null check is needed here, as the wait above ended only once SceneLoader existed.
  EXPECT_TRUE(RunUntil([] { return SceneLoader::Instance()->IsLoaded(); })) << "the town loads after the wait";
}

TEST_F(StartupScenario, FirstRunWritesTheRecordsAndASecondRunKeepsTheStamps) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));
  // Records are compared as whole texts, so a change in the order or spelling of keys fails too,
  // not only a change of values.
  EXPECT_EQ(engine::Prefs::GetString("MainPlayerProgressData"),
            R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
  // The land-deed office stands in the new town from the start; its free first level pays 3 deeds.
  EXPECT_EQ(
      engine::Prefs::GetString("InventoryPlayerData"),
      R"({"inventoryItemDatas":[{"id":1,"amount":3},{"id":2,"amount":0},{"id":3,"amount":0},{"id":4,"amount":0}]})");
  std::string firstSession = engine::Prefs::GetString("FirstSessioStartTimePrefsData");
  std::string install = engine::Prefs::GetString("InstallTimePrefsData");
  // The stamp is the test clock's start time, not the machine's.
  EXPECT_EQ(firstSession, "12/30/2026 09:00:00");
  EXPECT_FALSE(install.empty());
  StopGame();

  // The clock has to move between the runs. If the second start wrote its stamps again they would
  // then read 12:00 instead of 09:00, and the comparisons below would notice.
  clock_->Advance(engine::TimeSpan::FromHours(3));
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));
  EXPECT_FALSE(DataManager::Instance()->isFirstSession);
  EXPECT_EQ(engine::Prefs::GetString("FirstSessioStartTimePrefsData"), firstSession);
  EXPECT_EQ(engine::Prefs::GetString("InstallTimePrefsData"), install);
}

TEST_F(StartupScenario, EachDamagedRecordIsLoggedAndTheGameStartsKeepingTheOthers) {
  const char* keys[] = {"MainPlayerProgressData", "InventoryPlayerData", "MissionPlayerData", "GameStatsPlayerData"};
  for (const char* broken : keys) {
    SCOPED_TRACE(broken);
    // Each round starts from an empty store, so neither the repaired record nor the ".corrupt"
    // copy of the round before can satisfy this round's checks.
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
    engine::Prefs::SetString(
        "InventoryPlayerData",
        R"({"inventoryItemDatas":[{"id":1,"amount":7},{"id":2,"amount":0},{"id":3,"amount":0},{"id":4,"amount":0}]})");
    engine::Prefs::SetString("MissionPlayerData",
                             R"({"activeMissionIndices":[0],"completedMissionIndices":[],"missionProgressData":{}})");
    engine::Prefs::SetString("GameStatsPlayerData", "{}");
    engine::Prefs::SetString("TovrenPData_1", R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[]})");
    // Must follow the good records, as it replaces one of them. The text breaks off after the
    // colon, so it cannot be parsed as JSON.
    engine::Prefs::SetString(broken, R"({"broken":)");
    engine::Prefs::Save();

    // Made anew in each round and before the start, so a line about this round's key can only come
    // from this round.
    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }))
        << "the game must start with a damaged record";
    // Records are read when their owners need them; ask for each once, as a running game does.
    PlayerPersistantData::GetMissionPlayerData();
    PlayerPersistantData::GetGameStatsPlayerData();
    EXPECT_TRUE(log.Contains(broken)) << "one log line names the damaged key";
    // The damaged text is kept unchanged under the key with ".corrupt" added, for example
    // "MissionPlayerData.corrupt".
    EXPECT_EQ(engine::Prefs::GetString(std::string(broken) + ".corrupt"), R"({"broken":)");
    // The amount 7 tells a kept record from a new one, as a new game pays 3 of item 1. When the
    // inventory is the damaged record, there is no 7 to expect.
    if (std::string(broken) != "InventoryPlayerData") {
      EXPECT_EQ(InventoryManager::Instance()->GetInventoryItemAmount(1), 7) << "the other records are kept";
    }
    if (std::string(broken) != "MissionPlayerData") {
      EXPECT_TRUE(PlayerPersistantData::GetMissionPlayerData().has_value());
    }
    // The game must be stopped before the next round wipes the store and starts another.
    StopGame();
  }
}

// ---------------------------------------------------------------- scene swaps

/// A stand-in mini-game: a manager that is ready at once.
class StandInMiniGame : public BaseMiniGameManager {
 public:
  static inline int starts = 0;
  void StartGame() override { ++starts; }
  void ResetGame() override {}
};

TEST_F(StartupScenario, PlayMiniGameAndQuitSwapTheScenesBehindTheQuarterMark) {
  StartGame();
  // After the game's own registrations, so the stand-in replaces the real mine.
  engine::Templates::Register("MiniGame/LanddeedsMiningMiniGame/Main",
                              [](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& go = engine::GameObject::Create("StandInMine", parent);
                                go.AddComponent<StandInMiniGame>();
                                return go;
                              });
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));

  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemId(), 1) << "set in the same call";
  // The loading view belongs to GlobalUIManager, not to either scene, so the pointer stays good
  // while the town is unloaded.
  LoadingView* mineView =
      GlobalUIManager::Instance()->GetLoadingView(LoadingViewType::MINI_GAME, MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  ASSERT_NE(mineView, nullptr);
  std::vector<float> marks;  // each new fill the swap asks for
  ASSERT_TRUE(RunUntil([&] {
    // The first look comes after PlayMiniGame has shown the view, so the series opens with the
    // reset value, then 0.25 and 0.5. Later marks are not tested.
    if (marks.empty() || marks.back() != mineView->RequestedFill()) marks.push_back(mineView->RequestedFill());
    return engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") &&
           MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           !SceneLoader::Instance()->IsTransitionRunning();
  }));
  EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("MainScene"), nullptr) << "never both scenes at once";
  // The shown view starts from its reset; the first marks after it are the quarter (the town is
  // unloaded) and the half (the mini-game scene is loaded).
  ASSERT_GE(marks.size(), 3u);
  EXPECT_NEAR(marks[0], LoadingView::kMinimumFill, 1e-6f) << "showing resets the bar";
  EXPECT_NEAR(marks[1], 0.25f, 1e-4f) << "a swap that unloads first asks for the quarter mark";
  EXPECT_NEAR(marks[2], 0.5f, 1e-4f);
  EXPECT_NE(BaseMiniGameManager::Instance(), nullptr);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemId(), 0) << "the mini-game scene's load resets it";
  EXPECT_FALSE(SceneLoader::Instance()->IsLoadedFromMiniGameScene());

  // Quitting runs the same swap the other way, and SceneLoader then remembers that the town was
  // entered from a mini-game.
  MiniGameplaySceneManager::Instance()->QuitMiniGame();
  ASSERT_TRUE(RunUntil([] {
    return engine::SceneManager::Instance().GetSceneByName("MainScene") && MainSceneLoader::Instance() &&
           MainSceneLoader::Instance()->IsLoaded() && !SceneLoader::Instance()->IsTransitionRunning();
  }));
  EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene"), nullptr);
  EXPECT_TRUE(SceneLoader::Instance()->IsLoadedFromMiniGameScene());
  EXPECT_EQ(BaseMiniGameManager::Instance(), nullptr) << "the mini-game manager goes with its scene";
  engine::Templates::Clear();
}

TEST_F(StartupScenario, MissingMiniGameContentIsAnErrorAndLeadsBackToTheTown) {
  StartGame();
  // Has to come after StartGame, which registers the game's templates, and before the mini-game is
  // asked for.
  engine::Templates::Unregister("MiniGame/WaterRootMiniGame/Main");  // as in a build that lacks the game
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));
  engine::LogCapture log;
  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  // The town is there before the swap as well, so the scene conditions alone could hold at once.
  // The transition flag, and the log line checked afterwards, show that the attempt was made and
  // has ended.
  ASSERT_TRUE(RunUntil(
      [] {
        return engine::SceneManager::Instance().GetSceneByName("MainScene") && MainSceneLoader::Instance() &&
               MainSceneLoader::Instance()->IsLoaded() && !SceneLoader::Instance()->IsTransitionRunning() &&
               engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") == nullptr;
      },
      30))
      << "the player must not be stranded in an empty mini-game scene";
  EXPECT_TRUE(log.Contains("MiniGame/WaterRootMiniGame/Main"));
}

/// A second stand-in, so a test can tell which game's content was loaded.
class StandInWaterRoot : public BaseMiniGameManager {
 public:
  void StartGame() override {}
  void ResetGame() override {}
};

TEST_F(StartupScenario, ARefusedSecondMiniGameRequestChangesNothing) {
  StartGame();
  auto registerStandIn = [](const char* path, bool water) {
    // The flag is captured by value because the template runs long after registerStandIn has
    // returned.
    engine::Templates::Register(path, [water](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create(water ? "StandInWater" : "StandInMine", parent);
      if (water) go.AddComponent<StandInWaterRoot>();
      else go.AddComponent<StandInMiniGame>();
      return go;
    });
  };
  registerStandIn("MiniGame/LanddeedsMiningMiniGame/Main", false);
  registerStandIn("MiniGame/WaterRootMiniGame/Main", true);
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));

  // Opened before both requests, so the line about the second one is caught.
  engine::LogCapture log;
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);  // same frame: refused
  EXPECT_TRUE(log.Contains("ignored"));
  EXPECT_EQ(GameManager::Instance()->GetMiniGameType(), MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemId(), 1) << "the refused request set no item";
  LoadingView* waterView =
      GlobalUIManager::Instance()->GetLoadingView(LoadingViewType::MINI_GAME, MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_NE(waterView, nullptr);
  EXPECT_FALSE(waterView->gameObject().activeSelf()) << "the refused request shows no loading view";

  // The first swap is run to its end, because the wrong content would show up only when the scene
  // is filled.
  ASSERT_TRUE(RunUntil([] {
    return MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           !SceneLoader::Instance()->IsTransitionRunning();
  }));
  ASSERT_NE(BaseMiniGameManager::Instance(), nullptr);
  EXPECT_NE(BaseMiniGameManager::Instance()->Convert<StandInMiniGame>(), nullptr)
      << "the mine's loading screen fronts the mine, not the refused water-root game";
  EXPECT_EQ(BaseMiniGameManager::Instance()->Convert<StandInWaterRoot>(), nullptr);
  engine::Templates::Clear();
}

TEST_F(StartupScenario, ASecondSwapAskedForWhileOneRunsIsIgnoredWithALogLine) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));
  engine::LogCapture log;
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  // Asks for the same game again, so the refusal is shown to depend on a swap being under way and
  // not on the game being a different one.
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  EXPECT_TRUE(log.Contains("ignored"));
}

}  // namespace
}  // namespace game
