// Cost of one end-of-frame preference commit that writes 100 keys, on a WAL file and in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SqlitePreferenceStore.h"

namespace {

constexpr int kKeys = 100;

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("building_" + std::to_string(i) + "_level");
  return keys;
}

// Values change every iteration, otherwise the store sees nothing new and skips the commit.
void CommitLoop(benchmark::State& state, engine::SqlitePreferenceStore& store) {
  const std::vector<std::string> keys = MakeKeys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kKeys; ++i) {
      if (i % 2 == 0) {
        store.SetInt(keys[i], round + i);
      } else {
        store.SetString(keys[i], "level " + std::to_string(round + i));
      }
    }
    if (!store.Commit()) {
      state.SkipWithError("commit failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}

void BM_PrefsCommit100Keys(benchmark::State& state) {
  std::string dir = "/tmp/tovren_prefsbench_XXXXXX";
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  {
    auto store = engine::SqlitePreferenceStore::Open(dir + "/prefs.sqlite3");
    if (!store) {
      state.SkipWithError("cannot open the file store");
    } else {
      CommitLoop(state, *store);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsCommit100Keys)->Unit(benchmark::kMicrosecond);

void BM_PrefsCommit100KeysInMemory(benchmark::State& state) {
  auto store = engine::SqlitePreferenceStore::Open(":memory:");
  if (!store) {
    state.SkipWithError("cannot open the in-memory store");
    return;
  }
  CommitLoop(state, *store);
}
BENCHMARK(BM_PrefsCommit100KeysInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
