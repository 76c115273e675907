// Mission: add a component (buy the first level of an upgrade track) to buildings.
#pragma once

#include <vector>

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Data: "$type": "AddComponentMissionSO", "targetComponentId", "buildingStructureType" (building
/// ids the mission is limited to; empty means any), "requiredCount" (default 1).
class AddComponentMissionSO : public BaseMissionSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  MissionType GetMissionType() const override { return MissionType::AddComponent; }
  float Progress() const override { return Fraction(_currentCount, requiredCount); }
  void Initialize() override;
  bool CheckCompletion() const override { return Progress() >= 1.0f; }
  std::string GetProgressText() const override { return Text(_currentCount, requiredCount); }

  /// The count becomes `count` (components present); reports, then checks.
  void SetCurrentCount(int count);

  /// `componentId` of the upgrade track.
  int targetComponentId = 0;
  /// Building ids (not structure types, despite the name); empty means any building.
  std::vector<int> buildingStructureType;
  int requiredCount = 1;
  int _currentCount = 0;  // not saved: run-time
};

}  // namespace game
