// Gameplay manager: the state record it makes on creation and its start and end events.
#include "game/foundation/managers/GameplayManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"

#include "game/foundation/managers/CameraSizeHandler.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks the record a GameplayManager builds when it wakes, how that record changes through play
// and reset, and which of the two static events each call raises. Tests get their manager from
// MakeManager, which also keeps the loader in loader_ so the loading report can be read
// afterwards. The start and end events are shared by the whole program, so they are cleared on
// both sides of a test and no listener carries over into the next one.
class GameplayManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearEvents();
  }
  void TearDown() override {
    ClearEvents();  // the events are program-wide and outlive the engine reset
    EngineTest::TearDown();
  }
  static void ClearEvents() {
    GameplayManager::onGameStart.Clear();
    GameplayManager::onGameEnd.Clear();
  }
  GameplayManager& MakeManager() {
    // The object stays inactive while its components are added, so the manager's set-up waits for
    // SetActive(true) and finds the loader already attached.
    engine::GameObject& go = engine::GameObject::CreateInactive("GameplayManager");
    loader_ = &go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
    auto& manager = go.AddComponent<GameplayManager>();
    go.SetActive(true);
    return manager;
  }
  ManagerInstanceLoader* loader_ = nullptr;
};

TEST_F(GameplayManagerTest, CreationMakesAFreshRecordAndReportsLoaded) {
  GameplayManager& manager = MakeManager();
  EXPECT_EQ(GameplayManager::Instance(), &manager);
  EXPECT_TRUE(loader_->Loaded()) << "a Manual loader must see the manager report done during creation";
  const GameplayStateData& data = manager.GetGameplayStateData();
  EXPECT_EQ(data.gameplayStateType, GameplayStateType::NONE);
  EXPECT_EQ(data.currentLevelNumber, 0);
  EXPECT_EQ(data.levelRunTime, 0);
  EXPECT_EQ(manager.GetMainCameraSizeHandler(), nullptr);

  auto& sizer = engine::GameObject::Create("Sizer").AddComponent<CameraSizeHandler>();
  manager.mainCameraSizeHandler = &sizer;
  EXPECT_EQ(manager.GetMainCameraSizeHandler(), &sizer);
  // Destroy only marks the object and the following frame carries it out, hence the Frames(1)
  // before the getter is expected to read null.
  engine::Object::Destroy(sizer.gameObject());
  Frames(1);
  EXPECT_EQ(manager.GetMainCameraSizeHandler(), nullptr) << "a destroyed handler must read as absent";
}

TEST_F(GameplayManagerTest, RecordMovesThroughPlayAndResetKeepingTheLevelNumber) {
  GameplayManager& manager = MakeManager();
  GameplayStateData& data = manager.GetGameplayStateData();
  data.OnGamePlayStart();
  EXPECT_EQ(manager.GetGameplayStateData().gameplayStateType, GameplayStateType::PLAYING_LEVEL)
      << "the getter must hand out the live record, not a copy";
  // Level 4, run time 37 and LEVEL_OVER give the reset something to clear: afterwards the time is
  // 0 and the state NONE, while the 4 survives.
  data.currentLevelNumber = 4;
  data.levelRunTime = 37;
  data.gameplayStateType = GameplayStateType::LEVEL_OVER;

  data.ResetGameplayStateData();
  EXPECT_EQ(data.gameplayStateType, GameplayStateType::NONE);
  EXPECT_EQ(data.levelRunTime, 0);
  EXPECT_EQ(data.currentLevelNumber, 4) << "reset clears the state and run time only";

  // Dirties run time and state again, since the reset above left both clear and the check on the
  // init would otherwise pass even if it did nothing.
  data.levelRunTime = 5;
  data.OnGamePlayStart();
  data.InitGameplayStateData();
  EXPECT_EQ(data.gameplayStateType, GameplayStateType::NONE);
  EXPECT_EQ(data.levelRunTime, 0);

  manager.InitGameplayManager();
  // Read through the getter again and not through data, because the init makes a new record and
  // the old reference need not name it.
  EXPECT_EQ(manager.GetGameplayStateData().currentLevelNumber, 0) << "the manager's init makes a whole new record";
}

TEST_F(GameplayManagerTest, StartAndOverRaiseOnlyTheirOwnEvent) {
  GameplayManager& manager = MakeManager();
  int starts = 0;
  int ends = 0;
  // Only this subscription is kept, because only it is removed by hand below. Both lambdas capture
  // locals by reference, so the listeners must be gone before anything raises the events after
  // this test; TearDown sees to the end listener.
  const engine::Subscription startSub = GameplayManager::onGameStart.Add([&starts] { ++starts; });
  GameplayManager::onGameEnd.Add([&ends] { ++ends; });

  manager.OnGameStart();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  manager.OnGameOver();
  // The end event is raised once through OnGameOver and once directly, so ends reaches 2 while
  // starts stays at 1.
  GameplayManager::RaiseOnGameEnd();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 2);

  GameplayManager::onGameStart.Remove(startSub);
  GameplayManager::RaiseOnGameStart();
  EXPECT_EQ(starts, 1) << "a removed listener must not hear later raises";
}

}  // namespace
}  // namespace game
