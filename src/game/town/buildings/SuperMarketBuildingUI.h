// The supermarket's floating view: income multiplier, upgrade sign, "more cashiers" sign, serving pop-ups.
#pragma once

#include "engine/core/Handle.h"
#include "game/town/buildings/BaseBuildingUI.h"
#include "game/town/buildings/RestaurantServingProgressUIView.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class BuildingSlot;
class TovrenUIManager;

/// Taken from the town's view pool once the supermarket is installed. Hears the income multiplier
/// from initialisation and building upgrades while enabled; both stop when it is disabled. The
/// serving pop-ups it hands out are pooled and never destroyed by it.
class SuperMarketBuildingUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;

  /// Builds an inactive view (multiplier text, upgrade sign, add-cashier sign) under `parent`.
  static SuperMarketBuildingUI& Create(engine::Transform* parent);
  /// Adds this view's template to `manager` unless some template already makes this class.
  static void EnsureTemplate(TovrenUIManager& manager);

  /// Binds the building, starts hearing the multiplier, then SetUI.
  void InitializeBuildingUI(BaseCityBuilding& building) override;
  /// Multiplier check, then SetUI.
  void OnRefreshUI() override;
  void SetUpgradeAvailable(bool available) override { SetUpgradableSignActive(available); }

  /// Multiplier holder shown exactly with a multiplier, its text "F1" + "X Income" (1.5X Income);
  /// the add-cashier sign shown while the bound supermarket has no cashiers or no trolleys.
  void SetUI();
  void RefreshUI() { SetUI(); }
  void TovrenManager_onBuildingUpgraded(BuildingSlot* buildingSlot);
  void SetUpgradableSignActive(bool active);

  /// A free serving pop-up, made when all are in use.
  RestaurantServingProgressUIView& GetUnUsedRestaurantServingProgressUIView();
  /// The first pop-up of the pool not active in the scene, or nullptr.
  RestaurantServingProgressUIView* GetInactiveRestaurantServingProgressViewFromList() const {
    return progressViews_.GetInactiveRestaurantServingProgressViewFromList();
  }
  /// A new inactive pop-up appended to the pool.
  RestaurantServingProgressUIView& GetNewRestaurantServingProgressView();
  /// Every pop-up made so far, in making order.
  const std::vector<engine::Handle<RestaurantServingProgressUIView>>& GeneratedRestaurantServingProgressUIViews() const {
    return progressViews_.generatedRestaurantServingProgressUIViews;
  }

  engine::Handle<engine::GameObject> _multiplierTextObject;
  engine::Handle<engine::ui::Text> _multiplierText;
  engine::Handle<engine::GameObject> _upgradableSign;
  engine::Handle<engine::GameObject> _addServerSign;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Where the pop-ups' world-space canvas is made: over the bound building, else over this view.
  engine::Transform& PopupOwner();

  RestaurantServingProgressUIViewPool progressViews_;
};

}  // namespace game
