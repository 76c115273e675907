// Top-bar counter of a plain currency (gems, population): whole numbers counted to each change.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/hud/BaseTopbarComponents.h"

namespace game {

/// While enabled it hears its currency's change and spend lists and counts to the new amount over
/// 0.65 s; enabling shows the amount at once.
class CurrencyTopbarComponents : public BaseTopbarComponents {
 public:
  /// CurrencyType value: 2 gems, 3 population.
  int currencyId = 2;
  engine::Handle<engine::ui::Text> currencyText;
  /// The icon; other screens fly rewards to it.
  engine::Handle<engine::ui::Image> currencyImage;
  /// Kept for scene data; no operation reads it.
  engine::Handle<engine::Transform> endTransform;

  int CurrencyId() const { return currencyId; }
  engine::ui::Image* CurrencyImage() const { return currencyImage.Get(); }
  /// The amount shown, or the target of the running count.
  float CurrencyValue() const { return currencyValue_; }

  /// Stores `value` and shows it at once (truncated).
  virtual void SetCurrencyValue(float value);
  /// Count request: a negative `target` means the currency's amount, truncated; without `animate`
  /// it is shown at once. A count starts from the stored value (the previous target).
  void SetCurrencyValue(bool animate, float animTime, int target);
  /// Change listener: counts to `value` truncated.
  void SetAndAnimateCurrencyAmount(float value);
  /// Spend listener: counts to the currency's amount; the amount and the position are ignored.
  virtual void SetDeductedCurrencyValue(float value, glm::vec3 position);
  /// Adds `amount` to the shown value at once; with `isLastObject` then shows the true amount.
  void SetCurrencyAmount(int amount, bool isLastObject);

  virtual void RegisterCurrencyEvent();
  virtual void DeRegisterCurrencyEvent();

 protected:
  void OnEnableHook() override;
  void OnDisableHook() override;

 private:
  float CurrentAmount() const;
  void Show(double value);

  float currencyValue_ = 0;
};

}  // namespace game
