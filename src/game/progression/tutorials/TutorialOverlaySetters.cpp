/*
 * Turns settings stored on scene components into calls on the shared TutorialElementHandler
 * overlay, which owns the highlighters, the tap hand and the indication animations. The setters
 * and the touch relay look the overlay up anew on every call, so without one they do nothing. A
 * tutorial step's events can call a setter to show something and its counterpart to hide it again.
 * The drag hint stands apart: it moves its own hand from frame to frame and does not touch the
 * overlay.
 */
#include "game/progression/tutorials/TutorialOverlaySetters.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "game/progression/tutorials/TutorialElementHandler.h"

namespace game {

void HighlighterSizeController::ActiveHighlighter() {
  if (_highlighterType == TutorialHighliterType::None) return;
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  TutorialHighlighterData* data = overlay ? overlay->GetHighlighterTransformByType(_highlighterType) : nullptr;
  engine::ui::RectTransform* main = data ? data->mainRectTransform.Get() : nullptr;
  if (!main) return;
  // Flat interface: the depth scale stays 1, as a zero would make the button's rectangle
  // impossible to hit-test (its world matrix could not be inverted).
  if (engine::ui::Button* button = data->highLighterButton.Get())
    button->transform().SetLocalScale({_scale.x, _scale.y, 1});
  // Three placements: with no target, the offset itself is the anchored position; a target seen by
  // another camera is mapped through that camera's viewport; otherwise the target's world position
  // plus the offset is used directly.
  engine::Transform* target = _highlighterTargetTransform.Get();
  if (!target) {
    main->SetAnchoredPosition({_offset.x, _offset.y});
  } else if (camPosTransformation) {
    main->SetAnchoredPosition(overlay->ViewportAnchoredPosition(*target, cameraType, _offset));
  } else {
    main->SetPosition(target->position() + _offset);
    // The target may lie at another depth, so the local z is flattened to keep the highlighter in
    // its parent's plane.
    glm::vec3 local = main->localPosition();
    local.z = 0;
    main->SetLocalPosition(local);
  }
  main->gameObject().SetActive(true);
  if (engine::ui::RectTransform* extra = data->extraRectTransform.Get())
    extra->SetAnchoredPosition({_highlightImageOffset.x, _highlightImageOffset.y});
  if (auto* mask = main->gameObject().GetComponentInChildren<engine::SpriteMask>(true)) mask->SetEnabled(maskState);
  if (engine::ui::Image* image = data->highLighterImage.Get()) image->gameObject().SetActive(canShowHighlighterImage);
  if (engine::ui::Button* button = data->highLighterButton.Get()) button->gameObject().SetActive(enableButton);
}

void HighlighterSizeController::DeactivateHighlighter() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  if (!overlay) return;
  if (TutorialHighlighterData* data = overlay->GetHighlighterTransformByType(_highlighterType))
    if (engine::ui::RectTransform* main = data->mainRectTransform.Get()) main->gameObject().SetActive(false);
  // The tap, press, release and drag-end actions belong to the overlay, not to one highlighter.
  // They go even if this type has no data, so a step must register its own after this call.
  overlay->DeregisterOnHighlighterActions();
}

void TutorialHandSetter::SetHandAnimation() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  engine::Transform* target = handTargetTransform.Get();
  if (!overlay || !target) return;
  glm::vec3 at = target->position() + offset;
  if (camPosTransformation) {
    // The reference rectangle serves as a converter: it is put at the mapped anchored position and
    // its world position is read back for the hand. Without it the unmapped world position stays
    // in use.
    if (engine::ui::RectTransform* reference = overlay->viewPortPositionReference.Get()) {
      reference->SetAnchoredPosition(overlay->ViewportAnchoredPosition(*target, cameraType, offset));
      at = reference->position();
    }
  }
  overlay->SetActiveTapHand(true, at, rotation, canPlayTranslateAnimation, true);
}

void TutorialHandSetter::ResetHandAnimation() {
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  if (overlay) overlay->SetActiveTapHand(false, nullptr, false);
}

void TutorialIndicationAnimationSetter::SetIndicationAnimation() {
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance())
    overlay->PlayIndicationAnimation(tutorialIndicationAnimationType);
}

void TutorialIndicationAnimationSetter::ResetIndicationAnimation() {
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance())
    overlay->StopIndicationAnimation(tutorialIndicationAnimationType);
}

bool HighlighterTouchRelay::Interactable() const {
  // An object without a button counts as interactable, so its touches are still relayed.
  engine::ui::Button* button = GetComponent<engine::ui::Button>();
  return !button || button->interactable();
}

void HighlighterTouchRelay::OnPointerDown(engine::ui::PointerEventData&) {
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance(); overlay && Interactable())
    overlay->OnHighlighterPointerDown();
}

void HighlighterTouchRelay::OnPointerUp(engine::ui::PointerEventData&) {
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance(); overlay && Interactable())
    overlay->OnHighlighterPointerUp();
}

void HighlighterTouchRelay::OnEndDrag(engine::ui::PointerEventData&) {
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance(); overlay && Interactable())
    overlay->OnHighlighterEndDrag();
}

void TutorialDragIndicationAnimation::OnEnable() {
  time_ = 0;
  Place();
}

void TutorialDragIndicationAnimation::Update() {
  // Real time: the hint plays while the mini-game it points at is paused.
  time_ = std::fmod(time_ + engine::Time::unscaledDeltaTime(), period > 0 ? period : 1.0f);
  Place();
}

void TutorialDragIndicationAnimation::Place() {
  engine::ui::RectTransform* rect = hand.Get();
  if (!rect) return;
  // The rest position is taken once. Reading it again on a later enable could pick up a swayed
  // position and make the hand drift.
  if (!hasRest_) {
    rest_ = rect->anchoredPosition();
    hasRest_ = true;
  }
  constexpr float kTwoPi = 6.2831853f;
  const float angle = kTwoPi * time_ / (period > 0 ? period : 1.0f);
  const float sway = std::sin(angle);
  // Squaring the sway makes both ends dip alike. With amplitude 160 and period 1.6, time 0.4 gives
  // sway 1 and an offset of (160, -24), and time 1.2 gives (-160, -24).
  rect->SetAnchoredPosition(rest_ + glm::vec2(amplitude * sway, -0.15f * amplitude * sway * sway));
}

}  // namespace game
