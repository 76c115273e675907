// The world-space view that floats over a building (progress, income, upgrade sign).
#pragma once

#include "engine/core/Handle.h"

#include "game/town/buildings/views/BaseWorldView.h"
#include "game/town/buildings/views/BuildingViewKind.h"
#include "game/town/buildings/views/TovrenUIManager.h"

namespace game {

class BaseCityBuilding;

/// Base of the building views; the kinds (house, bank, resource buildings, construction progress)
/// come from the view pool of the town's interface (`TovrenUIManager`).
class BaseBuildingUI : public BaseWorldView {
 public:
  using WorldViewBase = BaseWorldView;

  /// Binds the view to `building` (the base only stores it); the building calls ShowView() next.
  virtual void InitializeBuildingUI(BaseCityBuilding& building);
  /// Whether this is the construction-progress view (dropped once the building is installed).
  virtual bool IsInstallProgressView() const { return false; }
  /// Re-applies the income multiplier and redraws (house views; others ignore it).
  virtual void OnRefreshUI() {}
  /// Shows or hides the view's "can upgrade" sign; views without one ignore it.
  virtual void SetUpgradeAvailable(bool /*available*/) {}
  /// Reads the town-wide income multiplier: the first installed bank of the loaded town counts
  /// (1 + its increase); without a bank, or without a loaded town, there is none.
  virtual void CheckForGlobalCurrencyMultiplier();

  /// The building the view was last initialised for, or nullptr.
  BaseCityBuilding* GetBaseCityBuilding() const;
  bool HasGlobalCurrencyMultiplier() const { return hasGlobalCurrencyMultiplier; }
  /// 1 + the bank's increase while there is a multiplier; its last value otherwise.
  float TotalCurrencyMultiplier() const { return totalCurrencyMultiplier; }

 protected:
  engine::Handle<BaseCityBuilding> baseCityBuilding;
  bool hasGlobalCurrencyMultiplier = false;
  float totalCurrencyMultiplier = 1.0f;
};

}  // namespace game
