// Developer control: sets the increment of every level of a hose component and recomputes its value.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game {

/// Edits the hose's record ("PipeUpgradeData") only; a drill component (whose rewards have no
/// editable increment) is refused with a log line.
class ComponentUpgradeValueSetView : public engine::Component {
 public:
  std::shared_ptr<BaseComponentConfig_SO> tempComponent;
  engine::Handle<engine::ui::InputField> upgradeValueIncreaseInputField;
  engine::Handle<engine::ui::Button> upgradeButton;

  /// Binds `component` and shows its row-1 increment without raising the field's change event.
  void Init(std::shared_ptr<BaseComponentConfig_SO> component);
  /// The increment of table row 1 (0 for kinds without one).
  float GetUpgradeIncreaseValue() const;
  /// The field's change handler: not a number → prompt "Enter Valid Value !"; else sets and toasts "Success !".
  void OnValueChanged_UpgradeIncrease();
  /// Gives every row `value` as its increment and recomputes and stores the component's value.
  void SetUpgradeDataValue(float value);

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<BaseComponentConfig_SO> _componentConfig;
};

}  // namespace game
