// Base of a field cell: its id, default item, material renderer, neighbours, locks and item.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include "game/minigames/mine/MineAreaDefaultDataSO.h"

namespace game {

class BaseItem;

/// A cell of a grid. Every operation is a virtual hook that MineBaseCell fills in.
class BaseCell : public engine::Component {
 public:
  /// The cell's id within its area (set in the area template).
  int cellId = 0;
  /// The hidden item by default, or none.
  std::shared_ptr<const DefaultDataConfig> defaultData;
  /// Shows the material.
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  /// Read by nothing.
  std::vector<engine::Handle<BaseCell>> groupCells;
  /// The neighbours, set by the grid.
  std::vector<engine::Handle<BaseCell>> nearByCell;
  /// Covered by the lock cloud.
  bool isBlock = false;
  /// A lock held while the cell's opening is animated.
  bool TmpLock = false;

  /// The item lying in the cell, or null.
  BaseItem* Item() const;
  /// Sets the item and makes this cell the item's cell.
  void SetItem(BaseItem* item);
  bool HasItem() const { return Item() != nullptr; }

  virtual bool IsBlock() const { return isBlock || TmpLock; }
  virtual void SetIsBlock(bool value) { isBlock = value; }
  virtual void LoadData() {}
  virtual void SetBlockCell() {}
  virtual void LoadStoredItem() {}
  virtual void CreateDefaultConfig() {}
  virtual void SaveData() {}
  virtual void HealCell() {}
  virtual void UnlockCell() {}
  virtual void OnCellClick() {}
  virtual void SetCellGraphics() {}
  virtual void RemoveItem(BaseCell* /*putCell*/, float /*animationDelay*/) {}
  virtual void LoadDefaultData() {}

 protected:
  /// Sets the field only (the item's cell stays as it is).
  void SetItemField(BaseItem* item);

 private:
  engine::Handle<BaseItem> item_;
};

}  // namespace game
