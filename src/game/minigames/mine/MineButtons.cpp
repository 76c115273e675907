// Tool buttons, the mine's entry button, collider taps and the notification mark.
#include "game/minigames/mine/MineButtons.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/util/EventSystemHelper.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MiningHelper.h"

namespace game {

// Turns pointer events on the mine's tool buttons into calls on MiningHelper and MineMainView, and
// adds the mine's entry button, a collider tap and a notification mark. A press stamps `time` and
// marks the button as down; leaving it soon after starts a drag-out, while a click runs Click,
// which starts the tool without one. `isSelected` guards both icon animations and, once set, makes
// press and click do nothing until UnSeletedIconAnimation clears it.
MineMainView* BaseMiningToolButton::MineMainView() const {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<game::MineMainView>() : nullptr;
}

void BaseMiningToolButton::OnPointerDown(engine::ui::PointerEventData&) {
  if (isSelected) return;
  time = TimeManager::Now();
  isButtonDown = true;
  if (game::MineMainView* view = MineMainView()) view->ResetMineButton();
  SetSelectedToolSprite(true);
}

// The first drag event marks the button selected, so a click that follows the drag is ignored.
void BaseMiningToolButton::OnDrag(engine::ui::PointerEventData&) {
  if (MiningHelper* helper = MiningHelper::Instance())
    if (MiningTool* tool = helper->GetMiningTool()) tool->SyncPositionWithMouse();
  if (!isSelected) SelectedIconAnimation();
}

void BaseMiningToolButton::OnPointerExit(engine::ui::PointerEventData&) {
  if (!isButtonDown) return;
  // A press at 10.0 s left at 10.2 s starts the drag-out; left at 10.4 s it only ends the press.
  if ((TimeManager::Now() - time).TotalSeconds() < 0.3)
    if (MiningHelper* helper = MiningHelper::Instance()) helper->OnMineButtonDragBegin(toolType, transform(), true);
  isButtonDown = false;
  time = engine::DateTime::MaxValue();
}

void BaseMiningToolButton::OnPointerClick(engine::ui::PointerEventData&) {
  if (isSelected) return;
  Click();
}

void BaseMiningToolButton::ForcePointerClickForTutorial() { Click(); }

void BaseMiningToolButton::Click() {
  isButtonDown = false;
  time = engine::DateTime::MaxValue();
  MiningHelper* helper = MiningHelper::Instance();
  if (helper)
    if (MiningTool* tool = helper->GetMiningTool()) tool->HideSprite();
  if (helper) helper->OnMineButtonDragBegin(toolType, transform(), false);
  // The view is reset before this button is marked, so the reset cannot undo the marks set below.
  if (game::MineMainView* view = MineMainView()) view->ResetMineButton();
  SetSelectedToolSprite(true);
  SelectedIconAnimation();
  PlaySoundAndAnimate();
}

void BaseMiningToolButton::SelectedIconAnimation() {
  if (isSelected) return;
  isSelected = true;
  if (engine::Transform* icon = iconImage.Get())
    tween_ = engine::Tweens::Scale(*icon, glm::vec3(endScale), duration).SetEase(scaleCurve);
  engine::Log::Info("SelectedIconAnimation");
}

void BaseMiningToolButton::UnSeletedIconAnimation() {
  if (!isSelected) return;
  isSelected = false;
  // Ends a growth still running, which would otherwise pull against the shrink below.
  tween_.Kill();
  if (engine::Transform* icon = iconImage.Get()) {
    engine::Tweens::Scale(*icon, glm::vec3(1.0f), duration).SetEase(scaleCurve);
    engine::Tweens::LocalRotate(*icon, glm::vec3(0.0f), duration).SetEase(scaleCurve);
  }
}

void BaseMiningToolButton::PlayIconAnimation(bool isIconSelected) {
  if (isIconSelected) {
    SelectedIconAnimation();
  } else {
    UnSeletedIconAnimation();
  }
}

void BaseMiningToolButton::PlaySoundAndAnimate() {
  // Back to full size first: a click during an earlier punch would otherwise start from a squeezed
  // scale.
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tweens::PunchScale(transform(), glm::vec3(-0.1f), 0.15f, 4, 1.0f);
}

void BaseMiningToolButton::SetSelectedToolSprite(bool isActive) {
  if (engine::GameObject* go = selectedToolSpriteGO.Get()) go->SetActive(isActive);
}

void MineMiniGameButton::GoToMiniGame() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
}

void ColliderClickEvent::OnColliderPointerDown() {
  if (EventSystemHelper::IsPointerOverUIObject()) return;
  isClick = true;
  // The handle gives null once the component is gone, so the delayed call cannot touch a dead
  // object.
  engine::Handle<ColliderClickEvent> self(this);
  CoroutineRunner::Instance().Wait(0.1f, [self] {
    if (ColliderClickEvent* c = self.Get()) c->isClick = false;
  });
}

void ColliderClickEvent::OnColliderPointerUp() {
  // Released after 0.05 s, the flag still stands and the listeners run; after 0.2 s the timer has
  // cleared it.
  if (isClick) clickEvent.Invoke();
  isClick = false;
}

void ExclamationMarkAnimationView::ShowRedNotificationIcon(bool canActive) {
  if (engine::GameObject* rays = gameObjectRays.Get()) {
    engine::ui::Image* tick = imageRightTick.Get();
    // A visible tick keeps the rays on even when the red mark is switched off.
    rays->SetActive(tick && tick->gameObject().activeInHierarchy() ? true : canActive);
  }
  if (engine::GameObject* icon = gameObjectNotificationIcon.Get()) icon->SetActive(canActive);
}

void ExclamationMarkAnimationView::ShowRightNotificationIcon(bool canActive) {
  if (engine::GameObject* rays = gameObjectRays.Get()) rays->SetActive(canActive);
  if (engine::ui::Image* tick = imageRightTick.Get()) tick->gameObject().SetActive(canActive);
}

}  // namespace game
