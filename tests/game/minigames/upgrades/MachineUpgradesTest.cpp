// Machine component upgrades: levels, tables, rewards, and the two managers' saved records.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/game/minigames/upgrades/UpgradeTestFixture.h"

namespace game {
namespace {

using testing::Container;
using testing::MakeComponent;
using testing::MakeSpeed;
using testing::MakeWater;

// Checks how pipe and drill components gain levels, take prices and values from their tables, and
// are saved by their managers. MakeManager wakes a manager on a container, which matches the
// configs with the stored JSON. Upgrades then go through the current reward's GiveReward, which
// changes the config's level, value and settings, tells its listeners and lastly lets the manager
// store the record. Tests either compare the stored text or end the visit with Leave and wake a
// second manager on the same container to see what a reload restores. The shipped tables are
// checked without a manager.
class MachineUpgrades : public testing::UpgradeStoreTest {};

TEST_F(MachineUpgrades, FirstHoseVisitStartsAtDefaultsAndStoresNothingUntilTheFirstUpgrade) {
  auto container = ComponentConfigContainer_SO::Load("MiniGame/Upgrades/PipeComponentConfigs");
  ASSERT_NE(container, nullptr);
  auto& pipes = MakeManager<PipeUpgradeManager>(container);
  auto speed = pipes.GetComponentConfig<PipeSpeedConfig_SO>();
  auto water = pipes.GetComponentConfig<PipeWaterConfig_SO>();
  ASSERT_NE(speed, nullptr);
  ASSERT_NE(water, nullptr);
  EXPECT_FLOAT_EQ(speed->Settings.speed, 1.1f);
  EXPECT_FLOAT_EQ(water->Settings.waterRetention, 1.5f);
  for (const auto& c : pipes.GetComponentConfigs()) {
    EXPECT_EQ(c->GetLevel(), 1) << c->GetComponentName();
    EXPECT_EQ(c->GetDisplayLevel(), 1) << c->GetComponentName();
  }
  // Waking the pipe manager writes nothing, whereas the drill manager stores its record at once.
  EXPECT_EQ(Stored("PipeUpgradeData"), "<none>");

  speed->GetUpgradeReward()->GiveReward();
  // One upgrade writes the whole record: speed moves from 1.1 to 1.25, and the untouched water
  // component is stored beside it with its defaults. The full text is compared, so entry order,
  // key order and number format count too.
  EXPECT_EQ(Stored("PipeUpgradeData"),
            R"({"componentLevels":[{"componentName":"Pipe Speed","level":2,"displayLevel":2,"value":1.25},)"
            R"({"componentName":"Water Retention","level":1,"displayLevel":1,"value":1.5}]})");
}

TEST_F(MachineUpgrades, FirstDrillVisitStoresThreeLevelOneEntriesAtOnce) {
  auto& drill =
      MakeManager<MachineUpgradeManager>(ComponentConfigContainer_SO::Load("MiniGame/Upgrades/DrillComponentConfigs"));
  auto excavator = drill.GetComponentConfig<ExcavatorConfig_SO>();
  ASSERT_NE(excavator, nullptr);
  EXPECT_FLOAT_EQ(excavator->Settings.maxRotationSpeed, 360.0f);
  EXPECT_EQ(excavator->Settings.collisionToSlowDown, 30) << "ceil(360 / 12)";
  EXPECT_FLOAT_EQ(drill.GetComponentConfig<VacuumConfig_SO>()->Settings.maxSuctionForce, 10.0f);
  EXPECT_FLOAT_EQ(drill.GetComponentConfig<RopeConfig_SO>()->Settings.maxRopeLength, 12.0f);
  // Entries follow the container's order, and whole values keep a decimal part, as in 360.0.
  EXPECT_EQ(Stored("DrillUpgradeData"),
            R"({"componentLevels":[{"componentName":"Excavator","level":1,"displayLevel":1,"value":360.0},)"
            R"({"componentName":"Vacuum","level":1,"displayLevel":1,"value":10.0},)"
            R"({"componentName":"Rope","level":1,"displayLevel":1,"value":12.0}]})");
}

TEST_F(MachineUpgrades, AFiniteComponentIsPricedByEachRowAndMaxedAfterTheLast) {
  auto water = MakeWater("Water", {{100, -0.1f}, {150, -0.1f}, {225, -0.1f}});
  auto& pipes = MakeManager<PipeUpgradeManager>(Container({water}));
  // Level 1 costs 100, level 2 costs 150 and level 3 costs 225. The third purchase leads to level
  // 4, one past the last row, where no upgrade is possible.
  for (int cost : {100, 150, 225}) {
    ASSERT_TRUE(water->IsUpgradePossible());
    EXPECT_EQ(water->GetUpgradeCost(), cost);
    water->GetUpgradeReward()->GiveReward();
  }
  EXPECT_EQ(water->GetLevel(), 4);
  EXPECT_EQ(water->GetDisplayLevel(), 4);
  EXPECT_FALSE(water->IsUpgradePossible());
  // Repeated float additions of -0.1 are not exact, so 1.5 - 0.3 is compared with a tolerance.
  EXPECT_NEAR(water->Settings.waterRetention, 1.2f, 1e-5f);
  // The manager's record in memory must have followed the config, not only the config itself.
  EXPECT_EQ(pipes.Record().componentLevels.at(0).level, 4);
}

TEST_F(MachineUpgrades, AnInfiniteComponentRepeatsItsLastRowWhileTheDisplayLevelCounts) {
  auto speed = MakeSpeed("Speed", {{10, 0.1f}, {20, 0.2f}, {30, 0.3f}}, true);
  MakeManager<PipeUpgradeManager>(Container({speed}));
  // Two upgrades reach level 3, the last row. Later ones repeat that row, so the level stays at 3
  // and only the display level rises.
  speed->GetUpgradeReward()->GiveReward();
  speed->GetUpgradeReward()->GiveReward();
  EXPECT_EQ(speed->GetLevel(), 3);
  for (int display : {4, 5, 6}) {
    EXPECT_TRUE(speed->IsUpgradePossible());
    EXPECT_EQ(speed->GetUpgradeCost(), 30);
    speed->GetUpgradeReward()->GiveReward();
    EXPECT_EQ(speed->GetLevel(), 3);
    EXPECT_EQ(speed->GetDisplayLevel(), display);
  }
  // Rows one and two count once and the last row three times: 1.1 + 0.1 + 0.2 + 0.9 = 2.3.
  EXPECT_NEAR(speed->Settings.speed, 1.1f + 0.1f + 0.2f + 3 * 0.3f, 1e-5f);
}

TEST_F(MachineUpgrades, ExcavatorCollisionIncrementsHoldDuringTheVisitAndAreDerivedAgainOnReload) {
  struct Case {
    int collisions;
    int duringVisit;
  };
  // The speed becomes 360 + 60 = 420 in both cases. During the visit the reward's own increment is
  // added to 30, giving 35 or 33. The record holds only the speed as its value, so a reload
  // derives 35 either way; the case with 3 is the one that tells the two rules apart.
  for (const Case c : {Case{5, 35}, Case{3, 33}}) {
    SCOPED_TRACE(c.collisions);
    // The previous case left an Excavator entry at level 2, and with one table row there would be
    // nothing left to buy.
    engine::Prefs::DeleteKey("DrillUpgradeData");
    // A table row carries a single float, so the collision increment comes in through the lambda's
    // capture.
    auto excavator = MakeComponent<ExcavatorConfig_SO, ExcavatorUpgradeReward>(
        "Excavator", {{100, 60.0f}}, false, [&](ExcavatorUpgradeReward& r, float v) {
          r.rotationSpeed = v;
          r.totalCollisionToSlowDown = c.collisions;
        });
    auto container = Container({excavator});
    auto& first = MakeManager<MachineUpgradeManager>(container);
    excavator->GetUpgradeReward()->GiveReward();
    EXPECT_FLOAT_EQ(excavator->Settings.maxRotationSpeed, 420.0f);
    EXPECT_EQ(excavator->Settings.collisionToSlowDown, c.duringVisit);
    Leave(first);

    // The config object is the same one as before, so the reload has to overwrite the settings
    // left by the first visit.
    auto& second = MakeManager<MachineUpgradeManager>(container);
    EXPECT_FLOAT_EQ(excavator->Settings.maxRotationSpeed, 420.0f);
    EXPECT_EQ(excavator->Settings.collisionToSlowDown, 35) << "ceil(420 / 12) after a reload";
    Leave(second);
  }
}

TEST_F(MachineUpgrades, UpgradeListenersSeeTheNewStateBeforeTheRecordIsStored) {
  auto speed = MakeSpeed("Speed", {{10, 0.5f}, {10, 0.5f}});
  MakeManager<PipeUpgradeManager>(Container({speed}));
  // Gives the listener an older stored record to find. Without it the key would not exist yet, and
  // the order of notifying and storing could not be observed.
  speed->GetUpgradeReward()->GiveReward();  // stores level 2
  int calls = 0;
  auto sub = speed->OnUpgrade.Add([&] {
    ++calls;
    EXPECT_EQ(speed->GetLevel(), 3);
    EXPECT_EQ(speed->GetDisplayLevel(), 3);
    // Base 1.1 plus two increments of 0.5.
    EXPECT_FLOAT_EQ(speed->GetValue(), 2.1f);
    EXPECT_FLOAT_EQ(speed->Settings.speed, 2.1f);
    EXPECT_NE(Stored("PipeUpgradeData").find(R"("level":2)"), std::string::npos) << "stored only after the listeners";
  });
  speed->GetUpgradeReward()->GiveReward();
  // The listener refers to local variables, so it is removed before they go out of scope.
  speed->OnUpgrade.Remove(sub);
  // Also proves that the checks inside the listener really ran.
  EXPECT_EQ(calls, 1);
  EXPECT_NE(Stored("PipeUpgradeData").find(R"("level":3)"), std::string::npos);
}

TEST_F(MachineUpgrades, EntriesOfRemovedComponentsSurviveAndEqualNamesShareTheFirstEntry) {
  // Stored before the manager wakes, because that is when the record is read.
  engine::Prefs::SetString("PipeUpgradeData",
                           R"({"componentLevels":[{"componentName":"Old Hose","level":7,"displayLevel":9,"value":4.5},)"
                           R"({"componentName":"Speed","level":2,"displayLevel":2,"value":1.6}]})");
  auto first = MakeSpeed("Speed", {{10, 0.5f}, {10, 0.5f}, {10, 0.5f}});
  auto twin = MakeSpeed("Speed", {{10, 0.5f}, {10, 0.5f}, {10, 0.5f}});
  MakeManager<PipeUpgradeManager>(Container({first, twin}));
  EXPECT_EQ(first->GetLevel(), 2);
  EXPECT_EQ(twin->GetLevel(), 2) << "both read the first entry named Speed";
  // The value is taken from the record and equals the base 1.1 plus one increment of 0.5.
  EXPECT_FLOAT_EQ(twin->Settings.speed, 1.6f);

  first->GetUpgradeReward()->GiveReward();
  const std::string stored = Stored("PipeUpgradeData");
  EXPECT_NE(stored.find(R"({"componentName":"Old Hose","level":7,"displayLevel":9,"value":4.5})"), std::string::npos)
      << stored;
  // A second entry of that name would make the first and last positions differ.
  EXPECT_EQ(stored.find("Speed"), stored.rfind("Speed")) << "one shared entry: " << stored;
}

TEST_F(MachineUpgrades, ClearedPipeRecordRestartsFromDefaults) {
  auto water = MakeWater("Water", {{10, -0.25f}, {10, -0.25f}});
  auto container = Container({water});
  auto& pipes = MakeManager<PipeUpgradeManager>(container);
  water->GetUpgradeReward()->GiveReward();
  // The record is cleared before the visit ends, so this also covers leaving: if that wrote the
  // old state back, the next visit would begin at level 2.
  pipes.Editor_ClearPlayerData();
  Leave(pipes);
  MakeManager<PipeUpgradeManager>(container);
  EXPECT_EQ(water->GetLevel(), 1);
  // The config still held 1.25 from the first visit, so the defaults must be applied to it afresh.
  EXPECT_FLOAT_EQ(water->Settings.waterRetention, 1.5f);
}

// A save edited by hand or written by a broken build must never crash the game nor cost the
// rest of the save: an unreadable record is kept aside and the components start from defaults;
// a level the table cannot price is put right with a log line.
TEST_F(MachineUpgrades, BrokenSavedRecordsFallBackToDefaultsWithALogLine) {
  // One damaged record: the stored text, whether the table repeats its last row, the level
  // expected after loading, and a fragment the log must contain.
  struct Case {
    const char* name;
    const char* stored;
    bool infinite;
    int level;
    const char* logged;
  };
  // The first two texts cannot be read as a record at all, since a level must be a whole number.
  // The last two are readable but out of range: level 0 is raised to 1, and level 9 in a three-row
  // infinite table is lowered to 3, the last row with a price.
  const Case cases[] = {
      {"not json", "{oops", false, 1, "PipeUpgradeData"},
      {"fractional level", R"({"componentLevels":[{"componentName":"Speed","level":1.5,"displayLevel":1,"value":2}]})",
       false, 1, "PipeUpgradeData"},
      {"level below one", R"({"componentLevels":[{"componentName":"Speed","level":0,"displayLevel":1,"value":2}]})",
       false, 1, "below 1"},
      {"infinite above its table",
       R"({"componentLevels":[{"componentName":"Speed","level":9,"displayLevel":9,"value":2}]})", true, 3, "held at 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::SetString("PipeUpgradeData", c.stored);
    auto speed = MakeSpeed("Speed", {{10, 0.1f}, {20, 0.1f}, {30, 0.1f}}, c.infinite);
    // Capturing starts before the manager wakes, as the messages appear while it loads.
    engine::LogCapture log;
    auto& pipes = MakeManager<PipeUpgradeManager>(Container({speed}));
    EXPECT_TRUE(log.Contains(c.logged)) << "the log names the key or the fault";
    EXPECT_EQ(speed->GetLevel(), c.level);
    EXPECT_GT(speed->GetUpgradeCost(), 0) << "the table prices the level it stands at";
    // Ends the visit inside the loop, so the next case's manager is the only one at work on the
    // key.
    Leave(pipes);
  }
  // The copy made by an unreadable case stays in place through the readable cases that follow.
  EXPECT_TRUE(engine::Prefs::HasKey("PipeUpgradeData.corrupt")) << "the unreadable text is kept aside";
}

TEST_F(MachineUpgrades, UpgradeTablesMustRunFromOneWithoutGaps) {
  // Levels 1 and 3 are valid rows on their own; only the missing level 2 makes the table
  // unacceptable.
  engine::Resources::RegisterJson(
      "Test/GappedTable", {{"upgradeData",
                            {{"1", {{"cost", 10}, {"reward", {{"$type", "PipeSpeedUpgradeReward"}, {"speed", 1}}}}},
                             {"3", {{"cost", 10}, {"reward", {{"$type", "PipeSpeedUpgradeReward"}, {"speed", 1}}}}}}}});
  engine::LogCapture log;
  // The JSON names its reward by type, so the types are registered before the load.
  RegisterUpgradeTypes();
  EXPECT_EQ(engine::Resources::Load<UpgradeData_SO>("Test/GappedTable"), nullptr);
  // A null result could have other causes; the message shows that the gap was the reason.
  EXPECT_TRUE(log.Contains("without gaps"));
}

TEST_F(MachineUpgrades, ARewardWithoutAComponentGivesNothingAndSaysSo) {
  // SetComponent is never called on this reward, so it has nothing to upgrade.
  PipeSpeedUpgradeReward orphan;
  orphan.speed = 1;
  engine::LogCapture log;
  orphan.GiveReward();
  EXPECT_TRUE(log.Contains("no component"));
}

// The shipped tables: every level from 1 to N, prices growing about ×1.5 (rounded to tens), and
// each reward upgrading the component whose table holds it.
TEST_F(MachineUpgrades, ShippedComponentsLoadWithGrowingPricesAndWorkingRewards) {
  for (const char* path : {"MiniGame/Upgrades/DrillComponentConfigs", "MiniGame/Upgrades/PipeComponentConfigs"}) {
    auto container = ComponentConfigContainer_SO::Load(path);
    ASSERT_NE(container, nullptr) << path;
    for (const auto& config : container->GetComponentConfigs()) {
      SCOPED_TRACE(config->GetComponentName());
      ASSERT_GE(config->GetMaxLevel(), 5);
      // Zero marks that there is no earlier price, so level 1 is not compared.
      int previous = 0;
      for (int level = 1; level <= config->GetMaxLevel(); ++level) {
        const int cost = config->upgradeData->GetUpgradeCost(level);
        if (previous > 0) {
          // The limits leave room for rounding: 150 × 1.5 = 225 may be stored as 230, which lies
          // between 210 and 240.
          EXPECT_GT(cost, previous * 1.4);
          EXPECT_LT(cost, previous * 1.6);
        }
        previous = cost;
      }
      EXPECT_LE(config->upgradeData->GetUpgradeCost(1), 150) << "the first upgrade is within a new player's reach";
      // No manager has loaded this config, so it is put at level 1 by hand before its first reward
      // is given.
      config->SetDefault();
      const float before = config->GetValue();
      config->GetUpgradeReward()->GiveReward();
      EXPECT_NE(config->GetValue(), before);
      EXPECT_EQ(config->GetLevel(), 2);
    }
  }
  // Compares pointers, not contents: two copies would let an upgrade made through one go unseen
  // through the other.
  EXPECT_EQ(BaseComponentConfig_SO::Load("MiniGame/Upgrades/PipeSpeedConfig"),
            BaseComponentConfig_SO::Load("MiniGame/Upgrades/PipeSpeedConfig"));
  // Relies on Pipe Speed being the first entry of the pipe container.
  EXPECT_EQ(BaseComponentConfig_SO::LoadAs<PipeSpeedConfig_SO>("MiniGame/Upgrades/PipeSpeedConfig"),
            ComponentConfigContainer_SO::Load("MiniGame/Upgrades/PipeComponentConfigs")->GetComponentConfigs().front())
      << "one shared object per component, however it is reached";
}

}  // namespace
}  // namespace game
