// Mission: earn an amount of one currency.
#pragma once

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Counts gains while the town scene holds the mission manager. Data: "$type":
/// "CollectCurrencyMissionSO", "currencyId" (1 coins, 2 gems, 3 population), "requiredAmount"
/// (default 500).
class CollectCurrencyMissionSO : public BaseMissionSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  MissionType GetMissionType() const override { return MissionType::CollectCurrency; }
  float Progress() const override { return Fraction(_collectedAmount, requiredAmount); }
  void Initialize() override;
  bool CheckCompletion() const override { return _collectedAmount >= requiredAmount; }
  std::string GetProgressText() const override { return Text(_collectedAmount, requiredAmount); }

  /// Amount += `amount` (a gain; held to the int range); reports, then checks.
  void AddCollectedAmount(int amount);

  int currencyId = 0;
  int requiredAmount = 500;
  int _collectedAmount = 0;  // not saved: run-time
};

}  // namespace game
