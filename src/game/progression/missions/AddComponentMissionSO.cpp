// Mission: add a component to buildings.
#include "game/progression/missions/AddComponentMissionSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Holds a component count that callers hand over whole; nothing is summed here. A later, lower
// count changes the progress shown but leaves a completed flag standing.
void AddComponentMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseMissionSO::Read(j, ctx);
  engine::ReadOptional(j, "targetComponentId", targetComponentId, ctx);
  engine::ReadOptional(j, "buildingStructureType", buildingStructureType, ctx);
  engine::ReadOptional(j, "requiredCount", requiredCount, ctx);
  engine::ReadOptional(j, "_currentCount", _currentCount, ctx);
}

void AddComponentMissionSO::Initialize() {
  _currentCount = 0;
  isCompleted = false;
  isClaimed = false;
}

void AddComponentMissionSO::SetCurrentCount(int count) {
  _currentCount = count;
  // Listeners run before Check, so on the update that reaches the goal they still see the mission
  // as not completed.
  UpdateProgress();
  Check();
}

}  // namespace game
