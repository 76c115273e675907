// Mini-game touch relay: phases of touch 0 to down, drag and up callbacks in world coordinates.
#include "game/foundation/managers/MiniGameplaySceneInputManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/event/ListenerList.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include "game/foundation/managers/CameraCache.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

/// What one callback heard: 'd'own, 'm' for drag, 'u'p, and where.
struct Heard {
  char kind;
  glm::vec3 position;
};

/// Hears through member functions, to show the lists keep one entry per method and object.
class DownListener : public engine::Component {
 public:
  int downs = 0;
  void OnDown(glm::vec3) { ++downs; }
};

// Feeds simulated touches, runs frames and compares what the relay's down, drag and up lists
// received. MakeManager's callbacks append to heard_, and Kinds() joins the kinds into a string,
// so a whole gesture reads as "dmmu". Input, screen size and the camera registry are program-wide,
// so they are put into a known state before a test and cleaned up after it.
class MiniGameplaySceneInputManagerTest : public engine::testing::EngineTest {
 protected:
  MiniGameplaySceneInputManagerTest() : EngineTest(engine::Systems::Input) {}
  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::Reset();
    engine::Screen::SetSize(200, 100, 160);
    CameraCache::ClearCaches();  // the registry is program-wide
  }
  void TearDown() override {
    CameraCache::ClearCaches();
    EngineTest::TearDown();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  /// Orthographic, half height 5 at (10, 0, -10): on the 200×100 screen one pixel is 0.1 world
  /// units and the screen centre (100, 50) is (10, 0, -10).
  void MakeCamera() {
    engine::GameObject& go = engine::GameObject::CreateInactive("MiniGameCamera");
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    go.transform().SetPosition({10, 0, -10});
    // The relay finds its camera through this registry and not by a reference. The type is set
    // while the object is inactive, so the entry already has it when the camera registers.
    go.AddComponent<CameraCache>().cameraCacheType = CameraCacheType::MINIGAME_SCENE_CAMERA;
    go.SetActive(true);
  }
  MiniGameplaySceneInputManager& MakeManager() {
    auto& manager = engine::GameObject::Create("InputManager").AddComponent<MiniGameplaySceneInputManager>();
    // The pair of this and id 1 names the callback, which is how UnregisterInputDragEvent(this, 1)
    // can later remove a lambda that cannot itself be compared. The same id can serve three times
    // because each kind of event has its own list.
    manager.RegisterInputDownEvent(this, 1, [this](glm::vec3 p) { heard_.push_back({'d', p}); });
    manager.RegisterInputDragEvent(this, 1, [this](glm::vec3 p) { heard_.push_back({'m', p}); });
    manager.RegisterInputUpEvent(this, 1, [this](glm::vec3 p) { heard_.push_back({'u', p}); });
    return manager;
  }
  std::string Kinds() const {
    std::string kinds;
    for (const Heard& h : heard_) kinds += h.kind;
    return kinds;
  }

  std::vector<Heard> heard_;
};

TEST_F(MiniGameplaySceneInputManagerTest, PressDragAndReleaseReachTheirListsAtWorldPositions) {
  MakeCamera();
  MiniGameplaySceneInputManager& manager = MakeManager();

  engine::Input::SimulateTouchDown({100, 50});
  Frames(1);
  EXPECT_TRUE(manager.IsInputActive());
  engine::Input::SimulateTouchMove({150, 75});
  Frames(1);
  Frames(1);  // a resting finger still drags
  engine::Input::SimulateTouchUp({150, 75});
  Frames(1);
  EXPECT_FALSE(manager.IsInputActive());
  Frames(2);  // no finger: nothing
  // Four frames saw the finger: press d, move m, rest m, release u; the two empty frames add
  // nothing. The assertion stops the test on another count, because the loop below indexes
  // expected, which has four entries, by the size of heard_.
  ASSERT_EQ(Kinds(), "dmmu");

  // Worked example at 0.1 units per pixel: (150, 75) is 50 and 25 pixels from the screen centre,
  // so 5 and 2.5 units from the camera, giving x = 10 + 5 = 15 and y = 0 + 2.5.
  const glm::vec3 expected[] = {{10, 0, -10}, {15, 2.5f, -10}, {15, 2.5f, -10}, {15, 2.5f, -10}};
  for (std::size_t i = 0; i < heard_.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(heard_[i].position.x, expected[i].x, 1e-4) << "screen x must be converted through the mini-game camera";
    EXPECT_NEAR(heard_[i].position.y, expected[i].y, 1e-4);
    EXPECT_NEAR(heard_[i].position.z, expected[i].z, 1e-4) << "depth 0 lies on the camera's own plane";
  }
}

TEST_F(MiniGameplaySceneInputManagerTest, OnlyTouchZeroCountsAndItsReleaseEndsTheInput) {
  MakeCamera();
  MiniGameplaySceneInputManager& manager = MakeManager();
  engine::Input::SimulateTouchDown({100, 50}, 0);
  Frames(1);
  // Finger 1 lands while finger 0 rests, so this frame yields the m of finger 0's drag and nothing
  // for the newcomer.
  engine::Input::SimulateTouchDown({20, 20}, 1);
  Frames(1);
  EXPECT_EQ(Kinds(), "dm") << "a second finger's press must not send another down";

  engine::Input::SimulateTouchUp({100, 50}, 0);
  Frames(1);
  EXPECT_EQ(Kinds(), "dmu") << "lifting finger 0 sends up although another finger stays down";
  engine::Input::SimulateTouchMove({30, 30}, 1);
  Frames(3);
  EXPECT_EQ(Kinds(), "dmu") << "the remaining finger never pressed as touch 0, so it must not drag";
  EXPECT_FALSE(manager.IsInputActive());
}

TEST_F(MiniGameplaySceneInputManagerTest, DragWithoutADownSendsNothingButTheReleaseStillSendsUp) {
  MakeCamera();
  engine::Input::SimulateTouchDown({100, 50});
  Frames(1);  // the press happens before the relay exists
  MakeManager();
  // The relay never saw the press, so two frames of movement stay silent, yet the end of the touch
  // is still reported. Listeners must therefore cope with an up that had no down before it.
  engine::Input::SimulateTouchMove({120, 50});
  Frames(2);
  EXPECT_EQ(Kinds(), "");
  engine::Input::Feed(
      engine::PointerEvent{engine::PointerEvent::Type::Cancel, engine::PointerKind::Finger, 0, 0, {120, 50}});
  Frames(1);
  EXPECT_EQ(Kinds(), "u") << "a cancelled touch ends like a release";
}

TEST_F(MiniGameplaySceneInputManagerTest, ListsKeepOneEntryPerMethodAndDropRemovedOnes) {
  MakeCamera();
  MiniGameplaySceneInputManager& manager = MakeManager();
  auto& listener = engine::GameObject::Create("Listener").AddComponent<DownListener>();
  EXPECT_TRUE(manager.RegisterInputDownEvent(&listener, &DownListener::OnDown));
  EXPECT_FALSE(manager.RegisterInputDownEvent(&listener, &DownListener::OnDown)) << "a duplicate must be refused";
  // Removal goes by owner and id and touches the drag list only: the press below still gives d,
  // and the move after it adds no m.
  EXPECT_TRUE(manager.UnregisterInputDragEvent(this, 1));

  engine::Input::SimulateTouchDown({100, 50});
  Frames(1);
  engine::Input::SimulateTouchMove({110, 50});
  Frames(1);
  // One press gives 1; had the second registration been kept, it would be 2.
  EXPECT_EQ(listener.downs, 1);
  EXPECT_EQ(Kinds(), "d") << "the removed drag callback must not run";

  EXPECT_TRUE(manager.UnregisterInputDownEvent(&listener, &DownListener::OnDown));
  // The entry went with the call above, so a repeated removal finds nothing and returns false.
  EXPECT_FALSE(manager.UnregisterInputDownEvent(&listener, &DownListener::OnDown));
}

TEST_F(MiniGameplaySceneInputManagerTest, WithoutTheCameraCallbacksAreSkippedWithOneWarning) {
  // In place before the manager exists, so that a warning from its very first frame is counted
  // too.
  engine::LogCapture capture;
  MiniGameplaySceneInputManager& manager = MakeManager();
  engine::Input::SimulateTouchDown({100, 50});
  Frames(1);
  engine::Input::SimulateTouchMove({120, 60});
  // By now the finger has been down for three frames, one press and two drags, without a camera.
  // All three callbacks are dropped, and the warning count must still be 1.
  Frames(2);
  EXPECT_TRUE(manager.IsInputActive()) << "the flag follows the finger even with no camera";
  EXPECT_EQ(Kinds(), "");
  EXPECT_EQ(capture.Count("no mini-game camera"), 1) << "the missing camera is logged once, not every frame";
  EXPECT_EQ(manager.GetCurrentMousePositionInWorld(), glm::vec3(120, 60, 0))
      << "the position query falls back to the screen point";

  MakeCamera();
  // The finger never left the screen, so the first thing heard is a drag. The d that was dropped
  // earlier is not sent afterwards, and a listener can therefore start with an m.
  Frames(1);
  EXPECT_EQ(Kinds(), "m") << "once the camera registers, the relay resumes";
}

TEST_F(MiniGameplaySceneInputManagerTest, PositionQueryUsesTheMouseWhenNoFingerIsDown) {
  MakeCamera();
  MiniGameplaySceneInputManager& manager = MakeManager();
  // The far corner is 100 and 50 pixels from the screen centre, so 10 and 5 units from the camera:
  // x = 10 + 10 = 20 and y = 5. No touch is simulated, so the query has only the mouse to go by.
  engine::Input::SimulateMouseMove({200, 100});
  Frames(1);
  const glm::vec3 p = manager.GetCurrentMousePositionInWorld();
  EXPECT_NEAR(p.x, 20, 1e-4) << "the top-right screen corner is 10 units right of the camera";
  EXPECT_NEAR(p.y, 5, 1e-4);
}

}  // namespace
}  // namespace game
