// Top-bar coin counter: big-number amounts with suffix text, counted to each change.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/interface/hud/BaseTopbarComponents.h"

namespace game {

/// While enabled it hears the coin currency's change and spend lists and counts to the coin
/// balance over 0.65 s; enabling shows the balance at once.
class CoinCurrencyTopbarComponent : public BaseTopbarComponents {
 public:
  /// The currency whose lists are heard (1, coins).
  int currencyId = 1;
  engine::Handle<engine::ui::Text> currencyText;
  /// The icon; other screens fly coins to it.
  engine::Handle<engine::ui::Image> currencyImage;
  /// Kept for scene data; no operation reads it.
  engine::Handle<engine::Transform> endTransform;

  int CurrencyId() const { return currencyId; }
  engine::ui::Image* CurrencyImage() const { return currencyImage.Get(); }
  /// The amount shown, or the target of the running count.
  const BigNumber& CurrencyValue() const { return currencyValue_; }

  /// Stores `value` and shows it at once.
  virtual void SetCurrencyValue(BigNumber value);
  /// Count request: `target` Zero means the coin balance; without `animate` it is shown at once.
  /// A count starts from the stored value (the previous target), not from the text on screen.
  void SetCurrencyValue(bool animate, float animTime, BigNumber target);
  /// Change listener: counts to the coin balance (the float it hears is not the coins).
  void SetAndAnimateCurrencyAmount(float value);
  /// Spend listener: counts to the balance; the amount and the position are ignored.
  virtual void SetDeductedCurrencyValue(float value, glm::vec3 position);
  /// Adds `amount` to the shown value at once; with `isLastObject` then shows the true balance.
  void SetCurrencyAmount(BigNumber amount, bool isLastObject);

  virtual void RegisterCurrencyEvent();
  virtual void DeRegisterCurrencyEvent();

 protected:
  void OnEnableHook() override;
  void OnDisableHook() override;

 private:
  static BigNumber CoinBalance();
  void Show(const BigNumber& value);

  BigNumber currencyValue_;
};

}  // namespace game
