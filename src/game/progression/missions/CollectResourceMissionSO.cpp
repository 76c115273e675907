// Mission: hold an amount of an inventory item.
#include "game/progression/missions/CollectResourceMissionSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Tracks the amount held, so 60 followed by 40 leaves 40, not 100. AddCollectedAmount tells
// listeners and may complete the mission, while SetCurrentCollectedAmount changes the number
// silently and leaves the flag as it was.
void CollectResourceMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseMissionSO::Read(j, ctx);
  engine::ReadOptional(j, "resourceId", resourceId, ctx);
  engine::ReadOptional(j, "requiredAmount", requiredAmount, ctx);
  engine::ReadOptional(j, "_collectedAmount", _collectedAmount, ctx);
}

void CollectResourceMissionSO::Initialize() {
  _collectedAmount = 0;
  isCompleted = false;
  isClaimed = false;
}

void CollectResourceMissionSO::AddCollectedAmount(int amount) {
  _collectedAmount = amount;
  UpdateProgress();
  Check();
}

}  // namespace game
