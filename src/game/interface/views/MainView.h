// The town's heads-up view: top-bar counters, the coal counter, the mission bar and the menu buttons.
#pragma once

#include <optional>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/interface/views/BaseView.h"

namespace game {

/// Shown once per town scene by the scene flow and left open. The upgrade screen switches the coal
/// counter and borrows the mission bar; the add-more buttons tap every matching resource building.
class MainView : public BaseView {
 public:
  /// Object holding the coal counter; off until the upgrade screen asks for it.
  engine::Handle<engine::GameObject> _coalTopBar;
  /// The mission bar, lent to the upgrade screen while it is open.
  engine::Handle<engine::Transform> _missionBar;
  /// The mission bar's home parent.
  engine::Handle<engine::Transform> _defaultMissionTransfrom;
  /// Type of the mission list view; progression sets it when it builds the list (the view lives above
  /// this layer). Unset, the missions button does nothing.
  std::optional<std::type_index> missionViewType;

  void SetCoalTopBar(bool isActive);
  /// Re-parents the mission bar under `parent` (world placement kept).
  void SetMissionBarParent(engine::Transform& parent);
  /// Gives the mission bar back to its home parent.
  void SetMissionBarDefault();

  /// Shows the settings (no action, not forced).
  void OnButtonClick_Settings();
  /// Shows the mission list (no action, not forced).
  void OnButtonClick_Mission();
  /// Taps every electricity generator, in slot order, as the player would.
  void OnAddMoreElectricityButton();
  /// Taps every water reservoir, in slot order.
  void OnAddMoreWaterButton();
  /// Taps every land-deed building, in slot order.
  void OnAddMoreLandDeedsButton();
  /// Does nothing.
  void OnAddMoreGemButton() {}
};

}  // namespace game
