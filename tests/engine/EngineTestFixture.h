// Test fixture that gives every test a fresh engine and a loaded first scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SceneManager::Instance().Register("Loading", [](Scene&) {});
    SceneManager::Instance().LoadFirstScene("Loading");
  }
  void TearDown() override { Engine::Reset(); }

  /// Runs frames of 1/60 s.
  void Frames(int n, double dt = 1.0 / 60.0) { Engine::Instance().Frames(n, dt); }
};

}  // namespace engine::testing
