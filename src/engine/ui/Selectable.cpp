// Selectable state and colour transitions.
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Tracks pointer, selection and interactable state and fades the target graphic's tint to the
// matching colour. The event handlers update their flags and call ApplyTint(), which derives the
// state afresh and starts a fade when the wanted colour changes. Update() repeats that check and
// advances the fade on unscaled time. The pointer handlers raise their public events last, once
// the new state is in place.
void Selectable::Awake() {
  if (!targetSet_) target_ = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  // Leave and release events may not arrive while disabled. selected_ is kept, as only
  // OnDeselect() clears it.
  pointerInside_ = pointerDown_ = false;
  if (Graphic* g = target_.Get(); g && transition_ == Transition::ColorTint) g->SetTint(Color::White());
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Gives up the selection only if this object holds it.
  if (!interactable_ && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == &gameObject())
    EventSystem::current()->SetSelectedGameObject(nullptr);
  ApplyTint(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::StateAt(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const { return target_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_ = Handle<Graphic>(graphic);
  // Keeps Awake() from replacing the choice with the object's own graphic, even if the choice was
  // null.
  targetSet_ = true;
  ApplyTint(true);
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // The tests run in order of priority. A press dragged off the object stops showing as Pressed,
  // and shows again if the pointer returns while held.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

Color Selectable::TintOf(State state) const {
  Color c = colors_.normalColor;
  switch (state) {
    case State::Normal: c = colors_.normalColor; break;
    case State::Highlighted: c = colors_.highlightedColor; break;
    case State::Pressed: c = colors_.pressedColor; break;
    case State::Selected: c = colors_.selectedColor; break;
    case State::Disabled: c = colors_.disabledColor; break;
  }
  return c * colors_.colorMultiplier;
}

void Selectable::ApplyTint(bool instant) {
  Graphic* g = target_.Get();
  if (!g || transition_ != Transition::ColorTint) return;
  const Color wanted = TintOf(currentState());
  // Update() calls this repeatedly, so restarting for an unchanged colour would hold the fade at
  // its beginning.
  if (wanted == fadeTo_ && !instant) return;
  // Starting from the tint on show avoids a jump when a fade is interrupted.
  fadeFrom_ = g->tint();
  fadeTo_ = wanted;
  fadeTime_ = 0;
  if (instant || colors_.fadeDuration <= 0) {
    fadeFrom_ = wanted;
    g->SetTint(wanted);
  }
}

void Selectable::Update() {
  // Catches changes that reach no handler here, such as a CanvasGroup turning its contents
  // non-interactable.
  ApplyTint(false);
  Graphic* g = target_.Get();
  if (!g || transition_ != Transition::ColorTint || g->tint() == fadeTo_) return;
  fadeTime_ += Time::unscaledDeltaTime();
  const float t = colors_.fadeDuration > 0 ? std::min(1.0f, fadeTime_ / colors_.fadeDuration) : 1.0f;
  // The end colour is assigned exactly so the equality test above can stop the fade. With a
  // duration of 0.1, a frame of 0.025 moves it a quarter of the way.
  g->SetTint(t >= 1.0f ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, t));
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded and raised even when not interactable; currentState() still reports Disabled first.
  pointerDown_ = true;
  ApplyTint(false);
  onPointerDown.Raise(data);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = false;
  ApplyTint(false);
  onPointerUp.Raise(data);
}

void Selectable::OnPointerEnter(PointerEventData& data) {
  pointerInside_ = true;
  ApplyTint(false);
  onPointerEnter.Raise(data);
}

void Selectable::OnPointerExit(PointerEventData& data) {
  pointerInside_ = false;
  ApplyTint(false);
  onPointerExit.Raise(data);
}

void Selectable::OnSelect() {
  // Set from this callback, not in Select(), which only asks the EventSystem.
  selected_ = true;
  ApplyTint(false);
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTint(false);
}

}  // namespace engine::ui
