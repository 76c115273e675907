// A mine cell: restores or builds its state, shows material, cloud and highlight, takes hits, opens.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"

#include "game/minigames/mine/BaseCell.h"
#include "game/minigames/mine/MineCellBlocker.h"
#include "game/minigames/mine/MinePlayerData.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineArea;
class MineBaseItem;

/// One square of the shaft, part of a MineArea. The area hands it its authored defaults
/// (`SetDefaultData`) and then loads it (`LoadData`). A cell is open when it is not covered
/// (`IsBlock`), has no material left and is not in the middle of opening (`TmpLock`).
class MineBaseCell : public BaseCell {
 public:
  static constexpr const char* BLOCK_TYPE = "BlockType";
  static constexpr const char* HAS_ITEM = "HasItem";

  // ---- template-set
  engine::Handle<MineArea> myMineArea;
  /// Overlay used for tool highlights.
  engine::Handle<engine::SpriteRenderer> highLightSprite;
  /// Shown while the cell is covered.
  engine::Handle<engine::GameObject> cellLockerCloud;
  bool canLockCell = false;
  bool hasSpecialRoom = false;
  MineCellBlockType defaultBlockType = MineCellBlockType::NONE;
  /// The tap target.
  engine::Handle<engine::BoxCollider> boxCollider;
  engine::Color redColor{1.0f, 0.0f, 0.0f, 0.7f};
  engine::Color greenColor{0.27f, 0.8f, 0.27f, 0.8f};
  /// Tint of the material renderer per material (a look of the template; white when unset).
  std::map<MineCellBlockType, engine::Color> materialTints;

  // ---- state
  std::unique_ptr<BaseMineCellBlocker> mineCellBlocker;
  /// The saved state, shared with the record.
  MineCellConfigPtr config;
  /// The material has been broken and its break effect shown.
  bool isMined = false;
  /// A lock set by the guided first dig.
  bool tutorialLock = false;

  /// Copies the authored defaults; called by the area before LoadData.
  void SetDefaultData(const MineCellDefaultData& data);

  bool IsBlock() const override { return isBlock || TmpLock || tutorialLock; }
  /// Material left, or opening in progress.
  bool IsLock() const;
  /// Not covered, no material left, not opening.
  bool IsOpen() const;
  bool IsCellEmpty() const;
  bool IsAboveTopPoint() const;
  bool IsMined() const { return isMined; }
  void SetIsMined(bool v) { isMined = v; }
  MineCellBlockType MyBlockType() const;
  int CurrentBlockCount() const { return mineCellBlocker ? mineCellBlocker->currentBlockCount : 0; }
  int AreaId() const;

  void LoadData() override;
  void SetBlockCell() override;
  void LoadStoredItem() override;
  void CreateDefaultConfig() override;
  void LoadDefaultData() override;
  /// Stores the save data with MineDataManager (which writes the record).
  void SaveData() override;
  /// The config after merging the material's, "HasItem" and the item's keys into it.
  MineCellConfigPtr GetSaveData();
  void HealCell() override;
  void UnlockCell() override;
  void OnCellClick() override;
  void SetCellGraphics() override;
  /// Destroys the item's object at once (both arguments ignored), clears it, saves the cell.
  void RemoveItem(BaseCell* putCell, float animationDelay) override;
  /// Sets the item field only.
  void SetMineItem(MineBaseItem* item);

  /// Reacts to a changed hit count; at 0 the cell opens and reveals its neighbours.
  void OnCellBlockValueChange(int count);
  bool CanUseMineTool(MineToolType tool) const;
  bool CanUseExplosive() const;
  /// One hit of `tool`, ignored while any area moves.
  void UseMineItem(MineToolType tool);
  void UseExplosive();
  bool IsCellHasAnyBlockerToDestroy() const;
  void SetMineTileHighLight(MineToolType tool);
  void SetRedHighlight();
  void ResetMineTileHighLight();
  /// Whether the highlight overlay is showing and in which colour (tests and the tutorial).
  bool IsHighlighted() const;
  bool IsHighlightedRed() const;
  void SetNearByMineCells(const std::vector<MineBaseCell*>& cells);
  bool HasSpecialRoom() const { return hasSpecialRoom; }
  void PlayCellBreakAnimation(bool isLast);
  void OnMiningAnimationComplete(bool isLast);
  void PlayToolUseSound(MineToolType) {}
  void SetNearbyCellsGraphics();
  /// Enables the collider only between the bottom and top lines of the field.
  void SetCollider();

 protected:
  void OnDestroy() override;

 private:
  void RequestItem(int itemId, int level, bool stored);
  engine::Routine RecycleLater(engine::Handle<engine::GameObject> effect);
  bool registeredMoveComplete_ = false;
};

}  // namespace game
