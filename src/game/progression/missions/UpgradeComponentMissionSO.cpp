// Mission: raise tracks of one component to a level.
#include "game/progression/missions/UpgradeComponentMissionSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

void UpgradeComponentMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseMissionSO::Read(j, ctx);
  engine::ReadOptional(j, "targetComponentId", targetComponentId, ctx);
  engine::ReadOptional(j, "buildingStructureType", buildingStructureType, ctx);
  engine::ReadOptional(j, "isTargetLevel", isTargetLevel, ctx);
  engine::ReadOptional(j, "targetLevel", targetLevel, ctx);
  engine::ReadOptional(j, "totalCount", totalCount, ctx);
  engine::ReadOptional(j, "_currentCount", _currentCount, ctx);
  engine::ReadOptional(j, "_currentLevel", _currentLevel, ctx);
  engine::ReadOptional(j, "_currentProgress", _currentProgress, ctx);
}

void UpgradeComponentMissionSO::Initialize() {
  _currentCount = 0;
  _currentLevel = 0;
  isCompleted = false;
  isClaimed = false;
}

void UpgradeComponentMissionSO::SetCurrentCount(int count) {
  _currentCount = count;
  // Runs after the count is stored, because `CheckCompletion` compares that field with
  // `totalCount`.
  Check();
}

void UpgradeComponentMissionSO::SetProgressCount(int count) {
  // `CheckCompletion` does not read this number. With `targetLevel` 5 and `totalCount` 2, a sum of
  // 7 shows as 7 of 10.
  _currentProgress = count;
  UpdateProgress();
}

void UpgradeComponentMissionSO::SetCurrentLevel(int level) {
  _currentLevel = level;
  // With a `targetLevel` of 3, level 2 does not qualify and level 3 does; with `isTargetLevel`
  // off, level 1 is enough.
  const bool qualifies = isTargetLevel ? level >= targetLevel : level > 0;
  // The count has to be set beforehand, since a qualifying level alone does not complete the
  // mission. A lower level later does not clear the flag.
  if (qualifies && CheckCompletion()) isCompleted = true;
}

}  // namespace game
