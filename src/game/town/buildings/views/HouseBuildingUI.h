// The house's floating view: hourly coin progress, income per town hour or the town's multiplier, upgrade arrow.
#pragma once

#include "engine/core/Handle.h"

#include "game/town/buildings/BaseBuildingUI.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BuildingCurrencyProductionComponent;
class CoinPopEffect;
class UIImageTextView;

/// Listens to its house's production (progress, refresh, payment) and to the town's multiplier
/// event from initialisation until it is disabled; a house that takes the view again
/// initialises it again.
class HouseBuildingUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;

  void InitializeBuildingUI(BaseCityBuilding& building) override;
  /// Multiplier check, then SetUI.
  void OnRefreshUI() override;
  void SetUpgradeAvailable(bool available) override { SetArrowObjectActive(available); }

  /// Income row (currency icon and hourly amount with two decimals) without a multiplier, else
  /// the multiplier text ("1.5X Income").
  void SetUI();
  /// Shows or hides the upgrade arrow.
  void SetArrowObjectActive(bool active);

  /// Radial fill, 0..1 over one town hour.
  engine::Handle<engine::ui::Image> houseCurrencyGenerationProgress;
  engine::Handle<UIImageTextView> houseCurrencyGenerationImageTextView;
  engine::Handle<engine::GameObject> arrowObject;
  engine::Handle<engine::GameObject> _incomeObject;
  engine::Handle<engine::GameObject> _multiplierTextObject;
  engine::Handle<engine::ui::Text> _multiplierText;
  /// Played at every payment, optional.
  engine::Handle<CoinPopEffect> coinParticle;

 protected:
  void OnDisable() override;

 private:
  void OnProgress(float progress);
  void OnCurrencyGenerated();
  void StopListening();

  engine::Handle<BuildingCurrencyProductionComponent> production_;
};

}  // namespace game
