// Areas of the shaft: set-up, saved position, move step and removal check.
#include "game/minigames/mine/MineArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineCellSpecialRoom.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MinePlayerData.h"

namespace game {

// Sets up one area of the shaft, slides it one step at a time and has it removed once it has
// passed the top. Both Init forms end in Setup, which places and records the area, gives the cells
// their authored defaults and then loads them. MoveArea records the target and starts Move. When
// the slide ends, Move saves, checks for removal and, for the last area, reports completion to
// MineAreaManager, whose handler may start the next step.
void MineArea::Init(int id, const nlohmann::ordered_json& data) { Setup(id, MinePlayerData::AreaPositionOf(data)); }

void MineArea::Init(int id, glm::vec3 position) { Setup(id, position); }

void MineArea::Setup(int id, glm::vec3 position) {
  // Set first, because Save files the record under this id.
  areaId = id;
  transform().SetLocalPosition(position);
  Save();
  if (const MineAreaDefaultDataSO* defaults = MineDataManager::MineAreaDefaultDataSO()) {
    const auto& list = defaults->GetAreaDefaultData(id);
    // Cells and authored entries are paired by position, not by cellId; the shorter list ends the
    // pairing.
    for (std::size_t i = 0; i < cells.size() && i < list.size(); ++i)
      if (MineBaseCell* cell = cells[i].Get()) cell->SetDefaultData(list[i]);
  }
  for (const auto& h : cells)
    if (MineBaseCell* cell = h.Get()) cell->LoadData();
  if (_specialRoom) {
    for (const auto& h : cells) {
      MineBaseCell* cell = h.Get();
      if (!cell || !cell->hasSpecialRoom) continue;
      // The room becomes a child of the area, so it travels with the cell it is placed on.
      engine::GameObject* room = engine::Instantiate(*_specialRoom, &transform(), true);
      if (!room) continue;
      room->transform().SetLocalPosition(cell->transform().localPosition());
      if (auto* special = room->GetComponent<MineCellSpecialRoom>()) special->Init();
    }
  }
  moveRoutine_ = {};
}

glm::vec3 MineArea::Position() const { return transform().localPosition(); }

nlohmann::ordered_json MineArea::GetSaveData() const {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[AREA_POS] = CustomVector3(Position());
  return data;
}

void MineArea::Save() { MineDataManager::SaveToLoadedAreaData(areaId, GetSaveData()); }

void MineArea::SavePosition(glm::vec3 position) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data[AREA_POS] = CustomVector3(position);
  MineDataManager::SaveToLoadedAreaData(areaId, data);
}

void MineArea::RemoveAllCellSavedData() {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const MineBaseCell* cell = cells[i].Get();
    if (!cell) continue;
    MineDataManager::RemoveCellData(areaId, cell->cellId, i + 1 == cells.size());
  }
}

void MineArea::MoveArea(glm::vec3 offset, bool isLast) {
  if (IsAreaMoving()) return;
  const glm::vec3 target = Position() + offset;
  // The target is recorded before the slide starts, so the record never holds a half-way height.
  SavePosition(target);
  if (isLast)
    if (MinePlayerFloor* floor = MineDataManager::PlayerFloor()) floor->Add(1.0f);
  moveRoutine_ = StartRoutine(Move(_moveTime, target, isLast));
}

engine::Routine MineArea::Move(float moveTime, glm::vec3 target, bool isLast) {
  // The default 0.65 s gives about 1.54 per second; a time of zero or less gives 1000, which ends
  // the slide almost at once.
  const float rate = moveTime > 0 ? 1.0f / moveTime : 1000.0f;
  const glm::vec3 start = Position();
  float t = 0.0f;
  while (t <= 1.0f) {
    t += engine::Time::deltaTime() * rate;
    const float shake = std::clamp(_shakeCurve.Evaluate(t), 0.0f, 1.0f);
    // During the slide only y heads for the target, while x sways around its start; the line after
    // the loop sets the exact end position.
    const glm::vec3 p{start.x + _shakeOffset * shake, start.y + (target.y - start.y) * std::clamp(t, 0.0f, 1.0f),
                      start.z};
    transform().SetLocalPosition(p);
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition(target);
  // Must be cleared before completion is reported: the handler can call MoveArea again, which
  // returns early while this handle is running.
  moveRoutine_ = {};
  // Saved before the removal check, since saving afterwards would write back the record of an area
  // just removed.
  Save();
  // CheckForRemove can destroy this area, so the handle is asked before going on.
  engine::Handle<MineArea> self(this);
  CheckForRemove();
  if (isLast && self.IsAlive())
    if (MineAreaManager* m = MineAreaManager::Instance()) m->InvokeOnAreaMoveComplete();
}

void MineArea::CheckForRemove() {
  if (cells.empty()) return;
  // Cells run from the top row down, so once the last one is above the line the whole area is.
  MineBaseCell* last = cells.back().Get();
  MineAreaManager* m = MineAreaManager::Instance();
  if (!last || !m) return;
  if (last->transform().position().y > m->TopPointPosition()) m->RemoveArea(*this);
}

// Locks the cells that are not listed: with {3, 4}, cells 3 and 4 stay usable and the others get
// TmpLock. An empty list locks them all.
void MineArea::UnlockSpecificCell(const std::vector<int>& cellIds) {
  for (const auto& h : cells) {
    MineBaseCell* cell = h.Get();
    if (!cell) continue;
    cell->TmpLock = std::find(cellIds.begin(), cellIds.end(), cell->cellId) == cellIds.end();
  }
}

void MineArea::UnlockTmpLockCells() {
  for (const auto& h : cells)
    if (MineBaseCell* cell = h.Get()) cell->TmpLock = false;
}

// Same inverted rule as UnlockSpecificCell, on a separate flag, and the cells are redrawn to show
// it.
void MineArea::LockTutorialLockCells(const std::vector<int>& cellIds) {
  for (const auto& h : cells) {
    MineBaseCell* cell = h.Get();
    if (!cell) continue;
    cell->tutorialLock = std::find(cellIds.begin(), cellIds.end(), cell->cellId) == cellIds.end();
    cell->SetCellGraphics();
  }
}

void MineArea::UnlockTutorialLockCells() {
  for (const auto& h : cells) {
    MineBaseCell* cell = h.Get();
    if (!cell) continue;
    cell->tutorialLock = false;
    cell->SetCellGraphics();
  }
}

}  // namespace game
