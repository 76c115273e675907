// Touch 0 pressed on a collider seen through the main camera, and released wherever it is.
#include "engine/physics3d/ColliderPointer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Sends simulated touches through a main camera and checks which box's handler hears the press and
// the release. Each box made by the fixture carries a PressLog, and they all append to the
// fixture's one log_, so comparing that vector checks both the calls and their order. A simulated
// touch takes effect when a frame runs, so each step is input, then Frames, then a look at the
// log.
struct PressLog : Component, IColliderPointerHandler {
  std::vector<std::string>* log = nullptr;
  void OnColliderPointerDown() override { log->push_back(std::string(name()) + " down"); }
  void OnColliderPointerUp() override { log->push_back(std::string(name()) + " up"); }
};

class ColliderPointerTest : public testing::EngineTest {
 protected:
  ColliderPointerTest() : EngineTest(Systems::ColliderPointer) {}
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Reset();
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetLabel("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera_ = &cameraObject.AddComponent<Camera>();
    camera_->SetOrthographic(true);
    // The view reaches 5 units up and down and, on a 720 by 1280 screen, 2.8125 to each side, so
    // boxes centred at x = -2 and x = 2 are both in view.
    camera_->SetOrthographicSize(5);
  }
  void TearDown() override {
    Input::Reset();
    Screen::Reset();
    EngineTest::TearDown();
  }
  GameObject& Box(const std::string& name, glm::vec3 at) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>();
    // PressLog dereferences log without a null check, so it must be set before a frame can deliver
    // a press.
    go.AddComponent<PressLog>().log = &log_;
    return go;
  }
  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera_->WorldToScreenPoint(world)); }

  Camera* camera_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(ColliderPointerTest, APressGoesToTheColliderUnderItAndTheReleaseToThePressedObject) {
  GameObject& left = Box("Left", {-2, 0, 0});
  Box("Right", {2, 0, 0});
  Input::SimulateTouchDown(ScreenOf(left.transform().position()));
  Frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"Left down"}));
  Frames(3);
  EXPECT_EQ(log_.size(), 1u) << "a held touch presses once";
  Input::SimulateTouchUp(ScreenOf({2, 0, 0}));  // released over the other box
  Frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"Left down", "Left up"})) << "the release belongs to the pressed object";

  log_.clear();
  Input::SimulateTouchDown(ScreenOf({0, 4, 0}));  // over nothing
  Frames(1);
  Input::SimulateTouchUp(ScreenOf({0, 4, 0}));
  Frames(1);
  EXPECT_TRUE(log_.empty()) << "a press that hits no collider reaches no one";
}

TEST_F(ColliderPointerTest, WithoutAMainCameraOrAfterThePressedObjectIsGoneNothingIsCalled) {
  GameObject& box = Box("Box", {0, 0, 0});
  Input::SimulateTouchDown(ScreenOf({0, 0, 0}));
  Frames(1);
  ASSERT_EQ(log_.size(), 1u);
  // The press was already delivered, so the release now belongs to an object that no longer
  // exists.
  Object::DestroyImmediate(box);
  Input::SimulateTouchUp(ScreenOf({0, 0, 0}));
  Frames(1);
  EXPECT_EQ(log_.size(), 1u) << "a destroyed object hears no release";

  log_.clear();
  Box("Other", {0, 0, 0});
  // Only the label changes. The camera itself lives on, so ScreenOf still gives a point over the
  // box.
  camera_->gameObject().SetLabel("Untagged");
  Input::SimulateTouchDown(ScreenOf({0, 0, 0}));
  Frames(1);
  Input::SimulateTouchUp(ScreenOf({0, 0, 0}));
  Frames(1);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace engine
