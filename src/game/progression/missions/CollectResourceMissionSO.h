// Mission: hold an amount of one inventory item.
#pragma once

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Follows the amount held (not gains); MissionManager reads the inventory at start-up and when the
/// mission becomes active. Data: "$type": "CollectResourceMissionSO", "resourceId" (inventory item:
/// 1 land deeds, 2 water, 3 electricity, 4 coal), "requiredAmount" (default 100).
class CollectResourceMissionSO : public BaseMissionSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  MissionType GetMissionType() const override { return MissionType::CollectResource; }
  float Progress() const override { return Fraction(_collectedAmount, requiredAmount); }
  void Initialize() override;
  bool CheckCompletion() const override { return _collectedAmount >= requiredAmount; }
  std::string GetProgressText() const override { return Text(_collectedAmount, requiredAmount); }

  /// Amount := `amount`; no report, no check.
  void SetCurrentCollectedAmount(int amount) { _collectedAmount = amount; }
  /// Amount := `amount` (the amount held, not a gain); reports, then checks.
  void AddCollectedAmount(int amount);

  int resourceId = 0;
  int requiredAmount = 100;
  int _collectedAmount = 0;  // not saved: run-time
};

}  // namespace game
