// Runs the real game headless: the loading scene with its managers, an in-memory store and a
// fake clock, frames driven at a fixed delta.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FakeClockSource.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/util/Random.h"
#include "game/scenes/GameScenes.h"

namespace game::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime::Stop();
    // The fixture's save outlives its runs, as the disk does between two runs of the app.
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    ResetProcessState();
    // Every run of a scenario draws the same random numbers (looks, visits, chances).
    Random::InitState(20261230);
  }
  /// Settings the tests replace: the connectivity check goes to a closed local port, never out.
  void RegisterTestSettings() {
    engine::Resources::RegisterJson(
        "Settings/InternetSettings",
        {{"netCheckURL", netCheckURL_}, {"internetCheckingInterval", 10}, {"requestTimeout", requestTimeout_}});
  }
  /// Where StartGame's connectivity check goes, and its time-out; a test may set them first.
  std::string netCheckURL_ = "http://127.0.0.1:9/";
  float requestTimeout_ = 1;
  void TearDown() override {
    engine::Runtime::Stop();
    ResetProcessState();
    engine::Prefs::Install(nullptr);
  }

  /// Opens the loading scene, as the app does at start.
  void StartGame() {
    RegisterTestSettings();
    engine::RunSettings run;
    run.scenes = RegisterGameScenes;
    run.firstScene = FirstSceneName();
    engine::Runtime::Start(std::move(run));
  }
  /// Ends a run as a closed app would: everything goes, the store keeps what was committed.
  void StopGame() {
    engine::Engine::Instance().Quit();
    engine::Runtime::Stop();
    ResetProcessState();
  }
  void Frames(int n, double dt = 1.0 / 60.0) { engine::Engine::Instance().Frames(n, dt); }
  /// Runs frames until `done` or `maxSeconds` of frames; returns whether `done` became true.
  template <class Pred>
  bool RunUntil(Pred done, double maxSeconds = 20, double dt = 1.0 / 60.0) {
    for (int i = 0; i < static_cast<int>(maxSeconds / dt); ++i) {
      if (done()) return true;
      engine::Engine::Instance().Frame(dt);
    }
    return done();
  }

  /// The town scene is loaded with its managers and no scene swap runs.
  static bool TownReady() {
    return engine::SceneManager::Instance().GetSceneByName("MainScene") && MainSceneLoader::Instance() &&
           MainSceneLoader::Instance()->IsLoaded() && !SceneLoader::Instance()->IsTransitionRunning();
  }
  /// The mini-game scene is loaded with its managers and no scene swap runs.
  static bool MiniGameReady() {
    return engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") &&
           MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           !SceneLoader::Instance()->IsTransitionRunning();
  }

  engine::ScopedFakeClock clock_{engine::DateTime(2026, 12, 30, 9, 0, 0, engine::DateTimeKind::Utc),
                                 engine::TimeSpan::Zero()};

 private:
  static void ResetProcessState() {
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
  }
};

}  // namespace game::testing
