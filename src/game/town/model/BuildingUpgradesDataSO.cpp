// The upgrade tracks of one building.
#include "game/town/model/BuildingUpgradesDataSO.h"

#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"

namespace game {

// Replaces the list only after the paths have been read: when that fails, the early return comes
// before the clear, so the tracks held until then stay as they were.
void BuildingUpgradesDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  std::vector<std::string> paths;
  if (!engine::ReadRequired(j, "buildingUpgrades", paths, ctx)) return;
  auto listScope = ctx.Field("buildingUpgrades");
  buildingUpgrades.clear();
  std::set<int> componentIds;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    auto scope = ctx.Index(i);
    auto track = engine::Resources::Load<BaseBuildingUpgradeDataSO>(paths[i]);
    if (!track) {
      ctx.FieldError("upgrade track '" + paths[i] + "' did not load");
      continue;
    }
    // Missions and the screens find tracks by componentId; a repeated id would hide the later track.
    if (!componentIds.insert(track->componentId).second)
      ctx.FieldError("componentId " + std::to_string(track->componentId) + " is used by an earlier track");
    // A track whose componentId repeats is still appended after the error is recorded. Lookup by
    // id then stops at the earlier track, while lookup by object still finds this one.
    buildingUpgrades.push_back(std::move(track));
  }
}

std::shared_ptr<const BaseBuildingUpgradeDataSO> BuildingUpgradesDataSO::GetBuildingUpgrade(int upgradeID) const {
  const int index = GetIndexOfUpgradeDataSO(upgradeID);
  return index < 0 ? nullptr : buildingUpgrades[static_cast<std::size_t>(index)];
}

int BuildingUpgradesDataSO::GetIndexOfUpgradeDataSO(int upgradeID) const {
  for (std::size_t i = 0; i < buildingUpgrades.size(); ++i)
    if (buildingUpgrades[i] && buildingUpgrades[i]->componentId == upgradeID) return static_cast<int>(i);
  return -1;
}

// Compares addresses, not ids, so two tracks with the same componentId are told apart. Null is
// turned away first because an empty list entry would otherwise match it.
int BuildingUpgradesDataSO::GetIndexOfUpgradeDataSO(const BaseBuildingUpgradeDataSO* upgrade) const {
  if (!upgrade) return -1;
  for (std::size_t i = 0; i < buildingUpgrades.size(); ++i)
    if (buildingUpgrades[i].get() == upgrade) return static_cast<int>(i);
  return -1;
}

int BuildingUpgradesDataSO::GetTotalUpgradeCounts() const {
  // Summed in 64 bits, so the total can pass INT_MAX without overflowing before the return caps it
  // there.
  std::int64_t total = 0;
  for (const auto& track : buildingUpgrades)
    if (track) total += track->GetLevelCount();
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

}  // namespace game
