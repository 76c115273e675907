// Tween pass cost: 500 running move tweens (the game's configured capacity) advanced per frame.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_TweenUpdate500Moves(benchmark::State& state) {
  RunSettings run;
  run.scenes = [] { SceneManager::Instance().Register("TweenBench", [](Scene&) {}); };
  run.firstScene = "TweenBench";
  run.systems = Systems::None;
  Runtime::Start(std::move(run));
  Tweens::SetCapacity(500, 50);
  std::vector<Transform*> transforms;
  for (int i = 0; i < 500; ++i) {
    Transform& t = GameObject::Create("Mover").transform();
    // Endless yoyo loops keep every tween running however many iterations the benchmark takes.
    Tweens::Move(t, glm::vec3(static_cast<float>(i), 5.0f, 0.0f), 1.0f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
    transforms.push_back(&t);
  }
  for (auto _ : state) {
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(transforms.front()->localPosition());
  }
  state.SetItemsProcessed(state.iterations() * 500);
  Runtime::Stop();
}
BENCHMARK(BM_TweenUpdate500Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
