// The world-space view that floats over a building (progress, income, upgrade sign).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class BaseCityBuilding;

/// Base of the building views; the kinds (house, bank, resource buildings, construction progress)
/// come from the view pool of the town's interface.
class BaseBuildingUI : public engine::Component {
 public:
  virtual void InitializeBuildingUI(BaseCityBuilding& building) = 0;
  virtual void ShowView() = 0;
  /// Whether this is the construction-progress view (dropped once the building is installed).
  virtual bool IsInstallProgressView() const { return false; }
  /// Re-applies the income multiplier and redraws (house views; others ignore it).
  virtual void OnRefreshUI() {}
  /// Shows or hides the view's "can upgrade" sign; views without one ignore it.
  virtual void SetUpgradeAvailable(bool /*available*/) {}
};

/// What kind of view a building asks the pool for.
enum class BuildingViewKind { House, Bank, ElectricityGenerator, LandDeed, WaterReservoir, InstallProgress };

/// The pool of building views as the buildings reach it. Until the town's interface installs its
/// pool, no view is handed out and buildings stand without one.
class TovrenUIManager {
 public:
  using ViewProvider = BaseBuildingUI* (*)(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView);
  /// A free view of `kind` placed at `position`, or nullptr.
  static BaseBuildingUI* GetWorldView(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView);
  /// Installs the pool (nullptr removes it).
  static void SetViewProvider(ViewProvider provider);
};

}  // namespace game
