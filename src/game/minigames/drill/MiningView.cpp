// Drill HUD: head switching, leaving, the upgrade popup, gain toasts and the rope glow.
#include "game/minigames/drill/MiningView.h"

#include <string>

#include "engine/time/Time.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/interface/effects/MoveAnimationHandler.h"
#include "game/interface/effects/ScaleWithCurve.h"
#include "game/interface/views/ToastFX.h"
#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/ExcavatorCollision.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineUpgradeView.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/drill/Vacuum.h"

namespace game {
namespace {

// Runs the drill HUD: it switches between excavator and vacuum, leaves the game, opens the upgrade
// popup, floats gain toasts and shows the rope warning. Init copies the machine handles from the
// manager, and SwitchTo relies on them to clear contacts and speed. Both switch buttons and Start
// go through SwitchTo, so buttons, animations and active components change together. Each toast is
// served by two separate routines, one that moves and fades it and one that hands it back to the
// pool.
MiningManager* DrillManager() {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  return base ? base->Convert<MiningManager>() : nullptr;
}

}  // namespace

void MiningView::Init() {
  BaseView::Init();
  if (MiningManager* manager = DrillManager()) {
    excavator = manager->excavator;
    vacuum = manager->vacuum;
    machineMovementController = manager->machineMovementController;
  }
  // The buttons begin in the state that fits an active excavator, the head that Start selects.
  if (engine::ui::Button* b = excavatorButton.Get()) b->SetInteractable(false);
  if (engine::ui::Button* b = vacuumButton.Get()) b->SetInteractable(true);
}

void MiningView::Start() { OnClickExcavatorButton(); }

void MiningView::SwitchTo(bool toExcavator) {
  engine::ui::Button* on = (toExcavator ? excavatorButton : vacuumButton).Get();
  engine::ui::Button* off = (toExcavator ? vacuumButton : excavatorButton).Get();
  engine::Animator* onAnim = (toExcavator ? excavatorAnim : vacuumAnim).Get();
  engine::Animator* offAnim = (toExcavator ? vacuumAnim : excavatorAnim).Get();
  // The chosen head's button is locked, so pressing it again cannot repeat the switch; the other
  // one becomes the way back.
  if (on) on->SetInteractable(false);
  if (onAnim) onAnim->Play(kButtonPressed);
  if (offAnim) offAnim->Play(kButtonUp);
  if (off) off->SetInteractable(true);
  if (MiningManager* manager = DrillManager()) {
    if (MiningComponents* registry = manager->MiningComponents()) {
      if (toExcavator) {
        registry->ActivateComponent<Excavator>();
        registry->DeactivateComponent<Vacuum>();
      } else {
        registry->ActivateComponent<Vacuum>();
        registry->DeactivateComponent<Excavator>();
      }
    }
  }
  if (Excavator* head = excavator.Get()) {
    if (ExcavatorCollision* contacts = head->excavatorCollision.Get()) {
      // The count and the sensed contacts are cleared together, so nothing the excavator was
      // touching before the switch is still counted after it. The speed multiplier returns to 1
      // below for the same reason: a changed speed must not carry over to the other head.
      contacts->activeCollisions = 0;
      contacts->ClearSensedContacts();
    }
  }
  if (MachineMovementController* mover = machineMovementController.Get())
    if (MovementController* controller = mover->GetMovementController()) controller->SetSpeedMultiplier(1.0f);
}

void MiningView::OnClickExcavatorButton() { SwitchTo(true); }

void MiningView::OnClickVacuumButton() { SwitchTo(false); }

void MiningView::OnClickBackToSiteButton() {
  if (MiningManager* manager = DrillManager()) {
    manager->StopMining();
    return;
  }
  // Without the manager the strip is still saved and the player still goes home.
  OnExitClicked();
}

void MiningView::OnExitClicked() {
  if (TileManager* strip = TileManager::instance.Get()) strip->SaveData();
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

void MiningView::OnClickUpgradeButton() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  MachineUpgradeView* popup = ui ? ui->GetView<MachineUpgradeView>() : nullptr;
  if (!popup) return;
  popup->ShowView();
  popup->InitView();
  if (MoveAnimationHandler* icons = MoveAnimationHandler::Instance()) icons->SetIcon(isShow);
}

void MiningView::CreatePool() {
  if (ObjectPool* pool = ObjectPool::Instance(); pool && canvasGroup) pool->CreatePool(canvasGroup, kToastPoolSize);
}

void MiningView::CreateToastMessage(int value) {
  ObjectPool* pool = ObjectPool::Instance();
  // These checks come before Spawn, so a toast is taken only while this view is active to run the
  // routine that returns it.
  if (!pool || !canvasGroup || !isActiveAndEnabled()) return;
  engine::Transform* from = startPos.Get();
  const glm::vec3 at = from ? from->position() : transform().position();
  engine::GameObject* toast = pool->Spawn(canvasGroup, &transform());
  if (!toast) return;
  // A pooled toast may come back with the position and scale of its last use, so both are set
  // again.
  toast->transform().SetPosition(at);
  toast->transform().SetLocalScale(glm::vec3(1.0f));
  if (ToastFX* fx = toast->GetComponent<ToastFX>()) {
    if (engine::ui::Text* text = fx->Message()) text->SetText("+" + std::to_string(value));
    if (engine::ui::CanvasGroup* group = fx->CanvasGroup()) PlayToastAnimation(*group);
  }
  // Recycling does not depend on the ToastFX found above; a toast without one still goes back.
  StartRoutine(RecycleToast(toast));
}

void MiningView::PlayToastAnimation(engine::ui::CanvasGroup& group) { StartRoutine(ToastRoutine(&group)); }

engine::Routine MiningView::ToastRoutine(engine::Handle<engine::ui::CanvasGroup> group) {
  float i = 0.0f;
  // Progress per second: 0.8 s gives 1.25, so a frame of 0.02 s adds 0.025 and the float takes
  // about 40 frames. A duration of zero or less gets a huge rate instead of a division by zero and
  // ends on the first frame that takes measurable time.
  const float rate = toastDuration > 0.0f ? 1.0f / toastDuration : 1e6f;
  while (i < 1.0f) {
    engine::ui::CanvasGroup* g = group.Get();
    // A toast put back meanwhile may already float for someone else.
    if (!g || !g->gameObject().activeInHierarchy()) co_return;
    // Progress advances before it is used, so the pass that reaches 1 still draws the end of the
    // float before the loop stops.
    i += engine::Time::deltaTime() * rate;
    engine::Transform* from = startPos.Get();
    engine::Transform* to = endPos.Get();
    if (from && to) {
      const glm::vec3 a = from->position();
      const glm::vec3 b = to->position();
      g->transform().SetPosition(a + (b - a) * moveCurve.Evaluate(i));
    }
    // The curve gives the amount faded, not the opacity: with the default line, progress 0.25
    // leaves alpha at 0.75.
    g->SetAlpha(1.0f - alphaCurve.Evaluate(i));
    co_await engine::NextFrame{};
  }
}

engine::Routine MiningView::RecycleToast(engine::Handle<engine::GameObject> toast) {
  // The wait should be no shorter than toastDuration, or the toast is taken away in mid-float; the
  // defaults leave 0.2 s to spare. The handle is resolved only afterwards because the toast may be
  // destroyed during the wait.
  co_await engine::Seconds{kToastLifetime};
  engine::GameObject* go = toast.Get();
  ObjectPool* pool = ObjectPool::Instance();
  if (go && pool) pool->Recycle(*go);
}

// RopePhysics calls this only when the warning turns on or off, so the pulse is not restarted on
// each physics step.
void MiningView::OnMaxLength(bool isReachMax) {
  if (engine::GameObject* glow = _buttonGlowObj.Get()) glow->SetActive(isReachMax);
  if (ScaleWithCurve* pulse = _buttonScaleFX.Get()) {
    if (isReachMax) {
      pulse->StartAnimation();
    } else {
      pulse->StopAnimation();
    }
  }
}

}  // namespace game
