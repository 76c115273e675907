// The drill machine: moves inside the view, the saved pose, the excavator's contacts and spin,
// and the heads' tier objects; the manager's camera fit.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"

#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/ExcavatorCollision.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineTierUpgrades.h"
#include "game/minigames/drill/MiningManager.h"

#include "tests/game/minigames/drill/DrillTestFixture.h"

namespace game {
namespace {

// Checks the machine's parts one at a time and then joined: movement and saved pose run on a bare
// transform or component, while the contact tests build a machine with a head and a real tile
// strip. Contacts are reported by calling OnContactStart and OnContactEnd directly, or arise from
// the head's own sensing when frames run, and their count lowers the speed multiplier held by the
// movement controller. Configurations are shared pointers, so a test changes a setting and raises
// OnUpgrade to pass it on.
class DrillMachine : public testing::DrillTest {
 protected:
  /// The mini-game scene camera: orthographic, half-height 6, square view, looking at the origin.
  engine::Camera& MakeCamera() {
    engine::GameObject& go = engine::GameObject::CreateInactive("Camera");
    go.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6.0f);
    camera.SetAspect(1.0f);
    go.AddComponent<CameraCache>().cameraCacheType = CameraCacheType::MINIGAME_SCENE_CAMERA;
    go.SetActive(true);
    return camera;
  }
};

// The right limit follows from the view: 95 % of its 12 units, measured from the left edge at -6,
// is -6 + 11.4 = 5.4, the same as 6 × 0.9.
TEST_F(DrillMachine, HoldingTheStickRightForASecondMovesSixUnitsUntilTheViewsMargin) {
  MakeCamera();
  engine::Transform& machine = engine::GameObject::Create("Machine").transform();
  machine.SetPosition({-5.0f, 0.0f, 0.0f});
  MovementController mover(machine, std::make_shared<MovementSettings>());
  // 60 frames of one physics step's worth each: 60 × 5 × 0.02 = 6 units.
  for (int i = 0; i < 60; ++i) mover.UpdateMovement({1, 0, 0}, 0.02f);
  EXPECT_NEAR(machine.position().x, 1.0f, 1e-4f);
  for (int i = 0; i < 60; ++i) mover.UpdateMovement({1, 0, 0}, 0.02f);
  EXPECT_NEAR(machine.position().x, 6.0f * 0.9f, 1e-3f) << "stopped at 95 % of the view's width";
  for (int i = 0; i < 200; ++i) mover.UpdateMovement({0, 1, 0}, 0.02f);
  EXPECT_NEAR(machine.position().y, 5.4f, 1e-4f) << "never above the ceiling (below the view's 95 % here)";
  mover.SetSpeedMultiplier(0.5f);
  const float x = machine.position().x;
  mover.UpdateMovement({-1, 0, 0}, 0.02f);
  EXPECT_NEAR(machine.position().x, x - 0.05f, 1e-4f);
  mover.SetSpeedMultiplier(7.0f);
  EXPECT_FLOAT_EQ(mover.SpeedMultiplier(), 1.0f);
}

TEST_F(DrillMachine, TheStoredPoseIsRestoredAndAnUnreadableOneKeepsTheStartingPlace) {
  // The stored angle 350 and the expected -10 are the same turn, which is why rotations are
  // compared by the angle between them.
  engine::Prefs::SetString("DrillState", R"({"position":{"x":1.5,"y":-2,"z":0},"rotation":{"x":0,"y":0,"z":350}})");
  engine::GameObject& go = engine::GameObject::CreateInactive("Machine");
  auto& mover = go.AddComponent<MachineMovementController>();
  go.SetActive(true);
  EXPECT_EQ(go.transform().position(), glm::vec3(1.5f, -2.0f, 0.0f));
  EXPECT_NEAR(engine::math::Angle(go.transform().rotation(), engine::math::Euler(0, 0, -10)), 0.0f, 1e-3f);
  // The pose is written at once on creation, angles in [0, 360).
  auto saved = DrillState::FromJson(engine::Prefs::GetString("DrillState"));
  ASSERT_TRUE(saved);
  EXPECT_NEAR(saved->rotation.z, 350.0f, 1e-3f);
  // Calling rfind with position 0 tests for a prefix; the comparison ends before the rotation
  // numbers, which may carry rounding from the conversion between angles and quaternion.
  EXPECT_EQ(
      engine::Prefs::GetString("DrillState").rfind(R"({"position":{"x":1.5,"y":-2.0,"z":0.0},"rotation":{"x":)", 0), 0u)
      << engine::Prefs::GetString("DrillState");

  // The three texts fail in different ways: not JSON at all, JSON with a string where a number
  // belongs, and an array instead of an object. In each case the transform is left untouched
  // rather than partly filled.
  for (const char* bad : {"not json", R"({"position":{"x":"left"},"rotation":{}})", "[]"}) {
    engine::Prefs::SetString("DrillState", bad);
    engine::Transform& other = engine::GameObject::Create("Other").transform();
    other.SetPosition({0.0f, 1.0f, 0.0f});
    engine::LogCapture log;
    mover.LoadDrillState(other);
    EXPECT_EQ(other.position(), glm::vec3(0.0f, 1.0f, 0.0f)) << bad;
    EXPECT_TRUE(log.Contains("\"DrillState\" is not a readable pose")) << bad;
  }
}

// A float -0.0 equals 0.0 but prints with its sign, so the saved text is compared instead of the
// numbers.
TEST_F(DrillMachine, ANegativeZeroIsSavedAsAPlainZero) {
  engine::GameObject& go = engine::GameObject::Create("Machine");
  auto& mover = go.AddComponent<MachineMovementController>();
  go.transform().SetPosition({-0.0f, 1.0f, -0.0f});
  mover.SaveDrillState(go.transform());
  const std::string text = engine::Prefs::GetString("DrillState");
  EXPECT_EQ(text.find("-0.0"), std::string::npos) << text;
  EXPECT_EQ(text.rfind(R"({"position":{"x":0.0,"y":1.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0}})", 0), 0u)
      << text;
}

// Activation stores x = 0 and the move to 2 goes unsaved at first. 1740 frames are 29 s, just
// short of the interval; 90 more bring the total to 30.5 s, just past it.
TEST_F(DrillMachine, ThePoseIsSavedAgainEveryThirtySecondsOfRealTime) {
  engine::GameObject& go = engine::GameObject::CreateInactive("Machine");
  go.AddComponent<MachineMovementController>();
  go.SetActive(true);
  go.transform().SetPosition({2.0f, 0.0f, 0.0f});
  Frames(29 * 60);
  EXPECT_NEAR(DrillState::FromJson(engine::Prefs::GetString("DrillState"))->position.x, 0.0f, 1e-6f);
  Frames(90);
  EXPECT_NEAR(DrillState::FromJson(engine::Prefs::GetString("DrillState"))->position.x, 2.0f, 1e-6f);
}

// ---- excavator contacts

class DrillExcavatorContacts : public testing::DrillTest {
 protected:
  void SetUp() override {
    DrillTest::SetUp();
    engine::Templates::Register("Test/Drill/Spark", [](engine::Transform* parent) -> engine::GameObject& {
      return engine::GameObject::Create("Spark", parent);
    });
    // The machine is built inactive and linked in both directions before it is activated, so
    // neither component wakes with a missing partner. The head is its child and wakes with it.
    engine::GameObject& machine = engine::GameObject::CreateInactive("Machine");
    mover_ = &machine.AddComponent<MachineMovementController>();
    contacts_ = &machine.AddComponent<ExcavatorCollision>();
    contacts_->sparkTemplate = engine::Templates::Get("Test/Drill/Spark");
    contacts_->movementController = mover_;
    engine::GameObject& head = engine::GameObject::Create("Excavator", &machine.transform());
    excavator_ = &head.AddComponent<Excavator>();
    config_ = std::make_shared<ExcavatorConfig_SO>();
    config_->Settings.collisionToSlowDown = 30;
    excavator_->excavatorConfig = config_;
    excavator_->excavatorCollision = contacts_;
    contacts_->excavator = excavator_;
    machine.SetActive(true);
    // One frame lets the excavator start and hand its limit of 30 to the contacts before the strip
    // is made.
    Frames(1);
    strip_ = &MakeStrip(40, 3.0f, 5);
  }
  Cluster& Dirt(int i) { return *strip_->activeTiles.front().Get()->clusters[static_cast<std::size_t>(i)].Get(); }
  float Multiplier() const { return mover_->GetMovementController()->SpeedMultiplier(); }
  int Sparks() const { return pool_->CountSpawned(contacts_->sparkTemplate) + sparksRecycled_; }

  MachineMovementController* mover_ = nullptr;
  ExcavatorCollision* contacts_ = nullptr;
  Excavator* excavator_ = nullptr;
  std::shared_ptr<ExcavatorConfig_SO> config_;
  TileManager* strip_ = nullptr;
  int sparksRecycled_ = 0;
};

// Each contact takes 1/30 off the speed. The 26th leaves 4/30 = 0.133, the 27th 3/30 = 0.1, which
// is the floor itself, and the 28th would give 0.067 without it.
TEST_F(DrillExcavatorContacts, EachContactSlowsTheMachineDownToAFloorAndEndingContactsHasNoFloor) {
  EXPECT_EQ(contacts_->totalCollisionsForStop, 30) << "copied from the configuration";
  Cluster& broken = Dirt(0);
  broken.Detach({0, 0});
  contacts_->OnContactStart(broken, {0, 0});
  EXPECT_NEAR(Multiplier(), 29.0f / 30.0f, 1e-6f);
  for (int n = 2; n <= 26; ++n) contacts_->OnContactStart(broken, {0, 0});
  EXPECT_NEAR(Multiplier(), 1.0f - 26.0f / 30.0f, 1e-6f);
  contacts_->OnContactStart(broken, {0, 0});  // the 27th
  EXPECT_NEAR(Multiplier(), 0.1f, 1e-6f);
  for (int n = 28; n <= 35; ++n) contacts_->OnContactStart(broken, {0, 0});
  EXPECT_EQ(contacts_->activeCollisions, 30) << "the count stops at the limit";
  EXPECT_NEAR(Multiplier(), 0.1f, 1e-6f);
  // Set by hand to 29 so that one ending contact leaves 28 and a multiplier of 0.067, under the
  // 0.1 that starting contacts keep to.
  contacts_->activeCollisions = 29;
  contacts_->OnContactEnd();
  EXPECT_NEAR(Multiplier(), 1.0f - 28.0f / 30.0f, 1e-6f) << "ending contacts may go below the floor";
  EXPECT_FALSE(Dirt(1).isBreaked) << "a broken piece's contact breaks nothing else";
}

// No contact ends here, so n is also the number of active contacts. Hits 7, 8 and 9 add one spark
// each, the tenth adds the fourth, and from the eleventh on the total stands still although the
// dirt goes on breaking.
TEST_F(DrillExcavatorContacts, SparksShowOnBreakingHitsFromTheSeventhToTheNinthOnceForTenAndElevenAndNeverAbove) {
  // Contacts n = 1 … 14, each with a new, still intact cluster.
  const int expectedTotal[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4};
  for (int n = 1; n <= 14; ++n) {
    contacts_->OnContactStart(Dirt(n), {0.1f * static_cast<float>(n), 0.0f});
    EXPECT_EQ(Sparks(), expectedTotal[n - 1]) << "after contact " << n;
    EXPECT_TRUE(Dirt(n).isBreaked);
  }
}

TEST_F(DrillExcavatorContacts, ABreakingHitPushesTheMachineAwayFromThePoint) {
  engine::Transform& machine = contacts_->transform();
  machine.SetPosition({0.0f, 0.0f, 0.0f});
  contacts_->OnContactStart(Dirt(3), {0.0f, -1.0f});
  EXPECT_NEAR(machine.position().y, 0.02f, 1e-6f);
  EXPECT_NEAR(machine.position().x, 0.0f, 1e-6f);
}

TEST_F(DrillExcavatorContacts, TheHeadSensesIntactDirtThatTheKinematicBodiesCannotTouch) {
  Cluster& target = Dirt(5);
  contacts_->contactRadius = 0.3f;
  const glm::vec3 at = target.transform().position();
  excavator_->excavatorTransform = &excavator_->transform();
  contacts_->transform().SetPosition(at);
  // Two frames last 0.033 s, longer than one physics step of 0.02 s, so at least one step runs
  // with the head on the dirt.
  Frames(2);
  EXPECT_TRUE(target.isBreaked);
  EXPECT_GE(contacts_->activeCollisions, 1);
  // Away again: every sensed contact ends.
  contacts_->transform().SetPosition({50.0f, 50.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(contacts_->activeCollisions, 0);
  EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
}

// At 60 frames a second the speed rises by 6 per frame and falls by 12, so the tolerance of 13 on
// the way down allows for about one frame. The 31 further frames pass the full second by one, and
// 15 + 20 pass the half second by five.
TEST_F(DrillExcavatorContacts, TheHeadSpinsUpInOneSecondAndStopsInHalfASecond) {
  auto* spin = dynamic_cast<ExcavatorRotationController*>(excavator_->rotationController.get());
  ASSERT_NE(spin, nullptr) << "made when the excavator first ran";
  engine::Input::SimulateTouchDown({10, 10});
  Frames(30);
  EXPECT_NEAR(spin->currentRotationSpeed, 180.0f, 1.0f);
  Frames(31);
  EXPECT_FLOAT_EQ(spin->currentRotationSpeed, 360.0f) << "reaches the top exactly and stays there";
  engine::Input::SimulateTouchUp({10, 10});
  Frames(15);
  EXPECT_NEAR(spin->currentRotationSpeed, 180.0f, 13.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(spin->currentRotationSpeed, 0.0f);
  EXPECT_FALSE(spin->isRotating);
  // An upgrade applies at once through the shared settings, and its limit reaches the contacts.
  config_->Settings.collisionToSlowDown = 35;
  config_->OnUpgrade.Raise();
  EXPECT_EQ(contacts_->totalCollisionsForStop, 35);
}

// ---- tiers and the camera fit

class TestTiers : public MachineTierUpgrades {
 public:
  std::shared_ptr<BaseComponentConfig_SO> config;

 protected:
  std::shared_ptr<BaseComponentConfig_SO> Config() const override { return config; }
};

TEST_F(DrillMachine, TiersShowTheHighestAuthoredLevelNotAboveTheComponentsLevel) {
  auto config = std::make_shared<ExcavatorConfig_SO>();
  engine::GameObject& go = engine::GameObject::CreateInactive("Tiers");
  auto& tiers = go.AddComponent<TestTiers>();
  tiers.config = config;
  for (int key : {1, 3, 5})
    tiers.upgrades.emplace_back(key, &engine::GameObject::Create("Tier" + std::to_string(key), &go.transform()));
  go.SetActive(true);
  // Gives 0 when no tier is active, the tier's key when exactly one is, and -1 when several are,
  // so an old tier left showing fails the comparison.
  auto shown = [&] {
    int key = 0;
    for (auto& [k, tier] : tiers.upgrades)
      if (tier.Get()->activeSelf()) key = key ? -1 : k;
    return key;
  };
  const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
  for (const auto& [level, key] : table) {
    config->level = level;
    config->OnUpgrade.Raise();
    EXPECT_EQ(shown(), key) << "level " << level;
  }
  // activeSelf reads a tier's own flag, not its parent's, so the 0 shows that each tier was
  // switched off itself.
  go.SetActive(false);
  EXPECT_EQ(shown(), 0) << "disabled tiers hide";
  config->level = 3;
  config->OnUpgrade.Raise();
  EXPECT_EQ(shown(), 0) << "and no longer hear upgrades";
}

// The size is half the height: the larger of 3 and 6.792 / aspect / 2. At 0.5625 the width rules
// with 6.0373; at 1.2 it would need just 2.83, so 3 holds.
TEST(DrillCameraFit, ShowsSixUnitsHighAndAtLeastTheRequiredWidth) {
  MiningManager manager;
  EXPECT_NEAR(manager.RequiredOrthographicSize(0.5625f), 6.792f / 0.5625f * 0.5f, 1e-4f);
  EXPECT_NEAR(manager.RequiredOrthographicSize(0.5625f), 6.0373f, 1e-4f);
  EXPECT_FLOAT_EQ(manager.RequiredOrthographicSize(1.2f), 3.0f);
  EXPECT_FLOAT_EQ(manager.RequiredOrthographicSize(2.0f), 3.0f);
}

}  // namespace
}  // namespace game
