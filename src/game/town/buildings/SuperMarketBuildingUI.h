// The supermarket's floating view: income multiplier, upgrade sign, "more cashiers" sign, serving pop-ups.
#pragma once

#include "game/town/buildings/ServingBuildingUI.h"

namespace game {

class TovrenUIManager;

/// The supermarket's view; it asks for cashiers while the supermarket has no cashiers or no trolleys.
class SuperMarketBuildingUI : public ServingBuildingUI {
 public:
  using WorldViewBase = ServingBuildingUI;

  /// Builds an inactive view (multiplier text, upgrade sign, add-cashier sign) under `parent`.
  static SuperMarketBuildingUI& Create(engine::Transform* parent);
  /// Adds this view's template to `manager` unless some template already makes this class.
  static void EnsureTemplate(TovrenUIManager& manager);

  void RefreshUI() { SetUI(); }

 protected:
  bool NeedsMoreServers() const override;
};

}  // namespace game
