// One table of bad values through every saved record's reader: a fraction, a number beyond int
// range, a number written as text, and the field left out. Each is refused (the record reads as
// absent, its text kept aside), tolerated (the record reads, the field keeps its default) or, for
// a field older saves lack, simply absent; every refusal and tolerance logs one line naming the
// record's key and the field.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PersistantVariable.h"
#include "game/foundation/save/PlayerRecords.h"
#include "game/minigames/drill/TilesData.h"
#include "game/minigames/mine/MinePlayerData.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/upgrades/MachineUpgradeData.h"
#include "game/progression/tutorials/TutorialsPlayerData.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryPlayerData.h"
#include "game/town/model/TovrenPlayerData.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Damages one field of a saved record at a time and checks how its reader answers. Rows() pairs a
// field with the outcome expected for a bad value and for a missing one; ReadBack stores text in
// Prefs, reads it as the record type and converts it back to JSON. The first test takes each row
// through its intact text and four damaged forms, comparing result, kept-aside text and captured
// log with that outcome. The second feeds the same bad values to the mine's tool limits through
// ReadRecord and Import. The fixture gives each test its own in-memory store.
enum class Outcome {
  Refused,    // reads as absent; text under key + ".corrupt"; an error line names key and field
  Tolerated,  // reads; the field is left at `fallback`; a warning line names key and field
  Default,    // reads; the field is left at `fallback`; nothing is logged
};

/// Reads `text` stored under `key` as T; the record written back as JSON, or nullopt.
template <class T>
std::optional<Json> ReadBack(const std::string& key, const std::string& text) {
  // The text is stored raw through Prefs, so malformed values reach the reader exactly as a save
  // would hold them.
  engine::Prefs::SetString(key, text);
  std::optional<T> record = PersistantVariable<T>(key).Value();
  if (!record) return std::nullopt;
  // Converting the record back to JSON lets one table compare records of different types through
  // JSON pointers.
  return Json(*record);
}

// One field of one record with its expected outcomes. Several rows may share a key when different
// fields of that record are damaged.
struct Row {
  const char* key;
  // Type-erased so that ReadBack instantiations for different record types fit in one table.
  std::function<std::optional<Json>(const std::string&, const std::string&)> read;
  const char* valid;
  const char* pointer;  // the field damaged, as a JSON pointer into `valid`
  const char* path;     // the same field as the reader names it
  // A null here means the entry must be missing from the written-back record, not that it holds
  // null. It is read only when the outcome is Tolerated or Default, so a row refused both ways can
  // leave it null.
  Json fallback;        // what the written-back record holds there when the value is not kept
  Outcome badValue;     // for 1.5, 1e10 and "7"
  // Kept apart from badValue because the two often differ: lastTileIndex as 1.5 refuses the
  // record, while leaving it out reads as 0.
  Outcome absent;
};

// Two adjacent raw literals that join into one JSON text. The inner IsCellBlock and the outer
// IsCellBLock differ in the case of one letter, and the pointers in the rows depend on that
// spelling. The names "0" and "3" are object keys here, not array positions.
constexpr const char* kMine =
    R"({"cellData":{"0":{"3":{"data":{"IsCellBlock":false,"BlockType":2,"CurrentBlockCount":1,"HasItem":true,"Level":1,"ItemID":8},)"
    R"("IsCellBLock":false}}},"loadedAreaData":{"0":{"AreaPosition":{"x":-3.0,"y":3.5,"z":0.0}}}})";

const std::vector<Row>& Rows() {
  // Built once, on the first call. Each pointer must name a field that exists in its valid text,
  // since the test looks it up there before damaging it. An array element shows why absent can
  // pair with a null fallback: dropping index 1 from [1,2] leaves [1], which reads, and the
  // written-back record then has nothing at index 1.
  static const std::vector<Row> rows = {
      {"MainPlayerProgressData", ReadBack<MainPlayerProgressData>,
       R"({"currentTovrenId":2,"currentSavedTovrenDatas":[1,2]})", "/currentTovrenId", "currentTovrenId", 0,
       Outcome::Refused, Outcome::Default},
      {"MainPlayerProgressData", ReadBack<MainPlayerProgressData>,
       R"({"currentTovrenId":2,"currentSavedTovrenDatas":[1,2]})", "/currentSavedTovrenDatas/1",
       "currentSavedTovrenDatas[1]", nullptr, Outcome::Refused, Outcome::Default},
      {"MissionPlayerData", ReadBack<MissionPlayerData>,
       R"({"activeMissionIndices":[0,1],"completedMissionIndices":[3],"missionProgressData":{"0":0.5},"unclaimedMissionIndices":[4]})",
       "/unclaimedMissionIndices/0", "unclaimedMissionIndices[0]", nullptr, Outcome::Refused, Outcome::Default},
      {"TutorialPlayerData", ReadBack<TutorialsPlayerData>,
       R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":1}]})",
       "/tutorialPlayerDatas/1/tutorialState", "tutorialPlayerDatas[1].tutorialState", 0, Outcome::Tolerated,
       Outcome::Default},
      {"InventoryPlayerData", ReadBack<InventoryPlayerData>,
       R"({"inventoryItemDatas":[{"id":1,"amount":3},{"id":2,"amount":0}]})", "/inventoryItemDatas/0/amount",
       "inventoryItemDatas[0].amount", nullptr, Outcome::Refused, Outcome::Refused},
      {"TovrenPData_1", ReadBack<TovrenPlayerData>,
       R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[{"tovrenSlotId":3,"tovrenSlotBuildingTypeId":1,)"
       R"("tovrenSlotBuildingStructureTypeId":2,"tovrenSlotBuildingId":101,"buildingPersistantData":{"IsInstalled":"True"},)"
       R"("buildingFacilityUpgradesData":{"0":1,"1":2}}]})",
       "/tovrenBuildingSlotPlayerDatas/0/tovrenSlotBuildingId", "tovrenBuildingSlotPlayerDatas[0].tovrenSlotBuildingId",
       0, Outcome::Refused, Outcome::Default},
      {"TovrenPData_1", ReadBack<TovrenPlayerData>,
       R"({"tovrenId":1,"tovrenBuildingSlotPlayerDatas":[{"tovrenSlotId":3,"tovrenSlotBuildingTypeId":1,)"
       R"("tovrenSlotBuildingStructureTypeId":2,"tovrenSlotBuildingId":101,"buildingPersistantData":{"IsInstalled":"True"},)"
       R"("buildingFacilityUpgradesData":{"0":1,"1":2}}]})",
       "/tovrenBuildingSlotPlayerDatas/0/buildingFacilityUpgradesData/1",
       "tovrenBuildingSlotPlayerDatas[0].buildingFacilityUpgradesData[\"1\"]", nullptr, Outcome::Tolerated,
       Outcome::Default},
      {"IdleEarningData", ReadBack<IdleEarningData>, R"({"endTime":"2026-12-30T17:10:20.2030727Z"})", "/endTime",
       "endTime", nullptr, Outcome::Refused, Outcome::Refused},
      {"DrillUpgradeData", ReadBack<MachineUpgradeData>,
       R"({"componentLevels":[{"componentName":"DrillBit","level":2,"displayLevel":3,"value":1.5}]})",
       "/componentLevels/0/level", "componentLevels[0].level", 1, Outcome::Refused, Outcome::Default},
      {"PipeUpgradeData", ReadBack<PipeUpgradeData>,
       R"({"componentLevels":[{"componentName":"Hose","level":2,"displayLevel":2,"value":10.0}]})",
       "/componentLevels/0/displayLevel", "componentLevels[0].displayLevel", 1, Outcome::Refused, Outcome::Default},
      {"TileData", ReadBack<TilesData>,
       R"({"previousTileIndex":1,"lastTileIndex":2,"tiles":[{"isTileClear":false,"isAnyTileBreaked":true,"debrisStates":[]}],"extraClusters":1})",
       "/lastTileIndex", "lastTileIndex", 0, Outcome::Refused, Outcome::Default},
      {"MinePlayerData", ReadBack<MinePlayerData>, kMine, "/cellData/0/3/data/BlockType",
       "cellData[\"0\"][\"3\"].data.BlockType", nullptr, Outcome::Refused, Outcome::Default},
      {"MinePlayerData", ReadBack<MinePlayerData>, kMine, "/cellData/0/3/data/HasItem",
       "cellData[\"0\"][\"3\"].data.HasItem", nullptr, Outcome::Refused, Outcome::Default},
      {"MinePlayerData", ReadBack<MinePlayerData>, kMine, "/cellData/0/3/IsCellBLock",
       "cellData[\"0\"][\"3\"].IsCellBLock", false, Outcome::Refused, Outcome::Default},
  };
  return rows;
}

class SavedRecordBadValues : public ::testing::Test {
 protected:
  // A new in-memory database per test keeps values and .corrupt copies from leaking into the next
  // one.
  void SetUp() override { engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:")); }
  void TearDown() override { engine::Prefs::Install(nullptr); }
};

// Fourteen rows with four damaged forms each make 56 damaged reads, after one intact read per row.
TEST_F(SavedRecordBadValues, EveryRecordRefusesOrToleratesEachBadValueAndNamesTheField) {
  struct Bad {
    const char* label;
    std::optional<Json> value;  // nullopt: the field is left out
  };
  // 1e10 parses as a floating-point number and is above the int maximum of 2147483647, so it is
  // out of range although it has no fraction. The last entry carries no value, which selects the
  // erase branch below.
  const Bad bads[] = {
      {"1.5", Json(1.5)}, {"1e10", Json::parse("1e10")}, {"\"7\"", Json("7")}, {"absent", std::nullopt}};
  for (const Row& row : Rows()) {
    const Json valid = Json::parse(row.valid);
    const Json::json_pointer pointer(row.pointer);
    {
      SCOPED_TRACE(std::string(row.key) + " as saved");
      // The intact text must read first; otherwise a later refusal could come from a wrong table
      // entry and not from the damage.
      std::optional<Json> back = row.read(row.key, row.valid);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(back->at(pointer), valid.at(pointer)) << "a valid record reads unchanged";
    }
    for (const Bad& bad : bads) {
      SCOPED_TRACE(std::string(row.key) + " " + row.path + " = " + bad.label);
      // Each case starts from a new copy, so one damaged form never carries over into the next.
      Json damaged = valid;
      if (bad.value) {
        damaged[pointer] = *bad.value;
      } else {
        // Leaving a field out means erasing it from its container, and arrays erase by index while
        // objects erase by name. For /unclaimedMissionIndices/0 the parent is an array and "0"
        // becomes index 0; for /inventoryItemDatas/0/amount the parent is the object at index 0
        // and "amount" is its key.
        Json& parent = damaged.at(pointer.parent_pointer());
        if (parent.is_array()) {
          parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
        } else {
          parent.erase(pointer.back());
        }
      }
      // The dumped text is held in a variable because a refusal must keep exactly these characters
      // under the .corrupt key.
      const std::string text = damaged.dump();
      // The store lasts for the whole loop. Without this a copy left by an earlier refusal would
      // fail the HasKey check of a later case that reads.
      engine::Prefs::DeleteKey(std::string(row.key) + ".corrupt");
      // A neighbouring record, checked at the end of the case to show that handling the damage did
      // not touch it.
      engine::Prefs::SetString("SomeOtherRecord", "{}");
      // Opened after the set-up writes and just before the read, so the counts below concern this
      // one input.
      engine::LogCapture log;
      const std::optional<Json> back = row.read(row.key, text);
      const Outcome expected = bad.value ? row.badValue : row.absent;
      // Builds the text to look for, such as TileData: field 'lastTileIndex' for a bad value or
      // IdleEarningData: missing field 'endTime' for an absent one. The closing quote stops a
      // longer path from matching.
      const std::string named =
          std::string(row.key) + ": " + (bad.value ? "field '" : "missing field '") + row.path + "'";
      switch (expected) {
        case Outcome::Refused:
          EXPECT_FALSE(back.has_value()) << "the record must be refused as a whole";
          EXPECT_EQ(engine::Prefs::GetString(std::string(row.key) + ".corrupt"), text) << "its text is kept aside";
          EXPECT_EQ(log.Count(named), 1) << "one line names the key and the field";
          // The quotes around the .corrupt key tell this line apart from the one that names the
          // field.
          EXPECT_EQ(log.Count(std::string("\"") + row.key + ".corrupt\""), 1) << "one line says where the text went";
          break;
        case Outcome::Tolerated:
        case Outcome::Default:
          // This has to be an ASSERT, because the checks after it dereference the optional.
          ASSERT_TRUE(back.has_value()) << "the record must still read";
          if (row.fallback.is_null()) {
            // contains answers false for a missing path, where at would throw. With upgrades
            // {"0":1,"1":2} and a bad "1", the record must read without the "1" entry.
            EXPECT_FALSE(back->contains(pointer)) << "the entry is left out";
          } else {
            // For example, a tutorialState saved as 1 and damaged to 1.5 must come back as 0.
            EXPECT_EQ(back->at(pointer), row.fallback) << "the field keeps its default";
          }
          EXPECT_FALSE(engine::Prefs::HasKey(std::string(row.key) + ".corrupt"));
          if (expected == Outcome::Tolerated) {
            EXPECT_EQ(log.Count(std::string(row.key) + ": field '" + row.path + "'"), 1)
                << "one warning names the field";
          } else {
            // Searches for the bare key, so a line about this record fails the check whatever its
            // wording.
            EXPECT_EQ(log.Count(row.key), 0) << "a field older saves lack is no error";
          }
          break;
      }
      EXPECT_EQ(engine::Prefs::GetString("SomeOtherRecord"), "{}") << "the rest of the save is untouched";
    }
  }
}

// The mine's dormant tool-shop limits: the same values through the same reader, and the remote
// settings beside them, which fall back to their defaults as a whole.
TEST_F(SavedRecordBadValues, TheToolShopLimitsAndTheirSettingsUseTheSameRules) {
  // The key "1" stands for MineToolType::PickAxe, as the intact read below confirms by finding its
  // count of 2 there.
  const Json valid = Json::parse(R"({"endTime":"2026-12-30T17:10:20.0000000Z","watchAdsCount":{"1":2,"3":0}})");
  {
    // The context carries the record's key, which the logged line must start with when a field is
    // refused.
    engine::ReadContext ctx = RecordContext("Mine_Tool_Ads_Data");
    std::optional<MineToolAdSaveDataConfig> record = ReadRecord<MineToolAdSaveDataConfig>(valid, ctx);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->watchAdsCount.at(MineToolType::PickAxe), 2);
  }
  for (const Json& bad : {Json(1.5), Json::parse("1e10"), Json("7")}) {
    SCOPED_TRACE(bad.dump());
    Json damaged = valid;
    // Only tool "1" is damaged; "3" stays valid, yet the whole record must be refused.
    damaged["watchAdsCount"]["1"] = bad;
    engine::LogCapture log;
    engine::ReadContext ctx = RecordContext("Mine_Tool_Ads_Data");
    EXPECT_FALSE(ReadRecord<MineToolAdSaveDataConfig>(damaged, ctx).has_value());
    // The path names the entry by its stored key "1", not by the enum's name.
    EXPECT_EQ(log.Count("Mine_Tool_Ads_Data: field 'watchAdsCount[\"1\"]'"), 1);

    BaseRewardADConfig settings;
    engine::LogCapture settingsLog;
    // totalAd is valid at 5 and only the maximum level is bad. Expecting 3 and not 5 shows that
    // the good value is not applied on its own.
    settings.Import(nlohmann::json{{BaseRewardADConfig::TOTAL_AD, 5}, {BaseRewardADConfig::MAX_LEVEL, bad}});
    EXPECT_EQ(settings.totalAd, 3) << "a bad setting leaves every limit at its default";
    EXPECT_EQ(settings.maxLevel, 33);
    EXPECT_EQ(settingsLog.Count("field 'MXL'"), 1);

    // The per-tool limits beside them: a bad one keeps the tools' limits as they were.
    MineToolAdConfig tools;
    // A good import comes first, so the values that must survive, slot 2 and total 4, are known
    // before the bad one arrives.
    tools.Import(nlohmann::json{{MineToolAdConfig::MINE_TOOLS_ADCONFIG, {{"1", {{"slotNo", 2}, {"totalAd", 4}}}}}});
    ASSERT_EQ(tools.mineToolsAdConfig.at(MineToolType::PickAxe).totalAd, 4);
    engine::LogCapture toolsLog;
    tools.Import(nlohmann::json{{MineToolAdConfig::MINE_TOOLS_ADCONFIG, {{"1", {{"slotNo", 1}, {"totalAd", bad}}}}}});
    EXPECT_EQ(tools.mineToolsAdConfig.at(MineToolType::PickAxe).totalAd, 4);
    // The second import offers a valid slotNo of 1. Still finding 2 shows that the entry is not
    // half updated.
    EXPECT_EQ(tools.mineToolsAdConfig.at(MineToolType::PickAxe).slotNo, 2);
    EXPECT_EQ(toolsLog.Count("field 'MA[\"1\"].totalAd'"), 1);
  }
  Json absent = valid;
  absent.erase("watchAdsCount");
  engine::ReadContext ctx = RecordContext("Mine_Tool_Ads_Data");
  std::optional<MineToolAdSaveDataConfig> record = ReadRecord<MineToolAdSaveDataConfig>(absent, ctx);
  ASSERT_TRUE(record.has_value()) << "a record without counts reads with none";
  EXPECT_TRUE(record->watchAdsCount.empty());
  BaseRewardADConfig settings;
  // Here the missing maximum level does not discard its neighbour: totalAd becomes 5, unlike in
  // the loop above, where a bad level kept it at 3.
  settings.Import(nlohmann::json{{BaseRewardADConfig::TOTAL_AD, 5}});
  EXPECT_EQ(settings.totalAd, 5);
  EXPECT_EQ(settings.maxLevel, 33) << "an absent setting takes its default";
}

}  // namespace
}  // namespace game
