// Materials of the cells.
#include "game/minigames/mine/MineCellBlocker.h"

#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineDataManager.h"

namespace game {

// Sets up a cell's material, takes tool hits and hands each new count back to the cell. Create
// picks the class, one Init fills it from the class's start count or from saved keys, and every
// hit that has an effect ends in SetCurrentBlockCount.
void BaseMineCellBlocker::Init(MineBaseCell& cell, MineCellBlockType type) {
  myCell = engine::Handle<MineBaseCell>(&cell);
  blockType = type;
  currentBlockCount = GetBlockCount();
}

void BaseMineCellBlocker::Init(MineBaseCell& cell, const nlohmann::ordered_json& data) {
  myCell = engine::Handle<MineBaseCell>(&cell);
  MineCellConfig read;
  // Anything but an object reads as empty, giving type 0 and count 0.
  read.data = data.is_object() ? data : nlohmann::ordered_json::object();
  blockType = static_cast<MineCellBlockType>(read.GetInt(BLOCK_TYPE, 0));
  currentBlockCount = read.GetInt(CURReNT_BLOCK_COUNT, 0);
}

void BaseMineCellBlocker::SetCurrentBlockCount(int v) {
  currentBlockCount = v <= 0 ? 0 : v;
  MineBaseCell* cell = myCell.Get();
  if (!cell) return;
  // Saved before the cell reacts, so the save is already made when the cell opens at 0.
  cell->SaveData();
  cell->OnCellBlockValueChange(currentBlockCount);
}

nlohmann::ordered_json BaseMineCellBlocker::GetSaveData() const {
  return nlohmann::ordered_json{{BLOCK_TYPE, static_cast<int>(blockType)}, {CURReNT_BLOCK_COUNT, currentBlockCount}};
}

std::shared_ptr<const engine::Sprite> BaseMineCellBlocker::GetBlockSprite() const {
  return MineDataManager::GetMineTileSprite(blockType, currentBlockCount);
}

std::unique_ptr<BaseMineCellBlocker> BaseMineCellBlocker::Create(MineCellBlockType type) {
  switch (type) {
    case MineCellBlockType::DIRT: return std::make_unique<Dirt>();
    case MineCellBlockType::STONE: return std::make_unique<Stone>();
    case MineCellBlockType::ROCK: return std::make_unique<Rock>();
    case MineCellBlockType::NONE: break;
  }
  return std::make_unique<BaseMineCellBlocker>();
}

void Stone::UseMineItem(MineToolType tool) {
  if (tool == MineToolType::PickAxe) {
    // A fresh stone goes 2, 1, 0 under the pick-axe; other tools take it to 0 at once.
    SetCurrentBlockCount(currentBlockCount - 1);
  } else {
    SetCurrentBlockCount(0);
  }
}

}  // namespace game
