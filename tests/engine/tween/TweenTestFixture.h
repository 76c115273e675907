// Fixture for tween tests: a fresh engine (whose main loop runs the tween pass) and helpers.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {

class TweenTest : public EngineTest {
 protected:
  /// Frames of a quarter second: exact in binary, so sampled times land exactly.
  static constexpr double kQuarter = 0.25;

  void SetUp() override {
    EngineTest::SetUp();
    Tweens::Reset();
  }
  void TearDown() override {
    Tweens::Reset();
    Time::SetTimeScale(1.0f);
    EngineTest::TearDown();
  }

  Transform& MakeTransform(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
    Transform& t = GameObject::Create(name).transform();
    t.SetPosition(position);
    return t;
  }
  /// Runs frames covering `seconds` in quarter-second steps.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kQuarter + 0.5), kQuarter); }
};

}  // namespace engine::testing
