// Cost of one frame of the first town with every slot built, and of a whole town load.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/FakeClockSource.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/scenes/GameScenes.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void ResetProcess() {
  game::PlayerPrefbsHelper::ResetForTesting();
  game::PlayerPersistantData::ResetForTesting();
  engine::Resources::ClearCache();
}

/// Starts the game headless on a fresh in-memory store and runs until the town is up.
bool StartTown() {
  engine::Engine::Reset();
  ResetProcess();
  engine::RenderPipeline::Install();
  engine::ui::Install();
  engine::Input::Install();
  engine::Resources::RegisterJson("Settings/InternetSettings",
                                  {{"netCheckURL", "http://127.0.0.1:9/"}, {"internetCheckingInterval", 10}, {"requestTimeout", 1}});
  game::RegisterGameScenes();
  engine::SceneManager::Instance().LoadFirstScene(game::FirstSceneName());
  for (int i = 0; i < 60 * 60; ++i) {
    if (game::TovrenCurrencyCalculator::Instance() && game::TovrenCurrencyCalculator::Instance()->IsLoaded()) return true;
    engine::Engine::Instance().Frame(kDt);
  }
  return false;
}

/// Every slot that accepts a building with a template gets it, built at once.
void BuildEverySlot() {
  game::Tovren* town = game::TovrenLoader::Instance()->GetTovren();
  auto* manager = game::TovrenManager::Instance();
  for (const auto& handle : town->CityBuildingSlots()) {
    game::BuildingSlot* slot = handle.Get();
    if (!slot || !slot->IsBuildingSlotEmpty()) continue;
    for (int id : slot->buildableIDs) {
      auto data = manager->GetBaseCityBuildingDataSOOfBuildingId(id);
      if (!data || manager->IsBuildingInstalled(id)) continue;
      if (manager->GetCityBuildingPathResourceString(data->buildingStructureType).empty()) continue;
      manager->InstallBuildingInTheSlot(*data, *slot);
      slot->SetIsInstalled(true);
      slot->RefreshCityBuilding(*slot);
      break;
    }
  }
}

void BM_TownFrameEverySlotBuilt(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  if (!StartTown()) {
    state.SkipWithError("the town did not load");
    return;
  }
  BuildEverySlot();
  engine::Engine::Instance().Frames(10, kDt);
  for (auto _ : state) engine::Engine::Instance().Frame(kDt);
  engine::Engine::Reset();
  ResetProcess();
  engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_TownFrameEverySlotBuilt)->Unit(benchmark::kMicrosecond);

void BM_TownFullLoad(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  for (auto _ : state) {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    if (!StartTown()) {
      state.SkipWithError("the town did not load");
      break;
    }
  }
  engine::Engine::Reset();
  ResetProcess();
  engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_TownFullLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
