// Fixture for drawing tests: a fresh engine, the default screen and an empty pipeline.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteGenerator.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Reset();
    RenderPipeline::Reset();
    SpriteGenerator::ClearCache();
  }
  void TearDown() override {
    RenderPipeline::Reset();
    Screen::Reset();
    EngineTest::TearDown();
  }

  /// An orthographic camera at `position` looking along +z, labelled "MainCamera".
  Camera& MakeOrthoCamera(glm::vec3 position = {0, 0, -10}, float size = 5.0f) {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetLabel("MainCamera");
    go.transform().SetPosition(position);
    Camera& cam = go.AddComponent<Camera>();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(size);
    return cam;
  }
};

}  // namespace engine::testing
