// A small mini-game scene for the hose game's tests: an inventory, the mini-game frame and a content template.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/managers/ManagerLoader.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/util/Random.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/TrailPathMaker.h"
#include "game/minigames/waterroot/WaterHoseObject.h"
#include "game/minigames/waterroot/WaterRootLevelDataSO.h"
#include "game/scenes/MiniGameScene.h"
#include "game/scenes/WaterRootMiniGame.h"
#include "game/town/GameTownServices.h"
#include "game/town/model/InventoryManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {

/// The scene: an inventory, the mini-game frame and the scene manager, whose content (the game
/// it loads for no chosen mini-game) is the template the test gives. Frames are 1/60 s.
class WaterRootTest : public GameTest {
 protected:
  using Content = std::function<engine::GameObject&(engine::Transform*)>;

  void SetUp() override {
    GameTest::SetUp();
    // Deterministic band layouts; a changed draw order needs review of the layout tests.
    Random::InitState(20261230);
    // The run registers the hose game only, not the game's scenes, so the game's own town
    // services are installed here.
    TownServices::Install(std::make_shared<GameTownServices>());
  }
  void TearDown() override {
    GameTest::TearDown();
    TownServices::Install(nullptr);
    engine::Physics2D::ResetSettings();
    RootMiniGameManager::onWaterHoseHealthChanged.Clear();
    RootMiniGameManager::onRootMiniGameOver.Clear();
    TrailPathMaker::onTrailPointAdded.Clear();
  }

  /// Loads the scene and runs until the game reports ready (its pre-run screen is up).
  void StartScene(Content content, float capacity = 50.0f, int water = 0) {
    engine::RunSettings run;
    run.scenes = [content = std::move(content)] {
      RegisterWaterRootMiniGame();
      engine::Templates::Register(MiniGameplaySceneManager::ContentPath(MiniGameType::NONE), content);
      RegisterScene();
    };
    run.firstScene = "WaterRootTest";
    run.systems = engine::Systems::Drawing | engine::Systems::Interface | engine::Systems::Physics2D;
    ASSERT_TRUE(engine::Runtime::Start(std::move(run)).firstSceneOpened);
    Inventory().SetWaterCapacity(capacity);
    Inventory().SetItem(kWater, water);
    ASSERT_TRUE(RunUntil(
        [] { return MiniGameplaySceneManager::Instance() && MiniGameplaySceneManager::Instance()->IsLoaded(); }, 5))
        << "the hose game never reported ready";
    ASSERT_NE(Manager(), nullptr);
  }
  static void RegisterScene() {
    engine::SceneManager::Instance().Register("WaterRootTest", [](engine::Scene&) {
      engine::GameObject& inventory = engine::GameObject::CreateInactive("InventoryManager");
      inventory.AddComponent<InventoryManager>();
      inventory.SetActive(true);
      engine::GameObject& root = engine::GameObject::CreateInactive("MiniGameplaySceneLoader");
      std::vector<engine::Handle<ManagerInstanceLoader>> order;
      const MiniGameFrame frame = BuildMiniGameFrame(root.transform(), order);
      engine::GameObject& sceneManager =
          engine::GameObject::CreateInactive("MiniGameplaySceneManager", &root.transform());
      order.emplace_back(&sceneManager.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
      frame.AttachTo(sceneManager.AddComponent<MiniGameplaySceneManager>());
      root.AddComponent<ManagerLoader>().managers = order;
      root.SetActive(true);
    });
  }

  /// The hose alone in open ground, started at (0, 0) heading down, with the real views and
  /// pipe components, the tank, and a level whose bands give drops of 1, 2 and 3.
  static engine::GameObject& Rig(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("Rig", parent);
    auto& manager = root.AddComponent<RootMiniGameManager>();
    engine::GameObject& levelObject = engine::GameObject::CreateInactive("LevelManager", &root.transform());
    auto& loader = levelObject.AddComponent<ManagerInstanceLoader>(LoadingType::Auto);
    auto& level = levelObject.AddComponent<LevelManager>();
    level.topLandPieces.waterDropCount = 1;
    level.middleLandPieces.waterDropCount = 2;
    level.bottomLandPieces.waterDropCount = 3;
    manager.miniGameManagers = {&loader};
    manager.miniGameUis = {WaterRootTemplates::kRootGameView, MiniGameViewTemplates::kJoyStickView,
                           WaterRootTemplates::kMainPlayView, WaterRootTemplates::kPauseView,
                           WaterRootTemplates::kNotEnoughCapacityView};
    WaterRootLevelDataSO data;
    data.startPosition = {0.0f, 0.0f};
    data.hoseRadius = 0.25f;
    data.pipeComponentsPath = "MiniGame/Upgrades/PipeComponentConfigs";
    WaterHoseObject& hose =
        BuildWaterHose(root.transform(), data, manager, ComponentConfigContainer_SO::Load(data.pipeComponentsPath));
    BuildWaterTank(root.transform(), hose, 4.0f, 4.0f);
    return root;
  }

  static constexpr int kWater = 2;
  static InventoryManager& Inventory() { return *InventoryManager::Instance(); }
  static RootMiniGameManager* Manager() {
    BaseMiniGameManager* game = BaseMiniGameManager::Instance();
    return game ? game->Convert<RootMiniGameManager>() : nullptr;
  }
  static WaterHoseObject& Hose() { return *Manager()->WaterHoseObject(); }
  static MiniGameplaySceneManager& Scene() { return *MiniGameplaySceneManager::Instance(); }
  template <class V>
  static V* View() {
    return MiniGameplaySceneUIManager::Instance()->GetView<V>();
  }
  static glm::vec2 HosePosition() {
    const glm::vec3 p = Hose().transform().position();
    return {p.x, p.y};
  }
  /// Seconds of 1/60 s frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  /// Changes the rig's start: `position`, heading `degrees` from up.
  static void SetStart(glm::vec2 position, float degrees) {
    engine::Transform* start = Manager()->waterHoseInitialPosition.Get();
    start->SetPositionAndRotation({position, 0.0f}, glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
  }
};

}  // namespace game::testing
