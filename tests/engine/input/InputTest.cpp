// Input: the mouse as touch 0, fingers, same-frame press and release, pinch emulation, keys, text.
#include "engine/input/Input.h"

#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Feeds simulated mouse, touch, wheel, key and text events into Input, runs frames, and checks
// what Input reports after each one. Events wait until the next frame, and a release and press
// that would hide each other are spread over several frames. Input is reached through static calls
// and keeps its state between tests, so it is reset both before and after each one. Frame counts
// matter throughout: an ended touch is still listed for one frame and is gone in the next.
class InputQueue : public testing::EngineTest {
 protected:
  InputQueue() : EngineTest(Systems::Input) {}
  void SetUp() override {
    // The engine is set up first, so the reset that follows is the last thing to touch Input
    // before the test body.
    EngineTest::SetUp();
    Input::Reset();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Input::Reset();
  }
  // The result is signed, so crossed fingers would give a negative number. It needs two touches
  // and, as it looks at x alone, gives the full distance only for fingers side by side.
  static float FingerDistance() { return Input::GetTouch(1).position.x - Input::GetTouch(0).position.x; }
};

TEST_F(InputQueue, MouseIsTouchZeroThroughItsPhases) {
  Input::SimulateMouseDown({100, 200});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  // The delta is the new position minus the last: (110, 190) - (100, 200) = (10, -10).
  Input::SimulateMouseMove({110, 190});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, -10));
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "down is reported in its own frame only";

  // A frame without events turns the held touch stationary and clears its delta.
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));

  Input::SimulateMouseUp({110, 190});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The ended touch is dropped one frame after it was reported, while the mouse position stays
  // where it was last seen.
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(110, 190));
}

TEST_F(InputQueue, MouseMovesWithoutAButtonMakeNoTouch) {
  Input::SimulateMouseMove({5, 5});
  // Button 1 is reported as a button but makes no touch.
  Input::SimulateMouseDown({5, 5}, 1);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0) << "only the left button acts as a finger";
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::mousePresent());
}

TEST_F(InputQueue, APressAndReleaseInOneFrameStillShowBothPhases) {
  // All four events arrive before one frame and play out over four: finger began, finger ended,
  // mouse began, mouse ended.
  Input::SimulateTouchDown({50, 60}, 77);
  Input::SimulateTouchUp({50, 60}, 77);
  Input::SimulateMouseDown({1, 1});
  Input::SimulateMouseUp({1, 1});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1) << "the mouse waits behind the finger's release";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the mouse waits until the finger is gone";
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1) << "then the queued mouse press plays out as touch 0";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputQueue, FingersGetSmallIdsAndTakeOverFromTheMouse) {
  // The raw ids 5000 and 6000 are mapped to 0 and 1 in the order the fingers came down.
  Input::SimulateTouchDown({10, 10}, 5000);
  Input::SimulateTouchDown({20, 20}, 6000);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Input::SimulateMouseDown({30, 30});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 2) << "with a finger down the mouse is not a touch";
  Input::SimulateTouchUp({10, 10}, 5000);
  // The first frame reports the release and the second drops the touch. The remaining finger then
  // sits at index 0 but keeps id 1, so index and id must not be mixed up.
  Frames(2);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "a finger keeps its id while down";
}

TEST_F(InputQueue, QuickSecondTapCountsTwo) {
  for (int i = 0; i < 2; ++i) {
    Input::SimulateTouchDown({40, 40}, 1);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, i + 1);
    Input::SimulateTouchUp({40, 40}, 1);
    // One frame reports the end and the next removes the touch, so the following press starts a
    // new one at index 0.
    Frames(2);
  }
  Frames(30);  // half a second: too late for a double tap
  // The same spot and finger as before, so only the pause can bring the count back to 1.
  Input::SimulateTouchDown({40, 40}, 1);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputQueue, WheelEmulatesAPinchAroundTheCursor) {
  Input::Feed(WheelEvent{{0, 2}, {300, 500}});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(Input::pinchEmulated());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The two fingers are placed on either side of the cursor at x = 300, each half the start
  // distance away.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(300 - Input::kPinchStartDistance / 2, 500));
  EXPECT_FLOAT_EQ(FingerDistance(), Input::kPinchStartDistance);
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));

  Frames(1);  // the first frame's notches move the fingers now
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The pinch starts at its plain start distance, so that its first frame is a clean beginning.
  // The two notches then widen it by two steps, one step per finger.
  EXPECT_FLOAT_EQ(FingerDistance(), Input::kPinchStartDistance + 2 * Input::kPinchPixelsPerNotch);
  EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.x, Input::kPinchPixelsPerNotch) << "each finger moves half";
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, -Input::kPinchPixelsPerNotch);

  // The pinch is already running, so this notch acts in the next frame. Two notches out and one
  // back leave one step above the start distance.
  Input::Feed(WheelEvent{{0, -1}, {300, 500}});
  Frames(1);
  EXPECT_FLOAT_EQ(FingerDistance(), Input::kPinchStartDistance + Input::kPinchPixelsPerNotch)
      << "towards the user: closer";

  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // Starts at 1 because the stationary frame just checked already counts as idle. The limit of 100
  // ends the loop if the pinch never does.
  int idleFrames = 1;
  while (Input::touchCount() == 2 && Input::GetTouch(0).phase != TouchPhase::Ended && idleFrames < 100) {
    Frames(1);
    ++idleFrames;
  }
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Frames are turned into seconds at 60 per second, with one and a half frames of leeway for
  // rounding to whole frames.
  EXPECT_NEAR(idleFrames / 60.0, Input::kWheelPinchHoldSeconds, 1.5 / 60) << "the pinch ends after the hold time";
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputQueue, EveryWheelNotchMovesThePinchFingersOnceInItsDirection) {
  // What a pinch reader adds up, frame by frame: the change of the finger distance.
  struct Run {
    const char* name;
    std::vector<int> notchesPerFrame;  // + away from the user, − towards
  };
  const Run runs[] = {
      {"a quick run towards the user past the closest fingers", {-3, -3, -3, -3}},
      {"twelve notches towards the user in one frame", {-12}},
      {"a quick run away from the user", {2, 2, 2, 2}},
      {"towards the user, then back away", {-6, -6, 0, 3, 3}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    // Each run starts from a fresh state, so no pinch or waiting notch carries over from the run
    // before.
    Input::Reset();
    Input::Install();
    float moved = 0;
    int total = 0;
    bool up = false, down = false;
    for (int n : run.notchesPerFrame) {
      // The sum keeps its sign: -6, -6, 0, 3, 3 gives -6. Four frames of -3 and one of -12 must
      // both end at -12.
      total += n;
      up = up || n > 0;
      down = down || n < 0;
    }
    auto frame = [&] {
      Frames(1);
      // Frames without a finger pair add nothing to the movement.
      if (Input::touchCount() != 2) return;
      const Touch a = Input::GetTouch(0);
      const Touch b = Input::GetTouch(1);
      const float now = glm::distance(a.position, b.position);
      // The earlier distance comes from each finger's own delta rather than from the last frame. A
      // pair put down afresh at another distance therefore doesn't count as movement, just as a
      // pinch reader would see it.
      const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
      // The direction is checked only for runs that go one way; a mixed run may rightly move both
      // ways and is held to its total alone.
      if (down && !up) {
        EXPECT_LE(now, before + 1e-3f) << "a notch towards the user never moves the fingers apart";
      } else if (up && !down) {
        EXPECT_GE(now, before - 1e-3f) << "a notch away from the user never brings them closer";
      }
      moved += now - before;
    };
    for (int n : run.notchesPerFrame) {
      // A zero feeds no event, but its frame still runs and is measured.
      if (n != 0) Input::Feed(WheelEvent{{0, static_cast<float>(n)}, {300, 500}});
      frame();
    }
    // One more second of frames lets notches still waiting play out and the pinch reach its end.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(moved, total * Input::kPinchPixelsPerNotch, 1e-2f) << "every notch counts once";
    EXPECT_EQ(Input::touchCount(), 0) << "the pinch is over";
  }
}

TEST_F(InputQueue, RightDragEmulatesAPinchAboutThePressPoint) {
  Input::SimulateMouseDown({200, 400}, 2);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Only the vertical part of the drag counts: y goes from 400 to 450, which adds 50, while the 60
  // pixels sideways change nothing.
  Input::SimulateMouseMove({260, 450});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(FingerDistance(), Input::kPinchStartDistance + 50) << "50 pixels up: 50 pixels apart";
  // The midpoint stays at the press point even though the cursor has moved away from it.
  EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f, glm::vec2(200, 400));
  // This is 400 pixels below the press point, which would push the distance under the minimum, so
  // it is held there.
  Input::SimulateMouseMove({260, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(FingerDistance(), Input::kPinchMinDistance) << "the fingers never cross";
  Input::SimulateMouseUp({260, 0}, 2);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputQueue, KeyDownAndUpLastOneFrame) {
  Input::SimulateKey(KeyCode::Escape, true);
  Input::SimulateKey(KeyCode::Escape, true);  // auto-repeat changes nothing
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "down is for the frame it happened in only";
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The key is still held, so the release comes first. Both events are queued together, yet each
  // gets a frame of its own, so that neither up nor down is lost.
  Input::SimulateKey(KeyCode::Escape, false);
  Input::SimulateKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "the second press waits for the next frame";
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputQueue, TypedTextIsForOneFrame) {
  // Pieces fed before the same frame are joined in the order they came.
  Input::SimulateText("héllo ");
  Input::SimulateText(std::string(40, 'x'));
  Frames(1);
  EXPECT_EQ(Input::inputString(), "héllo " + std::string(40, 'x'));
  Frames(1);
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputQueue, BadTouchIndexLogsAndGivesADefault) {
  LogCapture capture;
  Frames(1);
  // No touch exists, so index 3 is out of range. The call still returns a usable default Touch and
  // names the bad index in the log.
  const Touch t = Input::GetTouch(3);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_TRUE(capture.Contains("Input::GetTouch: index 3"));
}

}  // namespace
}  // namespace engine
