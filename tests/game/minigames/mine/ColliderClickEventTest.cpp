// A quick press and release on a collider clicks; a slow one does not.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Owner.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include "game/minigames/mine/MineButtons.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Sets up a minimal scene, an orthographic camera and one object with a box collider and the click
// component, and drives it with simulated touches to check that the length of a press decides
// whether it clicks. SetUp hooks Counter to clickEvent, Tap presses and releases at the cart's
// projected screen position, and the test reads the counter. The count is not cleared between
// taps, so the slow tap is expected to leave it at 1.
class ColliderClickEventTest : public engine::testing::EngineTest {
 protected:
  ColliderClickEventTest() : EngineTest(engine::Systems::ColliderPointer) {}
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::Reset();
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.SetLabel("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    engine::GameObject& target = engine::GameObject::Create("Cart");
    target.AddComponent<engine::BoxCollider>();
    click_ = &target.AddComponent<ColliderClickEvent>();
    click_->clickEvent.Add(&counter_, &Counter::Count);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Screen::Reset();
    EngineTest::TearDown();
  }
  /// Presses the cart, holds for `holdFrames` frames of 1/60 s, releases.
  void Tap(int holdFrames) {
    const glm::vec2 at(camera_->WorldToScreenPoint({0, 0, 0}));
    engine::Input::SimulateTouchDown(at);
    // This frame adds to the hold: Tap(2) puts 3 frames, 0.05 s, between touch down and touch up,
    // well inside the tenth of a second.
    Frames(1);
    Frames(holdFrames);
    engine::Input::SimulateTouchUp(at);
    Frames(1);
  }

  struct Counter : engine::Trackable {
    int clicks = 0;
    void Count() { ++clicks; }
  };
  engine::Camera* camera_ = nullptr;
  ColliderClickEvent* click_ = nullptr;
  Counter counter_;
};

TEST_F(ColliderClickEventTest, AReleaseWithinATenthOfASecondClicksALaterOneDoesNot) {
  Tap(2);
  EXPECT_EQ(counter_.clicks, 1) << "the collider pointer pass reaches the click component";
  Tap(12);  // 0.2 s held
  EXPECT_EQ(counter_.clicks, 1) << "too slow for a click";
  EXPECT_FALSE(click_->isClick);
}

}  // namespace
}  // namespace game
