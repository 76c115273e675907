// Cost of one frame of the first town with every slot built, and of a whole town load.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FakeClockSource.h"

#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/scenes/GameScenes.h"
#include "game/town/agents/CityAgentGeneratorComponent.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void ResetProcess() {
  game::PlayerPrefbsHelper::ResetForTesting();
  game::PlayerPersistantData::ResetForTesting();
  engine::Resources::ClearCache();
}

/// Starts the game headless on the installed store and runs until the town is up. `beforeLoad`
/// runs once the caches are cleared, before the first scene loads (content overrides).
bool StartTown(const std::function<void()>& beforeLoad = {}) {
  engine::Runtime::Stop();
  ResetProcess();
  if (beforeLoad) beforeLoad();
  engine::Resources::RegisterJson(
      "Settings/InternetSettings",
      {{"netCheckURL", "http://127.0.0.1:9/"}, {"internetCheckingInterval", 10}, {"requestTimeout", 1}});
  engine::RunSettings run;
  run.scenes = game::RegisterGameScenes;
  run.firstScene = game::FirstSceneName();
  run.systems = engine::Systems::Drawing | engine::Systems::Interface;
  engine::Runtime::Start(std::move(run));
  for (int i = 0; i < 60 * 60; ++i) {
    if (game::TovrenCurrencyCalculator::Instance() && game::TovrenCurrencyCalculator::Instance()->IsLoaded())
      return true;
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

/// Townspeople out of their houses now.
int TownspeopleOut() {
  int out = 0;
  for (auto* house : engine::FindObjectsOfType<game::CityAgentGeneratorComponent>())
    out += static_cast<int>(house->ActiveHumanAgents().size());
  return out;
}

/// Runs frames until the walking mesh exists and someone is out (both one-offs are behind), at most
/// two minutes of game time; then `extra` more frames.
bool WarmUpPastFirstWalk(int extra) {
  for (int i = 0; i < 120 * 60 && !(engine::NavMesh::IsBuilt() && TownspeopleOut() > 0); ++i)
    engine::Engine::Instance().Frame(kDt);
  engine::Engine::Instance().Frames(extra, kDt);
  return engine::NavMesh::IsBuilt() && TownspeopleOut() > 0;
}

void TearDownTown() {
  engine::RenderPipeline::KeepFramesWithoutDevice(false);
  engine::Runtime::Stop();
  ResetProcess();
  engine::Prefs::Install(nullptr);
}

void BM_TownFrameEverySlotBuilt(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::RenderPipeline::KeepFramesWithoutDevice(true);  // a phone draws every frame
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  if (!StartTown()) {
    state.SkipWithError("the town did not load");
    return;
  }
  BuildEverySlot();
  if (!WarmUpPastFirstWalk(60)) {
    state.SkipWithError("nobody went out");
    TearDownTown();
    return;
  }
  for (auto _ : state) engine::Engine::Instance().Frame(kDt);
  state.counters["townspeople"] = TownspeopleOut();
  state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
  TearDownTown();
}
// A fixed count, so that every run (and every build compared) covers the same 10 s of town life.
BENCHMARK(BM_TownFrameEverySlotBuilt)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// The house data files by building id (the files under Buildings/Data whose type is a house).
std::map<int, std::pair<std::string, nlohmann::json>> HouseDataFiles() {
  std::map<int, std::pair<std::string, nlohmann::json>> houses;
  const std::filesystem::path folder = engine::Resources::Root() / "Buildings" / "Data";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || json.value("$type", "") != "HouseBuildingDataSO") continue;
    houses[json.value("buildingId", 0)] = {"Buildings/Data/" + entry.path().stem().string(), json};
  }
  return houses;
}

/// A town with every slot built whose houses hold `population` people between them (negative: as the
/// data says), saved, then loaded again: the load places everyone at once, somewhere in the middle of a
/// visit.
bool LoadTownWithPopulation(int population) {
  if (!StartTown()) return false;
  BuildEverySlot();
  std::vector<int> built;
  game::TovrenLoader::Instance()->GetTovren()->ForEachBuilding([&](game::BuildingSlot&, game::BaseCityBuilding& b) {
    if (dynamic_cast<const game::HouseBuildingDataSO*>(b.GetBaseCityBuildingDataSO().get()))
      built.push_back(b.GetBaseCityBuildingDataSO()->buildingId);
  });
  engine::Engine::Instance().Frames(2, kDt);  // the frame commit saves the town
  if (built.empty()) return false;
  const auto files = HouseDataFiles();
  return StartTown([&] {
    if (population < 0) return;
    const int each = population / static_cast<int>(built.size());
    int rest = population % static_cast<int>(built.size());
    for (int id : built) {
      auto it = files.find(id);
      if (it == files.end()) continue;
      nlohmann::json json = it->second.second;
      json["housePopulation"] = each + (rest-- > 0 ? 1 : 0);
      engine::Resources::RegisterJson(it->second.first, json);
    }
  });
}

/// Mean frame time of the last BM_TownFrameNobodyOut run, in seconds: the base that the 100-townspeople
/// frame's per-townsperson figure is taken from.
double gNobodyOutFrameSeconds = 0;

// The same town with every house empty, so that nobody goes out: everything a frame costs but the
// townspeople.
void BM_TownFrameNobodyOut(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::RenderPipeline::KeepFramesWithoutDevice(true);
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  if (!LoadTownWithPopulation(0)) {
    state.SkipWithError("the town did not load");
    TearDownTown();
    return;
  }
  engine::Engine::Instance().Frames(15 * 60, kDt);  // as long as the 100-townspeople warm-up at most
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine::Engine::Instance().Frame(kDt);
  gNobodyOutFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
  state.counters["townspeople"] = TownspeopleOut();
  state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
  TearDownTown();
}
BENCHMARK(BM_TownFrameNobodyOut)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same town with 100 townspeople out, in steady state (the snap and the walking mesh behind it).
// perTownsperson_us: what each townsperson out adds to the frame, against the nobody-out frame just
// before it.
void BM_TownFrame100Townspeople(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::RenderPipeline::KeepFramesWithoutDevice(true);  // a phone draws every frame
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  if (!LoadTownWithPopulation(100) || !WarmUpPastFirstWalk(5 * 60)) {
    state.SkipWithError("the town with 100 townspeople did not come up");
    TearDownTown();
    return;
  }
  const int before = TownspeopleOut();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine::Engine::Instance().Frame(kDt);
  const double frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                              static_cast<double>(state.iterations());
  const double townspeople = (before + TownspeopleOut()) / 2.0;
  state.counters["townspeople"] = townspeople;
  if (gNobodyOutFrameSeconds > 0 && townspeople > 0)
    state.counters["perTownsperson_us"] = (frameSeconds - gNobodyOutFrameSeconds) * 1e6 / townspeople;
  state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
  TearDownTown();
}
BENCHMARK(BM_TownFrame100Townspeople)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// Runs frames until the loading view has given way to the town (at most a minute).
bool RunUntilInteractive() {
  for (int i = 0; i < 60 * 60; ++i) {
    if (game::MainSceneLoader::Instance() && game::MainSceneLoader::Instance()->IsLoaded()) return true;
    engine::Engine::Instance().Frame(kDt);
  }
  return false;
}

/// CPU time of the calling thread: a frame's own work, without the time the shared machine's
/// scheduler gave to others (a wait on another thread does not count here either).
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Longest frame (wall time, and main-thread CPU time) and the frame in which the first townsperson
/// went out, over `frames` frames.
struct FrameWatch {
  double worst = 0;
  double worstCpu = 0;
  double firstWalk = 0;
  bool walked = false;
  /// Frames start 1/60 s apart in wall time, as on a display, rather than back to back: work the
  /// game hands to other threads then gets the time it has on a phone.
  bool paced = false;
  /// Stops this many frames after the first walk (negative: runs all frames).
  int framesAfterWalk = -1;
  void Run(int frames) {
    walked = TownspeopleOut() > 0;
    auto next = std::chrono::steady_clock::now();
    int left = framesAfterWalk;
    for (int i = 0; i < frames && (!walked || framesAfterWalk < 0 || left-- > 0); ++i) {
      if (paced) {
        std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(16667);
      }
      const bool wasOut = walked;
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuSeconds();
      engine::Engine::Instance().Frame(kDt);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, seconds);
      worstCpu = std::max(worstCpu, ThreadCpuSeconds() - cpuStart);
      if (!wasOut && TownspeopleOut() > 0) {
        walked = true;
        firstWalk = seconds;
      }
    }
  }
};

// A frame of the starter town of a new game, headless (no device to draw on, so no draw list), once
// interactive.
void BM_TownFrameStarterTownHeadless(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  if (!StartTown() || !RunUntilInteractive()) {
    state.SkipWithError("the town did not load");
    TearDownTown();
    return;
  }
  engine::Engine::Instance().Frames(60, kDt);
  for (auto _ : state) engine::Engine::Instance().Frame(kDt);
  state.counters["objects"] = static_cast<double>(engine::Engine::Instance().ObjectCount());
  TearDownTown();
}
BENCHMARK(BM_TownFrameStarterTownHeadless)->Unit(benchmark::kMicrosecond);

// The first walk of a new game: the starter town, interactive, gets every slot built (a supermarket
// among them, so its houses start sending people out); the worst frame from then until 2 s after the
// first townsperson went out (at most 40 s), timed by hand per iteration, with frames paced at 60 Hz
// as a display paces them (the walking mesh is rebuilt on a worker meanwhile). The building itself
// happens between frames and is not counted.
void BM_TownFirstWalk(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::RenderPipeline::KeepFramesWithoutDevice(true);  // a phone draws every frame
  FrameWatch watch;
  for (auto _ : state) {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    if (!StartTown() || !RunUntilInteractive()) {
      state.SkipWithError("the town did not load");
      break;
    }
    BuildEverySlot();
    watch = FrameWatch{};
    watch.paced = true;
    watch.framesAfterWalk = 2 * 60;
    watch.Run(40 * 60);
    if (!watch.walked) state.SkipWithError("nobody went out");
    state.SetIterationTime(watch.worst);
  }
  state.counters["firstWalkFrame_ms"] = watch.firstWalk * 1e3;
  state.counters["worstFrameCpu_ms"] = watch.worstCpu * 1e3;

  TearDownTown();
}
BENCHMARK(BM_TownFirstWalk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A saved town with every slot built, loaded again: the worst frame of the 30 s after the loading
// view gives way to the town, timed by hand per iteration.
void BM_TownWorstFrameAfterLoad(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  engine::RenderPipeline::KeepFramesWithoutDevice(true);  // a phone draws every frame
  FrameWatch watch;
  for (auto _ : state) {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    if (!LoadTownWithPopulation(-1) || !RunUntilInteractive()) {
      state.SkipWithError("the town did not load");
      break;
    }
    watch = FrameWatch{};
    watch.Run(30 * 60);
    state.SetIterationTime(watch.worst);
  }
  state.counters["townspeople"] = TownspeopleOut();
  state.counters["worstFrameCpu_ms"] = watch.worstCpu * 1e3;
  TearDownTown();
}
BENCHMARK(BM_TownWorstFrameAfterLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_TownFullLoad(benchmark::State& state) {
  engine::ScopedFakeClock clock;
  for (auto _ : state) {
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    if (!StartTown()) {
      state.SkipWithError("the town did not load");
      break;
    }
  }
  engine::Runtime::Stop();
  ResetProcess();
  engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_TownFullLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
