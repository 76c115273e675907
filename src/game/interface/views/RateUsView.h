// The rating popup: sends the player to the store page and remembers that it was done.
#pragma once

#include <functional>

#include "game/interface/views/BaseView.h"

namespace game {

/// The rated flag is an int under "GameRateUsPlayerPref" in the preference store, written and read
/// directly (1 rated, anything else or missing not rated), so it survives closing the game. No
/// screen opens this view yet; a caller decides when to ask.
class RateUsView : public BaseView {
 public:
  static constexpr const char* RatedStateKey = "GameRateUsPlayerPref";

  /// Whether the stored flag is 1.
  static bool IsRated();
  /// Stores 1 for true, 0 for false.
  static void SetIsRated(bool value);

  void Show(Action action = {}, bool isForceShow = false) override { BaseView::Show(std::move(action), isForceShow); }
  /// Stores `actionToCallOnHide` (run once, at the end of the next completed hide), then shows.
  void ShowWithHideAction(Action actionToCallOnHide);
  void Hide() override { BaseView::Hide(); }
  /// The base completion, then the stored hide action once.
  void OnHideComplete() override;
  /// Opens the store link, stores rated, shows "Thank you !" and hides.
  void OnButtonClick_RateUs();

 private:
  Action actionToCallOnHide_;
};

}  // namespace game
