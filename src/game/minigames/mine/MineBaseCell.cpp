// Mine cells: loading, saving, hits, opening and the reveal flood, graphics and highlights.
#include "game/minigames/mine/MineBaseCell.h"

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/minigames/mine/MineArea.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineEffects.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineVFXManager.h"
#include "game/minigames/mine/MiningMiniGameManager.h"

namespace game {

// Keeps a mine cell's state in step with its saved config, its item and what the player sees. Two
// things close a cell, the cover flag behind IsBlock and the material count held by the blocker,
// and TmpLock holds it shut between the final hit and the end of the break step. LoadData rebuilds
// all this from saved data or from the defaults. When the count reaches zero,
// OnCellBlockValueChange uncovers the cell, saves it and starts the flood through its neighbours;
// PlayCellBreakAnimation then leads to OnMiningAnimationComplete, which releases TmpLock. The
// config is the source for the cover flag, so it has to change before UnlockCell runs.
BaseItem* BaseCell::Item() const { return item_.Get(); }

void BaseCell::SetItemField(BaseItem* item) { item_ = engine::Handle<BaseItem>(item); }

// Links both ways, cell to item and item to cell, while SetItemField changes the cell's side
// alone. Passing null leaves the old item's MyCell as it was.
void BaseCell::SetItem(BaseItem* item) {
  item_ = engine::Handle<BaseItem>(item);
  if (item) item->MyCell = engine::Handle<BaseCell>(this);
}

// Must run before LoadData for a cell with no saved config, since CreateDefaultConfig builds from
// these values.
void MineBaseCell::SetDefaultData(const MineCellDefaultData& data) {
  defaultData = data.dataConfig;
  canLockCell = data.canLockCell;
  defaultBlockType = data.mineCellBlockType;
  hasSpecialRoom = data.hasSpecialRoom;
}

// The cover plays no part here: a covered cell with count 0 and no TmpLock is neither locked nor
// open.
bool MineBaseCell::IsLock() const { return (mineCellBlocker && mineCellBlocker->currentBlockCount > 0) || TmpLock; }

bool MineBaseCell::IsOpen() const {
  const bool noMaterial = !mineCellBlocker || mineCellBlocker->currentBlockCount <= 0;
  return !IsBlock() && noMaterial && !TmpLock;
}

// Reads the cover from the config rather than from IsBlock, and a cell with no config yet counts
// as covered, so it is not reported empty.
bool MineBaseCell::IsCellEmpty() const {
  const bool covered = config ? config->IsCellBLock() : true;
  return !covered && CurrentBlockCount() <= 0 && !HasItem();
}

// The comparison is strict, so a cell exactly on the top line still counts as in play.
bool MineBaseCell::IsAboveTopPoint() const {
  MineAreaManager* m = MineAreaManager::Instance();
  return m && transform().position().y > m->TopPointPosition();
}

MineCellBlockType MineBaseCell::MyBlockType() const {
  return mineCellBlocker ? mineCellBlocker->blockType : MineCellBlockType::NONE;
}

int MineBaseCell::AreaId() const {
  MineArea* area = myMineArea.Get();
  return area ? area->areaId : 0;
}

// The flag keeps a repeated load from registering twice; if the manager is absent it stays false,
// and a later load tries again.
void MineBaseCell::LoadData() {
  SetCollider();
  if (MineAreaManager* m = MineAreaManager::Instance(); m && !registeredMoveComplete_) {
    m->RegisterOnAreaMoveComplete(this, &MineBaseCell::SetCollider);
    registeredMoveComplete_ = true;
  }
  config = MineDataManager::GetCellData(AreaId(), cellId);
  if (config) {
    // The blocker has to exist before LoadStoredItem, which asks it for the block type. A config
    // without a type falls back to the value 0.
    mineCellBlocker = BaseMineCellBlocker::Create(static_cast<MineCellBlockType>(config->GetInt(BLOCK_TYPE, 0)));
    mineCellBlocker->Init(*this, config->data);
    LoadStoredItem();
  } else {
    CreateDefaultConfig();
  }
  SetBlockCell();
}

void MineBaseCell::CreateDefaultConfig() {
  config = std::make_shared<MineCellConfig>();
  config->SetIsCellBLock(canLockCell);
  mineCellBlocker = BaseMineCellBlocker::Create(defaultBlockType);
  mineCellBlocker->Init(*this, defaultBlockType);
  LoadDefaultData();
}

void MineBaseCell::SetBlockCell() {
  SetIsBlock(config ? config->IsCellBLock() : false);
  // Cleared before SetCellGraphics, which returns early while the lock is set. With isMined true
  // from the start, a cell loaded with count 0 plays no break effect.
  TmpLock = false;
  isMined = CurrentBlockCount() <= 0;
  SetCellGraphics();
}

void MineBaseCell::LoadStoredItem() {
  if (!config || MyBlockType() == MineCellBlockType::ROCK) return;
  if (!config->GetBool(HAS_ITEM, false)) return;
  RequestItem(config->GetInt("ItemID", 0), config->GetInt("Level", 0), true);
}

void MineBaseCell::LoadDefaultData() {
  if (!defaultData || MyBlockType() == MineCellBlockType::ROCK) return;
  RequestItem(defaultData->itemID, defaultData->level, false);
}

// The item arrives through a callback, so the cell is held by handle and checked again there. The
// stored flag decides whether the item starts from the cell's saved data or from null.
void MineBaseCell::RequestItem(int itemId, int level, bool stored) {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  auto* mine = base ? base->Convert<MiningMiniGameManager>() : nullptr;
  if (!mine) return;
  engine::Handle<MineBaseCell> self(this);
  mine->GetItem(itemId, level, [self, stored](const std::shared_ptr<const engine::Template>& tmpl) {
    MineBaseCell* cell = self.Get();
    if (!cell || !tmpl) return;
    engine::Transform* parent = cell->transform().parent();
    engine::GameObject* copy = engine::Instantiate(*tmpl, parent, true);
    BaseItem* item = copy ? copy->GetComponent<BaseItem>() : nullptr;
    if (!item) {
      if (copy) engine::Object::Destroy(*copy);
      engine::Log::Error("MineBaseCell: an item template has no item component");
      return;
    }
    // Linked before InitItem, so the item already knows its cell during start-up.
    cell->SetItem(item);
    // Copy the data first: the item's start-up may write into the config.
    const nlohmann::ordered_json saved = cell->config ? cell->config->data : nlohmann::ordered_json::object();
    item->InitItem(*cell, stored ? &saved : nullptr);
    // The item was created under the cell's own parent, so copying the local position puts it
    // right on the cell.
    item->transform().SetLocalPosition(cell->transform().localPosition());
    cell->SaveData();
  });
}

MineCellConfigPtr MineBaseCell::GetSaveData() {
  if (!config) config = std::make_shared<MineCellConfig>();
  if (mineCellBlocker) config->Merge(mineCellBlocker->GetSaveData());
  // Taken from the live item at each save. Item keys merged earlier may remain in the config, but
  // LoadStoredItem ignores them once this is false.
  config->SetBool(HAS_ITEM, HasItem());
  if (BaseItem* item = Item()) config->Merge(item->GetSaveData());
  return config;
}

void MineBaseCell::SaveData() { MineDataManager::SaveCellData(AreaId(), cellId, GetSaveData()); }

void MineBaseCell::OnCellBlockValueChange(int count) {
  if (count > 0) return;
  // Keeps the cell from counting as open, and its picture unchanged, until
  // OnMiningAnimationComplete.
  TmpLock = true;
  if (config) config->SetIsCellBLock(false);
  if (MineAreaManager* m = MineAreaManager::Instance()) m->InvokeOnCellUnlock(this);
  SaveData();
  UnlockCell();
  // Copy first: a reveal never changes the list, but a destroyed neighbour must not be touched.
  const auto neighbours = nearByCell;
  for (const auto& h : neighbours)
    if (BaseCell* n = h.Get()) n->HealCell();
}

// Uncovers this cell and spreads on only if it is then open. Say a broken cell touches B (count
// 0), and B touches C (count 2), both covered: B is uncovered and passes the reveal on, C is
// uncovered but stops it. The cover is dropped before the recursion, so neighbours calling back
// return at the first line and the flood ends.
void MineBaseCell::HealCell() {
  if (!IsBlock()) return;
  if (config) config->SetIsCellBLock(false);
  UnlockCell();
  if (!IsBlock() && IsOpen()) {
    const auto neighbours = nearByCell;
    for (const auto& h : neighbours)
      if (BaseCell* n = h.Get()) n->HealCell();
  }
}

void MineBaseCell::UnlockCell() {
  SetIsBlock(config ? config->IsCellBLock() : false);
  SaveData();
}

void MineBaseCell::OnCellClick() { (void)IsBlock(); }

void MineBaseCell::SetCellGraphics() {
  if (TmpLock) return;
  if (engine::GameObject* cloud = cellLockerCloud.Get()) cloud->SetActive(IsBlock());
  if (auto* item = dynamic_cast<MineBaseItem*>(Item())) item->SetItemGraphics(IsLock());
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
    if (CurrentBlockCount() > 0 && mineCellBlocker) {
      r->SetSprite(mineCellBlocker->GetBlockSprite());
      auto tint = materialTints.find(MyBlockType());
      r->SetColor(tint != materialTints.end() ? tint->second : engine::Color::White());
      r->SetEnabled(true);
    } else {
      r->SetEnabled(false);
    }
  }
}

void MineBaseCell::RemoveItem(BaseCell*, float) {
  if (BaseItem* item = Item()) {
    // Gone for the game at once; the object itself goes at the end of the frame, since the
    // item may be the caller.
    SetItemField(nullptr);
    item->gameObject().SetActive(false);
    engine::Object::Destroy(item->gameObject());
  }
  // Saved after the field is cleared, so the config records that the cell has no item.
  SaveData();
}

void MineBaseCell::SetMineItem(MineBaseItem* item) { SetItemField(item); }

bool MineBaseCell::CanUseMineTool(MineToolType tool) const {
  if (IsAboveTopPoint()) return false;
  if (tool == MineToolType::PickAxe && IsBlock()) return false;
  // Tests the default data, not the live item, so the answer stays the same after the item is
  // removed.
  if (defaultData &&
      (defaultData->itemID == MineItemIDConstant::CoinPile || defaultData->itemID == MineItemIDConstant::FreeChest))
    return false;
  return mineCellBlocker ? mineCellBlocker->CanUseMineTool(tool) : true;
}

// Unlike the pickaxe test, this ignores the cover: a covered cell may be blasted.
bool MineBaseCell::CanUseExplosive() const { return !IsAboveTopPoint() && MyBlockType() != MineCellBlockType::ROCK; }

void MineBaseCell::UseMineItem(MineToolType tool) {
  MineAreaManager* m = MineAreaManager::Instance();
  if (m && m->IsAllAreaMoving()) return;
  if (mineCellBlocker) mineCellBlocker->UseMineItem(tool);
}

// Goes straight to the blocker without calling CanUseExplosive or checking for area movement, so
// those tests are left to the caller.
void MineBaseCell::UseExplosive() {
  if (mineCellBlocker) mineCellBlocker->UseExplosive();
}

bool MineBaseCell::IsCellHasAnyBlockerToDestroy() const {
  if (IsAboveTopPoint()) return false;
  // An explosive counts as a target even when no material is left, so this test comes before the
  // one on count.
  if (BaseItem* item = Item(); item && item->itemID == MineItemIDConstant::Explosive) return true;
  return MyBlockType() != MineCellBlockType::ROCK && CurrentBlockCount() > 0;
}

void MineBaseCell::SetMineTileHighLight(MineToolType tool) {
  const bool red = (IsBlock() && tool == MineToolType::PickAxe) || !CanUseMineTool(tool);
  if (engine::SpriteRenderer* r = highLightSprite.Get()) {
    r->SetColor(red ? redColor : greenColor);
    r->gameObject().SetActive(true);
  }
}

void MineBaseCell::SetRedHighlight() {
  if (engine::SpriteRenderer* r = highLightSprite.Get()) {
    r->SetColor(redColor);
    r->gameObject().SetActive(true);
  }
}

void MineBaseCell::ResetMineTileHighLight() {
  if (engine::SpriteRenderer* r = highLightSprite.Get()) r->gameObject().SetActive(false);
}

bool MineBaseCell::IsHighlighted() const {
  engine::SpriteRenderer* r = highLightSprite.Get();
  return r && r->gameObject().activeSelf();
}

bool MineBaseCell::IsHighlightedRed() const {
  engine::SpriteRenderer* r = highLightSprite.Get();
  // Recognises red by its channels, so redColor must keep red above 0.9 and green below 0.1: (1,
  // 0, 0) passes, white fails on green.
  return IsHighlighted() && r->color().r > 0.9f && r->color().g < 0.1f;
}

void MineBaseCell::SetNearByMineCells(const std::vector<MineBaseCell*>& cells) {
  nearByCell.clear();
  for (MineBaseCell* c : cells) nearByCell.emplace_back(c);
}

// The effect plays while isMined is false. With hits taking the count from 2 to 1 to 0, both calls
// show it, the second sets isMined, and a further call skips it. Completion follows in the same
// call, without waiting for the effect to finish.
void MineBaseCell::PlayCellBreakAnimation(bool isLast) {
  if (IsAboveTopPoint()) return;
  if (!isMined) {
    MineBaseCell* target = this;
    if (MineAreaManager* m = MineAreaManager::Instance()) target = m->FindNearestUnBlockedCellInSameColumn(*this);
    if (MineVFXManager* vfx = MineVFXManager::Instance()) {
      if (MineCellParticleAnimation* p = vfx->GetMinecellParticleAnimation(MyBlockType(), transform())) {
        // The effect is aimed at the cell found in the same column, or at this cell's own position
        // if there is none.
        p->StartAnimation(target ? target->transform().position() : transform().position());
        engine::Handle<engine::GameObject> effect(&p->gameObject());
        CoroutineRunner::Instance().CoroutineStart(RecycleLater(effect), p->PlaybackOwner());
      }
    }
    isMined = CurrentBlockCount() <= 0;
  }
  OnMiningAnimationComplete(isLast);
}

// Takes a handle because the effect may be gone when the wait ends; in that case, or with no pool,
// nothing is recycled.
engine::Routine MineBaseCell::RecycleLater(engine::Handle<engine::GameObject> effect) {
  co_await engine::RealSeconds{3.0};
  engine::GameObject* go = effect.Get();
  ObjectPool* pool = ObjectPool::Instance();
  if (go && pool) pool->Recycle(*go);
}

void MineBaseCell::OnMiningAnimationComplete(bool isLast) {
  // Must come first, since both IsOpen and SetCellGraphics test this lock.
  TmpLock = false;
  UnlockCell();
  if (IsOpen()) {
    if (auto* item = dynamic_cast<MineBaseItem*>(Item())) item->OnCellAnimtionComplete();
  }
  // A caller breaking several cells can flag just the last one, so the whole grid is redrawn once.
  if (isLast)
    if (MineAreaManager* m = MineAreaManager::Instance()) m->SetAllCellGraphics();
}

void MineBaseCell::SetNearbyCellsGraphics() {
  for (const auto& h : nearByCell)
    if (BaseCell* n = h.Get()) n->SetCellGraphics();
}

// Runs on load and again after area moves, as the cell's height changes. Both edges are included:
// with the top line at 3 and the bottom at -3, cells at 3 and -3 can be hit, one at 3.5 cannot.
void MineBaseCell::SetCollider() {
  engine::BoxCollider* c = boxCollider.Get();
  MineAreaManager* m = MineAreaManager::Instance();
  if (!c || !m) return;
  const float y = transform().position().y;
  c->SetEnabled(!IsAboveTopPoint() && y >= m->BottomPointPosition());
}

// Undoes the registration made in LoadData, so the manager does not go on notifying a destroyed
// cell.
void MineBaseCell::OnDestroy() {
  if (registeredMoveComplete_)
    if (MineAreaManager* m = MineAreaManager::Instance())
      m->DeregisterOnAreaMoveComplete(this, &MineBaseCell::SetCollider);
}

}  // namespace game
