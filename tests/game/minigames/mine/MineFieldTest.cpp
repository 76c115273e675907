// The shaft: first visit, saved fields, the advance, area recycling; cells, materials and reach.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "game/minigames/mine/MineArea.h"

#include "tests/game/minigames/mine/MineTestFixture.h"

namespace game::testing {
namespace {

using Json = nlohmann::ordered_json;

// Exercises the mine shaft through its live managers: the stacked areas, the grid of cell rows
// built from them, and the saved record that lets a field be laid again. SaveAreas has to run
// before OpenMine, which reads the record; a test then picks cells by row and column, strikes them
// with a tool, and lets Settle run frames until the field is at rest. Cells and areas are looked
// up anew through Field(), since an advance can replace the top area and rebuild the grid. A test
// that opens the mine more than once calls TearDown and SetUp in between.
class MineFieldTest : public MineTest {
 protected:
  /// Stores a field of saved areas at the given heights before the mine opens.
  static void SaveAreas(const std::vector<std::pair<int, float>>& areas) {
    MinePlayerData record;
    for (auto [id, y] : areas)
      record.SaveLoadedAreaData(id, Json{{"AreaPosition", CustomVector3(glm::vec3(-3, y, 0))}});
    PlayerPersistantData::SetMinePlayerData<MinePlayerData>(record);
  }
  // Gives the ids in the order the field keeps its areas, so comparing the result checks the order
  // as well as the set.
  static std::vector<int> AreaIds() {
    std::vector<int> ids;
    for (const auto& h : Field().areas) ids.push_back(h->areaId);
    return ids;
  }
  /// Waits out the tool's landing (0.25 s), the break and any advance it starts.
  void Settle() {
    // 24 frames are 0.4 s, which carries past the landing before the flags are polled.
    Frames(24);
    // The limit of 600 frames, 10 s, lets a field that never comes to rest fail an expectation
    // instead of hanging the run.
    for (int i = 0; i < 600 && (Field().IsAllAreaMoving() || Field().isMining); ++i) Frames(1);
    Frames(2);
  }
};

TEST_F(MineFieldTest, AFirstVisitLaysThreeDefaultAreasAndSavesTheirPositions) {
  OpenMine();
  EXPECT_EQ(AreaIds(), std::vector<int>({0, 1, 2}));
  EXPECT_EQ(Field().LastLoadedAreaId, 2);
  ASSERT_EQ(Field().areas.size(), 3u);
  EXPECT_EQ(Field().areas[0]->Position(), glm::vec3(-3, 3.5f, 0));
  EXPECT_EQ(Field().areas[1]->Position(), glm::vec3(-3, -2.5f, 0)) << "one spawn offset below";
  EXPECT_EQ(Field().areas[2]->Position(), glm::vec3(-3, -8.5f, 0));
  EXPECT_EQ(Field().areas[1]->gameObject().name(), "MineArea-1");
  auto saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->loadedAreaData.size(), 3u);
  // Three areas of six rows give 18 rows, so row 7 below is the second row of the second area.
  ASSERT_EQ(Field().miningCells.size(), 18u);
  EXPECT_EQ(Field().miningCells[0].size(), 6u);
  EXPECT_EQ(Field().GetPosVectorOfCell(Cell(7, 4)), glm::ivec2(7, 4));
  EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, MineToolType::PickAxe);
}

TEST_F(MineFieldTest, ReloadingKeepsTheSavedFieldAndWorksOutTheNextAreaToSpawn) {
  // Authored: areas 0..7, repeating from 3. L = 7, R = 3.
  struct Case {
    std::vector<std::pair<int, float>> saved;
    int expectedLast;
    std::vector<int> expectedOrder;
  };
  // The heights, not the ids, say which area is lowest. In the first two cases a plain maximum
  // would give 7, although areas 3 and 4 lie at the bottom after the list has wrapped round.
  const Case cases[] = {
      {{{6, 3.5f}, {7, -2.5f}, {3, -8.5f}}, 3, {6, 7, 3}},  // L−1, L, R: the next is R + 1
      {{{7, 3.5f}, {3, -2.5f}, {4, -8.5f}}, 4, {7, 3, 4}},  // L, R, R+1: the wrapped ids keep their heights
      {{{1, 3.5f}, {2, -2.5f}, {3, -8.5f}}, 3, {1, 2, 3}},  // before the end of the list: the highest id
      {{{5, 3.5f}, {6, -2.5f}, {7, -8.5f}}, 7, {5, 6, 7}},  // L and L−2: L
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once and will run TearDown after the body, so this order
    // keeps the pairs balanced and gives each case a new fixture.
    TearDown();
    SetUp();
    SaveAreas(c.saved);
    OpenMine();
    EXPECT_EQ(Field().LastLoadedAreaId, c.expectedLast);
    EXPECT_EQ(AreaIds(), c.expectedOrder) << "areas are listed top to bottom";
  }
}

TEST_F(MineFieldTest, TooFewOrOverlappingSavedAreasStartAFreshField) {
  SaveAreas({{4, 3.5f}, {5, -2.5f}});
  OpenMine();
  EXPECT_EQ(AreaIds(), std::vector<int>({0, 1, 2})) << "two saved areas are too few";
  TearDown();
  SetUp();
  SaveAreas({{4, 3.5f}, {5, 3.5f}, {6, -8.5f}});
  OpenMine();
  EXPECT_EQ(AreaIds(), std::vector<int>({0, 1, 2})) << "two areas at one height cannot both be right";
  auto saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(saved.has_value());
  // The fresh field uses ids 0 to 2, so an entry for 5 could only be left over from the dropped
  // record.
  EXPECT_EQ(saved->loadedAreaData.count(5), 0u) << "the dropped areas leave the record";
}

TEST_F(MineFieldTest, StoneTakesTwoPickAxeHitsAndRockRefusesEveryTool) {
  OpenMine();
  MineBaseCell& stone = Cell(1, 1);
  ASSERT_EQ(stone.MyBlockType(), MineCellBlockType::STONE);
  ASSERT_FALSE(stone.IsBlock());
  UseTool(MineToolType::PickAxe, stone);
  Settle();
  EXPECT_EQ(stone.CurrentBlockCount(), 1);
  // Cell (1,1) lies in the topmost area, hence area id 0. The default of -1 makes a missing key
  // fail instead of passing for a count.
  EXPECT_EQ(MineDataManager::GetCellData(0, stone.cellId)->GetInt("CurrentBlockCount", -1), 1) << "each hit is saved";
  UseTool(MineToolType::PickAxe, stone);
  Settle();
  EXPECT_EQ(stone.CurrentBlockCount(), 0);
  EXPECT_TRUE(stone.IsOpen());

  MineBaseCell& rock = Cell(2, 2);
  ASSERT_EQ(rock.MyBlockType(), MineCellBlockType::ROCK);
  for (MineToolType tool : {MineToolType::PickAxe, MineToolType::Drill, MineToolType::Bomb})
    EXPECT_FALSE(rock.CanUseMineTool(tool));
  // Even the bomb, which a covered cell accepts, is refused by rock, and the drag highlight has to
  // agree with CanUseMineTool.
  rock.SetMineTileHighLight(MineToolType::Bomb);
  EXPECT_TRUE(rock.IsHighlightedRed());
}

TEST_F(MineFieldTest, ACoveredCellTakesTheBombButNotThePickAxeAndOpeningANeighbourUncoversIt) {
  OpenMine();
  MineBaseCell& covered = Cell(2, 1);
  ASSERT_TRUE(covered.IsBlock());
  EXPECT_FALSE(covered.CanUseMineTool(MineToolType::PickAxe));
  EXPECT_TRUE(covered.CanUseMineTool(MineToolType::Bomb));
  covered.SetMineTileHighLight(MineToolType::PickAxe);
  EXPECT_TRUE(covered.IsHighlightedRed());
  covered.SetMineTileHighLight(MineToolType::Bomb);
  EXPECT_FALSE(covered.IsHighlightedRed());

  UseTool(MineToolType::PickAxe, Cell(1, 0));
  Settle();
  // (1,0) is dirt: opening it uncovers (2,0) below; uncovering does not open it.
  EXPECT_FALSE(Cell(2, 0).IsBlock());
  EXPECT_GT(Cell(2, 0).CurrentBlockCount(), 0);
}

TEST_F(MineFieldTest, ReachingTheCheckLineAdvancesTheShaftAndCountsAFloor) {
  OpenMine();
  const float before = Field().areas[0]->Position().y;
  // Dig the first column down to the check line.
  for (int row = 0; row < 5; ++row) {
    MineBaseCell& cell = Cell(row, 0);
    // A cell may need several strikes, so the loop runs on its remaining count and stops as soon
    // as the shaft starts to move.
    while (cell.CurrentBlockCount() > 0 && !Field().IsAllAreaMoving()) {
      UseTool(MineToolType::PickAxe, cell);
      Settle();
    }
    // Digging on after the advance could start a second one, and the checks below expect exactly
    // one step and one floor.
    if (Field().IsAllAreaMoving() || Field().areas[0]->Position().y != before) break;
  }
  Settle();
  EXPECT_FLOAT_EQ(Field().areas[0]->Position().y, before + 1) << "one step: the opened cell is above the line again";
  EXPECT_EQ(Field().playerFloor, 1);
  EXPECT_FLOAT_EQ(MineDataManager::PlayerFloor()->Value(), 1);
}

TEST_F(MineFieldTest, TheTopAreaScrolledOutIsReplacedBelowAndItsCellsLeaveTheRecord) {
  OpenMine();
  // This dig puts a cell of area 0 into the record, so that its removal can be seen later.
  UseTool(MineToolType::PickAxe, Cell(0, 0));
  Settle();
  ASSERT_NE(MineDataManager::GetCellData(0, 0), nullptr);
  // Each round moves all areas by one step and passes true for the last area alone. Six rounds
  // scroll the six-row top area out, and the floor count ends at 6, one for each round and not one
  // for each area.
  for (int step = 0; step < 6; ++step) {
    for (std::size_t i = 0; i < Field().areas.size(); ++i)
      Field().areas[i]->MoveArea(Field().areaMoveOffset, i + 1 == Field().areas.size());
    // 45 frames, 0.75 s, let one step finish before the next begins.
    Frames(45);
  }
  EXPECT_EQ(AreaIds(), std::vector<int>({1, 2, 3}));
  EXPECT_EQ(Field().LastLoadedAreaId, 3);
  EXPECT_FLOAT_EQ(Field().areas[2]->Position().y, Field().areas[1]->Position().y - 6) << "one spawn offset below";
  EXPECT_EQ(MineDataManager::GetCellData(0, 0), nullptr);
  EXPECT_EQ(MineDataManager::GetLoadedAreaData().count(0), 0u);
  EXPECT_EQ(Field().miningCells.size(), 18u) << "the grid is rebuilt from the three areas";
  EXPECT_EQ(Field().playerFloor, 6);
}

TEST_F(MineFieldTest, TheDrillBoresItsGreenRunBelowTheCheckLineAndStopsAtRock) {
  OpenMine();
  // Make column 3 below the line dirt, dirt, rock, dirt.
  auto set = [](MineBaseCell& c, MineCellBlockType type) {
    // The cell's own blocker is replaced, and Init ties the new one to the cell; this fixes the
    // column whatever the authored data holds.
    c.mineCellBlocker = BaseMineCellBlocker::Create(type);
    c.mineCellBlocker->Init(c, type);
  };
  set(Cell(4, 3), MineCellBlockType::DIRT);
  set(Cell(5, 3), MineCellBlockType::DIRT);
  set(Cell(6, 3), MineCellBlockType::ROCK);
  set(Cell(7, 3), MineCellBlockType::DIRT);
  const auto reach = Field().GetMineCellsForDrill(Cell(0, 3));
  ASSERT_FALSE(reach.empty());
  EXPECT_EQ(reach.front(), &Cell(4, 3)) << "the drill starts below the check line, whatever row was touched";
  // The run is green up to the rock: rows 4 and 5 can be bored, row 6 is the rock, and row 7 is
  // red although it is dirt, because the drill cannot get past row 6.
  Field().OnMineToolDrag(MineToolType::Drill, &Cell(0, 3));
  EXPECT_TRUE(Field().canPutMineTool);
  EXPECT_FALSE(Cell(4, 3).IsHighlightedRed());
  EXPECT_FALSE(Cell(5, 3).IsHighlightedRed());
  EXPECT_TRUE(Cell(6, 3).IsHighlightedRed());
  EXPECT_TRUE(Cell(7, 3).IsHighlightedRed());
  const float drills = MineDataManager::Drill()->Value();
  // The selection is set directly, since Mine takes only the cell and uses the tool that is
  // selected.
  MiningHelper::Instance()->selectedMineToolType = MineToolType::Drill;
  MiningHelper::Instance()->Mine(&Cell(0, 3));
  EXPECT_FLOAT_EQ(MineDataManager::Drill()->Value(), drills - 1);
  Settle();
  EXPECT_EQ(Cell(4, 3).CurrentBlockCount(), 0);
  EXPECT_EQ(Cell(5, 3).CurrentBlockCount(), 0);
  EXPECT_GT(Cell(7, 3).CurrentBlockCount(), 0) << "the rock stopped the bore";
}

TEST_F(MineFieldTest, ARockRightBelowTheLineRefusesTheDrill) {
  OpenMine();
  // Row 4 is the first below the check line, so a rock here leaves the drill no cell to bore, and
  // the whole placement is refused rather than shortened.
  MineBaseCell& first = Cell(4, 2);
  first.mineCellBlocker = BaseMineCellBlocker::Create(MineCellBlockType::ROCK);
  first.mineCellBlocker->Init(first, MineCellBlockType::ROCK);
  Field().OnMineToolDrag(MineToolType::Drill, &Cell(1, 2));
  EXPECT_FALSE(Field().canPutMineTool);
  EXPECT_TRUE(first.IsHighlightedRed());
  const float drills = MineDataManager::Drill()->Value();
  MiningHelper::Instance()->selectedMineToolType = MineToolType::Drill;
  MiningHelper::Instance()->Mine(&Cell(1, 2));
  EXPECT_FLOAT_EQ(MineDataManager::Drill()->Value(), drills) << "a refused release spends nothing";
}

TEST_F(MineFieldTest, DraggingOverTheSameCellTwiceRecomputesNothing) {
  OpenMine();
  Field().OnMineToolDrag(MineToolType::PickAxe, &Cell(0, 2));
  EXPECT_TRUE(Cell(0, 2).IsHighlighted());
  // The highlight is wiped by hand, so that a second computation for the same cell would show up
  // by bringing it back.
  Cell(0, 2).ResetMineTileHighLight();
  Field().OnMineToolDrag(MineToolType::PickAxe, &Cell(0, 2));
  EXPECT_FALSE(Cell(0, 2).IsHighlighted()) << "the same cell again shows nothing until the drag moves on";
}

TEST_F(MineFieldTest, TheCameraShowsTheRequiredHeightAndWidth) {
  MiningMiniGameManager& mine = OpenMine();
  engine::Camera* camera = nullptr;
  ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera));
  mine.requiredHeight = 9.5f;
  mine.requiredMinimumWidth = 5.0f;
  // An orthographic size is half the visible height, and the width is twice the size times the
  // aspect. Height alone asks for 9.5 / 2 = 4.75, which at 0.4 shows only 3.8 units across; a
  // width of 5 needs 5 / (2 * 0.4) = 6.25, so the larger wins.
  camera->SetAspect(0.4f);
  mine.SetMiniGameCamera();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.25f) << "a narrow screen widens to 5 units";
  // Now the width needs only 5 / 2 = 2.5, so the height's 4.75 decides.
  camera->SetAspect(1.0f);
  mine.SetMiniGameCamera();
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.75f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(MineFieldTest, DestroyingTheMineWhileAStrikeAndABlastAreInFlightLeavesNothingDangling) {
  MiningMiniGameManager& mine = OpenMine();
  UseTool(MineToolType::PickAxe, Cell(0, 0));
  MiningHelper::Instance()->selectedMineToolType = MineToolType::Drill;
  MiningHelper::Instance()->Mine(&Cell(0, 4));
  // 5 frames are about 0.08 s, short of the pick-axe's 0.25 s landing, so the delayed work is
  // still pending when the mine is destroyed.
  Frames(5);
  engine::Object::Destroy(mine.gameObject());
  Frames(120);  // the strike's landing and the drill's steps come due after their objects are gone
  EXPECT_EQ(MineAreaManager::Instance(), nullptr);
  EXPECT_EQ(MineDataManager::Instance(), nullptr);
}

TEST_F(MineFieldTest, ClosingTheMineSlidesItOutThenEmptiesTheFieldAndStopsMining) {
  MiningMiniGameManager& mine = OpenMine();
  // Closing has two phases: input is cut off within this call, while the areas and the grid are
  // emptied only after the slide. The checks on either side of the 60 frames pin that order.
  mine.CloseMine();
  EXPECT_FALSE(MiningHelper::Instance()->IsMiningEnable) << "touches stop at once";
  EXPECT_FALSE(Field().areas.empty()) << "the field stays while the shaft slides out";
  Frames(60);
  EXPECT_TRUE(Field().areas.empty());
  EXPECT_TRUE(Field().miningCells.empty());
  ASSERT_FALSE(mine.mineObjects.empty());
  EXPECT_FALSE(mine.mineObjects.front()->activeSelf());
  auto saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->loadedAreaData.size(), 3u) << "closing keeps the saved field";
}

}  // namespace
}  // namespace game::testing
