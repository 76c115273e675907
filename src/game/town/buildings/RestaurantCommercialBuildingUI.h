// The restaurant's floating view: income multiplier, upgrade sign, "more servers" sign, serving pop-ups.
#pragma once

#include "game/town/buildings/ServingBuildingUI.h"

namespace game {

class TovrenUIManager;

/// The restaurant's view; it asks for servers while the restaurant has no servers or no seats.
class RestaurantCommercialBuildingUI : public ServingBuildingUI {
 public:
  using WorldViewBase = ServingBuildingUI;

  /// Builds an inactive view (multiplier text, upgrade sign, add-server sign) under `parent`.
  static RestaurantCommercialBuildingUI& Create(engine::Transform* parent);
  /// Adds this view's template to `manager` unless some template already makes this class.
  static void EnsureTemplate(TovrenUIManager& manager);

  void RefreshView() { SetUI(); }

 protected:
  bool NeedsMoreServers() const override;
};

}  // namespace game
