// Mission: raise a number of upgrade tracks of one component to a target level.
#pragma once

#include <vector>

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Two numbers: `_currentCount`, the matching tracks at `targetLevel` or above (decides completion),
/// and `_currentProgress`, the capped level sum over at most `totalCount` tracks (drives bar and
/// text); both are recounted from the town by MissionManager.
/// Data: "$type": "UpgradeComponentMissionSO", "targetComponentId", "buildingStructureType" (building
/// ids; empty means any), "isTargetLevel" (default true), "targetLevel", "totalCount" (default 1).
class UpgradeComponentMissionSO : public BaseMissionSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  MissionType GetMissionType() const override { return MissionType::UpgradeComponent; }
  float Progress() const override { return Fraction(_currentProgress, GetTotalProgress()); }
  /// Counters and flags back; `_currentProgress` is left until tracking recounts it.
  void Initialize() override;
  bool CheckCompletion() const override { return _currentCount >= totalCount; }
  std::string GetProgressText() const override { return Text(_currentProgress, GetTotalProgress()); }

  /// Tracks at target := `count`; checks, no report.
  void SetCurrentCount(int count);
  /// Capped level sum := `count`; reports.
  void SetProgressCount(int count);
  /// Level := `level`; completes when the level qualifies (at target, or above 0 without a target
  /// level) and CheckCompletion holds.
  void SetCurrentLevel(int level);
  /// `targetLevel` × `totalCount`.
  int GetTotalProgress() const { return targetLevel * totalCount; }

  int targetComponentId = 0;
  std::vector<int> buildingStructureType;
  /// Read by the navigation and SetCurrentLevel only.
  bool isTargetLevel = true;
  int targetLevel = 0;
  int totalCount = 1;
  int _currentCount = 0;     // not saved: run-time
  int _currentLevel = 0;     // not saved: run-time
  int _currentProgress = 0;  // not saved: run-time
};

}  // namespace game
