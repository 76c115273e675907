// Mission: have buildings of one id standing.
#include "game/progression/missions/BuildBuildingMissionSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Each recount of standing buildings replaces the last, so going from 3 to 2 shows 2. Check runs
// after the listeners and only ever raises the completed flag, so a lost building does not undo
// completion.
void BuildBuildingMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseMissionSO::Read(j, ctx);
  engine::ReadOptional(j, "buildingId", buildingId, ctx);
  engine::ReadOptional(j, "requiredCount", requiredCount, ctx);
  engine::ReadOptional(j, "_currentCount", _currentCount, ctx);
}

void BuildBuildingMissionSO::Initialize() {
  _currentCount = 0;
  isCompleted = false;
  isClaimed = false;
}

void BuildBuildingMissionSO::IncrementCount(int count) {
  _currentCount = count;
  UpdateProgress();
  Check();
}

}  // namespace game
