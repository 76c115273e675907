#include "game/progression/tutorials/TutorialChatView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/interface/views/UIUtilityEvents.h"
#include "game/progression/tutorials/TutorialElementHandler.h"

namespace game {

namespace {
constexpr float kShowSeconds = 0.45f;
constexpr float kHideSeconds = 0.35f;
}  // namespace

void TutorialChatView::SetChat(const std::string& text) {
  if (engine::ui::Text* t = _chatText.Get()) t->SetText(text);
}

std::string TutorialChatView::ChatText() const {
  engine::ui::Text* t = _chatText.Get();
  return t ? std::string(t->text()) : std::string();
}

void TutorialChatView::ShowView(const std::string& text) {
  SetChat(text);
  BaseView::ShowView();
  ShowAnimation();
  if (engine::ui::Text* t = _chatText.Get())
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&t->transform()))
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  UIUtilityEvents::RaiseOnRefreshUIRects();
}

void TutorialChatView::Hide() {
  engine::Handle<TutorialChatView> self(this);
  HideAnimation([self] {
    if (TutorialChatView* view = self.Get()) view->BaseView::Hide();
  });
}

void TutorialChatView::StopEffect() {
  if (effect_) StopRoutine(effect_);
  effect_ = {};
}

void TutorialChatView::Apply(float alpha, float curveValue) {
  if (engine::ui::CanvasGroup* group = cg.Get()) group->SetAlpha(alpha);
  if (engine::GameObject* panel = ViewObject.Get())
    panel->transform().SetLocalScale(startScale + (endScale - startScale) * curveValue);
}

void TutorialChatView::ShowAnimation() {
  StopEffect();
  if (!ViewObject.Get() || !gameObject().activeInHierarchy()) return;
  effect_ = StartRoutine(ShowEffect());
}

engine::Routine TutorialChatView::ShowEffect() {
  float p = 0;
  const float rate = 1.0f / kShowSeconds;
  while (p < 1.0f) {
    p += rate * engine::Time::unscaledDeltaTime();
    Apply(std::clamp(p, 0.0f, 1.0f), scaleCurve.Evaluate(p));
    co_await engine::NextFrame{};
  }
}

void TutorialChatView::HideAnimation(std::function<void()> action) {
  StopEffect();
  if (!ViewObject.Get() || !IsActive()) {
    if (action) action();
    return;
  }
  effect_ = StartRoutine(HideEffect(std::move(action)));
}

engine::Routine TutorialChatView::HideEffect(std::function<void()> action) {
  float p = 0;
  const float rate = 1.0f / kHideSeconds;
  while (p < 1.0f) {
    p += rate * engine::Time::unscaledDeltaTime();
    Apply(1.0f - std::clamp(p, 0.0f, 1.0f), scaleCurve.Evaluate(1.0f - p));
    co_await engine::NextFrame{};
  }
  effect_ = {};
  if (action) action();
}

void ChatDescriptionController::ActivateChatView() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  if (TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr) chat->ShowView(description);
}

void ChatDescriptionController::DeactivateChatView() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  if (TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr) chat->Hide();
}

}  // namespace game
