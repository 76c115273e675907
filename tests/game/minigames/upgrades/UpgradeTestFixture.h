// Fixture for machine upgrade tests: an in-memory store, fresh save registries, components made in code.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeRewards.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"
#include "game/minigames/upgrades/PipeUpgradeManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::testing {

/// A component of kind Config named `name` whose table has one row per (cost, increment); each
/// row's reward is a Reward whose increment is set through `setIncrement`.
template <class Config, class Reward, class SetIncrement>
std::shared_ptr<Config> MakeComponent(const std::string& name, const std::vector<std::pair<int, float>>& rows,
                                      bool isInfinite, SetIncrement setIncrement) {
  auto config = std::make_shared<Config>();
  // The component's name lives on this object; it is the name that saved entries are matched by.
  config->componentEnum = std::make_shared<ComponentEnum_SO>();
  config->componentEnum->name = name;
  config->isInfinite = isInfinite;
  config->upgradeData = std::make_shared<UpgradeData_SO>();
  // Table levels run from 1 without gaps, so rows {{10, 0.1f}, {20, 0.1f}} become levels 1 and 2.
  int level = 1;
  for (const auto& [cost, increment] : rows) {
    auto reward = std::make_shared<Reward>();
    setIncrement(*reward, increment);
    // The reward acts on the component it is linked to; without this link GiveReward only logs
    // that it has none.
    reward->SetComponent(config);
    config->upgradeData->upgradeData[level++] = UpgradeData{cost, reward};
  }
  return config;
}

// Callers pass negative increments, since this component improves by lowering its value from 1.5.
inline std::shared_ptr<PipeWaterConfig_SO> MakeWater(const std::string& name,
                                                     const std::vector<std::pair<int, float>>& rows,
                                                     bool isInfinite = false) {
  return MakeComponent<PipeWaterConfig_SO, PipeWaterUpgradeReward>(
      name, rows, isInfinite, [](PipeWaterUpgradeReward& r, float v) { r.waterRetention = v; });
}

// Callers pass positive increments, which raise the speed from its base of 1.1.
inline std::shared_ptr<PipeSpeedConfig_SO> MakeSpeed(const std::string& name,
                                                     const std::vector<std::pair<int, float>>& rows,
                                                     bool isInfinite = false) {
  return MakeComponent<PipeSpeedConfig_SO, PipeSpeedUpgradeReward>(
      name, rows, isInfinite, [](PipeSpeedUpgradeReward& r, float v) { r.speed = v; });
}

// The order given here becomes the order of the entries in the manager's stored record.
inline std::shared_ptr<ComponentConfigContainer_SO> Container(
    std::vector<std::shared_ptr<BaseComponentConfig_SO>> configs) {
  auto container = std::make_shared<ComponentConfigContainer_SO>();
  for (auto& c : configs) container->Add(std::move(c));
  return container;
}

// Holds the state that upgrade tests share: the preference store, the save registries and the
// resource cache. Each test gets them empty, so a level stored or a config loaded by one test
// cannot change another.
class UpgradeStoreTest : public engine::testing::EngineTest {
 protected:
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    // The base class is set up first and torn down last, so the registries are reset while the
    // engine is running.
    EngineTest::SetUp();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Resources::ClearCache();
    EngineTest::TearDown();
  }

  /// A woken manager of type M (loaded at once) on its own object.
  template <class M>
  M& MakeManager(std::shared_ptr<ComponentConfigContainer_SO> container) {
    // The manager reads its container as it wakes, so the object is activated only after the
    // container is set.
    engine::GameObject& go = engine::GameObject::CreateInactive("UpgradeManager");
    auto& manager = go.AddComponent<M>();
    manager.componentConfigContainer = std::move(container);
    go.SetActive(true);
    return manager;
  }
  /// Ends a visit: the manager's object goes at once.
  template <class M>
  void Leave(M& manager) {
    // Destruction is immediate so that a second manager can be made on the next line. The
    // reference passed in must not be used afterwards.
    engine::Object::DestroyImmediate(manager.gameObject());
  }
  // Tells a key that was never written from one that holds an empty text.
  static std::string Stored(const char* key) {
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key) : "<none>";
  }
};

}  // namespace game::testing
