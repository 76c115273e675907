/*
 * Runs the individual steps of a tutorial, from one-shot actions to taps on town screens,
 * mini-game prompts and waits. OnStartStep1 finds its target, raises the start events and then
 * either ends at once, registers a callback on the shared overlay or starts a watching routine;
 * EndStep undoes that and hands over to the base class. Screens, slots and managers are looked up
 * when needed and may be absent, so lookups are null-checked. Callbacks given to the overlay hold
 * a handle to the step instead of a raw pointer, because the overlay may outlive it. A routine
 * that ends its own step must first clear watch_, since EndStep stops whatever routine that handle
 * still names.
 */
#include "game/progression/tutorials/TutorialSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"

#include "game/foundation/managers/GameplayManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/BaseView.h"
#include "game/interface/views/minigame/FloatingJoystick.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/progression/missions/BaseMissionSO.h"
#include "game/progression/missions/MissionUIItem.h"
#include "game/progression/missions/MissionView.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialConditions.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleRequirementUIView.h"
#include "game/town/screens/SingleUpgradeUIView.h"

namespace game {

namespace {
constexpr float kPopupPollSeconds = 0.1f;
constexpr int kWaterItemId = 2;

template <class V>
V* TownView() {
  // A missing UI manager and a missing view both come back as nullptr, so callers need to test
  // just the result.
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}

void MoveAnchor(const engine::Handle<engine::Transform>& anchor, const engine::Transform* onto) {
  // Copies the position once and does not follow the target afterwards. If either side is missing
  // the anchor stays where it was.
  if (engine::Transform* a = anchor.Get(); a && onto) a->SetPosition(onto->position());
}
}  // namespace

float TutorialWaterAmount() {
  InventoryManager* inventory = InventoryManager::Instance();
  return inventory ? static_cast<float>(inventory->GetInventoryItemAmount(kWaterItemId)) : 0.0f;
}

// ---------------------------------------------------------------- at-once kinds

void PerformActionTutorialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  OnTapAction.Invoke();
  EndStep();
}

// Raises OnEndStep itself and goes straight to the base class, without the FamilyEnd that the tap
// steps use.
void PerformActionTutorialStep::EndStep() {
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void MarkTutorialComleteStep::OnStartStep1() {
  CommonStart();
  // Completion is recorded before EndStep, so whatever the end of this step sets off already finds
  // the target tutorial complete.
  if (Tutorial* tutorial = targetTutorial.Get()) tutorial->MarkComplete();
  EndStep();
}

void ShowBuildingSlotTutorialStep::OnStartStep1() {
  CommonStart();
  BuildingSlot* slot = FindTutorialSlot(buildingSlotId);
  // The empty-slot object is preferred whenever it exists, whether or not it is active; the
  // building parent is the fallback. With neither, the camera stays put and the step still ends.
  if (engine::GameObject* empty = slot ? slot->EmptyBuildingSlotParent() : nullptr)
    FocusTownCameraOnSlot(empty->transform().position());
  else if (engine::Transform* parent = slot ? slot->BuildingParent() : nullptr)
    FocusTownCameraOnSlot(parent->position());
  EndStep();
}

// ---------------------------------------------------------------- full-screen taps

void TapAnywhereTutotialStep::ShowFullScreenHighlighter() {
  TutorialElementHandler* overlay = GetTutorialElementHandler();
  TutorialHighlighterData* data =
      overlay ? overlay->GetHighlighterTransformByType(TutorialHighliterType::FullScreenHighlighter) : nullptr;
  if (!data) return;
  if (engine::ui::RectTransform* main = data->mainRectTransform.Get()) main->gameObject().SetActive(true);
  if (engine::ui::Button* button = data->highLighterButton.Get()) {
    // The button needs both its object switched on and its interactable flag set, because a
    // HighlighterSizeController with enableButton off may have left the object inactive.
    button->gameObject().SetActive(true);
    button->SetInteractable(true);
  }
}

void TapAnywhereTutotialStep::HideFullScreenHighlighter() {
  TutorialElementHandler* overlay = GetTutorialElementHandler();
  TutorialHighlighterData* data =
      overlay ? overlay->GetHighlighterTransformByType(TutorialHighliterType::FullScreenHighlighter) : nullptr;
  if (engine::ui::RectTransform* main = data ? data->mainRectTransform.Get() : nullptr)
    main->gameObject().SetActive(false);
}

void TapAnywhereTutotialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  ShowFullScreenHighlighter();
  engine::Handle<TapAnywhereTutotialStep> self(this);
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->RegisterOnHighlighterTap([self] {
      if (auto* step = self.Get()) step->OnTap();
    });
}

void TapAnywhereTutotialStep::EndStep() {
  // The highlighter goes before FamilyEnd, so that it no longer covers the screen when the next
  // step takes over. TapDownTutotialStep inherits this.
  HideFullScreenHighlighter();
  FamilyEnd();
}

void TapDownTutotialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  ShowFullScreenHighlighter();
  engine::Handle<TapDownTutotialStep> self(this);
  // Listens for the press instead of the tap. The parent's start is not called, as it would
  // register a tap as well and one touch could then end the step twice.
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->RegisterOnHighlighterPointerDown([self] {
      if (auto* step = self.Get()) step->OnTap();
    });
}

// ---------------------------------------------------------------- targeted taps

void TapOnBuildingSlotTutorialStep::OnStartStep1() {
  BuildingSlot* slot = FindTutorialSlot(buildingSlotId);
  // The anchor moves before FamilyStart, so that a hand or highlighter placed from it during the
  // start lands on the slot.
  MoveAnchor(buildingTargetTransform, slot ? slot->BuildingParent() : nullptr);
  FamilyStart();
  // OnTap ends the step, so with this flag the step is already over when OnStartStep1 returns.
  if (immidiateTap) OnTap();
}

void TapOnBuildingSlotTutorialStep::OnTap() {
  // The slot is looked up again at tap time. If it is gone, the press is skipped but the step
  // still ends, so the tutorial cannot get stuck here.
  if (BuildingSlot* slot = FindTutorialSlot(buildingSlotId)) slot->OnButtonClick_Interact();
  OnTapAction.Invoke();
  EndStep();
}

void TapOnBuildingTaskTutorialStep::OnStartStep1() {
  auto* view = TownView<MissionView>();
  MissionUIItem* row = view ? view->GetMissionUiItem(0) : nullptr;
  engine::ui::Button* go = row ? row->GoButton() : nullptr;
  MoveAnchor(buildingTaskTargetTransform, go ? &go->transform() : nullptr);
  FamilyStart();
}

void TapOnBuildingTaskTutorialStep::OnTap() {
  auto* view = TownView<MissionView>();
  // Uses the row that is first at the time of the tap, which need not be the one the anchor was
  // placed on.
  if (MissionUIItem* row = view ? view->GetMissionUiItem(0) : nullptr) row->OnGoButtonClicked();
  OnTapAction.Invoke();
  EndStep();
}

void TapOnBuildingUpgradeTutorialStep::OnStartStep1() {
  auto* view = TownView<BuildingsUpgradeView>();
  SingleUpgradeUIView* tile = view ? view->GetSingleUpgradeUIViewOfComponent(buildingUpgradeId) : nullptr;
  MoveAnchor(buildingUpgradeTargetTransform, tile ? &tile->transform() : nullptr);
  FamilyStart();
}

void TapOnBuildingUpgradeTutorialStep::OnTap() {
  auto* view = TownView<BuildingsUpgradeView>();
  // The selection goes through the view, not through a press on the tile. If the screen or the
  // tile is missing, the step still ends.
  if (SingleUpgradeUIView* tile = view ? view->GetSingleUpgradeUIViewOfComponent(buildingUpgradeId) : nullptr) {
    const auto track = tile->UpgradeData();
    view->ShowSingleUpgradeSelectedWithHighlight(track);
  }
  OnTapAction.Invoke();
  EndStep();
}

void TapOnBuildingProgressFreeButtonTutorialStep::OnStartStep1() {
  BuildingSlot* slot = FindTutorialSlot(buildingSlotId);
  BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
  installView = building ? dynamic_cast<InstallProgressUI*>(building->BuidlingUI()) : nullptr;
  if (InstallProgressUI* view = installView.Get()) {
    engine::ui::Button* button = view->freeButton.Get();
    // Points at the free button while it is visible, otherwise at the gem button, and at the view
    // as a whole if there is neither.
    if (!button || !button->gameObject().activeInHierarchy()) button = view->gemButton.Get();
    MoveAnchor(installButtonTargetTransform, button ? &button->transform() : &view->transform());
  }
  watch_ = StartRoutine(WatchInstallView());
  // Without an active view the routine can finish inside StartRoutine and end the step there.
  // FamilyStart must not run after that, hence the check.
  if (watch_.IsRunning()) FamilyStart();
}

engine::Routine TapOnBuildingProgressFreeButtonTutorialStep::WatchInstallView() {
  while (true) {
    InstallProgressUI* view = installView.Get();
    if (!view || !view->gameObject().activeInHierarchy()) break;
    co_await engine::NextFrame{};
  }
  // Cleared first because EndStep would otherwise stop the routine that is calling it.
  watch_ = {};
  OnTapAction.Invoke();
  EndStep();
}

void TapOnBuildingProgressFreeButtonTutorialStep::OnTap() {
  // The watcher stops before the button is pressed. The press may close the view, and a running
  // watcher would then end the step a second time.
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  if (InstallProgressUI* view = installView.Get()) view->OnGemButton();
  OnTapAction.Invoke();
  EndStep();
}

void TapOnBuildingProgressFreeButtonTutorialStep::EndStep() {
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  FamilyEnd();
}

// ---------------------------------------------------------------- requirement rows

void ShowBuildingInstallRequirementTutorialStep::LiftRow(const char* sortingLayer, int order) {
  SingleRequirementUIView* row = singleRequirementUIView.Get();
  if (!row) return;
  auto* canvas = row->GetComponent<engine::ui::Canvas>();
  // A canvas already on the row is reused. Only one added here is remembered in addedCanvas_, so
  // DropRow cannot destroy a canvas that belongs to the row.
  if (!canvas) {
    canvas = &row->gameObject().AddComponent<engine::ui::Canvas>();
    addedCanvas_ = canvas;
  }
  // Without the override the row would keep sorting with its parent canvas, and the layer and
  // order set below would not lift it.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(sortingLayer);
  canvas->SetSortingOrder(order);
}

void ShowBuildingInstallRequirementTutorialStep::DropRow() {
  if (engine::ui::Canvas* canvas = addedCanvas_.Get()) engine::Object::Destroy(*canvas);
  addedCanvas_ = {};
}

void ShowBuildingInstallRequirementTutorialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  engine::Handle<ShowBuildingInstallRequirementTutorialStep> self(this);
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->RegisterOnHighlighterTap([self] {
      // The tap goes straight to EndStep, so OnTapAction is not raised by this step.
      if (auto* step = self.Get()) step->EndStep();
    });
  auto* view = TownView<BuildBuildingsView>();
  NewBuildingUIView* card = view ? view->GetNewBuildingUIView() : nullptr;
  // A missing card or row leaves the handle empty. Nothing is lifted then, but a tap still ends
  // the step.
  singleRequirementUIView = card ? card->GetInventoryResourceRequirementView(buildingResourceRequirementType) : nullptr;
  LiftRow("Super UI", 0);
}

void ShowBuildingInstallRequirementTutorialStep::EndStep() {
  // Taps are cut off first, so a second one cannot reach a step that is already ending.
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  if (singleRequirementUIView.Get()) DropRow();
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void TapGoBuildingInstallRequirementTutorialStep::OnStartStep1() {
  auto* view = TownView<BuildBuildingsView>();
  NewBuildingUIView* card = view ? view->GetNewBuildingUIView() : nullptr;
  singleRequirementUIView = card ? card->GetInventoryResourceRequirementView(buildingResourceRequirementType) : nullptr;
  if (SingleRequirementUIView* row = singleRequirementUIView.Get()) {
    MoveAnchor(targetTransform, row->GoButton());
    // Uses a different layer and order from the parent step, so that the row and its Go button
    // stand above the overlay.
    LiftRow("Tutorial", 2);
  }
  CommonStart();
  OnStartStep.Invoke();
  engine::Handle<TapGoBuildingInstallRequirementTutorialStep> self(this);
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->RegisterOnHighlighterTap([self] {
      if (auto* step = self.Get()) step->EndStep();
    });
}

void TapGoBuildingInstallRequirementTutorialStep::EndStep() {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  if (SingleRequirementUIView* row = singleRequirementUIView.Get()) {
    // The added canvas goes before the press, because Go may close the screen that holds the row.
    // The press sits in EndStep, so it happens however the step is ended.
    DropRow();
    row->OnGoButton();
  }
  OnEndStep.Invoke();
  // Calls the base step directly. Going through the parent's EndStep would raise OnEndStep twice.
  BaseTutorialStep::EndStep();
}

// ---------------------------------------------------------------- water-root game

void RootMiniGameJoystickTutotialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  if (BaseMiniGameManager* game = BaseMiniGameManager::Instance()) game->StartGame();
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  JoyStickView* view = ui ? ui->GetView<JoyStickView>() : nullptr;
  if (FloatingJoystick* joystick = view ? view->FloatingJoystickControl() : nullptr) {
    engine::Handle<RootMiniGameJoystickTutotialStep> self(this);
    joystick_ = joystick;
    hook_ = joystick->onPointerDownHook.Add(this, [self] {
      if (auto* step = self.Get()) step->EndStep();
    });
  }
  // The pause follows StartGame, so the game is set up but stands still until the joystick is
  // pressed and EndStep resumes it.
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->PauseGame();
}

void RootMiniGameJoystickTutotialStep::EndStep() {
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->ResumeGame();
  // The joystick may have been destroyed with its scene, so it is fetched again through the
  // handle. The cast is needed because the handle is kept as a plain component.
  if (auto* joystick = dynamic_cast<FloatingJoystick*>(joystick_.Get())) joystick->onPointerDownHook.Remove(hook_);
  joystick_ = {};
  hook_ = {};
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void RootMiniGameLoopTutotialStep::OnStartStep1() {
  // CommonStart is not called here but in ShowRetryTutorialView, so the first run is played
  // without it.
  gameOver_ = BaseMiniGameManager::onRootMiniGameOver.Add(this, [this] { RootMiniGameOver(); });
  if (watch_) StopRoutine(watch_);
  watch_ = StartRoutine(Watch());
}

engine::Routine RootMiniGameLoopTutotialStep::Watch() {
  while (true) {
    // The tap is registered again on every pass, since the overlay's actions may have been cleared
    // during a run. It answers the retry message and does not end the step.
    if (TutorialElementHandler* overlay = GetTutorialElementHandler()) {
      engine::Handle<RootMiniGameLoopTutotialStep> self(this);
      overlay->RegisterOnHighlighterTap([self] {
        if (auto* step = self.Get()) step->HideRetryTutorialView();
      });
    }
    // One flag drives both waits: the game-over event sets it and ends the first, and
    // HideRetryTutorialView clears it and ends the second.
    isGameOver = false;
    while (!isGameOver) co_await engine::NextFrame{};
    const float amount = TutorialWaterAmount();
    // Compares all the water owned, not the yield of the last run. With 50 required, owning 35
    // brings up the retry line, while 50 or more ends the step.
    if (requiredWaterCount <= amount) {
      watch_ = {};
      EndStep();
      co_return;
    }
    if (auto* chat = GetComponent<ChatDescriptionController>())
      chat->SetDescription(engine::Format(kRetryFormat, engine::Format("{0}/{1}", amount, requiredWaterCount)));
    ShowRetryTutorialView();
    while (isGameOver) co_await engine::NextFrame{};
  }
}

void RootMiniGameLoopTutotialStep::ShowRetryTutorialView() {
  CommonStart();
  OnStartStep.Invoke();
}

void RootMiniGameLoopTutotialStep::HideRetryTutorialView() {
  // OnEndStep runs for each retry and once more in EndStep, so its handlers must cope with being
  // called repeatedly.
  OnEndStep.Invoke();
  HideBackground();
  BlockUI(false);
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  if (auto* view = ui ? ui->GetView<MiniGameMainPlayView>() : nullptr) view->OnButtonClick_Play();
  // Releases Watch from its second wait; on its next pass it waits for the new run to end.
  isGameOver = false;
}

void RootMiniGameLoopTutotialStep::EndStep() {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  // The event is static and outlives this step, so the subscription has to be given back here.
  BaseMiniGameManager::onRootMiniGameOver.Remove(gameOver_);
  gameOver_ = {};
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

// ---------------------------------------------------------------- waits

void WaitForLevelToCompleteTutorialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  watch_ = StartRoutine(Watch());
}

engine::Routine WaitForLevelToCompleteTutorialStep::Watch() {
  while (true) {
    GameplayManager* gameplay = GameplayManager::Instance();
    // Tested before the first wait, so a level that is already over ends the step without waiting
    // for a change of state.
    if (gameplay && gameplay->GetGameplayStateData().gameplayStateType == GameplayStateType::LEVEL_OVER) break;
    co_await engine::NextFrame{};
  }
  watch_ = {};
  EndStep();
}

void WaitForLevelToCompleteTutorialStep::EndStep() {
  // Covers an end that comes from outside while Watch is still waiting; without it the routine
  // could end the step again later.
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void WaitForTaskCompletionTutorialStep::OnStartStep1() {
  CommonStart();
  OnStartStep.Invoke();
  watch_ = StartRoutine(Watch());
}

engine::Routine WaitForTaskCompletionTutorialStep::Watch() {
  while (true) {
    BaseMissionSO* mission = targetMissionDataSO.get();
    // Completion alone is not enough, as the reward must be claimed too. A null mission keeps the
    // step waiting.
    if (mission && mission->IsCompleted() && mission->IsClaimed()) break;
    co_await engine::NextFrame{};
  }
  watch_ = {};
  EndStep();
}

void WaitForTaskCompletionTutorialStep::EndStep() {
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void WaitForPopupOpenStep::OnStartStep1() {
  CommonStart();
  watch_ = StartRoutine(Watch());
}

engine::Routine WaitForPopupOpenStep::Watch() {
  while (true) {
    BaseView* view = popUpToView.Get();
    // An active view may still be playing its show, so CanHide is required as well. An empty
    // handle keeps the poll going.
    if (view && view->IsActive() && view->CanHide()) break;
    co_await engine::Seconds{kPopupPollSeconds};
  }
  watch_ = {};
  EndStep();
}

void WaitForPopupOpenStep::EndStep() {
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  BaseTutorialStep::EndStep();
}

void WaitForPopupCloseStep::OnStartStep1() {
  CommonStart();
  // Runs before the watcher so that its handlers can fill _popUps. A list that is still empty
  // would end the step at the first check.
  _addPopUps.Invoke();
  watch_ = StartRoutine(Watch());
}

engine::Routine WaitForPopupCloseStep::Watch() {
  while (true) {
    // Destroyed and inactive objects both count as closed, and a single open one keeps the step
    // waiting.
    bool anyOpen = false;
    for (const auto& handle : _popUps)
      if (engine::GameObject* popup = handle.Get(); popup && popup->activeInHierarchy()) anyOpen = true;
    if (!anyOpen) break;
    // Repeated at every poll, so a background that something else switches on meanwhile is faded
    // out again at the next check.
    if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetActivateBackGround(false, 0);
    co_await engine::Seconds{kPopupPollSeconds};
  }
  watch_ = {};
  // Brings the background back before EndStep, so the following step starts with it in place.
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetActivateBackGround(true, 0);
  EndStep();
}

void WaitForPopupCloseStep::EndStep() {
  if (watch_) StopRoutine(watch_);
  watch_ = {};
  BaseTutorialStep::EndStep();
}

void WaterCollectAfterMissionsTutorialStep::OnStartStep1() {
  const float water = TutorialWaterAmount();
  BaseMissionSO* mission = targetMissionDataSO.get();
  // Either a completed or claimed mission or enough water is sufficient: with 30 required, owning
  // exactly 30 skips. This comes before the highlighter and the start events, so there is nothing
  // to undo.
  if ((mission && (mission->IsCompleted() || mission->IsClaimed())) || requiredWaterCount <= water) {
    if (Tutorial* tutorial = targetTutorial.Get()) tutorial->SkipTutorialSteps();
    return;
  }
  ShowFullScreenHighlighter();
  engine::Handle<WaterCollectAfterMissionsTutorialStep> self(this);
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->RegisterOnHighlighterTap([self] {
      if (auto* step = self.Get()) step->EndStep();
    });
  OnStartStep.Invoke();
  CommonStart();
}

// ---------------------------------------------------------------- watchdog

void ForceEndTutorialStep::SetObject(engine::Transform* target) { _button = target ? &target->gameObject() : nullptr; }

void ForceEndTutorialStep::StartIntervalCo() {
  // Stopping first means a repeated call restarts the watch instead of leaving two routines
  // running. On an inactive object nothing is started.
  StopIntervalCo();
  if (gameObject().activeInHierarchy()) watch_ = StartRoutine(Watch());
}

void ForceEndTutorialStep::StopIntervalCo() {
  if (watch_) StopRoutine(watch_);
  watch_ = {};
}

engine::Routine ForceEndTutorialStep::Watch() {
  while (true) {
    engine::GameObject* watched = _button.Get();
    // An unset or destroyed object counts as inactive, so the event then fires at the first check.
    // With the default interval, switching the object off is noticed within about a second.
    if (!watched || !watched->activeInHierarchy()) break;
    co_await engine::Seconds{_checkInterval};
  }
  // Cleared before the event, so a handler may call StopIntervalCo or StartIntervalCo without
  // stopping the routine it is running in.
  watch_ = {};
  _onForceEndTutorial.Invoke();
}

}  // namespace game
