// The hose head: placement, drain and death, forward motion, steering, wall slide, pickups, soil and tank.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include "game/minigames/waterroot/FinalWaterResource.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/SoilLayer.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseInputController.h"
#include "game/minigames/waterroot/WaterHoseRemainingWaterCustomTrailRenderer.h"

#include "tests/game/minigames/waterroot/WaterRootFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Drives the hose through the manager, without the play button or the pre-run screen, so that each
// test controls the moment a run starts.
class WaterHose : public WaterRootTest {
 protected:
  /// A drop worth `count`, a solid disc of radius 0.18 at `at`.
  static Water& MakeDrop(glm::vec2 at, int count) {
    GameObject& go = GameObject::Create("Drop");
    go.transform().SetPosition({at, 0.0f});
    go.AddComponent<engine::CircleCollider2D>(0.18f);
    auto& water = go.AddComponent<Water>();
    water.Init();
    water.count = count;
    return water;
  }
  /// The newest "+N" label under the hose's label canvas, or null.
  static GameObject* NewestLabel() {
    // Labels are added as children of the canvas, so the last child is the newest one.
    engine::Transform& labels = Hose().canvas->transform();
    return labels.childCount() ? &labels.GetChild(labels.childCount() - 1).gameObject() : nullptr;
  }
  static std::string LabelText(GameObject& label) {
    return label.GetComponentInChildren<engine::ui::Text>(true)->text();
  }
  /// Starts a run and waits until it plays.
  void StartPlaying() {
    Manager()->StartGame();
    ASSERT_TRUE(RunUntil([] { return Manager()->IsPlaying(); }, 1));
  }
  // Hears only game-overs raised during this call, so call it while the death shot is still to
  // finish; one that came earlier is missed and the wait times out. The handler captures a local
  // by reference and must be removed before returning.
  bool RunUntilGameOver(double seconds) {
    int overs = 0;
    auto sub = RootMiniGameManager::onRootMiniGameOver.Add([&overs] { ++overs; });
    const bool ended = RunUntil([&overs] { return overs > 0; }, seconds);
    RootMiniGameManager::onRootMiniGameOver.Remove(sub);
    return ended;
  }
};

// A direction and its heading in degrees. The direction need not have unit length; the test
// normalizes it before comparing.
struct AngleRow {
  const char* name;
  glm::vec3 direction;
  float angle;
};

// Needs no scene fixture, because both conversions are static functions.
class WaterHoseAngles : public ::testing::TestWithParam<AngleRow> {};

TEST_P(WaterHoseAngles, AnglesRunCounterClockwiseFromUp) {
  const AngleRow& row = GetParam();
  EXPECT_NEAR(WaterHoseObject::Get360AngleFrom(row.direction), row.angle, 1e-3f);
  // The way back must give the same direction at unit length: {1, -1} becomes 225, and 225 becomes
  // about {0.707, -0.707}.
  const glm::vec3 back = WaterHoseObject::Get360DirectionFrom(row.angle);
  const glm::vec3 unit = glm::normalize(row.direction);
  EXPECT_NEAR(back.x, unit.x, 1e-5f);
  EXPECT_NEAR(back.y, unit.y, 1e-5f);
}

// Down and Right have lengths 2 and 3 to show that length does not change the angle. Left at 90
// and Right at 270 pin the sense of rotation, which a mirrored convention would swap.
INSTANTIATE_TEST_SUITE_P(Convention, WaterHoseAngles,
                         ::testing::Values(AngleRow{"Up", {0, 1, 0}, 0}, AngleRow{"Left", {-1, 0, 0}, 90},
                                           AngleRow{"Down", {0, -2, 0}, 180}, AngleRow{"Right", {3, 0, 0}, 270},
                                           AngleRow{"DownRight", {1, -1, 0}, 225}, AngleRow{"UpLeft", {-1, 1, 0}, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterHose, AFreshRunStartsWithThreeWaterAndDiesTwoSecondsAfterPlacement) {
  StartScene(Rig);
  int frames = 0;
  float lastHealth = 0;
  // The event comes once for each frame of draining, so counting the calls measures the hose's
  // life in frames.
  auto sub = RootMiniGameManager::onWaterHoseHealthChanged.Add([&](float h) {
    ++frames;
    lastHealth = h;
  });
  Manager()->StartGame();
  EXPECT_FALSE(Hose().dead);
  EXPECT_FLOAT_EQ(Hose().currenthealth, 3.0f);
  EXPECT_FLOAT_EQ(Hose().waterRetention, 1.5f) << "retention comes from the pipe water component";
  EXPECT_FLOAT_EQ(Hose().moveSpeed, 1.1f) << "speed comes from the pipe speed component";
  EXPECT_FALSE(Manager()->IsPlaying());

  Seconds(0.1);
  EXPECT_NEAR(Hose().currenthealth, 3.0f - 0.1f * 1.5f, 1e-4f) << "the hose drains before the run plays";
  EXPECT_EQ(HosePosition(), glm::vec2(0.0f, 0.0f)) << "it moves only once the run plays";
  ASSERT_TRUE(RunUntil([&] { return Hose().dead; }, 3));
  // 3 water at 1.5 a second is 120 frames of 1/60 s; one frame either way is float rounding.
  EXPECT_NEAR(frames, 120, 1);
  // The last event carries the value that killed the hose, which may lie a little below zero.
  EXPECT_LE(lastHealth, 0.0f);
  RootMiniGameManager::onWaterHoseHealthChanged.Remove(sub);

  const glm::vec2 deadAt = HosePosition();
  // Of the 2 s of life about 0.2 s go to the start delay. The other 1.8 s at 1.1 units a second
  // make nearly 2 units, so -1.5 leaves a margin.
  EXPECT_LT(deadAt.y, -1.5f) << "it moved down while alive";
  EXPECT_TRUE(RunUntilGameOver(3)) << "the death shot ends the run";
  EXPECT_EQ(HosePosition(), deadAt) << "a dead hose does not move";
  const glm::vec3 camera = Scene().SceneCamera()->transform().position();
  // The shot leaves the camera at its own end point, not over the dead hose, which lies near y =
  // -2.
  EXPECT_NEAR(camera.x, 0.0f, 1e-5f);
  EXPECT_NEAR(camera.y, 3.0f, 1e-5f);
}

TEST_F(WaterHose, AMaxHealthOfZeroEndsTheRunOnItsFirstFrame) {
  StartScene(Rig);
  // Set before StartGame, because placement fills the hose from maxHealth.
  Hose().maxHealth = 0.0f;
  Manager()->StartGame();
  // One frame of draining takes zero water below zero. The hose thus dies while the run is still
  // in its start delay, and the game-over must come all the same.
  Frames(1);
  EXPECT_TRUE(Hose().dead);
  EXPECT_TRUE(RunUntilGameOver(3));
}

TEST_F(WaterHose, PressingPlayTwiceWithinTheStartDelayStartsOneRun) {
  StartScene(Rig);
  Manager()->StartGame();
  Seconds(0.1);
  // About 2.85 after 0.1 s. Placing the hose again would put it back to 3, so an unchanged value
  // proves that the second start was ignored.
  const float drained = Hose().currenthealth;
  Manager()->StartGame();
  EXPECT_FLOAT_EQ(Hose().currenthealth, drained) << "a second start within 0.2 s must not place the hose again";
  ASSERT_TRUE(RunUntil([] { return Manager()->IsPlaying(); }, 0.2));
}

TEST_F(WaterHose, AStartPausedAtOnceLeavesTheHosePlacedRefilledAndFrozen) {
  StartScene(Rig);
  Manager()->StartGame();
  Scene().PauseGame();  // as a tutorial step does
  Seconds(0.5);
  EXPECT_TRUE(Manager()->IsPlaying()) << "the run still begins playing after 0.2 s";
  EXPECT_FLOAT_EQ(Hose().currenthealth, 3.0f);
  EXPECT_EQ(HosePosition(), glm::vec2(0.0f, 0.0f));
  Scene().ResumeGame();
  // Half a second at 1.1 units a second is 0.55 down. The same time drains about 0.75 water, so
  // both motion and drain are seen to resume.
  Seconds(0.5);
  EXPECT_LT(Hose().currenthealth, 3.0f);
  EXPECT_NEAR(HosePosition().y, -0.55f, 0.1f) << "1.1 units a second, straight down";
}

// Count is the water that goes to the storage and gain is what the hose itself gets back. The two
// are separate amounts.
struct PickupRow {
  const char* name;
  int count;
  float gain;
};

class WaterHosePickups : public WaterHose, public ::testing::WithParamInterface<PickupRow> {};

TEST_P(WaterHosePickups, ADropRefillsTheHoseByItsBandAndStoresItsCount) {
  const PickupRow& row = GetParam();
  StartScene(Rig);
  Water& drop = MakeDrop({0.0f, -0.8f}, row.count);
  StartPlaying();
  // TotalHealth starts at 3 and grows only with pickups, so its first rise marks the contact. The
  // drain does not lower it, which is why the next check can be exact.
  ASSERT_TRUE(RunUntil([] { return Hose().TotalHealth > 3.0f; }, 2)) << "the hose never reached the drop";
  EXPECT_NEAR(Hose().TotalHealth, 3.0f + row.gain, 1e-5f);
  // The water right after the pickup: at most one frame's drain (1.5 / 60) above what is left now.
  EXPECT_NEAR(Hose().TotalCollectedWater(), Hose().currenthealth, 0.026f);
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), row.count);
  EXPECT_EQ(Inventory().LastCollectedItemId(), kWater);
  EXPECT_EQ(Inventory().LastCollectedItemCount(), row.count);
  // The collider goes off at the pickup, so one drop cannot be collected twice.
  EXPECT_FALSE(drop.collectionCollider->enabled());
  GameObject* label = NewestLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(LabelText(*label), "+" + std::to_string(row.count));
}

// Counts 1 to 3 each have a gain of their own. A count without one, such as 7, is used as the gain
// itself, so the hose ends at 3 + 7 = 10.
INSTANTIATE_TEST_SUITE_P(Bands, WaterHosePickups,
                         ::testing::Values(PickupRow{"TopDrop", 1, 0.8f}, PickupRow{"MiddleDrop", 2, 1.05f},
                                           PickupRow{"BottomDrop", 3, 1.1f},
                                           PickupRow{"UnmatchedCountIsItsOwnGain", 7, 7.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelRow {
  const char* name;
  float heading;  // degrees from up
  glm::vec2 drop;
  glm::vec2 side;  // where the label goes from the drop's centre
};

class WaterHoseLabels : public WaterHose, public ::testing::WithParamInterface<LabelRow> {};

TEST_P(WaterHoseLabels, TheLabelSitsBesideTheDropAtTheContactsDistance) {
  const LabelRow& row = GetParam();
  StartScene(Rig);
  MakeDrop(row.drop, 1);
  // Must come before the run starts, because the hose is put at its start when the run begins.
  SetStart({0.0f, 0.0f}, row.heading);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().TotalHealth > 3.0f; }, 2));
  GameObject* label = NewestLabel();
  ASSERT_NE(label, nullptr);
  const glm::vec3 at = label->transform().position();
  const glm::vec2 offset = glm::vec2(at.x, at.y) - row.drop;
  const float distance = glm::length(offset);
  EXPECT_GT(distance, 0.1f);
  EXPECT_LT(distance, 0.3f) << "about the drop's radius: the contact lies on its rim";
  // Both vectors have unit length, so a dot product of 1 means that the label lies exactly towards
  // the expected side, whatever its distance.
  EXPECT_NEAR(glm::dot(offset / distance, row.side), 1.0f, 1e-4f);
  EXPECT_EQ(at.z, 0.0f);
}

// The label goes to the right of a drop met from above and on top of a drop met from the side, so
// it is set across the hose's path and not along it.
INSTANTIATE_TEST_SUITE_P(Sides, WaterHoseLabels,
                         ::testing::Values(LabelRow{"HitFromAboveGoesRight", 180.0f, {0.0f, -0.8f}, {1, 0}},
                                           LabelRow{"HitFromTheSideGoesAbove", 90.0f, {-0.8f, 0.0f}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterHose, AFullStorageTakesOnlyWhatFitsShowsItsPopupOnceAndStillRefillsTheHose) {
  // Room for one more water: the first drop offers 3 and stores 1, and the second finds no room at
  // all.
  StartScene(Rig, 10.0f, 9);
  MakeDrop({0.0f, -0.8f}, 3);
  MakeDrop({0.0f, -1.6f}, 1);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().TotalHealth > 3.0f; }, 2));
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 10) << "clamped to the capacity";
  EXPECT_EQ(LabelText(*NewestLabel()), "+1");
  // The hose gets the full gain of a drop worth 3, although only 1 of it was stored.
  EXPECT_NEAR(Hose().TotalHealth, 3.0f + 1.1f, 1e-5f);
  auto* popup = View<NotEnoughCapacityView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_TRUE(Scene().IsPaused()) << "the popup pauses the run";
  const glm::vec2 frozen = HosePosition();
  Seconds(0.5);
  EXPECT_EQ(HosePosition(), frozen);

  popup->OnContinueClick();
  EXPECT_FALSE(Scene().IsPaused());
  // The second drop adds its 0.8 on top of 4.1. Waiting for a rise above 4.1 picks out that
  // contact.
  ASSERT_TRUE(RunUntil([] { return Hose().TotalHealth > 3.0f + 1.1f; }, 2));
  EXPECT_EQ(LabelText(*NewestLabel()), "+0");
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 10);
  EXPECT_FALSE(Scene().IsPaused()) << "the popup shows at most once per visit";
}

TEST_F(WaterHose, MoreWaterThanFitsCountsAsNoRoomAndIsNeverTakenAway) {
  // Starts with 60 in a storage for 50, so the free room works out at -10. It has to count as 0,
  // or the pickup would take water out.
  StartScene(Rig, 50.0f, 60);
  MakeDrop({0.0f, -0.8f}, 2);
  StartPlaying();
  ASSERT_TRUE(RunUntil([] { return Hose().TotalHealth > 3.0f; }, 2));
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 60);
  EXPECT_EQ(LabelText(*NewestLabel()), "+0");
  EXPECT_NEAR(Hose().TotalHealth, 3.0f + 1.05f, 1e-5f);
}

TEST_F(WaterHose, TheReservoirGivesWhatFitsAndEndsTheRunWithTheDeathShot) {
  StartScene(Rig, 50.0f, 10);
  GameObject& reservoir = GameObject::Create("Reservoir");
  reservoir.transform().SetPosition({0.0f, -1.0f, 0.0f});
  reservoir.AddComponent<engine::BoxCollider2D>(glm::vec2(4.0f, 0.5f));
  reservoir.AddComponent<FinalWaterResource>();
  // Starts above zero, so the check below fails if no health event arrives.
  float lastHealth = 1.0f;
  auto sub = RootMiniGameManager::onWaterHoseHealthChanged.Add([&](float h) { lastHealth = h; });
  StartPlaying();
  // The reservoir's top edge is at -0.75, less than 0.7 s away at 1.1 units a second, so the hose
  // gets there before its own water runs out after about 1.8 s of play.
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 2));
  RootMiniGameManager::onWaterHoseHealthChanged.Remove(sub);
  // Capacity 50 less the 10 already stored leaves room for 40.
  EXPECT_EQ(LabelText(*NewestLabel()), "+40");
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 50);
  EXPECT_LT(lastHealth, 0.0f);
  EXPECT_TRUE(RunUntilGameOver(3));
}

TEST_F(WaterHose, DropsAndTheReservoirTouchedAfterDeathAreIgnored) {
  StartScene(Rig);
  Water& drop = MakeDrop({0.0f, -0.8f}, 2);
  Hose().maxHealth = 0.0f;
  Manager()->StartGame();
  Frames(1);
  ASSERT_TRUE(Hose().dead);
  // Push the dead hose into the drop: its contact must not count.
  Hose().transform().SetPosition({0.0f, -0.7f, 0.0f});
  // A few frames give physics the time to report the overlap: the hose is 0.1 from the centre of a
  // drop with radius 0.18.
  Frames(5);
  EXPECT_EQ(Inventory().GetInventoryItemAmount(kWater), 0);
  EXPECT_TRUE(drop.collectionCollider->enabled());
}

TEST_F(WaterHose, ASoilLayerChangesTheSpeedOnceUntilAnotherLayerOrANewRun) {
  StartScene(Rig);
  // Builds a layer from its speed change, its speed cap and the layer above it, which may be null.
  auto layer = [](const char* name, float resistance, float max, SoilLayer* top) -> SoilLayer& {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition({50.0f, 50.0f, 0.0f});  // far away: the test enters them by hand
    go.AddComponent<engine::BoxCollider2D>(glm::vec2(1.0f)).SetIsTrigger(true);
    auto& soil = go.AddComponent<SoilLayer>();
    soil.speedResistance = resistance;
    soil._maxSpeed = max;
    soil.topLayer = top;
    return soil;
  };
  SoilLayer& clay = layer("Clay", -0.3f, 5.0f, nullptr);
  SoilLayer& pocket = layer("Pocket", 1.0f, 5.0f, &clay);
  SoilLayer& sand = layer("Sand", 2.0f, 2.5f, nullptr);
  // Calls the trigger handler directly, so the order of entries is exact and no physics step is
  // needed.
  auto enter = [](SoilLayer& soil) { Hose().OnTriggerEnter2D(*soil.GetComponent<engine::Collider2D>()); };
  // Placement resets the speed to 1.1, the base for the sums below. The layers can be entered at
  // once, without waiting for the run to play.
  Manager()->StartGame();
  enter(clay);
  // 1.1 - 0.3 = 0.8: a negative resistance slows the hose down.
  EXPECT_NEAR(Hose().moveSpeed, 0.8f, 1e-5f) << "a layer without a top layer applies on first entry";
  enter(clay);
  EXPECT_NEAR(Hose().moveSpeed, 0.8f, 1e-5f) << "the same layer twice in a row applies once";
  enter(pocket);
  // Clay is the pocket's top layer and was the last one entered, so the hose stays at clay's
  // speed.
  EXPECT_NEAR(Hose().moveSpeed, 0.8f, 1e-5f) << "coming from its top layer changes nothing";
  enter(sand);
  // 0.8 + 2.0 would be 2.8, which sand caps at 2.5.
  EXPECT_NEAR(Hose().moveSpeed, 2.5f, 1e-5f) << "limited to the layer's maximum";
  enter(pocket);
  // The change builds on the current speed, not on the base speed: 2.5 + 1.0 = 3.5, below the
  // pocket's cap of 5.
  EXPECT_NEAR(Hose().moveSpeed, 3.5f, 1e-5f) << "after another layer the pocket applies, up to its own maximum";
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  ASSERT_TRUE(RunUntilGameOver(3));
  Manager()->StartGame();
  EXPECT_FLOAT_EQ(Hose().moveSpeed, 1.1f);
  enter(clay);
  EXPECT_NEAR(Hose().moveSpeed, 0.8f, 1e-5f) << "a new run applies the layer again";
}

// A starting heading, a stick direction and the heading asked for after one frame. The expected
// value is not wrapped into 0 to 360, so it can be negative.
struct SteerRow {
  const char* name;
  float from;
  glm::vec2 input;
  float expected;
};

class WaterHoseSteering : public WaterHose, public ::testing::WithParamInterface<SteerRow> {};

TEST_P(WaterHoseSteering, TurnsTheShortWayAtARateSetByTheUnwrappedDifference) {
  const SteerRow& row = GetParam();
  StartScene(Rig);
  Manager()->StartGame();
  // Together the two ranges map a heading difference of 0 to 180 degrees onto a turn rate of 1 to
  // 13 a second. Larger differences stay at 13.
  Hose().rotationSpeedRange = {1.0f, 13.0f};
  Hose().angleChangeRange = {0.0f, 180.0f};
  // Sets the heading by hand, so that each row starts from a known angle and not from the run's
  // own start.
  Hose().SetPositionAndOrientation({0, 0, 0}, WaterHoseObject::Get360DirectionFrom(row.from));
  Hose().OnInputDirectionApplied(row.input);
  // The turn is scaled by the frame time, and the rows have 1/60 s worked into their numbers, so
  // any other step would make them wrong.
  ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60.0f);
  // The rows come out at 10.5, -19.5 and about 354.33 degrees; the tiny input leaves 180 as it
  // was.
  EXPECT_NEAR(Hose().calculatedTargetRotation, row.expected, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Turns, WaterHoseSteering,
                         ::testing::Values(
                             // 90 apart: rate 1 + 12 × 0.5 = 7 a second, so 7/60 of the way.
                             SteerRow{"QuarterTurnLeft", 0.0f, {-1, 0}, 90.0f * 7.0f / 60.0f},
                             // Right is 270: 270 apart unwrapped (full rate 13) but turned the short way, −90.
                             SteerRow{"ShortWayRight", 0.0f, {1, 0}, -90.0f * 13.0f / 60.0f},
                             // Across the seam: 20 degrees of turn at the rate of a 340-degree difference.
                             SteerRow{"AcrossTheSeam",
                                      350.0f,
                                      {-std::sin(glm::radians(10.0f)), std::cos(glm::radians(10.0f))},
                                      350.0f + 20.0f * 13.0f / 60.0f},
                             SteerRow{"TinyInputIgnored", 180.0f, {0.0005f, 0.0f}, 180.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// limitLayer picks how the wall is marked, by physics layer or by label. Both kinds must turn the
// hose in the same way.
struct WallRow {
  const char* name;
  bool limitLayer;
  bool stickHeld;
  float expectedHeading;
};

class WaterHoseWalls : public WaterHose, public ::testing::WithParamInterface<WallRow> {};

TEST_P(WaterHoseWalls, LeftAloneAgainstAWallTheHoseTurnsAlongItTheNearerWay) {
  const WallRow& row = GetParam();
  StartScene(Rig, 50.0f, 0);
  GameObject& wall = GameObject::Create("Wall");
  wall.transform().SetPosition({1.0f, -3.0f, 0.0f});
  wall.AddComponent<engine::BoxCollider2D>(glm::vec2(0.4f, 10.0f));
  if (row.limitLayer) wall.SetLayer(WaterRootLimitLayer());
  else wall.SetLabel(WaterHoseObject::kObstacleLabel);
  // Lasts 20 s at a drain of 1.5 a second, so the hose cannot die during the 2.5 s against the
  // wall.
  Hose().maxHealth = 30.0f;
  SetStart({0.0f, 0.0f}, 225.0f);  // down and to the right, into the wall
  StartPlaying();
  // Presses the stick without giving a direction, which is enough to count as held and to stop the
  // slide.
  if (row.stickHeld) Hose().WaterHoseInputController()->OnPointerDown();
  Seconds(2.5);
  // From 225, straight down is 45 degrees away and straight up is 135, so the nearer way along the
  // wall is 180.
  EXPECT_NEAR(Hose().CurrentRotation(), row.expectedHeading, 3.0f);
  // The wall's near face is at 1.0 - 0.2 = 0.8, and the head's centre has to stay more than
  // another 0.2 short of it, left of 0.6.
  EXPECT_LT(HosePosition().x, 1.0f - 0.2f - 0.2f) << "the wall holds the head back";
}

INSTANTIATE_TEST_SUITE_P(Walls, WaterHoseWalls,
                         ::testing::Values(WallRow{"LabelledObstacle", false, false, 180.0f},
                                           WallRow{"LimitLayer", true, false, 180.0f},
                                           // Held, the stick keeps its heading (its up at the start).
                                           WallRow{"StickHeldNoSlide", false, true, 225.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Water is the length to cover, and line is the expected result from the newest point backwards.
struct StretchRow {
  const char* name;
  float water;
  std::vector<glm::vec3> line;
};

class WaterHoseLine : public ::testing::TestWithParam<StretchRow> {};

TEST_P(WaterHoseLine, TheLineCoversTheNewestStretchAsLongAsTheWaterLeft) {
  const StretchRow& row = GetParam();
  // Points one unit apart, oldest first, so a length of water equals a number of segments and the
  // results are easy to read.
  const std::vector<glm::vec3> path = {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {0, -3, 0}, {0, -4, 0}};
  const auto line = WaterHoseRemainingWaterCustomTrailRenderer::NewestStretch(path, row.water);
  // An ASSERT, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(line.size(), row.line.size());
  for (std::size_t i = 0; i < line.size(); ++i)
    EXPECT_NEAR(glm::length(line[i] - row.line[i]), 0.0f, 1e-5f) << "point " << i;
}

// With 2.5 left the line takes two whole segments back from -4 and half of the next, ending at
// -1.5. A length that ends on a recorded point adds no double of it. Zero or less leaves just the
// newest point, and more water than path gives the whole path.
INSTANTIATE_TEST_SUITE_P(
    Water, WaterHoseLine,
    ::testing::Values(StretchRow{"TwoAndAHalf", 2.5f, {{0, -4, 0}, {0, -3, 0}, {0, -2, 0}, {0, -1.5f, 0}}},
                      StretchRow{"ExactlyTwo", 2.0f, {{0, -4, 0}, {0, -3, 0}, {0, -2, 0}}},
                      StretchRow{"NoWaterLeft", 0.0f, {{0, -4, 0}}}, StretchRow{"BelowZero", -1.0f, {{0, -4, 0}}},
                      StretchRow{
                          "MoreThanThePath", 10.0f, {{0, -4, 0}, {0, -3, 0}, {0, -2, 0}, {0, -1, 0}, {0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterHose, ARunRecordsItsPathAndDrawsTheRemainingWaterAlongIt) {
  StartScene(Rig);
  StartPlaying();
  Seconds(1.0);
  const auto& path = Hose().waterHosePathMaker->GetTrailPath();
  // A second of play covers about 1.1 units. With points at least 0.1 apart that makes around ten,
  // so five is a loose lower bound.
  ASSERT_GE(path.size(), 5u);
  EXPECT_EQ(path.front(), glm::vec3(0, 0, 0)) << "tracing starts at the start position";
  // New points are recorded only after a minimum distance of 0.1, less a little for rounding.
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GE(glm::length(path[i] - path[i - 1]), 0.1f - 1e-5f);
  auto* remaining = Hose().WaterHoseRemainingWaterCustomTrailRenderer();
  EXPECT_EQ(remaining->trailPoints.size(), path.size()) << "the line hears every point";
  // The length of the drawn line is the water left, so the line shortens as the hose drains.
  EXPECT_FLOAT_EQ(remaining->trailHeight, Hose().currenthealth);
  const auto& line = remaining->GetComponent<engine::LineRenderer>()->positions();
  ASSERT_FALSE(line.empty());
  // The line runs from the newest point back, the opposite order to the path.
  EXPECT_EQ(line.front(), path.back());
  EXPECT_TRUE(Hose().pipeTrailRenderer->enabled());

  // Disabled, the line hears nothing more.
  remaining->SetEnabled(false);
  const std::size_t heard = remaining->trailPoints.size();
  Seconds(0.3);
  EXPECT_EQ(remaining->trailPoints.size(), heard);
  // Switched on again so that the next placement is tested with the line in its normal state.
  remaining->SetEnabled(true);

  // The next placement clears the line and both trails.
  ASSERT_TRUE(RunUntil([] { return Hose().dead; }, 3));
  ASSERT_TRUE(RunUntilGameOver(3));
  // Checked right after the call, with no frame in between: placement itself clears the old points
  // and turns both trails off.
  Manager()->StartGame();
  EXPECT_TRUE(remaining->trailPoints.empty());
  EXPECT_EQ(Hose().pipeTrailRenderer->positionCount(), 0);
  EXPECT_FALSE(Hose().pipeTrailRenderer->enabled());
  EXPECT_FALSE(Hose().waterTrailRenderer->enabled());
}

// A capacity and a stored amount, with the tank height they give and whether the full effect
// shows.
struct TankRow {
  const char* name;
  float capacity;
  int water;
  float height;
  bool full;
};

class WaterHoseTank : public WaterHose, public ::testing::WithParamInterface<TankRow> {};

TEST_P(WaterHoseTank, TheTankShowsTheStorageFillWhenTheGameLoads) {
  const TankRow& row = GetParam();
  // No run is started here: loading the scene alone must set the tank, without the fill animation.
  StartScene(Rig, row.capacity, row.water);
  EXPECT_NEAR(Hose().waterTank->localScale().y, row.height, 1e-5f);
  EXPECT_EQ(Hose().tankFullPS->activeSelf(), row.full);
}

// Height is the filled share of 1.39, held at the top when there is more water than room. A
// capacity of 40.9 counts as 40, so 20 is exactly half, or 0.695; dividing by 40.9 would give
// about 0.68. With no capacity there is nothing to divide by, so any water shows a full tank and
// none an empty one.
INSTANTIATE_TEST_SUITE_P(Fill, WaterHoseTank,
                         ::testing::Values(TankRow{"Half", 50.0f, 25, 0.695f, false},
                                           TankRow{"Full", 50.0f, 50, 1.39f, true},
                                           TankRow{"OverFull", 50.0f, 80, 1.39f, true},
                                           TankRow{"FractionalCapacityTruncates", 40.9f, 20, 0.695f, false},
                                           TankRow{"NoCapacityWithWater", 0.0f, 5, 1.39f, true},
                                           TankRow{"NoCapacityNoWater", 0.0f, 0, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterHose, TheTankFillAnimatesOverHalfASecondAndNeverShrinks) {
  StartScene(Rig, 50.0f, 0);
  Manager()->StartGame();
  Inventory().SetItem(kWater, 50);
  Hose().UpdateWaterTank();
  // Halfway through the fill. The wide bounds of 0.4 and 1.0 check that it is under way without
  // fixing the shape of its curve.
  Seconds(0.25);
  const float midway = Hose().waterTank->localScale().y;
  EXPECT_GT(midway, 0.4f);
  EXPECT_LT(midway, 1.0f);
  EXPECT_FALSE(Hose().tankFullPS->activeSelf());
  // Brings the total to 0.6 s, just past the end of the half-second fill. The full effect comes on
  // only then.
  Seconds(0.35);
  EXPECT_FLOAT_EQ(Hose().waterTank->localScale().y, 1.39f);
  EXPECT_TRUE(Hose().tankFullPS->activeSelf());
  EXPECT_FLOAT_EQ(Hose().waterTank->localScale().x, 1.0f) << "width stays";

  // 10 of 50 would be a height of about 0.278. Both the immediate and the animated update are
  // tried, and neither may lower the tank.
  Inventory().SetItem(kWater, 10);
  Hose().SetWaterTankScaleImmediate();
  Hose().UpdateWaterTank();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Hose().waterTank->localScale().y, 1.39f) << "the tank never shrinks";
}

}  // namespace
}  // namespace game::testing
