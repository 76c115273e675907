// Shared parts of the mission definitions and their registration.
#include "game/progression/missions/BaseMissionSO.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/assets/TypeRegistry.h"

#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/CollectCurrencyMissionSO.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"

namespace game {

// Carries what the mission kinds share: authored fields, the completed and claimed flags, and
// clamped progress arithmetic. A kind's reporting method stores its counter, calls UpdateProgress
// to tell listeners, then Check to raise the completed flag, which ClaimReward requires.
// RegisterMissionTypes ties the "$type" names to classes and has to run before mission data is
// read.
void BaseMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "missionName", missionName, ctx);
  engine::ReadOptional(j, "missionIcon", missionIcon, ctx);
  // A missing or null reward leaves the default one in place.
  if (auto it = j.find("reward"); it != j.end() && !it->is_null()) {
    auto scope = ctx.Field("reward");
    reward.Read(*it, ctx);
  }
  engine::ReadOptional(j, "isCompleted", isCompleted, ctx);
  engine::ReadOptional(j, "isClaimed", isClaimed, ctx);
}

void BaseMissionSO::ClaimReward() {
  if (!isCompleted || isClaimed) return;
  // Marked first, so a call that comes back here while the reward is being paid stops at the guard
  // and cannot pay twice.
  isClaimed = true;
  reward.GiveReward();
}

void BaseMissionSO::UpdateProgress() { OnProgressUpdated.Invoke(); }

void BaseMissionSO::Check() {
  if (CheckCompletion()) isCompleted = true;
}

float BaseMissionSO::Fraction(int current, int target) {
  // A zero target would make 0/0; the goal asks for nothing, so it reads as reached. This also keeps
  // NaN out of the saved progress.
  if (target <= 0) return 1.0f;
  // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
  const float v = static_cast<float>(current) / static_cast<float>(target);
  return v < 0.0f ? 0.0f : std::min(v, 1.0f);
}

std::string BaseMissionSO::Text(int current, int target) {
  return std::to_string(current) + "/" + std::to_string(target);
}

void RegisterMissionTypes() {
  RegisterRewardTypes();
  using Missions = engine::TypeRegistry<BaseMissionSO>;
  Missions::SetBaseName("mission");
  Missions::Register<AddComponentMissionSO>("AddComponentMissionSO");
  Missions::Register<UpgradeComponentMissionSO>("UpgradeComponentMissionSO");
  Missions::Register<CollectResourceMissionSO>("CollectResourceMissionSO");
  Missions::Register<CollectCurrencyMissionSO>("CollectCurrencyMissionSO");
  Missions::Register<BuildBuildingMissionSO>("BuildBuildingMissionSO");
}

}  // namespace game
