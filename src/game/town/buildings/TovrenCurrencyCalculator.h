// The town-wide income multiplier and the hourly amount of a producing building.
#pragma once

#include <utility>

#include "engine/event/Event.h"

#include "game/foundation/managers/Manager.h"

namespace game {

class BaseCityBuilding;
class BuildingSlot;

/// Multiplier = 1 + the amount of every bank standing in the town (under construction or not).
/// Created after the town manager, since it reads the town when it is created.
class TovrenCurrencyCalculator : public SerializedManager<TovrenCurrencyCalculator> {
 public:
  /// (currency id, amount per town hour): (base + income perks of bought levels) × multiplier;
  /// (−1, 0) for a building that produces nothing.
  static std::pair<int, float> GetCurrencyGenerationData(const BaseCityBuilding& building);
  /// Income perks of the levels bought on the building's tracks (from level 1 to the saved level).
  static float GetIncomeIncreaseOfBuildingUpgrades(const BaseCityBuilding& building, int currencyId);
  /// Recomputes the multiplier from the loaded town; raises the event when it changed.
  static void CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier();
  static float CurrencyIncomeGlobalMultiplier() { return currencyIncomeGlobalMultiplier; }
  static void RaiseOnCurrencyMultiplierUpdated();
  /// Back to 1 with no listeners (tests).
  static void ResetForTesting();

  void InitializeCalculator() { CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier(); }

  static inline float currencyIncomeGlobalMultiplier = 1;
  static inline float lastCurrencyIncomeGlobalMultiplier = 1;
  static inline engine::Event<> onCurrencyMultiplierUpdated;

 protected:
  void OnManagerAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTownChanged(BuildingSlot* slot);
};

}  // namespace game
