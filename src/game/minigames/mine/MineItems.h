// What a mine cell can hide: land deeds and tool refills, coin piles, explosives and chests.
// Holds: BaseItem, MineBaseItem, MineSimpleItem, MineCoinPileItem, MineExplosiveItem,
// MineSimpleChestItem, MineChestItem, MineCollectableItem.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include "game/minigames/mine/MineTypes.h"
#include "game/progression/rewards/ProbabilityReward.h"

namespace game {

class BaseCell;
class MineBaseCell;

/// Base of an item template's root component. Placed and initialised by its cell; removed only
/// through the cell's RemoveItem (or with its area).
class BaseItem : public engine::Component {
 public:
  /// The cell the item lies in.
  engine::Handle<BaseCell> MyCell;
  /// Authored on the template.
  int level = 1;
  /// The mine item id (authored on the template).
  int itemID = 0;

  /// Called once by the cell; `data` is the cell's saved keys, or null for a default item.
  virtual void InitItem(BaseCell& cell, const nlohmann::ordered_json* data);
  /// A short tap on the item's cell.
  virtual void OnItemClicked() {}
  virtual void ResetItemPosition() {}
  virtual void SetAnimation() {}
  /// {"Level", "ItemID"} and the kind's own keys.
  virtual nlohmann::ordered_json GetSaveData() const;
  /// Destroys the item's object; both arguments are ignored.
  void RemoveItems(BaseCell* putCell, float animationTime);

 protected:
  /// The saved flag `key` of `data`, false when missing.
  static bool ReadFlag(const nlohmann::ordered_json* data, const char* key);
};

/// Items of the mine: a cracked cover of the cell's material until the cell is open.
class MineBaseItem : public BaseItem {
 public:
  /// The cracked cover over the item.
  engine::Handle<engine::SpriteRenderer> brokenSprite;
  /// Cover look per material.
  std::map<MineCellBlockType, std::shared_ptr<const engine::Sprite>> blockTypeData;

  /// Shows the cover exactly when `isBrokenSpriteEnable`.
  virtual void SetItemGraphics(bool isBrokenSpriteEnable);
  /// The item's cell has finished its break step and is open.
  virtual void OnCellAnimtionComplete() {}
  /// The item's open cell is in the collect band as the shaft advances.
  virtual void CollectItem() {}
  void ResetItemPosition() override;

  /// The item's cell as a mine cell, or null.
  MineBaseCell* Cell() const;

 protected:
  /// Removes the item through its cell (or destroys it when it has none).
  void RemoveFromCell();
  /// Saves the item's cell.
  void SaveCell();
};

/// Land deeds (1) or a bomb, drill or pick-axe refill (2, 5, 8): paid out when the cell opens.
class MineSimpleItem : public MineBaseItem {
 public:
  static constexpr const char* IsItemunlocked = "isItemUnlocked";
  /// Amount paid.
  int size = 1;
  bool isItemUnlocked = false;

  void InitItem(BaseCell& cell, const nlohmann::ordered_json* data) override;
  void OnCellAnimtionComplete() override;
  nlohmann::ordered_json GetSaveData() const override;
  /// The grants, with or without the plus number and fly-to effects; then the item goes.
  void PayOut(bool withEffects);

 protected:
  void OnDestroy() override;

 private:
  void OnCellUnlock(MineBaseCell* cell);
};

/// Coins, collected by a tap or in the collect band.
class MineCoinPileItem : public MineBaseItem {
 public:
  int coinAmount = 10;
  void OnItemClicked() override;
  void CollectItem() override { OnItemClicked(); }
};

/// Blasts the cells around it when its cell opens.
class MineExplosiveItem : public MineBaseItem {
 public:
  static constexpr const char* IS_BLASTED = "isBlasted";
  bool isBlasted = false;

  void InitItem(BaseCell& cell, const nlohmann::ordered_json* data) override;
  void OnCellAnimtionComplete() override;
  void OnItemClicked() override;
  nlohmann::ordered_json GetSaveData() const override;

 protected:
  void OnDestroy() override;

 private:
  void OnCellUnlock(MineBaseCell* cell);
};

/// The free chest: a tap opens it with its effect; the collect band opens it at once.
class MineSimpleChestItem : public MineBaseItem {
 public:
  static constexpr const char* IS_OPEN = "IsOpen";
  bool isOpen = false;
  std::shared_ptr<const ProbabilityReward> rewards;
  bool isAnimationRunning = false;  // not saved

  void InitItem(BaseCell& cell, const nlohmann::ordered_json* data) override;
  void OnItemClicked() override;
  void CollectItem() override;
  nlohmann::ordered_json GetSaveData() const override;
  /// One draw from `rewards`, shown and granted; then the chest goes.
  void OpenChest();
};

/// The premium chest: offers itself in the chest popup.
class MineChestItem : public MineBaseItem {
 public:
  static constexpr const char* IS_OPEN = "IsOpen";
  bool isOpen = false;
  std::shared_ptr<const ProbabilityReward> rewards;

  void InitItem(BaseCell& cell, const nlohmann::ordered_json* data) override;
  void OnItemClicked() override { OfferChest(); }
  void OnCellAnimtionComplete() override { OfferChest(); }
  nlohmann::ordered_json GetSaveData() const override;
  /// The popup's open actions: one draw shown and granted, then the chest goes.
  void OpenChest();
  /// The popup's cancel: the chest goes without reward.
  void CancelChest();

 private:
  void OfferChest();
};

/// An item with a size that is never tapped or collected.
class MineCollectableItem : public MineBaseItem {
 public:
  int size = 1;
};

/// Shows one draw of a reward table at `position` (plus numbers and fly-to effects chosen by
/// reward type, then id) and grants every reward of it, in order.
void ShowAndGiveRewards(const ProbabilityReward& rewards, glm::vec3 position);

}  // namespace game
