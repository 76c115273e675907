// The mine's heads-up screen.
#include "game/minigames/mine/MineMainView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/util/Extension.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/views/UIUtilityEvents.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineButtons.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MiningMiniGameManager.h"

namespace game {

// Looks the effects view up through the UI manager and caches it as a handle, which is what
// MineVFXView returns. Without a UI manager the handle keeps whatever it held before.
void MineMainView::OnEnable() {
  BaseView::OnEnable();
  if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance())
    vFXView_ = engine::Handle<VFXView>(ui->GetView<VFXView>());
}

void MineMainView::Show(Action action, bool isForceShow) {
  // Each count is read afresh from its currency and cut to a whole number. A missing currency
  // leaves the count from last time, which the setters below then write out again.
  if (auto* p = MineDataManager::PickAxe()) pickAxe = static_cast<int>(p->Value());
  if (auto* b = MineDataManager::Bomb()) bomb = static_cast<int>(b->Value());
  if (auto* d = MineDataManager::Drill()) drill = static_cast<int>(d->Value());
  SetPickAxeValue(pickAxe);
  SetBombValue(bomb);
  SetDrillValue(drill);
  // Comes after the counts are read, because the listeners work from pickAxe, bomb and drill as
  // the starting point for each change.
  RegisterCurrencyListeners();
  ResetMineButton();
  // Without an area manager the followers keep the targets they already have, and the show still
  // goes on.
  if (MineAreaManager* m = MineAreaManager::Instance()) {
    WriteFollower(drillButtonFollower, m->drillButtonPosition.Get());
    WriteFollower(axeButtonFollower, m->axeButtonPosition.Get());
    WriteFollower(bombButtonFollower, m->bombButtonPosition.Get());
  }
  UIUtilityEvents::RaiseOnRefreshUIRects();
  // The base show runs last, so texts, listeners and followers are already set up when it starts.
  // The action is moved into it and must not be used here afterwards.
  BaseView::Show(std::move(action), isForceShow);
}

void MineMainView::WriteFollower(const engine::Handle<RectTransformFollower>& follower, engine::Transform* anchor) {
  // The anchors lie in the shaft, which the mini-game camera draws.
  engine::Camera* camera = nullptr;
  // The result of the fetch is not checked. The camera starts as null, so if none is written the
  // follower is handed a null camera along with the anchor.
  CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera);
  if (RectTransformFollower* f = follower.Get()) f->SetTargetTransform(anchor, camera);
}

void MineMainView::ShowMine(Action showDoneAction) {
  // The callback is kept in the view instead of being passed to Show, and OnViewShowDone runs it
  // once the show has finished. An empty callback is allowed and is skipped there.
  showDoneAction_ = std::move(showDoneAction);
  Show({}, false);
}

void MineMainView::OnViewShowDone() {
  BaseView::OnViewShowDone();
  if (showDoneAction_) showDoneAction_();
}

void MineMainView::OnViewHideDone() {
  BaseView::OnViewHideDone();
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  // The current mini-game manager may be absent or of another kind. Either case gives null and
  // skips the close, while the listeners below are still removed.
  if (auto* mine = base ? base->Convert<MiningMiniGameManager>() : nullptr) mine->CloseMine();
  RemoveCurrencyListeners();
}

void MineMainView::OnDestroy() {
  BaseView::OnDestroy();
  // Covers a view destroyed before its hide has ended. After a completed hide this is a second
  // removal, so removing a listener that is already gone has to be harmless.
  RemoveCurrencyListeners();
}

void MineMainView::SetSelectedMineButtonForTutorial(MineToolType mineToolType) {
  // Loops over a copy, so a forced click that ends up changing toolButtons cannot invalidate the
  // iteration. Every button of the requested type is clicked, not just the first.
  const auto buttons = toolButtons;
  for (const auto& h : buttons)
    if (BaseMiningToolButton* b = h.Get(); b && b->toolType == mineToolType) b->ForcePointerClickForTutorial();
}

void MineMainView::ResetMineButton() {
  for (const auto& h : toolButtons) {
    if (BaseMiningToolButton* b = h.Get()) {
      b->SetSelectedToolSprite(false);
      b->UnSeletedIconAnimation();
    }
  }
}

// Null has two causes here: an id that is not one of the three tools, or a follower whose handle
// is empty. Callers have to check the result.
engine::Transform* MineMainView::GetMineToolTransform(int mineItemId) const {
  switch (mineItemId) {
    case MineItemIDConstant::Bomb: return GetBombTransform();
    case MineItemIDConstant::Drill: return GetDrillTransform();
    case MineItemIDConstant::PickAxe: return GetPickAxeTransform();
    default: return nullptr;
  }
}

engine::Transform* MineMainView::GetPickAxeTransform() const {
  RectTransformFollower* f = axeButtonFollower.Get();
  return f ? &f->transform() : nullptr;
}
engine::Transform* MineMainView::GetDrillTransform() const {
  RectTransformFollower* f = drillButtonFollower.Get();
  return f ? &f->transform() : nullptr;
}
engine::Transform* MineMainView::GetBombTransform() const {
  RectTransformFollower* f = bombButtonFollower.Get();
  return f ? &f->transform() : nullptr;
}

InventoryTopbarComponents* MineMainView::FindInventoryComponent(int inventoryItemType) const {
  // Empty handles are skipped and the first match wins, so with two counters for one inventory id
  // the order of the list decides.
  for (const auto& h : inventoryTopbarComponents)
    if (InventoryTopbarComponents* c = h.Get(); c && c->InventoryItemId() == inventoryItemType) return c;
  return nullptr;
}

void MineMainView::OnButtonClick_GoBack() {
  Hide();
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

// Asks the scene to quit without starting this view's own hide, unlike OnButtonClick_GoBack.
void MineMainView::OnExitClicked() {
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

void MineMainView::OnCloseButtonClick() { Hide(); }

void MineMainView::SetcraftingButtonTimerIcon(bool isActive) {
  if (engine::GameObject* go = craftingButtonTimerIcon.Get()) go->SetActive(isActive);
}

void MineMainView::SetMineNotification(bool isActive) {
  if (ExclamationMarkAnimationView* mark = mineMarkAnimationView.Get()) mark->ShowRedNotificationIcon(isActive);
}

void MineMainView::OnPickAxeAnimationEnd(int value, bool isLastObject) {
  if (isLastObject) {
    // Earlier objects add their share to the shown count, and the last one replaces the sum with
    // the currency's real value. From 10, an object worth 2 shows 12; if the currency holds 15,
    // the last one sets 15 whatever its own value. With no currency, the last object leaves the
    // count as it is.
    SetPickAxeValue(MineDataManager::PickAxe() ? static_cast<int>(MineDataManager::PickAxe()->Value()) : pickAxe);
  } else {
    SetPickAxeValue(pickAxe + value);
  }
}

void MineMainView::OnBombAnimationEnd(int value, bool isLastObject) {
  // Only a last object with a currency present syncs to the real value, using the currency's own
  // text form. With no currency, even the last object adds its value, which differs from the
  // pick-axe version.
  if (isLastObject && MineDataManager::Bomb()) {
    bomb = static_cast<int>(MineDataManager::Bomb()->Value());
    if (auto* t = bombText.Get()) t->SetText(MineDataManager::Bomb()->StringValue());
  } else {
    SetBombValue(bomb + value);
  }
}

void MineMainView::OnDrillAnimationEnd(int value, bool isLastObject) {
  // Follows the same rule as the bomb count: sync on the last object when the currency exists,
  // otherwise add.
  if (isLastObject && MineDataManager::Drill()) {
    drill = static_cast<int>(MineDataManager::Drill()->Value());
    if (auto* t = drillText.Get()) t->SetText(MineDataManager::Drill()->StringValue());
  } else {
    SetDrillValue(drill + value);
  }
}

std::string MineMainView::PickAxeText(int value, int maximum) const {
  // Green marks a count strictly above the maximum: 7 of 5 gives a green 7 followed by "/5", while
  // 5 of 5 stays plain. The colour tags need a text component that reads rich text.
  if (value > maximum) return "<color=green>" + std::to_string(value) + "</color>/" + std::to_string(maximum);
  return std::to_string(value) + "/" + std::to_string(maximum);
}

void MineMainView::SetPickAxeValue(int value) {
  pickAxe = value;
  // The maximum shown is the currency's default value. It falls to 0 when there is no currency, so
  // a positive count then appears green.
  const int maximum = MineDataManager::PickAxe() ? static_cast<int>(MineDataManager::PickAxe()->defaultValue) : 0;
  if (auto* t = pickAxeText.Get()) t->SetText(PickAxeText(value, maximum));
}

void MineMainView::SetBombValue(int value) {
  bomb = value;
  if (auto* t = bombText.Get()) t->SetText(std::to_string(value));
}

void MineMainView::SetDrillValue(int value) {
  drill = value;
  if (auto* t = drillText.Get()) t->SetText(std::to_string(value));
}

// Each registration here needs its counterpart in RemoveCurrencyListeners, with the same object
// and method; add or drop them in pairs.
void MineMainView::RegisterCurrencyListeners() {
  if (auto* p = MineDataManager::PickAxe()) {
    p->RegisterOnCurrencyEarnedEvent(this, &MineMainView::SetEarnPickAxeValue);
    p->RegisterOnCurrencySpendEvent(this, &MineMainView::SetDeductedPickAxeValue);
    p->RegisterTimerTick(this, &MineMainView::OnPickAxeTimeUpdate);
    p->RegisterTimerStartOrStop(this, &MineMainView::OnPickAxeTimerStartOrStop);
    p->RegisterOnCurrencyUpdateByTimer(this, &MineMainView::OnPickAxeUpdateByTimer);
    // Sets the countdown's visibility straight away, so a timer already running appears without
    // waiting for its next tick or start event.
    if (engine::GameObject* timer = craftingTimerObject.Get()) timer->SetActive(p->IsCounting());
  }
  if (auto* b = MineDataManager::Bomb()) {
    b->RegisterOnCurrencySpendEvent(this, &MineMainView::SetDeductedBombValue);
    b->RegisterOnCurrencyEarnedEvent(this, &MineMainView::SetEarnBombValue);
  }
  if (auto* d = MineDataManager::Drill()) {
    d->RegisterOnCurrencySpendEvent(this, &MineMainView::SetDeductedDrillValue);
    d->RegisterOnCurrencyEarnedEvent(this, &MineMainView::SetEarnDrillValue);
  }
}

void MineMainView::RemoveCurrencyListeners() {
  if (auto* p = MineDataManager::PickAxe()) {
    p->RemoveOnCurrencyEarnedEvent(this, &MineMainView::SetEarnPickAxeValue);
    p->RemoveOnCurrencySpendEvent(this, &MineMainView::SetDeductedPickAxeValue);
    p->RemoveTimerTick(this, &MineMainView::OnPickAxeTimeUpdate);
    p->RemoveTimerStartOrStop(this, &MineMainView::OnPickAxeTimerStartOrStop);
    p->RemoveOnCurrencyUpdateByTimer(this, &MineMainView::OnPickAxeUpdateByTimer);
  }
  if (auto* b = MineDataManager::Bomb()) {
    b->RemoveOnCurrencySpendEvent(this, &MineMainView::SetDeductedBombValue);
    b->RemoveOnCurrencyEarnedEvent(this, &MineMainView::SetEarnBombValue);
  }
  if (auto* d = MineDataManager::Drill()) {
    d->RemoveOnCurrencySpendEvent(this, &MineMainView::SetDeductedDrillValue);
    d->RemoveOnCurrencyEarnedEvent(this, &MineMainView::SetEarnDrillValue);
  }
}

void MineMainView::StartPickAxeCount(int target) {
  // Only one pick-axe count may run at a time, since two would overwrite each other's text every
  // frame.
  if (pickAxeCount_.IsRunning()) pickAxeCount_.Stop();
  if (gameObject().activeInHierarchy()) {
    // Start and target are copied into the routine, so the callers can move pickAxe to the new
    // count while the text is still catching up. With 10 held and 5 earned the text climbs from 10
    // to 15; spending 1 midway stops that run and starts one from 15 to 14.
    pickAxeCount_ = StartRoutine(DoAnimatePickAxeValueChange(0.65f, pickAxe, target));
  } else {
    SetPickAxeValue(target);
  }
}

void MineMainView::SetEarnPickAxeValue(float amount, glm::vec3) {
  const int a = static_cast<int>(amount);
  StartPickAxeCount(pickAxe + a);
  pickAxe += a;
}

void MineMainView::SetDeductedPickAxeValue(float amount, glm::vec3) {
  const int a = static_cast<int>(amount);
  StartPickAxeCount(pickAxe - a);
  pickAxe -= a;
}

void MineMainView::OnPickAxeTimeUpdate(engine::TimeSpan remaining) {
  // A tick also reveals the countdown if it was hidden. The activeSelf test avoids switching it on
  // again at every tick.
  if (engine::GameObject* timer = craftingTimerObject.Get(); timer && !timer->activeSelf()) timer->SetActive(true);
  if (auto* t = timerText.Get()) t->SetText(Extension::FormateTimeSpanForDaysInTwoDigit(remaining));
}

void MineMainView::OnPickAxeTimerStartOrStop(bool isStart, bool) {
  if (engine::GameObject* timer = craftingTimerObject.Get()) timer->SetActive(isStart);
}

// Units refilled by the timer are written at once, without a count-up.
void MineMainView::OnPickAxeUpdateByTimer(int units) { SetPickAxeValue(pickAxe + units); }

void MineMainView::SetDeductedBombValue(float amount, glm::vec3) {
  // The animation's target is the currency's value at the time of the event, not bomb minus the
  // amount. With no currency it equals the start, so the number stands still.
  const int now = MineDataManager::Bomb() ? static_cast<int>(MineDataManager::Bomb()->Value()) : bomb;
  if (gameObject().activeInHierarchy()) StartRoutine(DoAnimateTopBarValueChange(0.65f, bomb, now, bombText));
  // The count changes even when the object is inactive and no animation starts; the next Show
  // reads it again from the currency and writes the text.
  bomb -= static_cast<int>(amount);
}

void MineMainView::SetEarnBombValue(float amount, glm::vec3) {
  const int now = MineDataManager::Bomb() ? static_cast<int>(MineDataManager::Bomb()->Value()) : bomb;
  if (gameObject().activeInHierarchy()) StartRoutine(DoAnimateTopBarValueChange(0.65f, bomb, now, bombText));
  bomb += static_cast<int>(amount);
}

void MineMainView::SetDeductedDrillValue(float amount, glm::vec3) {
  const int now = MineDataManager::Drill() ? static_cast<int>(MineDataManager::Drill()->Value()) : drill;
  if (gameObject().activeInHierarchy()) StartRoutine(DoAnimateTopBarValueChange(0.65f, drill, now, drillText));
  drill -= static_cast<int>(amount);
}

void MineMainView::SetEarnDrillValue(float amount, glm::vec3) {
  if (!gameObject().activeInHierarchy()) return;
  const int now = MineDataManager::Drill() ? static_cast<int>(MineDataManager::Drill()->Value()) : drill;
  StartRoutine(DoAnimateTopBarValueChange(0.65f, drill, now, drillText));
  drill += static_cast<int>(amount);
}

engine::Routine MineMainView::DoAnimatePickAxeValueChange(float time, int startValue, int targetValue) {
  // Read once before the loop, so the maximum stays fixed for the whole run.
  const int maximum = MineDataManager::PickAxe() ? static_cast<int>(MineDataManager::PickAxe()->defaultValue) : 0;
  float progress = 0.0f;
  for (;;) {
    // Progress is the fraction of the duration gone by, so time must be above zero. It advances
    // before the first write, which means the first text already includes one frame's step.
    progress += engine::Time::deltaTime() / time;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const int shown = static_cast<int>(startValue + (targetValue - startValue) * p);
    // The final frame writes the target itself, so rounding in the interpolation cannot leave the
    // text one off. Before that, fractions are cut: from 10 to 15 at half time, 12.5 shows as 12.
    if (auto* t = pickAxeText.Get()) t->SetText(PickAxeText(progress >= 1.0f ? targetValue : shown, maximum));
    if (progress >= 1.0f) co_return;
    co_await engine::NextFrame{};
  }
}

// The text handle is taken by value because the routine outlives the call that started it. It is
// resolved again each frame, so a text that has gone is skipped while the routine runs to its end.
engine::Routine MineMainView::DoAnimateTopBarValueChange(float time, int startValue, int targetValue,
                                                         engine::Handle<engine::ui::Text> text) {
  float progress = 0.0f;
  for (;;) {
    progress += engine::Time::deltaTime() / time;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Cutting the fraction makes a falling count step down early: from 3 to 1 at a quarter of the
    // time, 2.5 already shows as 2.
    const int shown = progress >= 1.0f ? targetValue : static_cast<int>(startValue + (targetValue - startValue) * p);
    if (auto* t = text.Get()) t->SetText(std::to_string(shown));
    if (progress >= 1.0f) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace game
