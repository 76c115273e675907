// Saved town records: the stored shape, tolerant reads and the install flag.
#include "game/town/model/TovrenPlayerData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace game {
namespace {

// Converts town and slot records to JSON and back and checks what a slot returns for stored,
// missing and damaged values. A town holds slots, and a slot holds a map of text values and a map
// from track index to level, whose integer keys become text in JSON. The install flag is one of
// the text values, which IsInstalled interprets. Missing data reads as a neutral value: level 0,
// empty text, or null for an unknown slot.
TEST(TownRecord, WritesFieldsInOrderWithDecimalTrackKeys) {
  TovrenPlayerData town(1);
  TovrenBuildingSlotPlayerData slot(3);
  slot.tovrenSlotBuildingTypeId = 1;
  slot.tovrenSlotBuildingStructureTypeId = 2;
  slot.tovrenSlotBuildingId = 101;
  slot.AddToBuildingPersistantDataKey("IsInstalled", "True");
  slot.buildingFacilityUpgradesData[0] = 1;
  town.tovrenBuildingSlotPlayerDatas.push_back(slot);
  // An ordered JSON object keeps members as they were inserted, so comparing the dumped text also
  // checks the order in which the fields are written.
  nlohmann::ordered_json j = town;
  EXPECT_EQ(j.dump(),
            R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[{"tovrenSlotId":3,"tovrenSlotBuildingTypeId":1,)"
            R"("tovrenSlotBuildingStructureTypeId":2,"tovrenSlotBuildingId":101,)"
            R"("buildingPersistantData":{"IsInstalled":"True"},"buildingFacilityUpgradesData":{"0":1}}]})");
  auto back = j.get<TovrenPlayerData>();
  ASSERT_NE(back.GetSlotDataOf(3), nullptr);
  EXPECT_TRUE(back.GetSlotDataOf(3)->IsInstalled());
  EXPECT_EQ(back.GetSlotDataOf(3)->GetBuildingUpgradeLevelOfFacilityIndex(0), 1);
  EXPECT_EQ(back.GetSlotDataOf(3)->GetBuildingUpgradeLevelOfFacilityIndex(5), 0) << "a missing track reads as level 0";
  EXPECT_EQ(back.GetSlotDataOf(9), nullptr);
}

TEST(TownRecord, DamagedInstallFlagReadsAsNotInstalled) {
  // Only the text True with a capital T counts as installed. A JSON boolean, a number, lower-case
  // text and a missing key all read as false, and none of them may make the read throw.
  const char* cases[] = {R"({"IsInstalled":true})", R"({"IsInstalled":1})", R"({"IsInstalled":""})",
                         R"({"IsInstalled":"true"})", R"({})"};
  for (const char* persistant : cases) {
    SCOPED_TRACE(persistant);
    auto j =
        nlohmann::ordered_json::parse(std::string(R"({"tovrenSlotId":1,"buildingPersistantData":)") + persistant + "}");
    EXPECT_FALSE(j.get<TovrenBuildingSlotPlayerData>().IsInstalled());
  }
}

TEST(TownRecord, BadTrackEntriesAreSkippedWithALogLineAndTheRestKept) {
  engine::LogCapture log;
  // Key 0 with level 2 is valid. Key x is not a number and the level of key 1 is text, which
  // accounts for the two skipped lines and the single entry left.
  auto j = nlohmann::ordered_json::parse(R"({"tovrenSlotId":4,"buildingFacilityUpgradesData":{"0":2,"x":1,"1":"3"}})");
  auto slot = j.get<TovrenBuildingSlotPlayerData>();
  EXPECT_EQ(slot.GetBuildingUpgradeLevelOfFacilityIndex(0), 2);
  EXPECT_EQ(slot.buildingFacilityUpgradesData.size(), 1u);
  EXPECT_EQ(log.Count("skipped"), 2);
}

TEST(TownRecord, NamedOperationsReadAddAndRemoveValuesAndLevels) {
  TovrenBuildingSlotPlayerData slot(2);
  EXPECT_EQ(slot.GetBuildingPersistantDataOfKey("InstallationEndTime"), "") << "absent reads as the empty text";
  slot.AddToBuildingPersistantDataKey("InstallationEndTime", "2026-12-30T09:00:00.0000000Z");
  // A second add under the same key replaces the value, so one removal is enough to empty the map.
  slot.AddToBuildingPersistantDataKey("InstallationEndTime", "2026-12-30T10:00:00.0000000Z");
  EXPECT_EQ(slot.GetBuildingPersistantDataOfKey("InstallationEndTime"), "2026-12-30T10:00:00.0000000Z");
  EXPECT_TRUE(slot.RemoveBuildingPersistantDataKey("InstallationEndTime"));
  EXPECT_FALSE(slot.RemoveBuildingPersistantDataKey("InstallationEndTime")) << "a second removal finds nothing";
  EXPECT_TRUE(slot.buildingPersistantData.empty());

  EXPECT_EQ(slot.GetBuildingUpgradeLevelOfFacilityIndex(1), 0);
  slot.AddOrSetBuildingUpgradeFacilityLevel(1, 3);
  slot.AddOrSetBuildingUpgradeFacilityLevel(1, 4);
  // Track 0 is added after track 1 but is written first, so the output follows the keys and not
  // the order of the calls.
  slot.AddOrSetBuildingUpgradeFacilityLevel(0, 1);
  EXPECT_EQ(slot.GetBuildingUpgradeLevelOfFacilityIndex(1), 4);
  EXPECT_EQ(nlohmann::ordered_json(slot)["buildingFacilityUpgradesData"].dump(), R"({"0":1,"1":4})");
}

}  // namespace
}  // namespace game
