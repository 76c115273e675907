// Town camera: drag only while the control is held, follow rate, glide, pull-back, pinch and wheel
// zoom, focus on slots and the zoom-level event.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvents.h"
#include "engine/render/LineRenderer.h"

#include "game/scenes/TownCamera.h"

#include "tests/game/town/camera/TownCameraTestFixture.h"

namespace game {
namespace {

using engine::Input;

// Adds a one-finger drag to the town fixture. The pinch tests derive from this class too, so a
// change to Drag or its base reaches them as well.
class TownCameraMovement : public testing::TownCameraTest {
 protected:
  /// Presses one finger at `from`, moves it to `to` in `steps` frames, keeps it still for
  /// `holdFrames` and (optionally) lifts it.
  void Drag(glm::vec2 from, glm::vec2 to, int steps, int holdFrames, bool release) {
    // The press gets a frame of its own, so the control sees it at `from` before the first move
    // arrives.
    Input::SimulateTouchDown(from, 1);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the division from truncating to 0 for i < steps. With 4 steps from x 360 to
      // 560 the finger visits 410, 460, 510 and 560.
      Input::SimulateTouchMove(from + (to - from) * (static_cast<float>(i) / steps), 1);
      Frames(1);
    }
    // With `holdFrames` 0 the finger lifts right after its last move, which is what makes a flick;
    // a long hold lets the rig catch up with the finger first.
    Frames(holdFrames);
    // Without `release` finger 1 stays down after the call, and the caller has to lift it at `to`.
    if (release) {
      Input::SimulateTouchUp(to, 1);
      Frames(1);
    }
  }
};

TEST_F(TownCameraMovement, StartsAtTheSetUpViewAndTheStartViewLooksAtTheTownCentre) {
  BuildTown();
  EXPECT_FLOAT_EQ(Camera().orthographicSize(), TownCameraLayout::kInitialZoom);
  EXPECT_TRUE(Camera().orthographic());
  // (360, 640) is the middle of the fixture's 720×1280 screen.
  const glm::vec3 centre = PlaneHitUnder({360, 640});
  EXPECT_NEAR(glm::distance(centre, RigPosition()), 0.0f, 0.05f) << "the screen centre looks through the rig";
  // The line of sight through the rig meets the ground at the town centre.
  const glm::vec3 forward = Movement().Rig().forward();
  EXPECT_LT(forward.y, -0.5f) << "the camera looks down at the town";
  // Going down the height of the rig takes height / -forward.y units along the sight line: from
  // height 30 with forward.y -0.6 that is 50 units. The check above makes sure the divisor is
  // positive.
  const glm::vec3 ground = RigPosition() + forward * (RigPosition().y / -forward.y);
  EXPECT_NEAR(glm::length(ground), 0.0f, 1e-3f);
  EXPECT_TRUE(PlanePolygon::Contains(RigPosition(), DefaultPolygon()));
}

TEST_F(TownCameraMovement, ADragMovesTheRigOnlyWhenItPressesTheCameraControl) {
  BuildTown();
  // Anchors 0 to 0.5 cover screen y 0 to 640, so the drag at y 300 starts on the panel and the one
  // at y 1000 starts above it.
  MakeHudPanel({0, 0}, {1, 0.5f});  // the display covers the lower half of the screen
  const glm::vec3 start = RigPosition();

  Drag({360, 300}, {560, 300}, 4, 30, true);  // on the display
  EXPECT_NEAR(glm::distance(RigPosition(), start), 0.0f, 1e-4f) << "a press taken by the display moves nothing";
  EXPECT_FALSE(Movement().IsInteractable());

  // The finger stays down so that the held state can be checked before the lift.
  Drag({360, 1000}, {560, 1000}, 4, 30, false);  // on the town
  EXPECT_TRUE(Movement().IsInteractable()) << "the control switches the controller on while held";
  EXPECT_GT(glm::distance(RigPosition(), start), 5.0f) << "a drag on the town moves the rig";
  Input::SimulateTouchUp({560, 1000}, 1);
  Frames(1);
  EXPECT_FALSE(Movement().IsInteractable()) << "release switches it off";
}

TEST_F(TownCameraMovement, AHeldFingerIsFollowedAtTheBaseRateUntilTheAnchorIsUnderIt) {
  BuildTown();
  const glm::vec2 press{360, 800};
  // The anchor is read before the press, while the camera still stands where the finger will land.
  const glm::vec3 anchor = PlaneHitUnder(press);
  Input::SimulateTouchDown(press, 1);
  Frames(1);
  const glm::vec2 held = press + glm::vec2(0, -100);
  // The move is only queued here; it takes effect in the first frame of the loop, after that
  // frame's expected step has been worked out.
  Input::SimulateTouchMove(held, 1);
  // The share of the remaining gap closed in one frame. A rate of 5 at 60 frames per second gives
  // 5 / 60, about 0.083; the clamp keeps a high rate from overshooting the anchor.
  const float follow = engine::math::Clamp01(kFrame * config_->baseMovementSpeed);
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const glm::vec3 before = RigPosition();
    // This must be computed before the frame runs, because PlaneHitUnder uses the camera as it
    // stands. The gap shrinks as the rig moves, so the step has to be recalculated for each frame.
    const glm::vec3 expectedStep = (anchor - PlaneHitUnder(held)) * follow;
    Frames(1);
    EXPECT_NEAR(glm::distance(RigPosition() - before, expectedStep), 0.0f, 1e-3f)
        << "each frame the rig moves (anchor - point under the finger) x clamp(dt x baseMovementSpeed)";
  }
  // The follow closes a fraction of the gap per frame and so only approaches the anchor; four
  // seconds bring it well within the tolerance.
  Frames(240);
  EXPECT_NEAR(glm::distance(PlaneHitUnder(held), anchor), 0.0f, 0.01f)
      << "the first touched point ends under the finger";
}

TEST_F(TownCameraMovement, AfterReleaseTheGlideDecaysByInertiaEachFrameAndStopsAtTheThreshold) {
  BuildTown();
  // Three moves with no hold leave a gap between the rig and the finger at release, so the rig
  // still has speed to glide with.
  Drag({360, 700}, {500, 700}, 3, 0, true);  // a short fast flick, well inside the default polygon
  Frames(1);
  float previous = Movement().Velocity();
  ASSERT_GT(previous, config_->minVelocityThreshold) << "the flick must leave the rig gliding";
  int glideFrames = 0;
  // The frame limit ends the loop with a failure below if the speed does not reach zero, instead
  // of hanging the test run.
  while (previous > 0 && glideFrames < 1000) {
    const glm::vec3 before = RigPosition();
    Frames(1);
    const float now = Movement().Velocity();
    const float moved = glm::distance(RigPosition(), before);
    // The speed from before the frame decides the case. Above the threshold the rig moves by that
    // speed and the speed then decays; otherwise it stops without moving. Velocity is therefore in
    // units per frame, not per second.
    if (previous > config_->minVelocityThreshold) {
      ASSERT_FLOAT_EQ(now, previous * config_->inertiaDecay) << "glide speed shrinks by inertiaDecay per frame";
      ASSERT_NEAR(moved, previous, 1e-4f) << "the rig glides by the speed of that frame";
    } else {
      ASSERT_EQ(now, 0.0f) << "the first speed at or below the threshold stops the glide";
      ASSERT_NEAR(moved, 0.0f, 1e-5f);
    }
    previous = now;
    ++glideFrames;
  }
  EXPECT_GT(glideFrames, 10);
  EXPECT_EQ(previous, 0.0f);
}

TEST_F(TownCameraMovement, ADragBeyondTheDefaultPolygonStaysInTheLargeOneAndSettlesBack) {
  BuildTown();
  const std::vector<glm::vec3> defaults = DefaultPolygon();
  const std::vector<glm::vec3> large = MaxPolygon();
  Input::SimulateTouchDown({360, 1200}, 1);
  Frames(1);
  float farthestOutsideLarge = 0;
  // The finger goes from y 1200 down to 1200 - 28 × 40 = 80, the point where it is lifted below.
  // Three frames per move give the rig time to follow.
  for (int i = 1; i <= 40; ++i) {  // the finger sweeps down the screen again and again
    Input::SimulateTouchMove({360, 1200.0f - 28.0f * static_cast<float>(i)}, 1);
    Frames(3);
    // The largest overshoot of the whole sweep is kept, because a check at the end alone would
    // miss a brief excursion. Nearest also projects onto the plane, so leaving the plane's height
    // counts as distance too.
    farthestOutsideLarge = std::max(farthestOutsideLarge, DistanceOutside(RigPosition(), large));
  }
  EXPECT_GT(DistanceOutside(RigPosition(), defaults), 1.0f) << "while held the rig may leave the default polygon";
  EXPECT_LT(farthestOutsideLarge, 1e-3f) << "but never the large one";
  Input::SimulateTouchUp({360, 80}, 1);
  // Five seconds cover both the remaining glide and the pull-back.
  Frames(300);
  EXPECT_LT(DistanceOutside(RigPosition(), defaults), 0.01f) << "after release the rig is pulled back inside";
  EXPECT_EQ(Movement().Velocity(), 0.0f);
}

TEST_F(TownCameraMovement, LiftingOneFingerOfAPinchKeepsDraggingWithTheOtherWithoutAJump) {
  BuildTown();
  Input::SimulateTouchDown({300, 900}, 1);
  Frames(1);
  Input::SimulateTouchDown({500, 900}, 2);
  Frames(1);
  Input::SimulateTouchMove({250, 900}, 1);
  Input::SimulateTouchMove({550, 900}, 2);
  Frames(5);
  // Without a pinch under way the lift below would prove nothing, so the test stops here if there
  // is none.
  ASSERT_TRUE(Movement().IsZooming());
  Input::SimulateTouchUp({550, 900}, 2);
  Frames(1);
  // The remaining finger is at x 250, 150 px from the pair's midpoint at 400. A drag still
  // anchored to the midpoint would keep pulling the rig in the next frame.
  const glm::vec3 afterLift = RigPosition();
  Frames(1);
  EXPECT_TRUE(Movement().IsInteractable()) << "the remaining finger still holds the control";
  EXPECT_FALSE(Movement().IsZooming());
  EXPECT_NEAR(glm::distance(RigPosition(), afterLift), 0.0f, 1e-4f) << "the drag is re-anchored under that finger";
  Input::SimulateTouchMove({250, 700}, 1);
  Frames(10);
  EXPECT_GT(glm::distance(RigPosition(), afterLift), 1.0f) << "and it drags on";
}

// One pinch from a zoom of 8. `expected` is the value while the fingers are still down, so it may
// lie below minZoom; the test clamps it itself for the check after release.
struct PinchCase {
  const char* name;
  float toDistance;  // fingers start 200 px apart
  float expected;    // targetZoom after one frame, from 8
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one the fixture already has.
class TownCameraPinch : public TownCameraMovement, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(TownCameraPinch, TargetZoomMovesByTheDistanceChangeTimesZoomSpeedWithinTheStretchedRange) {
  BuildTown(true, 8.0f);
  ASSERT_FLOAT_EQ(Movement().TargetZoom(), 8.0f);
  const PinchCase& c = GetParam();
  const glm::vec2 centre{360, 900};
  // Both fingers land in the same frame, 200 px apart, so that frame only gives the starting
  // distance for the pinch.
  Input::SimulateTouchDown(centre - glm::vec2(100, 0), 1);
  Input::SimulateTouchDown(centre + glm::vec2(100, 0), 2);
  Frames(1);
  EXPECT_FLOAT_EQ(Movement().TargetZoom(), 8.0f) << "fingers that just landed have not moved";
  // Each finger moves by half the change, so the midpoint stays put and only the distance differs.
  Input::SimulateTouchMove(centre - glm::vec2(c.toDistance / 2, 0), 1);
  Input::SimulateTouchMove(centre + glm::vec2(c.toDistance / 2, 0), 2);
  Frames(1);
  // Going from 200 to 250 px gives 8 + (200 - 250) × 0.01 × 4 = 6. Going to 500 px gives -4, which
  // is held at the stretched floor of 4.
  EXPECT_NEAR(Movement().TargetZoom(), c.expected, 1e-4f)
      << "z = targetZoom + (previous - current distance) x 0.01 x zoomSpeed, clamped to the stretched range";
  EXPECT_TRUE(Movement().IsZooming());
  Input::SimulateTouchUp(centre - glm::vec2(c.toDistance / 2, 0), 1);
  Input::SimulateTouchUp(centre + glm::vec2(c.toDistance / 2, 0), 2);
  Frames(2);
  // A result of 4 returns to the minZoom of 5, while 6 and 10 are already in range and stay as
  // they are.
  EXPECT_NEAR(Movement().TargetZoom(), std::clamp(c.expected, config_->minZoom, config_->maxZoom), 1e-4f)
      << "after the pinch an over-zoom springs back into [minZoom, maxZoom]";
}

// The Android tuning: zoomSpeed 4, minZoom 5, zoomMaxBounds.x 0.8, so the stretched floor is 4.
INSTANTIATE_TEST_SUITE_P(TownCameraPinchCases, TownCameraPinch,
                         ::testing::Values(PinchCase{"Apart200To300", 300, std::max(8.0f - 100 * 0.01f * 4, 4.0f)},
                                           PinchCase{"Apart200To250", 250, 6.0f}, PinchCase{"Apart200To500", 500, 4.0f},
                                           PinchCase{"Together200To150", 150, 10.0f}),
                         [](const ::testing::TestParamInfo<PinchCase>& info) { return std::string(info.param.name); });

TEST_F(TownCameraMovement, TheAndroidTuningFitsTheTownsZoomsAndZoomsWithTheSmoothing) {
  BuildTown(true, 8.0f);
  // The town starts at 8 in these tests, and 50 and 60 are the zooms passed by the slot focus
  // cases; a range that left one out would clamp it.
  for (float zoom : {8.0f, 50.0f, 60.0f}) {
    EXPECT_GE(zoom, config_->minZoom) << zoom;
    EXPECT_LE(zoom, config_->maxZoom) << zoom;
  }
  EXPECT_FLOAT_EQ(config_->zoomSpeed, 4.0f);
  EXPECT_FLOAT_EQ(config_->minZoom * config_->zoomMaxBounds.x, 4.0f);
  EXPECT_EQ(config_->deviceType, DeviceType::Android_Device);

  // Zoom changes reach the camera through the smoothing, and report the target's level.
  std::vector<float> levels;
  // The listener refers to a local vector, and the event is static. The fixture clears the event
  // in both SetUp and TearDown, so the listener does not reach another test.
  MainSceneManager::onMainSceneCameraZoomLevelChanged.Add([&levels](float level) { levels.push_back(level); });
  Input::SimulateTouchDown({260, 900}, 1);
  Input::SimulateTouchDown({460, 900}, 2);
  Frames(1);
  // The distance grows from 200 to 400 px: 8 - 200 × 0.01 × 4 = 0, held at the stretched floor of
  // 4.
  Input::SimulateTouchMove({160, 900}, 1);
  Input::SimulateTouchMove({560, 900}, 2);
  Frames(1);
  ASSERT_FALSE(levels.empty());
  // The level runs from 0 at minZoom 5 to 1 at maxZoom 90, so a target of 4 would give -1/85
  // before the clamp.
  EXPECT_FLOAT_EQ(levels.back(), 0.0f) << "the level is of targetZoom (4 is below minZoom), clamped to 0..1";
  const float afterOneFrame = Camera().orthographicSize();
  EXPECT_LT(afterOneFrame, 8.0f);
  EXPECT_GT(afterOneFrame, 4.0f) << "the camera eases toward the target, not jumping";
  Input::SimulateTouchUp({160, 900}, 1);
  Input::SimulateTouchUp({560, 900}, 2);
  Frames(240);
  EXPECT_NEAR(Camera().orthographicSize(), config_->minZoom, 1e-2f) << "and settles on the sprung-back zoom";
}

TEST_F(TownCameraMovement, TheMouseWheelOverTheTownPinchesLikeFingers) {
  BuildTown(true, 8.0f);
  engine::WheelEvent wheel;
  wheel.position = {360, 900};
  wheel.delta = {0, 1};  // one notch away from the user: fingers 40 px further apart
  Input::Feed(wheel);
  Frames(2);
  // One notch is 40 px at zoom speed 4, so the target goes from 8 to 8 - 40 × 0.01 × 4 = 6.4.
  EXPECT_NEAR(Movement().TargetZoom(), 8.0f - Input::kPinchPixelsPerNotch * 0.01f * config_->zoomSpeed, 1e-4f);
  Frames(60);  // the emulated pinch ends after its hold time
  EXPECT_FALSE(Movement().IsInteractable()) << "the wheel lets the control go when its pinch ends";
  EXPECT_FALSE(Movement().IsZooming());

  // The panel now covers the whole screen, so the same wheel event at the same position lands on
  // the display.
  MakeHudPanel({0, 0}, {1, 1});
  const float before = Movement().TargetZoom();
  Input::Feed(wheel);
  Frames(3);
  EXPECT_FLOAT_EQ(Movement().TargetZoom(), before) << "a wheel over the heads-up display leaves the town alone";
}

TEST_F(TownCameraMovement, FocusOnASlotMovesTheRigToTheAllowedPointOnItsLineOfSightInTheFocusTime) {
  BuildTown();
  // The manager is created after BuildTown, because the rig has to be registered before the
  // manager can find it.
  engine::GameObject& managerObject = engine::GameObject::Create("MainSceneManager");
  auto& manager = managerObject.AddComponent<MainSceneManager>();
  ASSERT_EQ(manager.MainSceneCameraMovement(), &Movement()) << "the manager finds the registered town camera";

  struct FocusCase {
    const char* name;
    glm::vec3 slot;
    glm::vec3 direction;
    float offset;
    float zoom;
  };
  const FocusCase cases[] = {
      {"slot near the centre, tap focus", {10, 0, -5}, {0, -1, 0}, 20, 50},
      {"corner slot, pulled into the polygon", {45, 0, 45}, {0, -1, 0}, 20, 50},
      {"after an install", {-20, 0, 30}, {0, 1, 0}, 5, 60},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The offset is applied along the direction, so a tap focus aims 20 below the slot at y -20,
    // and the focus after an install aims 5 above it.
    const glm::vec3 aim = c.slot + c.direction * c.offset;
    // The town is built once for all cases, so each focus starts from the view where the previous
    // case ended.
    const glm::vec3 forward = Movement().Rig().forward();
    // Back along the line of sight through the aim point up to the rig's plane.
    const glm::vec3 onPlane = aim - forward * ((RigPosition().y - aim.y) / -forward.y);
    // The corner slot's point may fall outside the default polygon, so the rig is expected at the
    // nearest allowed point instead.
    const glm::vec3 expected = PlanePolygon::Nearest(onPlane, DefaultPolygon()).position;

    manager.FocusToBuildingSlotPositionWithAnimation(c.slot, c.direction, c.offset, c.zoom);
    Frames(10);
    EXPECT_GT(glm::distance(RigPosition(), expected), 1e-3f) << "still on the way at 1/6 s";
    Frames(12);  // 22 frames: past 0.35 s
    EXPECT_NEAR(glm::distance(RigPosition(), expected), 0.0f, 0.02f);
    EXPECT_FLOAT_EQ(Movement().CurrentZoom(), c.zoom);
    // The zoom value is already exact at the end of the animation, but the camera gets one more
    // frame to take it over.
    Frames(1);
    EXPECT_NEAR(Camera().orthographicSize(), c.zoom, 1e-3f);
  }
}

TEST_F(TownCameraMovement, FocusWithNoColliderOnTheLineOfSightLogsAndStays) {
  BuildTown();
  engine::GameObject& managerObject = engine::GameObject::Create("MainSceneManager");
  auto& manager = managerObject.AddComponent<MainSceneManager>();
  const glm::vec3 start = RigPosition();
  engine::LogCapture capture;
  // The first aim point is so far sideways that its sight line misses the plane's collider. The
  // second is at y 35, so looking back from it leads away from the rig's plane.
  manager.FocusToBuildingSlotPositionWithAnimation({5000, 0, 5000}, {0, -1, 0}, 20, 50);  // far off the plane
  manager.FocusToBuildingSlotPositionWithAnimation({0, 30, 0}, {0, 1, 0}, 5, 60);         // above the rig's plane
  Frames(30);
  // One line is expected per refused focus, and neither the position nor the target zoom may have
  // changed.
  EXPECT_EQ(capture.Count("Target Position Out of Bounds"), 2);
  EXPECT_NEAR(glm::distance(RigPosition(), start), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Movement().TargetZoom(), TownCameraLayout::kInitialZoom);
}

TEST_F(TownCameraMovement, ResetAndANewFocusReplaceTheRunningAnimation) {
  BuildTown();
  const glm::vec3 start = RigPosition();
  // This move lasts 60 frames. The reset comes after 10 and is checked after 50, so a first move
  // that was still running would show up as a wrong position.
  Movement().AnimateToPositionWithZoom(start + glm::vec3(20, 0, 0), 20, 1.0f);
  Frames(10);
  Movement().ResetToDefaultPosition(true);  // away from the start: animated over 0.5 s
  Frames(40);
  EXPECT_NEAR(glm::distance(RigPosition(), start), 0.0f, 0.02f) << "the earlier move was stopped, not resumed";
  EXPECT_FLOAT_EQ(Movement().CurrentZoom(), TownCameraLayout::kInitialZoom);
  Movement().AnimateToPositionWithZoom(start + glm::vec3(5, 0, 5), 30, 1.0f);
  Frames(5);
  Movement().ResetToDefaultPosition(false);
  // Exact equality holds because the start view is written back directly, without a frame or any
  // interpolation in between.
  EXPECT_EQ(RigPosition(), start) << "without lerp the start view is restored at once";
  // The replaced animation had 55 frames left; running past its end shows that it no longer moves
  // the rig.
  Frames(60);
  EXPECT_NEAR(glm::distance(RigPosition(), start), 0.0f, 1e-4f);
}

TEST_F(TownCameraMovement, WithoutATuningTheCameraHoldsItsStartViewAndIgnoresTouches) {
  // BuildTown insists on a configuration, so its steps are repeated here by hand to pass null
  // instead.
  rig_ = BuildTownCameraRig(nullptr);
  engine::GameObject& town = engine::GameObject::Create("Town");
  setup_ = &AddTownCameraSetup(town);
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  BuildTownCameraControls(nullptr);
  engine::LogCapture capture;
  // The zoom argument has to be applied even without a configuration; the check of 30 below
  // depends on it.
  Movement().InitializeCameraMovement(nullptr, setup_->planeTransforms, setup_->maxPlaneTransforms,
                                      setup_->initialCameraPositionTransform, 30.0f);
  EXPECT_TRUE(capture.Contains("no camera configuration"));
  EXPECT_FLOAT_EQ(Camera().orthographicSize(), 30.0f);
  const glm::vec3 start = RigPosition();
  Drag({360, 900}, {600, 400}, 5, 20, true);
  EXPECT_EQ(RigPosition(), start);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class TownCameraQueries : public testing::TownCameraTest {
 protected:
  /// Puts the camera at `zoom` at once (an animation of no length) and lets the smoothing settle.
  void ZoomTo(float zoom) {
    // Passing the current position makes this a pure zoom change, so the rig does not move
    // sideways.
    Movement().AnimateToPositionWithZoom(RigPosition(), zoom, 0.0f);
    Frames(2);
  }
};

TEST_F(TownCameraQueries, ZoomedInIsBelowTheMiddleOfTheRangeAndTheDynamicSpeedFollowsTheZoom) {
  BuildTown(true, 8.0f);
  // The Android tuning: zoom 5..90 (middle 47.5), speed 5 × (0.4 + (0.8 − 0.4) × level).
  struct Row {
    float zoom;
    bool zoomedIn;
    float speed;
  };
  // The speeds in the rows are worked out for this range. If the tuning changes, the test stops
  // here instead of failing row by row.
  ASSERT_FLOAT_EQ(config_->minZoom, 5.0f);
  ASSERT_FLOAT_EQ(config_->maxZoom, 90.0f);
  // At 47 the level is (47 - 5) / 85 = 42 / 85, a speed of about 2.99. The middle itself, 47.5,
  // already counts as zoomed out, so the comparison is strict.
  for (const Row& row : {Row{5.0f, true, 2.0f}, Row{47.0f, true, 2.0f + 2.0f * 42.0f / 85.0f}, Row{47.5f, false, 3.0f},
                         Row{90.0f, false, 4.0f}}) {
    SCOPED_TRACE(row.zoom);
    ZoomTo(row.zoom);
    ASSERT_NEAR(Camera().orthographicSize(), row.zoom, 1e-3f);
    EXPECT_EQ(Movement().IsZoomedIn(), row.zoomedIn);
    EXPECT_NEAR(Movement().GetDynamicMovementSpeed(), row.speed, 1e-3f);
  }
}

TEST_F(TownCameraQueries, ADoubleTapOnTheTownTogglesBetweenTheClosestAndTheWidestZoom) {
  BuildTown(true, 8.0f);
  const glm::vec2 onTown{360, 900};
  // One tap takes two frames and calls HandleDoubleClick once, while the finger is down. The
  // handler has to pair two such calls by itself.
  auto tap = [&] {
    Input::SimulateTouchDown(onTown, 1);
    Frames(1);
    Movement().HandleDoubleClick();
    Input::SimulateTouchUp(onTown, 1);
    Frames(1);
  };
  tap();
  // A full second passes, so this tap is too old to pair with the next one.
  Frames(60);
  EXPECT_NEAR(Movement().TargetZoom(), 8.0f, 1e-4f) << "a single tap changes nothing";
  tap();
  Frames(12);  // two taps 2 frames apart: within the 0.3 s window
  // The two handler calls are 1 + 12 + 1 = 14 frames apart, about 0.23 s, which is within the
  // window.
  tap();
  Frames(60);
  EXPECT_NEAR(Movement().TargetZoom(), config_->maxZoom, 1e-4f) << "zoomed in: a double tap zooms out to the widest";
  // The zoom is now 90, above the middle of the range, so the next pair goes the other way. The
  // pause before it keeps this tap from pairing with the earlier ones.
  tap();
  Frames(2);
  tap();
  Frames(60);
  EXPECT_NEAR(Movement().TargetZoom(), config_->minZoom, 1e-4f) << "zoomed out: a double tap zooms in to the closest";
}

TEST_F(TownCameraQueries, TheDeveloperAidsTellAndShowWhereAPointStandsAgainstTheDefaultPolygon) {
  BuildTown(true, 8.0f);
  engine::GameObject& inside = engine::GameObject::Create("Inside");
  inside.transform().SetPosition(RigPosition());
  engine::GameObject& far = engine::GameObject::Create("FarAway");
  far.transform().SetPosition(RigPosition() + glm::vec3(500, 0, 0));
  // The minimum level is shared by the whole program, so it is saved here and put back right after
  // the two calls.
  const engine::LogLevel level = engine::Log::MinLevel();
  engine::Log::SetMinLevel(engine::LogLevel::Info);  // the aid writes an information line
  engine::LogCapture log;
  Movement().Tst_InsidePosition(inside.transform());
  Movement().Tst_InsidePosition(far.transform());
  engine::Log::SetMinLevel(level);
  EXPECT_TRUE(log.Contains("'Inside' is inside the default polygon"));
  EXPECT_TRUE(log.Contains("'FarAway' is outside the default polygon"));

  engine::GameObject* line = Movement().Tst_GetInsidePosition(far.transform());
  ASSERT_NE(line, nullptr);
  // The handle can still be asked whether the object is alive after it is destroyed; the raw
  // pointer must not be used by then.
  const engine::Handle<engine::GameObject> shown(line);
  auto* renderer = line->GetComponent<engine::LineRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(renderer->positionCount(), 2);
  EXPECT_EQ(renderer->GetPosition(0), far.transform().position());
  EXPECT_EQ(renderer->GetPosition(1),
            Movement().FindNearestPositionOnPlane(far.transform().position(), &setup_->planeTransforms).position);
  EXPECT_EQ(renderer->startColor(), engine::Color(1, 0, 0));
  // Checking 10 frames before the end and 10 frames after it leaves room for rounding in the
  // timer.
  Frames(static_cast<int>(SmoothCameraMovementInPlane::kDebugLineSeconds * 60) - 10);
  EXPECT_TRUE(shown.IsAlive()) << "the line stays up for its time";
  Frames(20);
  EXPECT_FALSE(shown.IsAlive()) << "and then goes";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class TownCameraWheel : public testing::TownCameraTest {};

TEST_F(TownCameraWheel, AQuickRunOfWheelStepsTowardZoomInEndsZoomedInAtEveryStep) {
  // 27 notches of 40 px at zoom speed 4 take 43.2 off the zoom: from 60 the run stays above the
  // closest zoom, so no over-zoom springs back at the end.
  BuildTown(true, 60.0f);
  engine::WheelEvent wheel;
  wheel.position = {360, 900};
  wheel.delta = {0, 1};
  std::vector<float> targets{Movement().TargetZoom()};
  for (int burst = 0; burst < 3; ++burst) {
    // Steps 0, 2 and 4 feed a second notch, so a burst has 6 + 3 = 9 notches and three bursts have
    // 27.
    for (int step = 0; step < 6; ++step) {
      Input::Feed(wheel);
      if (step % 2 == 0) Input::Feed(wheel);  // two notches in one frame now and then
      Frames(1);
      targets.push_back(Movement().TargetZoom());
    }
    // The pinch stays open through the pause without new notches, so the target must not drift
    // back meanwhile.
    for (int f = 0; f < 10; ++f) {  // a short pause inside the pinch's hold time
      Frames(1);
      targets.push_back(Movement().TargetZoom());
    }
  }
  Frames(120);
  targets.push_back(Movement().TargetZoom());
  // Comparing neighbours catches a single step in the wrong direction, which the end value alone
  // could hide.
  for (std::size_t i = 1; i < targets.size(); ++i)
    EXPECT_LE(targets[i], targets[i - 1] + 1e-4f) << "step " << i << " zoomed out";
  EXPECT_NEAR(targets.back(), 60.0f - 27 * Input::kPinchPixelsPerNotch * 0.01f * config_->zoomSpeed, 1e-3f)
      << "every notch counts once, toward zoom-in";
  EXPECT_NEAR(Camera().orthographicSize(), targets.back(), 1e-2f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TownCameraWheel, AQuickRunTowardZoomOutThenBackCountsEveryStepInItsDirection) {
  // 12 notches toward the user then 4 away, inside one pinch's hold time: 8 notches of 40 px at
  // zoom speed 4 put 12.8 on the zoom. The fingers of one emulated pinch can only come 190 px
  // closer, so the steps past that go on in a second pinch instead of being dropped.
  BuildTown(true, 10.0f);
  engine::WheelEvent wheel;
  wheel.position = {360, 900};
  // One event may carry several notches: three of -4 and two of 2 give -8 in all. The first twelve
  // alone ask for 480 px, well past the 190 px one pinch can close.
  for (float notch : {-4.0f, -4.0f, -4.0f, 2.0f, 2.0f}) {
    wheel.delta = {0, notch};
    Input::Feed(wheel);
    Frames(1);
  }
  Frames(120);
  // The expected target is 10 + 8 × 40 × 0.01 × 4 = 22.8.
  EXPECT_NEAR(Movement().TargetZoom(), 10.0f + 8 * Input::kPinchPixelsPerNotch * 0.01f * config_->zoomSpeed, 1e-3f)
      << "the run ends zoomed out by its eight net notches";
}

TEST_F(TownCameraWheel, TheWidestZoomShowsEverySlotOfTheTown) {
  BuildTown(true, 30.0f);
  // The slots' plots (10 × 10 units, buildings up to 10 high) lie in x −35..39, z −39..19.
  const glm::vec3 centre(2.0f, 0.0f, -10.0f);
  // The view is aimed at the middle of the slots' area: x (-35 + 39) / 2 = 2 and z (-39 + 19) / 2
  // = -10.
  Movement().AnimateToPositionWithZoom(TownCameraLayout::RigPositionFor(centre), config_->maxZoom, 0.0f);
  Frames(2);
  ASSERT_NEAR(Camera().orthographicSize(), config_->maxZoom, 1e-3f);
  // The camera is orthographic, so if the eight corners of the box are on screen, everything
  // between them is too.
  for (float x : {-35.0f, 39.0f})
    for (float z : {-39.0f, 19.0f})
      for (float y : {0.0f, 10.0f}) {
        const glm::vec3 v = Camera().WorldToViewportPoint({x, y, z});
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
            << "(" << x << ", " << y << ", " << z << ") is off screen at the widest zoom: viewport " << v.x << ", "
            << v.y;
      }
}

}  // namespace
}  // namespace game
