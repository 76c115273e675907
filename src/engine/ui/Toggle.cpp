// Toggle state, checkmark and group rules.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Graphic* Toggle::graphic() const { return graphic_.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = Handle<Graphic>(graphic);
  ShowCheckmark();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving comes first, so a toggle is never a member of two groups, and setting the same group
  // again just rejoins it.
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = Handle<ToggleGroup>(group);
  // A disabled toggle only remembers its group; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->Register(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
  ShowCheckmark();
}

void Toggle::OnDisable() {
  // group_ is kept, so enabling the toggle again rejoins the same group.
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
  Selectable::OnDisable();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  // Applies only to an active toggle. A refused switch-off returns before anything changes, so no
  // event is raised.
  if (g && isActiveAndEnabled()) {
    // The group keeps one toggle on unless it allows none.
    if (!on && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
  }
  isOn_ = on;
  // isOn_ is set already, and the group switches the others off and raises their events before
  // this toggle raises its own.
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this);
  ShowCheckmark();
  // Raised last, so handlers see the final state of the toggle and its group.
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = graphic_.Get()) g->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine::ui
