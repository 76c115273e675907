// Mission: have a number of buildings of one id standing (installed).
#pragma once

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Data: "$type": "BuildBuildingMissionSO", "buildingId", "requiredCount" (default 1).
class BuildBuildingMissionSO : public BaseMissionSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  MissionType GetMissionType() const override { return MissionType::BuildBuilding; }
  float Progress() const override { return Fraction(_currentCount, requiredCount); }
  void Initialize() override;
  bool CheckCompletion() const override { return _currentCount >= requiredCount; }
  std::string GetProgressText() const override { return Text(_currentCount, requiredCount); }

  /// A recount, not an increment: the count becomes `count`; reports, then checks.
  void IncrementCount(int count);

  /// Building id (`buildingId` of the building data).
  int buildingId = 0;
  int requiredCount = 1;
  int _currentCount = 0;  // not saved: run-time
};

}  // namespace game
