// The shaft's field side (areas, grid, advance, floor) and tool side (reach, highlights, blasts).
#include "game/minigames/mine/MineAreaManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/minigames/mine/CounterAnimation.h"
#include "game/minigames/mine/MineArea.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineEffects.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineVFXManager.h"

namespace game {
namespace {

using CellHandles = std::vector<engine::Handle<MineBaseCell>>;

// Runs the mine shaft: it loads or creates the stacked areas, flattens their cells into a grid,
// moves the shaft up and applies tools and explosives to the grid. An open cell at or below the
// check line makes CheckForMoveArea move all areas; their completion event calls it again, so
// steps repeat until no such cell is left. An area that passes the top is replaced by a new one at
// the bottom, and the grid is rebuilt. Tools act on cells first and play the break afterwards,
// then ask for another advance check. isMining marks work in progress, and isAreaMove holds the
// shaft still during a blast.
CellHandles ToHandles(const std::vector<MineBaseCell*>& cells) {
  CellHandles out;
  out.reserve(cells.size());
  for (MineBaseCell* c : cells) out.emplace_back(c);
  return out;
}

// Cells destroyed in the meantime come out as null and keep their place, so the users of the list
// must test each entry.
std::vector<MineBaseCell*> FromHandles(const CellHandles& cells) {
  std::vector<MineBaseCell*> out;
  out.reserve(cells.size());
  for (const auto& h : cells) out.push_back(h.Get());
  return out;
}

// A marker that is not set counts as height 0.
float HeightOf(const engine::Handle<engine::Transform>& marker) {
  engine::Transform* t = marker.Get();
  return t ? t->position().y : 0.0f;
}

// Offsets are authored as floats. 0.99999 is accepted as 1, while 0.5 is refused and leaves out
// untouched.
bool WholeNumber(float v, int& out) {
  const float r = std::round(v);
  if (std::fabs(v - r) > 1e-4f) return false;
  out = static_cast<int>(r);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- field side

void MineAreaManager::Init() {
  isAreaMove = true;
  canPutMineTool = true;
  isMining = false;
  MinePlayerFloor* floor = MineDataManager::PlayerFloor();
  playerFloor = floor ? static_cast<int>(floor->Value()) : 0;
  if (CounterAnimation* counter = counterAnimation.Get()) counter->Init();
  ShowFloor(playerFloor);
  // The areas must exist before the grid is built from their cells.
  SetAreaData();
  SetMiningCells();
  // ResetManager leaves the subscriptions in place, so a later Init must not add them a second
  // time.
  if (!registered_) {
    RegisterOnMineToolDrag(this, &MineAreaManager::OnMineToolDrag);
    RegisterOnAreaMoveComplete(this, &MineAreaManager::CheckForMoveArea);
    if (floor) floor->RegisterOnCurrencyEarnedEvent(this, &MineAreaManager::OnFloorEarned);
    registered_ = true;
  }
  engine::Handle<MineAreaManager> self(this);
  if (MineInOutAnimation* slide = mineAnimation.Get()) {
    // The slide ends later, when the manager may be gone, so the callback holds a handle and not a
    // plain pointer.
    slide->StartInAnimation([self] {
      if (auto* m = self.Get()) m->CheckForMoveArea();
    });
  } else {
    CheckForMoveArea();
  }
}

// Tears the field down after the slide out, or at once when there is no slide. Saved data is not
// touched here, so a later Init can load the same shaft. endAction runs even if the manager has
// gone by then.
void MineAreaManager::ResetManager(Action endAction) {
  engine::Handle<MineAreaManager> self(this);
  auto finish = [self, endAction] {
    if (MineAreaManager* m = self.Get()) {
      m->previousSelectedCell.Reset();
      m->miningCells.clear();
      for (const auto& h : m->areas)
        if (MineArea* a = h.Get()) engine::Object::Destroy(a->gameObject());
      m->areas.clear();
    }
    if (endAction) endAction();
  };
  if (MineInOutAnimation* slide = mineAnimation.Get()) {
    slide->StartOutAnimation(finish);
  } else {
    finish();
  }
}

void MineAreaManager::OnManagerDestroy() {
  if (!registered_) return;
  DeregisterOnMineToolDrag(this, &MineAreaManager::OnMineToolDrag);
  DeregisterOnAreaMoveComplete(this, &MineAreaManager::CheckForMoveArea);
  if (MinePlayerFloor* floor = MineDataManager::PlayerFloor())
    floor->RemoveOnCurrencyEarnedEvent(this, &MineAreaManager::OnFloorEarned);
  // Lets a later Init subscribe again and makes a second call here do nothing.
  registered_ = false;
}

// Returns null when there is no template or the template lacks a MineArea; in the second case the
// useless instance is destroyed. The caller still has to call Init on the area and add it to
// areas.
MineArea* MineAreaManager::MakeArea(int id) {
  if (!areaPrefab) {
    engine::Log::Error("MineAreaManager: no area template; the shaft stays empty");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*areaPrefab, areaParent.Get(), true);
  MineArea* area = go ? go->GetComponent<MineArea>() : nullptr;
  if (!area) {
    if (go) engine::Object::Destroy(*go);
    engine::Log::Error("MineAreaManager: the area template has no MineArea");
    return nullptr;
  }
  go->SetName("MineArea-" + std::to_string(id));
  return area;
}

void MineAreaManager::SetAreaData() {
  loadStopped_ = false;
  // Copy: loading areas writes the record.
  const std::map<int, nlohmann::ordered_json> saved = MineDataManager::GetLoadedAreaData();
  std::set<float> heights;
  bool sameHeight = false;
  // insert reports false for a height already in the set, which means two areas would lie on top
  // of each other.
  for (const auto& [id, entry] : saved)
    if (!heights.insert(MinePlayerData::AreaPositionOf(entry).y).second) sameHeight = true;
  if (!saved.empty() && !sameHeight) {
    std::vector<int> ids;
    for (const auto& [id, entry] : saved) ids.push_back(id);
    ValidateSavedAreas(ids);
    // ValidateSavedAreas has already built the default areas in this case; going on would add the
    // saved ones on top of them.
    if (loadStopped_) return;
    // Top to bottom: once the ids have wrapped to the repeating part, ascending ids are no
    // longer the shaft's order, but the saved heights always are.
    std::vector<std::pair<int, nlohmann::ordered_json>> ordered(saved.begin(), saved.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
      return MinePlayerData::AreaPositionOf(a.second).y > MinePlayerData::AreaPositionOf(b.second).y;
    });
    for (const auto& [id, entry] : ordered) {
      MineArea* area = MakeArea(id);
      if (!area) return;
      area->Init(id, entry);
      engine::Handle<MineArea> h(area);
      if (std::find(areas.begin(), areas.end(), h) == areas.end()) areas.push_back(h);
    }
    return;
  }
  if (sameHeight) engine::Log::Warning("MineAreaManager: two saved areas share a height; the mine starts afresh");
  // Walks the copy, so removing entries from the record does not disturb the loop.
  for (const auto& [id, entry] : saved) MineDataManager::RemoveLoadedAreaData(id);
  SetDefaultAreas();
}

// Works out LastLoadedAreaId, the id of the lowest area, from the set of saved ids, because
// AddNewArea continues from it. Fewer than three saved areas cannot be continued, so the data is
// cleared and the default areas are built instead.
void MineAreaManager::ValidateSavedAreas(const std::vector<int>& saved) {
  if (static_cast<int>(saved.size()) < 3) {
    MineDataManager::ClearAllSaveData();
    SetDefaultAreas();
    loadStopped_ = true;
    return;
  }
  const MineAreaDefaultDataSO* defaults = MineDataManager::MineAreaDefaultDataSO();
  const int L = defaults ? defaults->GetLastAreaId() : 0;
  const int R = defaults ? defaults->RepeatAreaId() : 0;
  auto has = [&](int id) { return std::find(saved.begin(), saved.end(), id) != saved.end(); };
  // Example with last authored id L = 9 and repeat id R = 3: {4, 5, 6} has no 9, so the highest
  // id, 6, is the lowest area. {7, 8, 9} gives 9, {8, 9, 3} has already wrapped once and gives 3,
  // and {9, 3, 4} gives 4.
  if (!has(L)) {
    LastLoadedAreaId = *std::max_element(saved.begin(), saved.end());
  } else if (has(L - 2)) {
    LastLoadedAreaId = L;
  } else if (has(L - 1)) {
    LastLoadedAreaId = R;
  } else {
    LastLoadedAreaId = R + 1;
  }
}

void MineAreaManager::SetDefaultAreas() {
  for (int i = 0; i < numberOfLoadedArea; ++i) {
    MineArea* area = MakeArea(i);
    if (!area) return;
    // Area i lies i offsets from the start position, so area 0 is exactly on it.
    area->Init(i, areaStartPosition + static_cast<float>(i) * areaSpawnOffset);
    LastLoadedAreaId = i;
    areas.emplace_back(area);
  }
}

void MineAreaManager::SetMiningCells() {
  // Flattens the cells in the order of areas, then cuts them into rows. This relies on areas
  // running from top to bottom, which is why saved areas are sorted by height and new ones are
  // appended.
  std::vector<MineBaseCell*> sequence;
  std::set<MineBaseCell*> seen;
  for (const auto& h : areas) {
    MineArea* area = h.Get();
    if (!area) continue;
    for (const auto& c : area->cells) {
      MineBaseCell* cell = c.Get();
      // A cell listed twice is taken once; a repeat would shift all the cells after it.
      if (cell && seen.insert(cell).second) sequence.push_back(cell);
    }
  }
  miningCells.clear();
  const std::size_t need = static_cast<std::size_t>(std::max(0, gridSizeX) * std::max(0, gridSizeY));
  if (sequence.size() < need)
    engine::Log::Error("MineAreaManager: the loaded areas hold " + std::to_string(sequence.size()) +
                       " cells, the grid needs " + std::to_string(need) + "; the grid is built short");
  for (int r = 0; r < gridSizeY; ++r) {
    // With gridSizeX 6, row 2 takes cells 12 to 17. Cells beyond the grid's size stay out of it
    // until a rebuild moves them up.
    const std::size_t first = static_cast<std::size_t>(r * gridSizeX);
    // A row that cannot be filled is left out, so the rows present all have full width.
    if (first + static_cast<std::size_t>(gridSizeX) > sequence.size()) break;
    std::vector<engine::Handle<MineBaseCell>> row;
    for (int c = 0; c < gridSizeX; ++c) row.emplace_back(sequence[first + static_cast<std::size_t>(c)]);
    miningCells.push_back(std::move(row));
  }
  // The neighbours depend on grid positions, so each rebuild has to set them again.
  SetNearbyCells();
}

void MineAreaManager::SetNearbyCells() {
  for (const auto& row : miningCells)
    for (const auto& h : row)
      if (MineBaseCell* cell = h.Get()) cell->SetNearByMineCells(GetCellsFromSetData(*cell, nearbyCellsPosData));
}

std::vector<MineBaseCell*> MineAreaManager::GetNearbyCells(MineBaseCell& cell) {
  return GetCellsFromSetData(cell, nearbyCellsPosData);
}

void MineAreaManager::SetAllCellGraphics() {
  for (const auto& row : miningCells)
    for (const auto& h : row)
      if (MineBaseCell* cell = h.Get()) cell->SetCellGraphics();
}

// Gives null outside the grid and also for a cell that has been destroyed, so callers need just
// one test.
MineBaseCell* MineAreaManager::CellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= static_cast<int>(miningCells.size())) return nullptr;
  const auto& r = miningCells[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) return nullptr;
  return r[static_cast<std::size_t>(column)].Get();
}

// x is the row and y the column. A cell that is not in the grid gives {0, 0}, which is also the
// answer for the top left cell.
glm::ivec2 MineAreaManager::GetPosVectorOfCell(const MineBaseCell& cell) const {
  for (std::size_t r = 0; r < miningCells.size(); ++r)
    for (std::size_t c = 0; c < miningCells[r].size(); ++c)
      if (miningCells[r][c].Get() == &cell) return {static_cast<int>(r), static_cast<int>(c)};
  return {0, 0};
}

std::vector<MineBaseCell*> MineAreaManager::GetCellsFromSetData(MineBaseCell& cell,
                                                                const std::vector<glm::vec2>& offsets) {
  // Offsets are (rows down, columns right): (1, -1) from row 4, column 2 is row 5, column 1.
  // Positions outside the grid are left out and the order of the offsets is kept, which the drill
  // depends on.
  std::vector<MineBaseCell*> out;
  const glm::ivec2 at = GetPosVectorOfCell(cell);
  for (const glm::vec2& o : offsets) {
    int dr = 0, dc = 0;
    if (!WholeNumber(o.x, dr) || !WholeNumber(o.y, dc)) continue;
    if (MineBaseCell* c = CellAt(at.x + dr, at.y + dc)) out.push_back(c);
  }
  return out;
}

// Goes down the column while cells are empty and returns the lowest one reached, not the first.
// From row 2 with rows 3 and 4 empty and row 5 filled, it returns row 4; with row 3 filled it
// returns the cell itself.
MineBaseCell* MineAreaManager::FindNearestUnBlockedCellInSameColumn(MineBaseCell& cell) {
  const glm::ivec2 at = GetPosVectorOfCell(cell);
  MineBaseCell* last = &cell;
  for (int r = at.x + 1; r < static_cast<int>(miningCells.size()); ++r) {
    MineBaseCell* c = CellAt(r, at.y);
    if (!c || !c->IsCellEmpty()) break;
    last = c;
  }
  return last;
}

void MineAreaManager::CheckForMoveArea() {
  // UseExplosive switches this off, so a check made before the blast has played does nothing.
  if (!isAreaMove) return;
  const float check = MoveCheckPointPosition();
  bool canAdvance = false;
  for (const auto& row : miningCells) {
    for (const auto& h : row) {
      MineBaseCell* cell = h.Get();
      // Heights fall going down, so <= means at or below the check line. One open cell there is
      // enough.
      if (cell && cell->transform().position().y <= check && cell->IsOpen()) {
        canAdvance = true;
        break;
      }
    }
    if (canAdvance) break;
  }
  if (!canAdvance) return;
  const float top = TopPointPosition();
  const float mid = TopPointMidPosition();
  const auto grid = miningCells;  // a collected item may change nothing here, but be safe
  for (const auto& row : grid) {
    for (const auto& h : row) {
      MineBaseCell* cell = h.Get();
      if (!cell) continue;
      const float y = cell->transform().position().y;
      // Items in open cells between the middle and top lines are collected now, before the step
      // carries them further up.
      if (y < mid || y > top || !cell->IsOpen()) continue;
      if (auto* item = dynamic_cast<MineBaseItem*>(cell->Item())) item->CollectItem();
    }
  }
  const auto loaded = areas;
  // The last area gets the flag that makes it count the floor and report completion, so both
  // happen once per step.
  for (std::size_t i = 0; i < loaded.size(); ++i)
    if (MineArea* a = loaded[i].Get()) a->MoveArea(areaMoveOffset, i + 1 == loaded.size());
}

// True as soon as one area is moving, not only when all are.
bool MineAreaManager::IsAllAreaMoving() const {
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->IsAreaMoving()) return true;
  return false;
}

float MineAreaManager::TopPointPosition() const { return HeightOf(topPoint); }
float MineAreaManager::TopPointMidPosition() const { return HeightOf(topMidPoint); }
float MineAreaManager::MoveCheckPointPosition() const { return HeightOf(moveCheckPoint); }
float MineAreaManager::BottomPointPosition() const { return HeightOf(bottomPoint); }

// The new area is added first and the old one goes in the callback. If no new area can be made,
// the callback does not run and the old area stays.
void MineAreaManager::RemoveArea(MineArea& area) {
  engine::Handle<MineAreaManager> self(this);
  engine::Handle<MineArea> gone(&area);
  AddNewArea([self, gone] {
    // This runs inside the old area's own Move routine, which is why Move checks that it is still
    // alive afterwards.
    MineAreaManager* m = self.Get();
    MineArea* a = gone.Get();
    if (!m || !a) return;
    a->RemoveAllCellSavedData();
    m->areas.erase(std::remove(m->areas.begin(), m->areas.end(), gone), m->areas.end());
    MineDataManager::RemoveLoadedAreaData(a->areaId);
    engine::Object::Destroy(a->gameObject());
    // Comes last, because the grid is read from areas and must no longer include the removed one.
    m->SetMiningCells();
  });
}

void MineAreaManager::AddNewArea(const Action& onAddComplete) {
  const MineAreaDefaultDataSO* defaults = MineDataManager::MineAreaDefaultDataSO();
  // Past the last authored area the ids start again at the repeat id: after 9 of ten areas, with
  // repeat id 3, the new area is 3.
  const int id = defaults ? defaults->ValiDateAreaId(LastLoadedAreaId + 1) : LastLoadedAreaId + 1;
  glm::vec3 position = areaStartPosition;
  MineArea* reference = nullptr;
  // The new area goes one offset beyond the area loaded last; without a match the last in the list
  // serves, and with no areas at all the start position.
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->areaId == LastLoadedAreaId) reference = a;
  if (!reference && !areas.empty()) reference = areas.back().Get();
  if (reference) position = reference->Position();
  position += areaSpawnOffset;
  MineArea* area = MakeArea(id);
  if (!area) return;
  area->Init(id, position);
  LastLoadedAreaId = id;
  areas.emplace_back(area);
  if (onAddComplete) onAddComplete();
}

void MineAreaManager::SetEarnPlayerFloorValue(float value, glm::vec3) {
  // Fractions are cut off: 1.9 adds 1.
  playerFloor += static_cast<int>(value);
  ShowFloor(playerFloor);
}

// Changes the display alone; playerFloor keeps its value, unlike in SetPlayerFloorValue.
void MineAreaManager::SetPLayerFloorText(int value) { ShowFloor(value); }

void MineAreaManager::SetPlayerFloorValue(int value) {
  playerFloor = value;
  ShowFloor(value);
}

void MineAreaManager::ShowFloor(int value) {
  CounterAnimation* counter = counterAnimation.Get();
  if (!counter) return;
  // 999999 is the highest floor shown; from 1000000 the counter is hidden. A smaller value shows
  // it again.
  if (value > 999999) {
    counter->gameObject().SetActive(false);
    return;
  }
  counter->gameObject().SetActive(true);
  counter->SetStaticData(value);
}

// Searches the loaded areas, including cells that are not in the grid.
MineBaseCell* MineAreaManager::FindCell(int areaId, int cellId) const {
  for (const auto& h : areas) {
    MineArea* a = h.Get();
    if (!a || a->areaId != areaId) continue;
    for (const auto& c : a->cells)
      if (MineBaseCell* cell = c.Get(); cell && cell->cellId == cellId) return cell;
  }
  return nullptr;
}

// The listed cells are the ones left free: the area's other cells are locked, and areas with other
// ids are not touched. LockTutorialCell follows the same rule.
void MineAreaManager::LockCellTemp(int areaId, const std::vector<int>& cellIds) {
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->areaId == areaId) a->UnlockSpecificCell(cellIds);
}

void MineAreaManager::UnlockTmpLockCell(int areaId) {
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->areaId == areaId) a->UnlockTmpLockCells();
}

void MineAreaManager::LockTutorialCell(int areaId, const std::vector<int>& cellIds) {
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->areaId == areaId) a->LockTutorialLockCells(cellIds);
}

void MineAreaManager::UnlockTutorialCell(int areaId) {
  for (const auto& h : areas)
    if (MineArea* a = h.Get(); a && a->areaId == areaId) a->UnlockTutorialLockCells();
}

void MineAreaManager::CheckItemToMoveBellow(MineBaseCell& cell) {
  if (!cell.IsOpen()) return;
  MineBaseCell* below = FindNearestUnBlockedCellInSameColumn(cell);
  if (!below || below == &cell) return;
  // Read before the source is cleared, or the item would be lost. SetItem on the target then makes
  // that cell the item's cell.
  BaseItem* item = cell.Item();
  cell.SetMineItem(nullptr);
  below->SetMineItem(nullptr);
  below->SetItem(item);
}

// ---------------------------------------------------------------- tool side

void MineAreaManager::OnMineToolDrag(MineToolType tool, MineBaseCell* cell) {
  // A drag reports the same cell repeatedly, so the highlights are rebuilt only when the cell
  // changes.
  if (!cell || previousSelectedCell.Get() == cell) return;
  // Compares ids instead of using Get(), so it asks whether a cell was ever stored, not whether it
  // is still alive.
  if (previousSelectedCell.id() != engine::Handle<MineBaseCell>().id()) ResetHighLightedCells();
  previousSelectedCell = engine::Handle<MineBaseCell>(cell);
  SetHighLightCells(*cell, tool);
}

void MineAreaManager::SetHighLightCells(MineBaseCell& cell, MineToolType tool) {
  if (tool == MineToolType::Drill) {
    SetHighLightCellsForDrill(cell);
  } else {
    SetHighlightCellsForOtherTool(cell, tool);
  }
}

void MineAreaManager::SetHighLightCellsForDrill(MineBaseCell& cell) {
  // Stays false on the early returns and turns true once the drill is known to have a usable first
  // cell and a blocker to destroy.
  canPutMineTool = false;
  const auto cells = GetMineCellsForDrill(cell);
  if (cells.empty()) return;
  if (!cells.front()->CanUseMineTool(MineToolType::Drill)) {
    cells.front()->SetRedHighlight();
    return;
  }
  if (!IsAnyCellHasAnyBlockerToDestory(cells)) {
    for (MineBaseCell* c : cells) c->SetRedHighlight();
    return;
  }
  canPutMineTool = true;
  bool run = true;
  for (MineBaseCell* c : cells) {
    // Once one cell refuses the drill, run stays false and the rest turn red. With five cells and
    // the third refusing, two are highlighted and three are red, which matches where UseDrillTool
    // stops.
    run = run && c->CanUseMineTool(MineToolType::Drill);
    if (run) {
      c->SetMineTileHighLight(MineToolType::Drill);
    } else {
      c->SetRedHighlight();
    }
  }
}

void MineAreaManager::SetHighlightCellsForOtherTool(MineBaseCell& cell, MineToolType tool) {
  canPutMineTool = false;
  // The cell under the tool must accept it, or that cell alone turns red and the pattern is not
  // looked at.
  if (!cell.CanUseMineTool(tool)) {
    cell.SetRedHighlight();
    return;
  }
  const auto cells = GetMineCellsForOtherTool(cell, tool);
  if (IsAnyCellHasAnyBlockerToDestory(cells)) {
    canPutMineTool = true;
    for (MineBaseCell* c : cells) c->SetMineTileHighLight(tool);
  } else {
    for (MineBaseCell* c : cells) c->SetRedHighlight();
  }
}

void MineAreaManager::ResetHighLightedCells() {
  for (const auto& row : miningCells)
    for (const auto& h : row)
      if (MineBaseCell* cell = h.Get()) cell->ResetMineTileHighLight();
}

// Of the given cell only the column counts. The drill starts at the topmost cell of that column
// lying strictly between the bottom and check lines, and its pattern is laid out from there.
std::vector<MineBaseCell*> MineAreaManager::GetMineCellsForDrill(MineBaseCell& cell) {
  const int column = GetPosVectorOfCell(cell).y;
  const float bottom = BottomPointPosition();
  const float check = MoveCheckPointPosition();
  MineBaseCell* start = nullptr;
  for (int r = 0; r < static_cast<int>(miningCells.size()) && !start; ++r) {
    MineBaseCell* c = CellAt(r, column);
    if (!c) continue;
    const float y = c->transform().position().y;
    if (y > bottom && y < check) start = c;
  }
  // Without a cell between the lines the drill has nowhere to start: nothing to bore.
  if (!start) return {};
  auto it = mineToolPositionData.find(MineToolType::Drill);
  if (it == mineToolPositionData.end()) return {};
  return GetCellsFromSetData(*start, it->second);
}

std::vector<MineBaseCell*> MineAreaManager::GetMineCellsForOtherTool(MineBaseCell& cell, MineToolType tool) {
  auto it = mineToolPositionData.find(tool);
  if (it == mineToolPositionData.end()) return {};
  return GetCellsFromSetData(cell, it->second);
}

bool MineAreaManager::IsAnyCellHasAnyBlockerToDestory(const std::vector<MineBaseCell*>& cells) const {
  for (MineBaseCell* c : cells)
    if (c && c->IsCellHasAnyBlockerToDestroy()) return true;
  return false;
}

// Looks only for a blocker within the pattern; CanUseMineTool is not asked here.
bool MineAreaManager::ValidateCellsForUseMineTool(MineBaseCell& cell, MineToolType tool) {
  if (tool == MineToolType::Drill) return IsAnyCellHasAnyBlockerToDestory(GetMineCellsForDrill(cell));
  return IsAnyCellHasAnyBlockerToDestory(GetMineCellsForOtherTool(cell, tool));
}

void MineAreaManager::UseMineTool(MineBaseCell& cell, MineToolType tool) {
  engine::Handle<MineAreaManager> self(this);
  Action onComplete = [self] {
    // Cells opened by the tool may now let the shaft advance.
    if (auto* m = self.Get()) m->CheckForMoveArea();
  };
  if (tool == MineToolType::Drill) {
    UseDrillTool(cell, std::move(onComplete));
  } else {
    UseOtherMineTool(cell, tool, std::move(onComplete));
  }
}

void MineAreaManager::UseDrillTool(MineBaseCell& cell, Action onComplete) {
  isMining = true;
  std::vector<MineBaseCell*> collected;
  for (MineBaseCell* c : GetMineCellsForDrill(cell)) {
    // The drill stops at the first cell that refuses it, so later cells in the pattern are not
    // reached even if they would accept it.
    if (!c->CanUseMineTool(MineToolType::Drill)) break;
    c->UseMineItem(MineToolType::Drill);
    collected.push_back(c);
  }
  // Nothing was drilled, so isMining is released here and onComplete is not called.
  if (collected.empty()) {
    isMining = false;
    return;
  }
  engine::Handle<MineAreaManager> self(this);
  auto done = [self, onComplete] {
    // The advance check runs while isMining is still set; the flag is released after it.
    if (onComplete) onComplete();
    if (auto* m = self.Get()) m->isMining = false;
  };
  if (MineVFXManager* vfx = MineVFXManager::Instance()) {
    vfx->PlayDrillAnimation(collected, done);
  } else {
    PlayCellBreakAnimation(collected);
    done();
  }
}

void MineAreaManager::UseOtherMineTool(MineBaseCell& cell, MineToolType tool, Action onComplete) {
  isMining = true;
  const auto pattern = GetMineCellsForOtherTool(cell, tool);
  for (MineBaseCell* c : pattern)
    if (c->CanUseMineTool(tool)) c->UseMineItem(tool);
  engine::Handle<MineAreaManager> self(this);
  // The animation may outlast the cells, so the callback keeps handles and turns them back into
  // pointers when it runs.
  const CellHandles cells = ToHandles(pattern);
  auto hit = [self, cells, onComplete] {
    MineAreaManager* m = self.Get();
    if (!m) return;
    m->PlayCellBreakAnimation(FromHandles(cells));
    if (onComplete) onComplete();
    // Looked up again, because onComplete is outside code that may have ended the manager.
    if (auto* again = self.Get()) again->isMining = false;
  };
  if (MineVFXManager* vfx = MineVFXManager::Instance()) {
    vfx->PlayMineToolAnimation(tool, cell, hit);
  } else {
    hit();
  }
}

void MineAreaManager::PlayCellBreakAnimation(const std::vector<MineBaseCell*>& cells) {
  // The final entry is told that it is the last, so a cell can do closing work once per batch.
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (MineBaseCell* c = cells[i]) c->PlayCellBreakAnimation(i + 1 == cells.size());
}

std::vector<MineBaseCell*> MineAreaManager::GetBlastCells(MineBaseCell& cell) {
  auto cells = GetCellsFromSetData(cell, explosivePosData);
  // The cell that holds the explosive is left out of its own blast; PlayExplosiveAnimation removes
  // its item separately.
  if (auto it = std::find(cells.begin(), cells.end(), &cell); it != cells.end()) cells.erase(it);
  return cells;
}

// First half of a blast: it hits the blockers and holds the shaft still. The callback in
// PlayExplosiveAnimation is the second half, which plays the breaks and releases both flags.
void MineAreaManager::UseExplosive(MineBaseCell& cell) {
  isMining = true;
  const CellHandles blast = ToHandles(GetBlastCells(cell));
  for (const auto& h : blast) {
    MineBaseCell* c = h.Get();
    if (!c) continue;
    isAreaMove = false;
    if (c->mineCellBlocker) c->mineCellBlocker->UseExplosive();
  }
}

void MineAreaManager::PlayExplosiveAnimation(MineBaseCell& cell) {
  engine::Handle<MineAreaManager> self(this);
  const CellHandles blast = ToHandles(GetBlastCells(cell));
  auto hit = [self, blast] {
    MineAreaManager* m = self.Get();
    if (!m) return;
    m->PlayCellBreakAnimation(FromHandles(blast));
    m->isMining = false;
    // Must be set before CheckForMoveArea, which returns at once while it is false.
    m->isAreaMove = true;
    m->CheckForMoveArea();
  };
  engine::Handle<MineBaseCell> own(&cell);
  if (MineVFXManager* vfx = MineVFXManager::Instance()) {
    vfx->PlayExplosiveAnimation(cell.transform(), hit);
    // The cell is looked up through its handle, as it may not have survived the call above.
    if (MineBaseCell* c = own.Get()) c->RemoveItem(nullptr, 0.0f);
  } else {
    // Without effects the item goes before hit, because hit may already start the next move of the
    // shaft.
    cell.RemoveItem(nullptr, 0.0f);
    hit();
  }
}

}  // namespace game
