/*
 * Shows the tutorial chat panel, fades and scales it in and out, and moves it away from what the
 * hint points at. While the view is active, LateUpdate compares a snapshot of screen rectangles
 * with the last one and chooses a place again only after a change. Showing and hiding share one
 * effect routine, so starting either stops the other. The controller at the end reaches the view
 * through the tutorial overlay.
 */
#include "game/progression/tutorials/TutorialChatView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutCheck.h"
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

void TutorialChatView::ShowView(const std::string& text, int preferred) {
  SetChat(text);
  // Stored before the placement call below, which reads it as the first choice.
  preferred_ = preferred;
  BaseView::ShowView();
  // Chosen before the animation starts, so the panel does not grow in the place used for the
  // previous text.
  PlaceClearOfPointedAreas();
  ShowAnimation();
  if (engine::ui::Text* t = _chatText.Get())
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&t->transform()))
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  UIUtilityEvents::RaiseOnRefreshUIRects();
}

void TutorialChatView::Hide() {
  engine::Handle<TutorialChatView> self(this);
  // The base Hide waits for the fade to finish; a new show in the meantime stops that routine, and
  // the view stays open. The qualified call keeps virtual dispatch from coming back to this method
  // and starting another fade.
  HideAnimation([self] {
    if (TutorialChatView* view = self.Get()) view->BaseView::Hide();
  });
}

void TutorialChatView::LateUpdate() {
  if (IsActive()) PlaceClearOfPointedAreas();
}

// Works out where the panel would sit at a placement without moving it, so candidates can be
// compared. A bad index or a missing rect gives an empty rectangle.
engine::ui::Rect TutorialChatView::PanelRectAt(int index) const {
  auto* root = dynamic_cast<engine::ui::RectTransform*>(&const_cast<TutorialChatView*>(this)->transform());
  engine::GameObject* panelObject = ViewObject.Get();
  auto* panel = panelObject ? dynamic_cast<engine::ui::RectTransform*>(&panelObject->transform()) : nullptr;
  if (!root || !panel || index < 0 || index >= static_cast<int>(placements.size())) return {};
  root->EnsurePlaced();
  const auto corners = root->GetWorldCorners();
  const glm::vec2 min(corners[0]);
  const glm::vec2 max(corners[2]);
  const float localWidth = root->rect().width;
  // Scale from the root's local units to world units: a root 1080 wide that spans 540 gives 0.5,
  // so a panel 800 wide covers 400.
  const float k = localWidth > 0 ? (max.x - min.x) / localWidth : 1.0f;
  const Placement& p = placements[static_cast<std::size_t>(index)];
  const glm::vec2 size = panel->sizeDelta() * k;
  // The anchor is a fraction of the root's height and the offset is in local units. With the root
  // from 0 to 1000, anchor 0.5, offset 100 and scale 0.5, the centre is at 550.
  const glm::vec2 centre((min.x + max.x) * 0.5f, min.y + (max.y - min.y) * p.anchorY + p.y * k);
  return engine::ui::Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

void TutorialChatView::PlaceClearOfPointedAreas() {
  engine::GameObject* panelObject = ViewObject.Get();
  auto* panel = panelObject ? dynamic_cast<engine::ui::RectTransform*>(&panelObject->transform()) : nullptr;
  if (!panel || placements.empty()) return;
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  const std::vector<engine::ui::Rect> pointed = overlay ? overlay->PointedAreas() : std::vector<engine::ui::Rect>{};
  const int count = static_cast<int>(placements.size());
  // An index out of range goes to the nearest place: with three places, 5 becomes 2 and -1 becomes
  // 0. The early return for an empty list keeps the upper bound from being negative.
  const int first = std::clamp(preferred_, 0, count - 1);
  // Buttons of the screens under the chat: a place that hides none of them is better. Only the
  // buttons under one of the places matter (this runs every frame the chat shows).
  std::vector<engine::ui::Rect> places;
  places.reserve(placements.size());
  for (int i = 0; i < count; ++i) places.push_back(PanelRectAt(i));
  // The chat's own root canvas is left out of both scans below, so its own buttons do not count as
  // hidden.
  const engine::ui::Canvas* own = panelObject->GetComponentInParent<engine::ui::Canvas>(true);
  const engine::ui::Canvas* ownRoot = own ? &const_cast<engine::ui::Canvas*>(own)->rootCanvas() : nullptr;
  // Which buttons a tap reaches takes a raycast each: only look again when something under the
  // chat, what the hint points at or the chat's own places moved since the last frame.
  std::vector<engine::ui::Rect> seen = places;
  seen.insert(seen.end(), pointed.begin(), pointed.end());
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvases()) {
    if (canvas == ownRoot) continue;
    const auto rects = engine::ui::VisiblePressableScreenRects(canvas->transform());
    seen.insert(seen.end(), rects.begin(), rects.end());
  }
  // A negative current_ forces a full pass, and placedFor_ catches a new preference when nothing
  // on screen has moved.
  if (current_ >= 0 && first == placedFor_ && seen == lastSeen_) return;
  lastSeen_ = std::move(seen);
  placedFor_ = first;
  std::vector<engine::ui::Rect> pressable;
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvases()) {
    if (canvas == ownRoot) continue;
    const auto rects = engine::ui::PressableScreenRects(canvas->transform(), places);
    pressable.insert(pressable.end(), rects.begin(), rects.end());
  }
  auto overlaps = [](const engine::ui::Rect& a, const engine::ui::Rect& r) {
    // The comparisons are strict, so areas that only share an edge, such as 0 to 100 and 100 to
    // 200, do not overlap.
    return a.xMin() < r.xMax() && r.xMin() < a.xMax() && a.yMin() < r.yMax() && r.yMin() < a.yMax();
  };
  auto covers = [&](int index) {
    const engine::ui::Rect r = PanelRectAt(index);
    return std::any_of(pointed.begin(), pointed.end(), [&](const engine::ui::Rect& area) { return overlaps(area, r); });
  };
  auto hidden = [&](int index) {
    const engine::ui::Rect r = PanelRectAt(index);
    return static_cast<int>(
        std::count_if(pressable.begin(), pressable.end(), [&](const engine::ui::Rect& a) { return overlaps(a, r); }));
  };
  // Never over what the hint points at; among the rest the place hiding the fewest buttons, the
  // preferred one on a tie.
  int chosen = first;
  // Minus one means no usable place found yet. If each place covers a pointed area it stays so,
  // and the preferred place is used.
  int best = -1;
  // Round -1 stands for the preferred place, so it is tried first, and a later one must hide
  // strictly fewer buttons. If preferred place 2 hides one button, place 0 one and place 1 none,
  // place 1 wins.
  for (int k = -1; k < count; ++k) {
    const int i = k < 0 ? first : k;
    if ((k >= 0 && i == first) || covers(i)) continue;
    const int h = hidden(i);
    if (best < 0 || h < best) {
      best = h;
      chosen = i;
    }
  }
  if (chosen == current_) return;
  current_ = chosen;
  const Placement& p = placements[static_cast<std::size_t>(chosen)];
  // Both anchors are the same point, so the panel keeps its own size; PanelRectAt relies on this
  // when it reads sizeDelta as the full size.
  panel->SetAnchors({0.5f, p.anchorY}, {0.5f, p.anchorY});
  panel->SetAnchoredPosition({0, p.y});
}

void TutorialChatView::StopEffect() {
  if (effect_) StopRoutine(effect_);
  effect_ = {};
}

void TutorialChatView::Apply(float alpha, float curveValue) {
  if (engine::ui::CanvasGroup* group = cg.Get()) group->SetAlpha(alpha);
  // Curve value 0 gives startScale and 1 gives endScale; a value of 1.1 overshoots the end by a
  // tenth of the difference.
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
    // Unscaled time keeps the effect going while game time is paused. With frames of 0.1 s, p
    // grows by about 0.22 and passes 1 on the fifth, where the clamp holds alpha at 1.
    p += rate * engine::Time::unscaledDeltaTime();
    Apply(std::clamp(p, 0.0f, 1.0f), scaleCurve.Evaluate(p));
    co_await engine::NextFrame{};
  }
}

void TutorialChatView::HideAnimation(std::function<void()> action) {
  StopEffect();
  // With nothing to animate the action runs at once, so the caller's hide still completes.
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
    // Plays the show effect backwards: at p 0.25, alpha is 0.75 and the curve is read at 0.75.
    Apply(1.0f - std::clamp(p, 0.0f, 1.0f), scaleCurve.Evaluate(1.0f - p));
    co_await engine::NextFrame{};
  }
  // Cleared before the action, so an effect started or stopped from there does not stop the
  // routine that is calling it.
  effect_ = {};
  if (action) action();
}

void ChatDescriptionController::ActivateChatView() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  // The placement is only a preference, which the view may override to keep pointed areas visible.
  if (TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr)
    chat->ShowView(description, placement);
}

void ChatDescriptionController::DeactivateChatView() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  // The chat view is shared, so this hides whatever text it shows, even one that another
  // controller put there.
  if (TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr) chat->Hide();
}

}  // namespace game
