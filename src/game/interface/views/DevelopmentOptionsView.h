// The developer panel: sets coins, gems, population, every town item and the town time scale.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"

#include "game/interface/views/BaseView.h"

namespace game {

/// Each set button parses its field as a whole number; 0 or more is applied with the toast
/// "Success !", anything else (empty, letters, fractions, negative, out of the int range) shows the
/// prompt "Enter Valid Value !" and changes nothing.
class DevelopmentOptionsView : public BaseView {
 public:
  engine::Handle<engine::ui::InputField> coinsInputField;
  engine::Handle<engine::ui::InputField> gemsInputField;
  engine::Handle<engine::ui::InputField> populationInputField;
  engine::Handle<engine::ui::InputField> coalsInputField;
  engine::Handle<engine::ui::InputField> electricityInputField;
  engine::Handle<engine::ui::InputField> landDeedsInputField;
  engine::Handle<engine::ui::InputField> waterInputField;
  engine::Handle<engine::ui::InputField> tovrenTimeScaleInputField;

  /// The base show, then InitView (also when the show itself was ignored).
  void Show(Action action = {}, bool isForceShow = false) override;
  void Hide() override { BaseView::Hide(); }
  /// Fills every field with the current value.
  void InitView();

  void OnButtonClick_SetCoins();
  void OnButtonClick_SetGems();
  void OnButtonClick_SetPopulation();
  void OnButtonClick_SetCoals();
  void OnButtonClick_SetElectricity();
  void OnButtonClick_SetLandDeeds();
  void OnButtonClick_SetWater();
  void OnButtonClick_SetTovrenTimeScale();

  /// A whole number of 0 or more, surrounding spaces and one leading '+' allowed; else none.
  static std::optional<int> ParseWholeNumber(std::string_view text);

 private:
  /// Parses `field`; on success runs `apply` and toasts, else prompts.
  template <class Apply>
  void SetFrom(const engine::Handle<engine::ui::InputField>& field, Apply apply);
  void SetCurrency(const engine::Handle<engine::ui::InputField>& field, int currencyId);
  void SetItem(const engine::Handle<engine::ui::InputField>& field, int itemId);
};

}  // namespace game
