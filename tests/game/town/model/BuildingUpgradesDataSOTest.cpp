// A building's track list: lookups by id and by object, and the total level count.
#include "game/town/model/BuildingUpgradesDataSO.h"

#include <gtest/gtest.h>

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using namespace building_test;

// Checks how a BuildingUpgradesDataSO finds its tracks and what it reports when read from JSON. A
// lookup by component id compares numbers, while a lookup by object asks for that very object, so
// another track with the same id is not found. A miss gives -1 where an index is asked for and
// null where a track is.
TEST(BuildingModelTrackList, FindsTracksByComponentIdAndByObject) {
  BuildingUpgradesDataSO upgrades;
  upgrades.buildingUpgrades = {Track(11, 5), Track(12, 3), Track(13, 0)};
  auto foreign = Track(12, 3);  // same id, another building's track
  EXPECT_EQ(upgrades.GetIndexOfUpgradeDataSO(12), 1);
  EXPECT_EQ(upgrades.GetIndexOfUpgradeDataSO(99), -1);
  EXPECT_EQ(upgrades.GetBuildingUpgrade(13), upgrades.buildingUpgrades[2]);
  EXPECT_EQ(upgrades.GetBuildingUpgrade(99), nullptr);
  EXPECT_EQ(upgrades.GetIndexOfUpgradeDataSO(upgrades.buildingUpgrades[1].get()), 1);
  EXPECT_EQ(upgrades.GetIndexOfUpgradeDataSO(foreign.get()), -1) << "saved levels are keyed by this list's positions";
  EXPECT_EQ(upgrades.GetIndexOfUpgradeDataSO(static_cast<const BaseBuildingUpgradeDataSO*>(nullptr)), -1);
  // 5 + 3 + 0: a track without levels adds nothing to the total but still holds position 2.
  EXPECT_EQ(upgrades.GetTotalUpgradeCounts(), 8);
}

TEST(BuildingModelTrackList, ATrackThatDoesNotLoadIsAnErrorOfTheList) {
  // Resources are static and shared between tests, so the cache is cleared at both ends of this
  // one.
  engine::Resources::ClearCache();
  engine::Resources::RegisterJson("Test/TrackA", nlohmann::json::parse(R"({"componentId": 1})"));
  engine::LogCapture capture;
  engine::ReadContext ctx("Building.json");
  BuildingUpgradesDataSO upgrades;
  engine::ReadValue(nlohmann::json::parse(R"({"buildingUpgrades": ["Test/TrackA", "Test/Missing", "Test/TrackA"]})"),
                    upgrades, ctx);
  EXPECT_TRUE(capture.Contains("upgrade track 'Test/Missing' did not load"));
  EXPECT_TRUE(capture.Contains("componentId 1 is used by an earlier track"));
  // Three paths leave two entries although two problems are logged, so only one of them costs a
  // position.
  EXPECT_EQ(upgrades.buildingUpgrades.size(), 2u);
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
