// The build screen's card: one building with its install costs, coin price, population gain and build button.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/views/UIImageTextView.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/screens/SingleRequirementUIView.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildBuildingsView;

/// While enabled the card redraws on every change of the coin currency (id 1), so the price colour
/// and the button face follow the balance without reopening. Population and item costs take rows
/// from the fixed pool (first inactive row); costs beyond the pool are not shown.
class NewBuildingUIView : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  using BuildAction = std::function<void(const std::shared_ptr<const BaseCityBuildingDataSO>&)>;

  /// Stores the building and the build action, activates the card and draws it.
  void InitializeBuildingUIView(std::shared_ptr<const BaseCityBuildingDataSO> building, BuildAction onBuild);
  /// Redraws the card; `value` is ignored (the coin-change listener).
  void SetView(float value);
  /// The build button: refuses while any building of the town is under construction or while the
  /// building cannot be paid or its requirements are unmet (each with its toast); else orders it.
  void OnButtonClick_Build();

  /// The first shown row whose cost is short, or null.
  SingleRequirementUIView* GetNotEnoughResourceRequirementView() const;
  /// The first row, shown or not, whose cost is an item cost of `itemId`, or null.
  SingleRequirementUIView* GetInventoryResourceRequirementView(int itemId) const;

  /// The building shown, or null.
  const std::shared_ptr<const BaseCityBuildingDataSO>& BuildingDataSO() const { return buildingDataSO; }
  /// Whether some slot of the loaded town holds a building whose construction is not over.
  static bool IsAnyBuildingUnderConstruction();
  /// Asks for the hint tutorial that explains a cost the player cannot pay.
  void CheckForNITutorial();
  /// The install-view shortage hint's kind number.
  static constexpr int kOutOfResourceInstallViewHint = 2;

  // ---- set by the builder
  engine::Handle<engine::ui::Text> buildingNameText;
  engine::Handle<engine::ui::Text> buildingDetailText;
  engine::Handle<engine::ui::Image> buildingImage;
  engine::Handle<engine::GameObject> populationView;
  /// Currency id of the population (3).
  int populationId = 3;
  engine::Handle<UIImageTextView> populationCount;
  engine::Color populationColor{0.18f, 0.55f, 0.20f};
  std::vector<engine::Handle<SingleRequirementUIView>> singleRequirementUIViews;
  engine::Handle<engine::ui::Image> _buildBtnImg;
  SpritePtr _greenBtn;
  SpritePtr _greyBtn;
  engine::Handle<engine::ui::Text> _BuildingUpgradeCost;
  engine::Color _enoughCoinTextColor{0.18f, 0.55f, 0.20f};
  engine::Color _noCoinTextColor{0.80f, 0.18f, 0.15f};
  /// The screen whose routes the Go rows take; when empty, the town's registered build screen.
  engine::Handle<BuildBuildingsView> buildBuildingsView;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawCard();
  /// The first inactive row of the pool, or null.
  SingleRequirementUIView* FreeRow() const;
  BuildBuildingsView* Screen() const;
  /// The picture of the building: a sprite named after `buildingUISprite` (cached per name).
  static SpritePtr BuildingPicture(const BaseCityBuildingDataSO& building);

  std::shared_ptr<const BaseCityBuildingDataSO> buildingDataSO;
  BuildAction actionToCallOnBuild;
};

}  // namespace game
