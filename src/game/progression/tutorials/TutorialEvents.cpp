/*
 * Turns tutorial steps into direct calls on the screens. The view hooks look their target up
 * through the town's or the mini-game scene's UI manager on each call and keep no pointer, so a
 * screen that has been replaced since the last step is not a problem. Hooks that concern one
 * particular game go through the installed TutorialMiniGameServices instead. The class holds no
 * state, so effects happen in the order in which the steps call the hooks.
 */
#include "game/progression/tutorials/TutorialEvents.h"

#include "engine/core/GameObject.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/progression/missions/MissionBar.h"
#include "game/progression/missions/MissionView.h"
#include "game/progression/tutorials/TutorialMiniGameServices.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {

namespace {
// Null when the manager has no instance as well as when it has no such view, so one test in the
// hook covers both cases.
template <class V>
V* TownView() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}
template <class V>
V* MiniGameView() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}
}  // namespace

// Calls the view's click handler directly; the hook itself sends no touch and does not look at the
// button's state.
void TutorialEvents::TapOnUpgradeButtonOfUpgradeView() {
  if (auto* view = TownView<BuildingsUpgradeView>()) view->OnButtonClick_UpgradeBuilding();
}

void TutorialEvents::TapOnInstallButtonOfInstallView() {
  auto* view = TownView<BuildBuildingsView>();
  if (NewBuildingUIView* card = view ? view->GetNewBuildingUIView() : nullptr) card->OnButtonClick_Build();
}

void TutorialEvents::TapOnCollectButtonOfUpgradeView() {
  if (auto* view = TownView<BuildingsUpgradeView>()) view->OnButtonClick_MiniGamePlayView();
}

void TutorialEvents::TapOnUpgradeViewGoMission() {
  auto* view = TownView<BuildingsUpgradeView>();
  engine::Transform* parent = view ? view->MissionBarParent() : nullptr;
  // The bar is searched for under its parent on each call, so the one present at that moment gets
  // the click.
  if (MissionBar* bar = parent ? parent->gameObject().GetComponentInChildren<MissionBar>() : nullptr)
    bar->OnGoButtonClicked();
}

void TutorialEvents::OpenMissionsView() {
  if (auto* view = TownView<MissionView>()) view->Show({}, false);
}

// Nothing here undoes the lock by itself: a later step has to call UnlockMainSceneUI.
void TutorialEvents::LockMainSceneUI() {
  if (MainSceneUIManager* ui = MainSceneUIManager::Instance()) ui->SetUIInteractable(false);
}

void TutorialEvents::UnlockMainSceneUI() {
  if (MainSceneUIManager* ui = MainSceneUIManager::Instance()) ui->SetUIInteractable(true);
}

void TutorialEvents::HideMiniGameMainPlayView() {
  if (auto* view = MiniGameView<MiniGameMainPlayView>()) view->Hide();
}

void TutorialEvents::DisableBackButtonInMiniGameMainPlayView() {
  auto* view = MiniGameView<MiniGameMainPlayView>();
  // Switches off the button's whole object, so it disappears instead of showing greyed out.
  if (engine::ui::Button* back = view ? view->BackButton() : nullptr) back->gameObject().SetActive(false);
}

void TutorialEvents::EnableBackButtonInMiniGameMainPlayView() {
  auto* view = MiniGameView<MiniGameMainPlayView>();
  if (engine::ui::Button* back = view ? view->BackButton() : nullptr) back->gameObject().SetActive(true);
}

void TutorialEvents::DisableUpgradeViewInMiniGameMainPlayView() {
  auto* view = MiniGameView<MiniGameMainPlayView>();
  if (engine::ui::RectTransform* panel = view ? view->UpgradeViewRectTransform() : nullptr)
    panel->gameObject().SetActive(false);
}

void TutorialEvents::DisablePauseButtonInMiniGameMainPlayView() {
  // Needs no null test: Get falls back to a default object when no services are installed.
  TutorialMiniGameServices::Get()->DisableRootGamePauseButton();
}

// Goes through the view's handler, not the button object, so this hook does not test whether
// DisableBackButtonInMiniGameMainPlayView has switched that object off.
void TutorialEvents::GoBackToMainScene() {
  if (auto* view = MiniGameView<MiniGameMainPlayView>()) view->OnButtonClick_GoBack();
}

void TutorialEvents::SetupWaterHoseAtInitialPosition() {
  TutorialMiniGameServices::Get()->SetupWaterHoseAtInitialPosition();
}

void TutorialEvents::SetFreeClaimForChest() { TutorialMiniGameServices::Get()->SetFreeClaimForChest(); }

void TutorialEvents::FreeClaimChestButtonClick() { TutorialMiniGameServices::Get()->FreeClaimChestButtonClick(); }

}  // namespace game
