// Main-loop costs: idle components, suspended routines and event fan-out.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

void FreshEngine() {
  RunSettings run;
  run.scenes = [] { SceneManager::Instance().Register("Bench", [](Scene&) {}); };
  run.firstScene = "Bench";
  run.systems = Systems::None;
  Runtime::Start(std::move(run));
}

struct Idle : Component {
  int frames = 0;
  void Update() override { ++frames; }
};

// One frame of 10,000 enabled components on 10,000 objects that do almost nothing.
void BM_FrameWith10kIdleComponents(benchmark::State& state) {
  FreshEngine();
  for (int i = 0; i < 10'000; ++i) GameObject::Create("Idle").AddComponent<Idle>();
  Engine::Instance().Frame(1.0 / 60.0);  // run Start once
  for (auto _ : state) Engine::Instance().Frame(1.0 / 60.0);
  Runtime::Stop();
}
BENCHMARK(BM_FrameWith10kIdleComponents)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
  Routine Loop() {
    for (;;) co_await NextFrame{};
  }
};

// 10,000 routines suspended on NextFrame, all resumed in one frame.
void BM_Resume10kRoutinesInAFrame(benchmark::State& state) {
  FreshEngine();
  auto& host = GameObject::Create("Host").AddComponent<Waiter>();
  for (int i = 0; i < 10'000; ++i) host.StartRoutine(host.Loop());
  for (auto _ : state) Engine::Instance().Frame(1.0 / 60.0);
  Runtime::Stop();
}
BENCHMARK(BM_Resume10kRoutinesInAFrame)->Unit(benchmark::kMicrosecond);

// Method subscribers are tracked, as every one in the game is, so a raise checks each one's life.
struct Hearer : Trackable {
  int heard = 0;
  void OnValue(int v) { heard += v; }
};

// One raise of a static event with 1,000 method subscribers.
void BM_EventRaiseTo1000Listeners(benchmark::State& state) {
  std::vector<std::unique_ptr<Hearer>> hearers;
  Event<int> ev;
  for (int i = 0; i < 1000; ++i) {
    hearers.push_back(std::make_unique<Hearer>());
    ev.Add(hearers.back().get(), &Hearer::OnValue);
  }
  for (auto _ : state) ev.Raise(1);
  benchmark::DoNotOptimize(hearers.front()->heard);
}
BENCHMARK(BM_EventRaiseTo1000Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace
