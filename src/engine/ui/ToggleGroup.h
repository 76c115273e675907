// Keeps at most one toggle of a set on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// Whether the on toggle may be switched off, leaving none on. Default false.
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  /// The toggles that are on (enabled members). Valid for the call only.
  std::vector<Toggle*> ActiveToggles() const;
  /// Switches every member off, raising their events.
  void SetAllTogglesOff();

  // ---- for Toggle
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  /// `toggle` turned on: the others go off.
  void NotifyToggleOn(Toggle& toggle);

 private:
  std::vector<Handle<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
