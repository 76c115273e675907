// Mine items: start-up, reveal, tap and collect flows and their payouts.
#include "game/minigames/mine/MineItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/effects/VFXView.h"
#include "game/minigames/mine/MineArea.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/mine/MineVFXManager.h"
#include "game/minigames/mine/MiningHelper.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

// Null without the UI manager. Callers then skip the flying icons but still pay out.
MineMainView* MainView() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<MineMainView>() : nullptr;
}

// Prefers a VFXView the UI manager holds itself and falls back to the one inside the main view;
// null when neither can be reached.
VFXView* Effects() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  if (!ui) return nullptr;
  if (VFXView* v = ui->GetView<VFXView>()) return v;
  MineMainView* main = ui->GetView<MineMainView>();
  return main ? main->MineVFXView() : nullptr;
}

// The floating number is decoration only: without the effect manager nothing is shown and the
// payout is unaffected.
void Plus(int amount, glm::vec3 position) {
  if (MineVFXManager* vfx = MineVFXManager::Instance()) vfx->CreatePlusEffect(amount, position);
}

engine::Transform* TargetOfImage(engine::ui::Image* image) { return image ? &image->transform() : nullptr; }

/// `from` lies in the shaft: the icons start where the mini-game camera shows it on the effect's
/// canvas.
void Fly(CurrencyAnimation* effect, glm::vec3 from, int icons, engine::Transform* to, bool scattered) {
  // Quietly does nothing when an end is missing, the count is not positive or the effect is
  // inactive. Amounts are added by the callers, never here, so a skipped flight costs the player
  // nothing.
  if (!effect || !to || icons <= 0 || !effect->gameObject().activeInHierarchy()) return;
  engine::Camera* camera = nullptr;
  CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera);
  // The start rectangle sets the plane for the conversion, else the effect's own transform if that
  // is a RectTransform. Without a camera or a plane the shaft position is passed on unconverted.
  const engine::ui::RectTransform* plane = effect->StartRect.Get();
  if (!plane) plane = dynamic_cast<const engine::ui::RectTransform*>(&effect->transform());
  glm::vec3 onCanvas = from;
  if (camera && plane) engine::ui::RectTransformUtility::WorldToCanvasWorldPoint(camera, from, *plane, onCanvas);
  effect->StartAnimation(onCanvas, icons, *to, scattered);
}

// Null for ids that are not tools, and also for a tool while there is no data manager. PayOut
// treats both alike and leaves the item in place.
Currency* ToolCurrency(int mineItemId) {
  switch (mineItemId) {
    case MineItemIDConstant::Bomb: return MineDataManager::Bomb();
    case MineItemIDConstant::Drill: return MineDataManager::Drill();
    case MineItemIDConstant::PickAxe: return MineDataManager::PickAxe();
    default: return nullptr;
  }
}

}  // namespace

// ---------------------------------------------------------------- base

void BaseItem::InitItem(BaseCell& cell, const nlohmann::ordered_json*) { MyCell = engine::Handle<BaseCell>(&cell); }

// The subclasses extend this object with their own flag, under the same key their InitItem reads
// back.
nlohmann::ordered_json BaseItem::GetSaveData() const {
  return nlohmann::ordered_json{{"Level", level}, {"ItemID", itemID}};
}

void BaseItem::RemoveItems(BaseCell*, float) { engine::Object::Destroy(gameObject()); }

// False when the cell has no saved data, when the data is not a JSON object, or when the key is
// absent, so a fresh item starts locked, unblasted or closed.
bool BaseItem::ReadFlag(const nlohmann::ordered_json* data, const char* key) {
  if (!data) return false;
  MineCellConfig read;
  read.data = data->is_object() ? *data : nlohmann::ordered_json::object();
  return read.GetBool(key, false);
}

void MineBaseItem::SetItemGraphics(bool show) {
  engine::SpriteRenderer* cover = brokenSprite.Get();
  if (!cover) return;
  // A block type without a mapped sprite keeps the cover's present sprite; showing or hiding below
  // happens either way.
  if (MineBaseCell* cell = Cell()) {
    auto it = blockTypeData.find(cell->MyBlockType());
    if (it != blockTypeData.end() && it->second) cover->SetSprite(it->second);
  }
  cover->gameObject().SetActive(show);
}

void MineBaseItem::ResetItemPosition() {
  MineBaseCell* cell = Cell();
  if (!cell) return;
  // Reparented before the tween, because the target is a local position and would mean another
  // place under a different parent.
  if (MineArea* area = cell->myMineArea.Get()) transform().SetParent(&area->transform());
  engine::Tweens::LocalMove(transform(), cell->transform().localPosition(), 0.5f);
}

// Null when the cell is gone or is not a MineBaseCell, so callers check the result each time.
MineBaseCell* MineBaseItem::Cell() const { return dynamic_cast<MineBaseCell*>(MyCell.Get()); }

void MineBaseItem::RemoveFromCell() {
  MineBaseCell* cell = Cell();
  // Goes through the cell only while the cell still holds this very item. If the cell has let go
  // of it or holds another, asking the cell would remove the wrong item, so this one destroys
  // itself.
  if (cell && cell->Item() == this) {
    cell->RemoveItem(nullptr, 0.0f);
  } else {
    gameObject().SetActive(false);
    engine::Object::Destroy(gameObject());
  }
}

void MineBaseItem::SaveCell() {
  if (MineBaseCell* cell = Cell()) cell->SaveData();
}

// ---------------------------------------------------------------- simple item

void MineSimpleItem::InitItem(BaseCell& cell, const nlohmann::ordered_json* data) {
  // The base call sets MyCell, which the unlock handler and the timer below both depend on.
  MineBaseItem::InitItem(cell, data);
  isItemUnlocked = ReadFlag(data, IsItemunlocked);
  // The manager is given this object's pointer, so OnDestroy has to undo the registration.
  if (MineAreaManager* m = MineAreaManager::Instance()) m->RegisterOnCellUnlock(this, &MineSimpleItem::OnCellUnlock);
  engine::Handle<MineSimpleItem> self(this);
  CoroutineRunner::Instance().Wait(
      0.1f,
      [self] {
        MineSimpleItem* item = self.Get();
        // An item whose cell opened in an earlier visit pays out quietly.
        if (item && item->isItemUnlocked && item->Cell() && item->Cell()->Item() == item) item->PayOut(false);
      },
      engine::OwnerRef::Of(this));
}

// Takes back the registration made in InitItem, so no later unlock notice reaches a destroyed
// item.
void MineSimpleItem::OnDestroy() {
  if (MineAreaManager* m = MineAreaManager::Instance()) m->DeRegisterOnCellUnlock(this, &MineSimpleItem::OnCellUnlock);
}

void MineSimpleItem::OnCellUnlock(MineBaseCell* cell) {
  // The registration is with the manager and not with one cell, so notices for other cells are
  // filtered out here, as is one that comes after the cell has let go of this item.
  if (!cell || cell != Cell() || cell->Item() != this) return;
  // Unlocking only records the debt; payment follows in OnCellAnimtionComplete. If the mine closes
  // in between, the saved flag makes the timer in InitItem pay on the next visit.
  isItemUnlocked = true;
  cell->SaveData();
}

void MineSimpleItem::OnCellAnimtionComplete() { PayOut(true); }

nlohmann::ordered_json MineSimpleItem::GetSaveData() const {
  auto j = MineBaseItem::GetSaveData();
  j[IsItemunlocked] = isItemUnlocked;
  return j;
}

void MineSimpleItem::PayOut(bool withEffects) {
  // Read first, since the numbers and icons start here and the item is removed at the end.
  const glm::vec3 at = transform().position();
  // Both stay null for a quiet payout, which switches off every flight below while the amounts are
  // still added.
  MineMainView* view = withEffects ? MainView() : nullptr;
  VFXView* fx = withEffects ? Effects() : nullptr;
  // Land deeds go to the inventory, while the tools are currencies and take the branch below.
  if (itemID == MineItemIDConstant::LandDeeds) {
    if (withEffects) Plus(size, at);
    if (InventoryManager* inventory = InventoryManager::Instance()) {
      inventory->AddItem(MineItemIDConstant::LandDeeds, size);
      inventory->SetLastCollectedItemId(MineItemIDConstant::LandDeeds);
      // The last-collected count adds up and is not replaced: 3 already counted and a size of 2
      // make 5.
      inventory->SetLastCollectedItemCount(inventory->LastCollectedItemCount() + size);
    } else {
      engine::Log::Warning("MineSimpleItem: no inventory; " + std::to_string(size) + " land deeds are not added");
    }
    if (fx && view) {
      InventoryTopbarComponents* counter = view->FindInventoryComponent(MineItemIDConstant::LandDeeds);
      Fly(fx->LandDeedsAnimation(), at, size, counter ? TargetOfImage(counter->inventoryItemImage.Get()) : nullptr,
          false);
    }
  } else if (Currency* tool = ToolCurrency(itemID)) {
    if (withEffects) Plus(size, at);
    tool->Add(static_cast<float>(size));
    if (fx && view) Fly(fx->GetMineToolAnimation(itemID), at, size, view->GetMineToolTransform(itemID), true);
  } else {
    return;  // another id never pays out and stays
  }
  // Reached only for deeds and tools. Removal comes last because the branches above still use the
  // item.
  RemoveFromCell();
}

// ---------------------------------------------------------------- coin pile

void MineCoinPileItem::OnItemClicked() {
  const glm::vec3 at = transform().position();
  DataManager* data = DataManager::Instance();
  // The coins are added before any effect is looked up, so a missing view only loses the
  // animation.
  if (Currency* coins = data ? data->GetCurrency(1) : nullptr) coins->Add(static_cast<float>(coinAmount));
  if (VFXView* fx = Effects())
    if (MineMainView* view = MainView()) {
      CoinCurrencyTopbarComponent* bar = view->CoinCurrencyTopbarComponent();
      // A single icon flies whatever the amount; the plus number below shows the real coinAmount.
      Fly(fx->NoteAnimation(), at, 1, bar ? TargetOfImage(bar->CurrencyImage()) : nullptr, false);
    }
  Plus(coinAmount, at);
  RemoveFromCell();
}

// ---------------------------------------------------------------- explosive

void MineExplosiveItem::InitItem(BaseCell& cell, const nlohmann::ordered_json* data) {
  MineBaseItem::InitItem(cell, data);
  isBlasted = ReadFlag(data, IS_BLASTED);
  if (MineAreaManager* m = MineAreaManager::Instance()) m->RegisterOnCellUnlock(this, &MineExplosiveItem::OnCellUnlock);
  engine::Handle<MineExplosiveItem> self(this);
  // An item that was blasted in an earlier visit is cleared from its cell without exploding again.
  CoroutineRunner::Instance().Wait(
      0.05f,
      [self] {
        MineExplosiveItem* item = self.Get();
        if (item && item->isBlasted) item->RemoveFromCell();
      },
      engine::OwnerRef::Of(this));
}

void MineExplosiveItem::OnDestroy() {
  if (MineAreaManager* m = MineAreaManager::Instance())
    m->DeRegisterOnCellUnlock(this, &MineExplosiveItem::OnCellUnlock);
}

void MineExplosiveItem::OnCellUnlock(MineBaseCell* cell) {
  // The isBlasted check makes the blast happen once per item, across visits too, as the flag is
  // saved.
  if (!cell || cell != Cell() || cell->Item() != this || isBlasted) return;
  // Set before UseExplosive, so a further unlock notice for this cell during the blast stops at
  // the check above, and before SaveData, so the record includes it.
  isBlasted = true;
  if (MineAreaManager* m = MineAreaManager::Instance()) m->UseExplosive(*cell);
  cell->SaveData();
}

// Shows the explosion only. Its effect on the area was already applied in OnCellUnlock, so nothing
// is lost if this never runs.
void MineExplosiveItem::OnCellAnimtionComplete() {
  MineBaseCell* cell = Cell();
  MineAreaManager* m = MineAreaManager::Instance();
  if (cell && m) m->PlayExplosiveAnimation(*cell);
}

// A tap doesn't set off the blast itself; it is passed on as mining this cell, and the blast
// follows from the cell's unlock.
void MineExplosiveItem::OnItemClicked() {
  MineBaseCell* cell = Cell();
  if (MiningHelper* helper = MiningHelper::Instance(); helper && cell) helper->Mine(cell);
}

nlohmann::ordered_json MineExplosiveItem::GetSaveData() const {
  auto j = MineBaseItem::GetSaveData();
  j[IS_BLASTED] = isBlasted;
  return j;
}

// ---------------------------------------------------------------- chests

void ShowAndGiveRewards(const ProbabilityReward& table, glm::vec3 position) {
  // Drawn once, and the same list is both shown and given, so the numbers on screen match what is
  // received.
  auto draw = table.GetReward();
  MineMainView* view = MainView();
  VFXView* fx = Effects();
  for (const auto& reward : draw) {
    if (!reward) continue;
    Plus(reward->GetAmount(), position);
    if (fx && view) {
      // One icon stands for any amount of currency 1 or 2, while mine items below send one icon
      // per unit. Other rewards show only their plus number.
      if (reward->GetRewardType() == RewardType::Currency && reward->GetRewardId() == 1) {
        CoinCurrencyTopbarComponent* bar = view->CoinCurrencyTopbarComponent();
        Fly(fx->NoteAnimation(), position, 1, bar ? TargetOfImage(bar->CurrencyImage()) : nullptr, false);
      } else if (reward->GetRewardType() == RewardType::Currency && reward->GetRewardId() == 2) {
        CurrencyTopbarComponents* bar = view->GemsCurrencyTopbarComponent();
        Fly(fx->Gem(), position, 1, bar ? TargetOfImage(bar->CurrencyImage()) : nullptr, false);
      } else if (reward->GetRewardType() == RewardType::MineItem) {
        const int id = reward->GetRewardId();
        if (CurrencyAnimation* a = fx->GetMineToolAnimation(id))
          Fly(a, position, reward->GetAmount(), view->GetMineToolTransform(id), false);
      }
    }
    // Outside the view check on purpose of the payout: the reward is given even when no icon can
    // fly.
    reward->GiveReward();
  }
}

void MineSimpleChestItem::InitItem(BaseCell& cell, const nlohmann::ordered_json* data) {
  MineBaseItem::InitItem(cell, data);
  isOpen = ReadFlag(data, IS_OPEN);
  engine::Handle<MineSimpleChestItem> self(this);
  // A chest saved as open has already paid, so it is only removed here, with no second draw.
  CoroutineRunner::Instance().Wait(
      0.1f,
      [self] {
        MineSimpleChestItem* item = self.Get();
        if (item && item->isOpen) item->RemoveFromCell();
      },
      engine::OwnerRef::Of(this));
}

void MineSimpleChestItem::OnItemClicked() {
  // The running flag covers the time between the tap and the effect's hit, when isOpen is still
  // false; without it a second tap would start a second effect.
  if (isAnimationRunning || isOpen) return;
  isAnimationRunning = true;
  // Not saved open yet: the reward lands at the effect's hit, and a mine closed before then
  // keeps the chest (still owed) for the next visit.
  engine::Handle<MineSimpleChestItem> self(this);
  // Holds a handle, since the chest may be destroyed before the effect calls back.
  auto open = [self] {
    if (MineSimpleChestItem* item = self.Get()) item->OpenChest();
  };
  MineVFXManager* vfx = MineVFXManager::Instance();
  MineBaseCell* cell = Cell();
  if (vfx && cell) {
    vfx->StartFreeChestAnimation(cell->transform(), open);
  } else {
    // Without the effect manager or a cell the chest opens at once, so the reward never depends on
    // the animation.
    open();
  }
}

// Opens without the effect. While a tapped chest's effect is still running this does nothing,
// because that effect's callback will pay.
void MineSimpleChestItem::CollectItem() {
  if (isAnimationRunning || isOpen) return;
  isAnimationRunning = true;
  OpenChest();
}

void MineSimpleChestItem::OpenChest() {
  if (isOpen) return;
  // Paid first, then saved open: a chest saved open is one whose reward is in the counters.
  if (rewards) ShowAndGiveRewards(*rewards, transform().position());
  isOpen = true;
  // Saved while the chest is still in its cell; after the removal below there would be no chest
  // left to record.
  SaveCell();
  RemoveFromCell();
}

nlohmann::ordered_json MineSimpleChestItem::GetSaveData() const {
  auto j = MineBaseItem::GetSaveData();
  j[IS_OPEN] = isOpen;
  return j;
}

void MineChestItem::InitItem(BaseCell& cell, const nlohmann::ordered_json* data) {
  MineBaseItem::InitItem(cell, data);
  isOpen = ReadFlag(data, IS_OPEN);
  engine::Handle<MineChestItem> self(this);
  // Only a chest already saved as open is removed; one that is still closed stays in its cell and
  // can be offered.
  CoroutineRunner::Instance().Wait(
      0.1f,
      [self] {
        MineChestItem* item = self.Get();
        if (item && item->isOpen) item->RemoveFromCell();
      },
      engine::OwnerRef::Of(this));
}

void MineChestItem::OfferChest() {
  MineBaseCell* cell = Cell();
  // The offer needs a cell that is neither blocked nor locked, and a chest not yet opened.
  if (!cell || cell->IsBlock() || cell->IsLock() || isOpen) return;
  engine::Handle<MineChestItem> self(this);
  auto offer = [self] {
    MineChestItem* item = self.Get();
    // Checked again because the premium effect runs first and the chest may be opened or destroyed
    // meanwhile.
    if (!item || item->isOpen) return;
    MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
    MineOpenChestPopUP* popup = ui ? ui->GetView<MineOpenChestPopUP>() : nullptr;
    // Without the popup or a reward table the chest stays closed in its cell, so a later
    // OfferChest can try again.
    if (!popup || !item->rewards) return;
    auto open = [self] {
      if (MineChestItem* chest = self.Get()) chest->OpenChest();
    };
    // The first three callbacks all open the chest in the same way and only the fourth gives it
    // up. Each works through the handle, as the popup can outlast the chest.
    popup->Show(
        open, open, open,
        [self] {
          if (MineChestItem* chest = self.Get()) chest->CancelChest();
        },
        item->rewards);
    // The guided chest (free open) starts here when it may.
    if (TutorialManager* tutorials = TutorialManager::Instance())
      tutorials->ActiveTutorial(TutorialType::Free_Mini_Game_Chest);
  };
  MineVFXManager* vfx = MineVFXManager::Instance();
  if (vfx) {
    vfx->StartPremiumChestAnimation(cell->transform(), offer);
  } else {
    offer();
  }
}

void MineChestItem::OpenChest() {
  // Three popup callbacks lead here, and this check lets only the first of them pay.
  if (isOpen) return;
  isOpen = true;
  SaveCell();
  if (rewards) ShowAndGiveRewards(*rewards, transform().position());
  RemoveFromCell();
}

// Giving up the offer removes the chest without drawing a reward or setting isOpen.
void MineChestItem::CancelChest() { RemoveFromCell(); }

// Adds the flag that InitItem reads back to tell an opened chest from one still to be offered.
nlohmann::ordered_json MineChestItem::GetSaveData() const {
  auto j = MineBaseItem::GetSaveData();
  j[IS_OPEN] = isOpen;
  return j;
}

}  // namespace game
