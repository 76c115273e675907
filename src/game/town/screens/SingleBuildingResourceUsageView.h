// One row of the upgrade screen's usage lists: a building and how much water or electricity it draws.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/views/UIImageTextView.h"

namespace game {

class BuildingSlot;

/// Pooled by the screen: an inactive row is free.
class SingleBuildingResourceUsageView : public engine::Component {
 public:
  static constexpr const char* kWaterConsumptionText = "Water Consumption";
  static constexpr const char* kElectricityDistributionText = "Electricity Distribution";

  /// Fills the row for the slot's building and item `inventoryItemType` (2 water, 3 electricity).
  /// Nothing for a slot without building data; icon and name only for any other item.
  void SetView(const BuildingSlot& slot, int inventoryItemType);

  engine::Handle<engine::ui::Image> _buildingIcon;
  engine::Handle<engine::ui::Text> _buidingName;
  engine::Handle<engine::ui::Text> _resourceName;
  engine::Handle<UIImageTextView> _imageTextView;
};

}  // namespace game
