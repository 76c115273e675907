// An on/off control with an optional checkmark graphic and group.
#pragma once

#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

/// A click flips isOn (a group may refuse switching its last toggle off). The checkmark
/// graphic shows while on (its crossFadeAlpha is 1, else 0).
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Default true.
  bool isOn() const { return isOn_; }
  /// Sets the state and raises onValueChanged when it changes (the group is told).
  void SetIsOn(bool on);
  /// Sets the state without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  /// The checkmark. Default none.
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const;
  /// Joins (or with null leaves) a group.
  void SetGroup(ToggleGroup* group);

  /// Raised with the new state.
  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = true;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
