// The mine record's stored form and its tolerant reading; the authored area lookups.
#include "game/minigames/mine/MinePlayerData.h"

#include <gtest/gtest.h>

#include "engine/assets/ReadContext.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/minigames/mine/MineAreaDefaultDataSO.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The expected text pins several rules at once: each cell writes its data map ahead of the
// IsCellBLock flag, the map keeps the order in which its keys were set, and area 10, saved first,
// still comes after area 2. The ids therefore sort as numbers; sorted as text, "10" would precede
// "2".
TEST(MinePlayerData, WritesTheStoredLayoutWithDataBeforeTheRepeatedFlagAndAreasByAscendingId) {
  MinePlayerData record;
  auto cell = std::make_shared<MineCellConfig>();
  // The setter stores the flag in the data map under the key IsCellBlock. Calling it first puts
  // that key at the front of the map, where the expected text has it.
  cell->SetIsCellBLock(false);
  cell->SetInt("BlockType", 2);
  cell->SetInt("CurrentBlockCount", 1);
  cell->SetBool("HasItem", true);
  record.SaveCellData(1, 5, cell);
  record.SaveLoadedAreaData(10, Json{{"AreaPosition", CustomVector3(glm::vec3(-3, -2.5f, 0))}});
  record.SaveLoadedAreaData(2, Json{{"AreaPosition", CustomVector3(glm::vec3(-3, 3.5f, 0))}});
  // Golden: a changed layout breaks saved games; review before updating.
  EXPECT_EQ(Json(record).dump(),
            R"({"cellData":{"1":{"5":{"data":{"IsCellBlock":false,"BlockType":2,"CurrentBlockCount":1,"HasItem":true},)"
            R"("IsCellBLock":false}}},"loadedAreaData":{"2":{"AreaPosition":{"x":-3.0,"y":3.5,"z":0.0}},)"
            R"("10":{"AreaPosition":{"x":-3.0,"y":-2.5,"z":0.0}}}})");
}

// An empty map must still be written as an empty object, not dropped from the record or written as
// null.
TEST(MinePlayerData, AFirstRecordWritesBothMapsEmpty) {
  EXPECT_EQ(Json(MinePlayerData()).dump(), R"({"cellData":{},"loadedAreaData":{}})");
}

// The data map here has no IsCellBlock key, so the false can come only from the flag that follows
// it. A reader that applied the flag first and then replaced the map would lose it, and the cell
// would read as locked, the default for a missing key.
TEST(MinePlayerData, ReadsBackTheFlagAfterTheMapAndTheReadersOwnNumbers) {
  const auto j = Json::parse(R"({"cellData":{"3":{"7":{"data":{"BlockType":1,"CurrentBlockCount":1.0,"HasItem":1},
                              "IsCellBLock":false}}},"loadedAreaData":{"3":{"AreaPosition":{"x":1,"y":2,"z":3}}}})");
  const auto record = j.get<MinePlayerData>();
  auto cell = record.GetCellData(3, 7);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->IsCellBLock()) << "the flag is applied after the map, which it lives in";
  EXPECT_EQ(cell->GetInt("CurrentBlockCount", 9), 1) << "a float count reads as an int";
  EXPECT_TRUE(cell->GetBool("HasItem", false)) << "a number reads as a bool";
  EXPECT_EQ(MinePlayerData::AreaPositionOf(record.loadedAreaData.at(3)), glm::vec3(1, 2, 3));
}

TEST(MinePlayerData, ACellWithoutItsFlagReadsAsLockedAndMissingKeysTakeTheirDefaults) {
  MineCellConfig cell;
  EXPECT_TRUE(cell.IsCellBLock());
  // Assigning to the map directly puts a null under the very key that IsCellBLock looks up, which
  // a save may also contain.
  cell.data["IsCellBlock"] = nullptr;
  EXPECT_TRUE(cell.IsCellBLock()) << "null counts as missing";
  // The second argument is the fallback, returned because the cell has no Level key.
  EXPECT_EQ(cell.GetInt("Level", 4), 4);
  EXPECT_FALSE(cell.GetBool("isBlasted", false));
}

// A bad entry costs only itself. Key x is no number, and cells "bad" and 4 hold no object, yet
// cell 1 beside them in area 2 survives. Area ids are not range checked: -2 with an empty object
// is kept, while area 1 is dropped because its value is a plain number.
TEST(MinePlayerData, BrokenEntriesAreSkippedWithALogLineAndTheRestIsKept) {
  // The capture must exist before the read, since the skipped entries are logged while the record
  // is being built.
  engine::LogCapture log;
  const auto j = Json::parse(R"({"cellData":{"x":{},"2":{"1":{"data":{"HasItem":true}},"bad":5,"4":[1]}},
                               "loadedAreaData":{"0":{"AreaPosition":{"x":0,"y":1,"z":0}},"1":7,"-2":{}}})");
  const auto record = j.get<MinePlayerData>();
  EXPECT_NE(record.GetCellData(2, 1), nullptr) << "the good cell is kept";
  EXPECT_EQ(record.GetCellData(2, 4), nullptr);
  EXPECT_EQ(record.loadedAreaData.size(), 2u) << "area 0 and area -2 are kept, the number entry is not";
  EXPECT_TRUE(log.Contains("skipping cellData entry 'x'"));
  EXPECT_TRUE(log.Contains("skipping loadedAreaData entry '1'"));
}

// The saved text goes through the preference store, the reader and the writer, and must come back
// byte for byte. Cell 4 stands before cell 11 and area 2 before area 10, so sorting ids as text
// would fail, as would sorting the keys inside a cell.
TEST(MinePlayerData, AValidSaveKeepsItsKeyOrderThroughAReadAndAWrite) {
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  // The cell keys in the order the field first wrote them, which is not sorted order.
  const std::string saved =
      R"({"cellData":{"2":{"4":{"data":{"IsCellBlock":false,"HasItem":true,"ItemID":8,"Level":2,"isItemUnlocked":true,)"
      R"("BlockType":1,"CurrentBlockCount":0},"IsCellBLock":false},"11":{"data":{"IsCellBlock":true,"BlockType":3,)"
      R"("CurrentBlockCount":10,"HasItem":false},"IsCellBLock":true}}},"loadedAreaData":{"2":{"AreaPosition":)"
      R"({"x":-3.0,"y":3.5,"z":0.0}},"10":{"AreaPosition":{"x":-3.0,"y":-2.5,"z":0.0}}}})";
  engine::Prefs::SetString("MinePlayerData", saved);
  engine::LogCapture log;
  std::optional<MinePlayerData> record = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(record.has_value());
  // Checks the key order right after the read, so a failure here points at the reader rather than
  // the writer.
  EXPECT_EQ(record->GetCellData(2, 4)->data.begin().key(), "IsCellBlock");
  PlayerPersistantData::SetMinePlayerData<MinePlayerData>(record);
  EXPECT_EQ(engine::Prefs::GetString("MinePlayerData"), saved) << "the record must write back exactly as it was saved";
  EXPECT_FALSE(engine::Prefs::HasKey("MinePlayerData.corrupt"));
  EXPECT_EQ(log.Count("MinePlayerData"), 0) << "a valid save logs nothing";
  // The store is shared by the whole process, so it is taken out again and the saved record does
  // not reach later tests.
  engine::Prefs::Install(nullptr);
}

TEST(MinePlayerData, RemovingAnAreasLastCellRemovesTheArea) {
  MinePlayerData record;
  record.SaveCellData(4, 0, std::make_shared<MineCellConfig>());
  record.SaveCellData(4, 1, std::make_shared<MineCellConfig>());
  record.RemoveCellData(4, 0);
  EXPECT_EQ(record.cellData.count(4), 1u);
  record.RemoveCellData(4, 1);
  EXPECT_EQ(record.cellData.count(4), 0u);
  record.RemoveCellData(9, 9);  // a missing entry does nothing
  // With nothing saved the result holds no value at all, so a caller must test it before using the
  // ids.
  EXPECT_FALSE(record.GetSavedAreaIds().has_value());
}

// Builds areas with ids 0 to areas - 1, each with a single cell whose cellId equals the area's id.
// The first cell of a looked-up list then tells which area the list came from.
MineAreaDefaultDataSO Authored(int areas, int repeat) {
  MineAreaDefaultDataSO so;
  so.repeatAreaId = repeat;
  for (int i = 0; i < areas; ++i) {
    MineAreaDefaultDataSO::CellList cells(1);
    cells[0].cellId = i;
    so.areaData.emplace_back(i, cells);
  }
  return so;
}

// The two lookups treat an id past the end differently. With areas 0 to 9 and repeat id 4,
// ValiDateAreaId turns 10 into 4, while GetAreaDefaultData(15) gives the list of area 9, not one
// from the repeated range.
TEST(MineAreaDefaults, IdsPastTheAuthoredListRepeatFromTheRepeatIdAndUseTheLastLayout) {
  const auto so = Authored(10, 4);
  EXPECT_EQ(so.ValiDateAreaId(9), 9);
  EXPECT_EQ(so.ValiDateAreaId(10), 4);
  EXPECT_EQ(so.GetLastAreaId(), 9);
  EXPECT_EQ(so.GetAreaDefaultData(15).front().cellId, 9) << "an unauthored id gets the last authored list";
  EXPECT_EQ(so.GetAreaDefaultData(3).front().cellId, 3);
}

TEST(MineAreaDefaults, ReadsCellsWithInlineItemsAndMaterials) {
  engine::ReadContext ctx("test");
  MineAreaDefaultDataSO so;
  so.Read(nlohmann::json::parse(R"({"repeatAreaId":1,"areaData":[{"areaId":0,"cells":[
      {"cellId":0,"mineCellBlockType":2,"canLockCell":true,"dataConfig":{"itemID":1,"level":2}},
      {"cellId":1,"hasSpecialRoom":true}]}]})"),
          ctx);
  // Reading problems are gathered in the context, so it is checked before the values are trusted.
  ASSERT_TRUE(ctx.Ok());
  const auto& cells = so.GetAreaDefaultData(0);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].mineCellBlockType, MineCellBlockType::STONE);
  ASSERT_NE(cells[0].dataConfig, nullptr);
  EXPECT_EQ(cells[0].dataConfig->level, 2);
  EXPECT_TRUE(cells[1].hasSpecialRoom);
  // A cell without an inline dataConfig has a null pointer there, so code that reads the level
  // must check it first.
  EXPECT_EQ(cells[1].dataConfig, nullptr);
}

}  // namespace
}  // namespace game
