// The earnings-while-away dialog: a welcome form on a fresh start, a return form after a mini-game.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"

namespace game {

/// Shows `IdleEarningsManager`'s earnings and pays them by one of three buttons: collect (×1),
/// gems (×3 for 30 gems) or the ad option (×2). Each paying button hides the dialog and lets the
/// auto-open chain go on at once. A dialog that is not settled on screen (sliding in, or closing
/// after a first tap) pays nothing, so the earnings are paid once per showing. The dialog never
/// resets the earnings. Showing it consumes the
/// inventory's last collected item id and count.
class IdleCurrencyCollectView : public BaseView {
 public:
  /// Gems the gem option charges.
  static constexpr int kGemPrice = 30;

  engine::Handle<engine::GameObject> _welcomeView;
  engine::Handle<engine::GameObject> _miniGameReturnView;
  /// Kept for scene data; no operation reads it.
  int _currencyId = 1;
  /// Every text that shows the earnings.
  std::vector<engine::Handle<engine::ui::Text>> _currencyCounts;
  engine::Handle<engine::ui::Text> _welcomeInfoText;
  engine::Handle<engine::ui::Text> _miniGameInfoText;
  /// The collected item's icon and count; shown only when something was collected.
  engine::Handle<engine::GameObject> _miniGameCollectedItemCount;
  engine::Handle<engine::ui::Image> _inventoryImage;
  engine::Handle<engine::ui::Text> _inventoryCountText;
  engine::Handle<engine::ui::Text> _gemCountText;

  /// The base show, then fills the form for a fresh start or a return from a mini-game.
  void Show(Action action = {}, bool isForceShow = false) override;
  /// Adds the earnings.
  void OnCollect();
  /// With 30 gems or more: spends 30 gems and adds three times the earnings; else the toast
  /// "Not enough gems" and the dialog stays.
  void OnGemButton();
  /// Adds twice the earnings.
  void OnAdButton();

  /// Whether the last show used the welcome form.
  bool IsWelcomeView() const { return _isWelcomeView; }

 private:
  /// Hides the dialog and tells the chain's earnings link that it was collected.
  void Collected();
  bool CanCollect() const;

  bool _isWelcomeView = true;
};

}  // namespace game
