// What the restaurant's and the supermarket's floating views share: income multiplier, upgrade
// sign, a sign asking for more staff, and the pool of serving pop-ups.
#pragma once

#include <string>
#include <vector>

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

/// Taken from the town's view pool once its building is installed. Hears the income multiplier
/// from initialisation and building upgrades while enabled; both stop when it is disabled. The
/// serving pop-ups it hands out are pooled and never destroyed by it.
class ServingBuildingUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;

  /// Binds the building, starts hearing the multiplier, then SetUI.
  void InitializeBuildingUI(BaseCityBuilding& building) override;
  /// Multiplier check, then SetUI.
  void OnRefreshUI() override;
  void SetUpgradeAvailable(bool available) override { SetUpgradableSignActive(available); }

  /// Multiplier holder shown exactly with a multiplier, its text "F1" + "X Income" (1.5X Income);
  /// the add-server sign shown while the bound building cannot serve anyone.
  void SetUI();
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
  const std::vector<engine::Handle<RestaurantServingProgressUIView>>& GeneratedRestaurantServingProgressUIViews()
      const {
    return progressViews_.generatedRestaurantServingProgressUIViews;
  }

  engine::Handle<engine::GameObject> _multiplierTextObject;
  engine::Handle<engine::ui::Text> _multiplierText;
  engine::Handle<engine::GameObject> _upgradableSign;
  engine::Handle<engine::GameObject> _addServerSign;

 protected:
  /// Makes the inactive view's parts (multiplier text, upgrade sign, add-server sign reading
  /// `addServerText`) under `root`, which carries `view`.
  static void BuildParts(engine::GameObject& root, ServingBuildingUI& view, std::string addServerText);
  /// Whether the bound building lacks the staff or places to serve anyone; false when unbound.
  virtual bool NeedsMoreServers() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Where the pop-ups' world-space canvas is made: over the bound building, else over this view.
  engine::Transform& PopupOwner();

  RestaurantServingProgressUIViewPool progressViews_;
};

}  // namespace game
