// Test fixture that gives every test a fresh run of the engine with an empty first scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  /// `systems`: what the fixture's tests exercise besides the engine's own passes (none by
  /// default, so a test sees only the objects it makes).
  explicit EngineTest(Systems systems = Systems::None) : systems_(systems) {}

  void SetUp() override { StartRun(); }
  void TearDown() override { Runtime::Stop(); }

  /// What the fixture's runs take besides the subsystems: a store, a sound device. By default
  /// none, so the store installed stays (fixtures that test the store itself).
  virtual void Configure(RunSettings& /*run*/) {}

  /// Ends the run and starts a new one with the same settings (a store or a sound device the
  /// fixture configures is a new one too).
  void Restart() {
    Runtime::Stop();
    StartRun();
  }

  /// Runs frames of 1/60 s.
  void Frames(int n, double dt = 1.0 / 60.0) { Engine::Instance().Frames(n, dt); }

 private:
  void StartRun() {
    RunSettings run;
    Configure(run);
    run.scenes = [] { SceneManager::Instance().Register("Loading", [](Scene&) {}); };
    run.firstScene = "Loading";
    run.systems = systems_;
    started_ = Runtime::Start(std::move(run));
  }

  Systems systems_;

 protected:
  StartResult started_;
};

}  // namespace engine::testing
