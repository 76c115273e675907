// A building's construction countdown with two buttons that shorten it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"

namespace game {

class BaseCityBuilding;
class BuildingInstallationHandlerComponent;

/// Shows the time left on one building's construction. It listens to that construction's timer
/// ticks and completion from Show until its object is disabled, and closes itself when the
/// construction completes. Holds the building's handler until shown for another building.
class BuildingInstallView : public BaseView {
 public:
  using BaseView::Show;
  /// Opens the screen for `building`'s construction.
  void Show(BaseCityBuilding& building);
  /// Shortens the running construction by `seconds`; closes the screen when that completes it.
  /// False (with a warning) when no construction runs.
  bool ReduceInstallationTime(float seconds);
  /// Shortens by `_onAdWatchSeconds` (no advertisement is shown).
  void OnAdButton();
  /// Shortens by `_onGemWatchSeconds` (no gems are taken).
  void OnGemButton();
  /// Writes the time left: two units ("2d 03h", "01h 05m", "04m 09s"), "0s" when none runs.
  void SetTimerText();
  /// The construction completed: final text, then hide.
  void OnInstallationComplete();
  void RegisterTimer();
  void UnregisterTimer();

  /// The handler of the building last shown, or null.
  BuildingInstallationHandlerComponent* InstallationHandler() const;

  // ---- set by the builder
  engine::Handle<engine::ui::Text> _timerText;
  /// Seconds the advertisement button takes off. Default 900 (15 minutes).
  float _onAdWatchSeconds = 900.0f;
  /// Seconds the gem button takes off. Default 900.
  float _onGemWatchSeconds = 900.0f;

 protected:
  void OnDisable() override;

 private:
  engine::Handle<BuildingInstallationHandlerComponent> installationHandler;
};

}  // namespace game
