// The countdown over a building under construction, with its gem, free and advert skip buttons.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/time/TimeSpan.h"

#include "game/town/buildings/BaseBuildingUI.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BuildingInstallationHandlerComponent;

/// Listens to its building's construction (per-second tick and completion) from initialisation
/// until it is disabled. A skip moves the end `maxSecondsToReduce` seconds earlier; the gem
/// button charges the building's `gemCostToSkipTimer` gems for it (the free button is the same
/// action at cost 0). When the construction ends the view hides itself, back to the pool.
class InstallProgressUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;

  /// Seconds one skip takes off (15 minutes).
  int maxSecondsToReduce = 900;

  void InitializeBuildingUI(BaseCityBuilding& building) override;
  bool IsInstallProgressView() const override { return true; }

  /// Gem (and free) button: with at least the skip's gem cost held, skips and charges the cost;
  /// otherwise shows "Not enough gems".
  void OnGemButton();
  /// Advert button: skips with no cost (no advert is shown).
  void OnAdButton();
  /// Takes `maxSecondsToReduce` off a running construction; false (with a warning) when none runs.
  bool ReduceInstallationTime();
  /// Writes the remaining time ("HH:MM:SS", days not shown) and the skip detail ("Finish Now"
  /// below one skip, else "Skip 15m").
  void RefreshCountdown();

  /// The running construction's remaining time, zero when none runs.
  engine::TimeSpan RemainingTime() const;
  /// "Finish Now" or "Skip " + the short time form of one skip, for `remaining`.
  std::string DetailTextFor(engine::TimeSpan remaining) const;
  /// "{0:00}:{1:00}:{2:00}" of the hours, minutes and seconds of `remaining`.
  static std::string RemainingTimeTextFor(engine::TimeSpan remaining);

  engine::ui::Button* FreeButton() const;
  BuildingInstallationHandlerComponent* InstallationHandler() const;

  engine::Handle<engine::ui::Text> remainingTimeText;
  engine::Handle<engine::ui::Text> detailText;
  engine::Handle<engine::ui::Text> gemText;
  engine::Handle<engine::ui::Button> gemButton;
  engine::Handle<engine::ui::Button> adButton;
  engine::Handle<engine::ui::Button> freeButton;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnTimerTick();
  void OnInstallationComplete();
  void CompleteInstallationView();
  void StopListening();
  int GemCost() const;

  engine::Handle<BuildingInstallationHandlerComponent> installationHandler;
  engine::Handle<BaseCityBuilding> _myCityMapBuilding;
  /// Whole seconds last written, so a frame only rewrites the text when the second changes.
  long long shownSeconds_ = -1;
};

}  // namespace game
