// The drill strip: its saved record, the window of tiles that follows the machine, cluster states.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/minigames/drill/TilesData.h"

#include "tests/game/minigames/drill/DrillTestFixture.h"

namespace game {
namespace {

using testing::DrillTest;

// ---- the record's JSON form

TEST(DrillTilesData, AFreshRecordWritesTheDocumentedShapeInKeyOrder) {
  // ordered_json keeps keys in the order they were written, so comparing the dumped text checks
  // the order as well as the values. TilesData(2, 2) is two rows of two pieces with the window
  // 0..1.
  const nlohmann::ordered_json j = TilesData(2, 2);
  EXPECT_EQ(j.dump(),
            R"({"previousTileIndex":0,"lastTileIndex":1,"tiles":[{"isTileClear":false,"isAnyTileBreaked":false,)"
            R"("debrisStates":[{"isBreaked":false,"isCollected":false},{"isBreaked":false,"isCollected":false}]},)"
            R"({"isTileClear":false,"isAnyTileBreaked":false,"debrisStates":[{"isBreaked":false,"isCollected":false},)"
            R"({"isBreaked":false,"isCollected":false}]}],"extraClusters":0})");
}

TEST(DrillTilesData, ReadingRestoresEveryRowAndPieceAndToleratesMissingAndUnknownKeys) {
  TilesData data(3, 2);
  data.previousTileIndex = 1;
  data.lastTileIndex = 2;
  data.tiles[1].isAnyTileBreaked = true;
  data.tiles[1].debrisStates[1] = DebrisState(true, true);
  const nlohmann::ordered_json written = data;
  const TilesData back = written.get<TilesData>();
  EXPECT_EQ(nlohmann::ordered_json(back), written);

  // Missing flags read as false and missing numbers as 0, while the unknown key "future" is passed
  // over.
  const auto partial = nlohmann::ordered_json::parse(R"({"tiles":[{"debrisStates":[{"isBreaked":true}]}],"future":1})");
  const TilesData read = partial.get<TilesData>();
  ASSERT_EQ(read.tiles.size(), 1u);
  EXPECT_TRUE(read.tiles[0].debrisStates[0].isBreaked);
  EXPECT_FALSE(read.tiles[0].debrisStates[0].isCollected);
  EXPECT_EQ(read.lastTileIndex, 0);
}

TEST(DrillTilesData, AWronglyTypedMemberMakesTheStoredRecordReadAsAbsent) {
  // This test has no fixture, so it installs a store of its own and removes it at the end; the
  // helper is reset on both sides so nothing it keeps reaches another test.
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
  PlayerPrefbsHelper::ResetForTesting();
  engine::Prefs::SetString("TileData", R"({"previousTileIndex":"top","tiles":[]})");
  // The type error ends in an empty optional, not in an exception, so callers can treat a bad
  // record like a missing one.
  EXPECT_FALSE(PlayerPersistantData::GetTilesData<TilesData>().has_value());
  PlayerPrefbsHelper::ResetForTesting();
  engine::Prefs::Install(nullptr);
}

// ---- the window

class DrillStrip : public DrillTest {
 protected:
  static std::optional<TilesData> Stored() { return PlayerPersistantData::GetTilesData<TilesData>(); }
  // Lists the row index of each tile from top to bottom, with -1 for a tile that is gone.
  static std::vector<int> Rows(const TileManager& strip) {
    std::vector<int> rows;
    for (const auto& t : strip.activeTiles) rows.push_back(t.Get() ? t.Get()->index : -1);
    return rows;
  }
  static std::string Label(const Tile& tile) { return tile.heightText.Get() ? tile.heightText.Get()->text() : ""; }
  /// Moves the machine transform and tells the strip, as the mover does.
  void MoveTo(TileManager& strip, engine::Transform& machine, float y) {
    // The strip acts on the height it saw at the call before, so tests move twice: once to be seen
    // and once to trigger the shift.
    machine.SetPosition({0.0f, y, 0.0f});
    strip.OnMachineMove(machine);
  }
};

TEST_F(DrillStrip, AFirstVisitShowsFiveLabelledRowsWithTheOnlyFloorAtTheBottomAndStoresTheRecord) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  ASSERT_EQ(strip.activeTiles.size(), 5u);
  EXPECT_FLOAT_EQ(strip.tileHeight, 3.0f);
  // Row i hangs at -3 × i and is labelled 10 × i + 10, so row 4 lies at -12 with the label 50M;
  // below it there is nothing, hence the floor there.
  for (int i = 0; i < 5; ++i) {
    Tile* tile = strip.activeTiles[static_cast<std::size_t>(i)].Get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->index, i);
    EXPECT_FLOAT_EQ(tile->transform().position().y, -3.0f * static_cast<float>(i));
    EXPECT_EQ(Label(*tile), std::to_string(10 * i + 10) + "M");
    EXPECT_EQ(tile->bottomBoundary.Get()->activeSelf(), i == 4) << "row " << i;
  }
  auto stored = Stored();
  ASSERT_TRUE(stored) << "a fresh strip is stored at once";
  EXPECT_EQ(stored->previousTileIndex, 0);
  EXPECT_EQ(stored->lastTileIndex, 4);
  EXPECT_EQ(stored->tiles.size(), 5u);
  EXPECT_EQ(stored->tiles[0].debrisStates.size(), 3u);
}

// The threshold is three tile heights, 9 units: downward it is measured from the top tile of the
// window, upward from the bottom one.
TEST_F(DrillStrip, MovingDownShiftsPastThreeTilesAndBackUpAndDownReusesTheRowButStillGrowsTheRecord) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  engine::Transform& machine = engine::GameObject::Create("Machine").transform();
  // The check reads the height seen at the previous move: 9 units below the top is not yet past it.
  MoveTo(strip, machine, -9.0f);
  MoveTo(strip, machine, -9.5f);
  EXPECT_EQ(Rows(strip), (std::vector<int>{0, 1, 2, 3, 4}));
  MoveTo(strip, machine, -10.0f);  // seen at the previous move: -9.5, more than 9 below the top
  EXPECT_EQ(Rows(strip), (std::vector<int>{1, 2, 3, 4, 5}));
  Tile* bottom = strip.activeTiles.back().Get();
  EXPECT_FLOAT_EQ(bottom->transform().position().y, -15.0f);
  EXPECT_EQ(Label(*bottom), "60M");
  EXPECT_TRUE(bottom->bottomBoundary.Get()->activeSelf());
  EXPECT_FALSE(strip.activeTiles[3].Get()->bottomBoundary.Get()->activeSelf());
  EXPECT_EQ(strip.tilesData.tiles.size(), 6u);
  EXPECT_EQ(strip.TotalTileCount, 6);

  // Up past the window's threshold: row 0 comes back on top, row 5 goes.
  MoveTo(strip, machine, -5.0f);
  MoveTo(strip, machine, -4.0f);  // seen: -5, more than 9 above the bottom tile at -15
  EXPECT_EQ(Rows(strip), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(strip.activeTiles.front().Get()->transform().position().y, 0.0f);
  EXPECT_TRUE(strip.activeTiles.back().Get()->bottomBoundary.Get()->activeSelf());
  // At this call the strip still sees -4, so nothing moves; the next one sees -10, more than 9
  // below row 0 at height 0, and shifts.
  MoveTo(strip, machine, -10.0f);
  MoveTo(strip, machine, -10.5f);
  EXPECT_EQ(Rows(strip), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(strip.tilesData.tiles.size(), 7u) << "every downward shift appends a row record";
  // The record now holds seven rows, yet the window ends at row 5: the window's bounds and the
  // number of records are separate counts.
  EXPECT_EQ(strip.tilesData.previousTileIndex, 1);
  EXPECT_EQ(strip.tilesData.lastTileIndex, 5);
}

TEST_F(DrillStrip, AtTheSurfaceMovingUpNeverShifts) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  engine::Transform& machine = engine::GameObject::Create("Machine").transform();
  // Each height is at least 11 above the bottom tile at -12, past the threshold of 9; the window
  // stays because there is no row above row 0.
  for (float y : {-1.0f, 2.0f, 5.0f, 20.0f}) MoveTo(strip, machine, y);
  EXPECT_EQ(Rows(strip), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(DrillStrip, BrokenAndCollectedClustersComeBackInTheirStateOnTheNextVisit) {
  {
    // The inner scope ends the references to the first run's objects before StartRun replaces that
    // run.
    TileManager& strip = MakeStrip(3, 3.0f, 5);
    Tile* top = strip.activeTiles.front().Get();
    top->clusters[0].Get()->Detach({0, 0});
    Cluster* collected = top->clusters[2].Get();
    collected->Detach({0, 0});
    collected->SuckIn();
    EXPECT_TRUE(strip.needToSaveData) << "breaking marks the record changed";
    // No finger is lifted here, so the record has to be stored by hand.
    strip.SaveData();
  }
  // A new visit: a fresh scene, the same store.
  StartRun();
  // The fixture's pool belonged to the earlier run; the new one needs its own before a strip is
  // made.
  engine::GameObject& host = engine::GameObject::CreateInactive("ObjectPool");
  host.AddComponent<ObjectPool>().startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
  host.SetActive(true);
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  Tile* top = strip.activeTiles.front().Get();
  Cluster* broken = top->clusters[0].Get();
  EXPECT_TRUE(broken->isBreaked);
  EXPECT_TRUE(broken->gameObject().activeSelf());
  EXPECT_EQ(broken->Rigidbody2D()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(broken->Rigidbody2D()->gravityScale(), 1.0f);
  EXPECT_EQ(broken->gameObject().layer(), kDrillTriggerLayer) << "a restored piece goes straight to the trigger layer";
  EXPECT_FALSE(broken->polygonCollider.Get()->enabled());
  EXPECT_TRUE(broken->breakedCollider.Get()->enabled());
  Cluster* intact = top->clusters[1].Get();
  EXPECT_TRUE(intact->Rigidbody2D()->isKinematic());
  EXPECT_EQ(intact->gameObject().layer(), kDrillObjectLayer);
  EXPECT_FALSE(top->clusters[2].Get()->gameObject().activeSelf()) << "a collected piece stays hidden";
}

TEST_F(DrillStrip, ABreakMovesThePieceToTheTriggerLayerAfterTwoAndAHalfSeconds) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  Cluster* cluster = strip.activeTiles.front().Get()->clusters[1].Get();
  cluster->Detach({0, 0});
  EXPECT_EQ(cluster->Rigidbody2D()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(cluster->gameObject().layer(), kDrillObjectLayer);
  // 2.4 s is just before the change at 2.5 s; the 12 frames that follow bring it to 2.6 s, just
  // after.
  Frames(144);  // 2.4 s
  EXPECT_EQ(cluster->gameObject().layer(), kDrillObjectLayer);
  Frames(12);
  EXPECT_EQ(cluster->gameObject().layer(), kDrillTriggerLayer);
  // Breaking twice changes nothing: the body is no longer kinematic.
  cluster->Detach({0, 0});
  EXPECT_TRUE(strip.tilesData.tiles[0].debrisStates[1].isBreaked);
  EXPECT_TRUE(strip.tilesData.tiles[0].isAnyTileBreaked);
}

TEST_F(DrillStrip, AChangedRecordIsStoredWhenTheFingerLifts) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  strip.activeTiles.front().Get()->clusters[0].Get()->Detach({0, 0});
  engine::Input::SimulateTouchDown({100, 100});
  // Frames run with the finger down so that the strip has the chance to save and does not.
  Frames(3);
  EXPECT_FALSE(Stored()->tiles[0].debrisStates[0].isBreaked) << "nothing is written while the finger is down";
  engine::Input::SimulateTouchUp({100, 100});
  Frames(2);
  EXPECT_TRUE(Stored()->tiles[0].debrisStates[0].isBreaked);
  EXPECT_FALSE(strip.needToSaveData);
}

TEST_F(DrillStrip, ABrokenPieceLandingOnTheFloorStopsDriftingSideways) {
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  Tile* bottom = strip.activeTiles.back().Get();
  Cluster* piece = bottom->clusters[0].Get();
  piece->Detach({0, 0});
  piece->Rigidbody2D()->SetVelocity({2.0f, 0.0f});
  const float startY = piece->transform().position().y;
  Frames(10);
  EXPECT_LT(piece->transform().position().y, startY - 0.01f) << "a broken piece falls";
  bool landed = false;
  // Waits up to 180 frames, 3 s, and leaves early once the piece has nearly stopped falling; the
  // sideways speed is read after that.
  for (int i = 0; i < 180 && !landed; ++i) {
    Frames(1);
    landed = piece->transform().position().y < bottom->transform().position().y - 1.5f + 0.5f &&
             std::abs(piece->Rigidbody2D()->velocity().y) < 0.05f;
  }
  EXPECT_NEAR(piece->Rigidbody2D()->velocity().x, 0.0f, 0.05f);
}

// ---- bad saved data

TEST_F(DrillStrip, AStoredWindowBeyondItsRowsIsMendedWithALogLineAndKeepsEveryRow) {
  // Two rows exist but the window claims 1..9. The start at 1 is kept and five tiles are shown, so
  // it becomes 1..5 and rows 2 to 5 are added, which makes six.
  TilesData broken(2, 3);
  // Row 1 is marked because it is the first one in the mended window, so the kept state shows at
  // the front.
  broken.tiles[1].debrisStates[0] = DebrisState(true, false);
  broken.previousTileIndex = 1;
  broken.lastTileIndex = 9;
  PlayerPersistantData::SetTillsData<TilesData>(broken);
  engine::LogCapture log;
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  EXPECT_EQ(Rows(strip), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(strip.tilesData.tiles.size(), 6u);
  EXPECT_TRUE(strip.activeTiles.front().Get()->clusters[0].Get()->isBreaked) << "stored rows are kept";
  EXPECT_EQ(log.Count("\"TileData\" window 1..9 does not fit its 2 rows"), 1);
}

TEST_F(DrillStrip, ARowWithTooFewPiecesShowsTheMissingClustersIntact) {
  TilesData short_(5, 3);
  // One record for three clusters: the first is hidden as collected, the other two are treated as
  // intact.
  short_.tiles[0].debrisStates = {DebrisState(true, true)};
  PlayerPersistantData::SetTillsData<TilesData>(short_);
  TileManager& strip = MakeStrip(3, 3.0f, 5);
  Tile* top = strip.activeTiles.front().Get();
  EXPECT_FALSE(top->clusters[0].Get()->gameObject().activeSelf());
  EXPECT_TRUE(top->clusters[1].Get()->gameObject().activeSelf());
  EXPECT_FALSE(top->clusters[2].Get()->isBreaked);
  // Breaking the third cluster records it in the row without reading past its end.
  top->clusters[2].Get()->Detach({0, 0});
  // at throws when the index is out of range, so this also proves that the short row has grown to
  // three pieces.
  EXPECT_TRUE(strip.tilesData.tiles[0].debrisStates.at(2).isBreaked);
}

struct MaskCase {
  const char* name;
  int mask;
  int layer;
};

class DrillLayerMask : public ::testing::TestWithParam<MaskCase> {};

// Acts like a rounded base-2 logarithm: 1 << 12 gives 12, and 3 gives 1.585, rounded to 2. An
// empty mask gives 0, the same as layer 0. Layer 31 sets the sign bit, so the int passed in is
// negative and must still yield 31.
TEST_P(DrillLayerMask, GivesTheLayerOfAOneBitMask) {
  EXPECT_EQ(Cluster::GetLayerNameFromMask(GetParam().mask), GetParam().layer);
}

INSTANTIATE_TEST_SUITE_P(Masks, DrillLayerMask,
                         ::testing::Values(MaskCase{"Layer0", 1, 0}, MaskCase{"Layer12", 1 << 12, 12},
                                           MaskCase{"Layer31", static_cast<int>(1u << 31), 31},
                                           MaskCase{"NoBitsIsLayer0", 0, 0}, MaskCase{"ThreeRoundsToLayer2", 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
