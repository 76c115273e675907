// A bare engine with the mini-game frame, the foundation managers the mine needs and the real mine
// content, brought up the way the mini-game scene does it. Fixed seed, fake clock, fixed frames.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FakeClockSource.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/MiniGameplaySceneInputManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPersistantDefaultDataHandler.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/util/Random.h"
#include "game/interface/views/BaseView.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MiningHelper.h"
#include "game/minigames/mine/MiningMiniGameManager.h"
#include "game/scenes/MineMiniGame.h"
#include "game/scenes/MiniGameScene.h"
#include "game/town/model/InventoryItemContainer.h"
#include "game/town/model/InventoryManager.h"

namespace game::testing {

// Base for tests that need the mine without the town. SetUp starts an engine with an empty scene
// and the foundation managers; a test then calls OpenMine before it uses Field, Cell or UseTool,
// which rely on the mine's instances.
class MineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static state outlives a test within one process, so it is cleared before the start as well
    // as after the end.
    ResetProcess();
    Random::InitState(7);
    engine::RunSettings run;
    // Each test gets a new store in memory, so it begins without a saved field and shows the first
    // visit.
    run.store = engine::SqlitePreferenceStore::Open(":memory:");
    run.scenes = [] {
      // The scene is registered with an empty builder: the runtime needs a first scene to start
      // in, and the test adds the content itself.
      engine::SceneManager::Instance().Register("MineTest", [](engine::Scene&) {});
      RegisterMineMiniGame();
    };
    run.firstScene = "MineTest";
    run.systems = engine::Systems::Drawing | engine::Systems::Interface;
    engine::Runtime::Start(std::move(run));
    // Runs after the start, since the managers are game objects and need a running engine.
    MakeFoundation();
  }
  void TearDown() override {
    // The runtime stops first, so objects that go away with it can still reach the templates and
    // caches cleared below.
    engine::Runtime::Stop();
    engine::Templates::Clear();
    ResetProcess();
  }
  static void ResetProcess() {
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
    CameraCache::ClearCaches();
  }
  void Frames(int n, double dt = 1.0 / 60.0) { engine::Engine::Instance().Frames(n, dt); }

  /// The loading scene's part that the mine relies on: pool, clock, saved data, inventory.
  void MakeFoundation() {
    // Each manager is created inactive, given its fields and only then activated, so its start-up
    // code finds them set. Activated at once, the pool would start without the CallManually mode.
    engine::GameObject& poolGo = engine::GameObject::CreateInactive("ObjectPool");
    poolGo.AddComponent<ObjectPool>().startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
    poolGo.SetActive(true);
    engine::GameObject& timeGo = engine::GameObject::CreateInactive("TimeManager");
    timeGo.AddComponent<TimeManager>();
    timeGo.SetActive(true);
    engine::GameObject& dataGo = engine::GameObject::CreateInactive("DataManager");
    auto& data = dataGo.AddComponent<DataManager>();
    auto& defaults = dataGo.AddComponent<PlayerPersistantDefaultDataHandler>();
    // The defaults are loaded and linked before DataManager is activated, so they are in place
    // when it first needs starting values.
    defaults.LoadDefaults();
    data._playerPersistantDefaultDataHandler = &defaults;
    dataGo.SetActive(true);
    engine::GameObject& inventoryGo = engine::GameObject::CreateInactive("InventoryManager");
    inventoryGo.AddComponent<InventoryManager>().inventoryItems =
        InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());
    inventoryGo.SetActive(true);
  }

  /// The frame, then the mine's content brought up as the mini-game scene does; returns once the
  /// mine is playable (entry done, shaft slid in).
  MiningMiniGameManager& OpenMine() {
    std::vector<engine::Handle<ManagerInstanceLoader>> order;
    engine::GameObject& parent = engine::GameObject::Create("Managers");
    frame_ = BuildMiniGameFrame(parent.transform(), order);
    // BuildMiniGameFrame fills the list, and the loaders are switched on in that order. The
    // handles are checked one by one because an object may be gone by its turn.
    for (auto& loader : order)
      if (auto* l = loader.Get()) l->gameObject().SetActive(true);
    engine::GameObject& inputGo = engine::GameObject::CreateInactive("MiniGameplaySceneInputManager");
    inputGo.AddComponent<MiniGameplaySceneInputManager>();
    inputGo.SetActive(true);
    // The content is placed under the frame's gameplay parent, so the frame has to be built before
    // this point.
    engine::GameObject* content =
        engine::Instantiate(MiniGameplaySceneManager::ContentPath(MiniGameType::LANDDEEDS_MINING_MINI_GAME),
                            frame_.gameplayParent.Get(), true);
    EXPECT_NE(content, nullptr);
    auto* mine = content->GetComponentInChildren<MiningMiniGameManager>(true);
    EXPECT_NE(mine, nullptr);
    bool done = false;
    mine->InitializeMiniGameManager([&done] { done = true; });
    // Loading is spread over frames and reports through the callback. The loop ends as soon as it
    // has fired and gives up after 600 frames, which is 10 s at the default step.
    for (int i = 0; i < 600 && !done; ++i) Frames(1);
    EXPECT_TRUE(done) << "the mine's managers never finished loading";
    // 60 frames of 1/60 s make a full second, enough for the slide to end before a test reads
    // positions.
    Frames(60);  // the shaft's slide in (0.6 s)
    return *mine;
  }

  static MineAreaManager& Field() { return *MineAreaManager::Instance(); }
  // Row 0 is the top row of the first area, and rows run on through the following areas. Columns
  // start at 0 too.
  static MineBaseCell& Cell(int row, int column) {
    MineBaseCell* c = Field().CellAt(row, column);
    EXPECT_NE(c, nullptr) << "no cell at " << row << "," << column;
    return *c;
  }
  /// Selects a tool and releases it over a cell, as the controller does.
  static void UseTool(MineToolType tool, MineBaseCell& cell) {
    // Mine receives only the cell, so the tool must be selected before the call. The drag comes
    // between the two, as it would before a release, and no touch is simulated.
    MiningHelper::Instance()->selectedMineToolType = tool;
    Field().OnMineToolDrag(tool, &cell);
    MiningHelper::Instance()->Mine(&cell);
  }
  static int LandDeeds() { return InventoryManager::Instance()->GetInventoryItemAmount(1); }

  // As a member it is built before SetUp and destroyed after TearDown, so the engine starts and
  // stops on the fake time.
  engine::ScopedFakeClock clock_{engine::DateTime(2026, 12, 30, 9, 0, 0, engine::DateTimeKind::Utc),
                                 engine::TimeSpan::Zero()};
  // Empty until OpenMine fills it.
  MiniGameFrame frame_;
};

}  // namespace game::testing
