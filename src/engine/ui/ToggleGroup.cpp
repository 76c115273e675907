// Toggle group membership.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

// Registering a member again changes nothing, so the list holds each toggle once.
void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& h : toggles_)
    if (h.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also clears out handles whose toggle no longer exists.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Handle<Toggle>& h) { return !h.IsAlive() || h.Get() == &toggle; }),
                 toggles_.end());
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Walks a copy, because a handler of onValueChanged may disable a toggle or move it to another
  // group, which changes toggles_ during the loop. A toggle destroyed meanwhile gives null and is
  // skipped.
  const auto members = toggles_;
  for (const auto& h : members) {
    Toggle* t = h.Get();
    if (!t || t == &toggle || !t->isOn()) continue;
    t->isOn_ = false;  // bypasses the keep-one rule: `toggle` is on now
    t->ShowCheckmark();
    t->onValueChanged.Raise(false);
  }
}

void ToggleGroup::SetAllTogglesOff() {
  // Switching off is allowed for the length of the loop; otherwise the last toggle still on would
  // refuse. The former setting is put back at the end.
  const bool allow = allowSwitchOff_;
  allowSwitchOff_ = true;
  const auto members = toggles_;
  for (const auto& h : members)
    if (Toggle* t = h.Get()) t->SetIsOn(false);
  allowSwitchOff_ = allow;
}

}  // namespace engine::ui
