// The counting rules of missions.
#include "game/progression/missions/MissionCounts.h"

#include <algorithm>

#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {

// Turns the saved slot records of the loaded town into the numbers that town missions are measured
// by. Each count walks the records through ForEachKnownRecord, narrows them by building and
// component, and reads track levels with MatchingLevels. Nothing is kept between calls: the counts
// are totals taken afresh from the copied record, so asking twice gives the same answer.
MissionCounts MissionCounts::FromLoadedTown() {
  TovrenLoader* loader = TovrenLoader::Instance();
  const Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren) return MissionCounts(nullptr, std::nullopt);
  return MissionCounts(tovren, TovrenManager::GetTovrenPlayerData(tovren->TovrenId()));
}

MissionCounts::MissionCounts(const Tovren* tovren, std::optional<TovrenPlayerData> record)
    : tovren_(tovren), record_(std::move(record)) {}

void MissionCounts::ForEachKnownRecord(const RecordFn& fn) const {
  if (!tovren_ || !record_) return;
  const auto& data = tovren_->GetTovrenDataSO();
  if (!data) return;
  for (const auto& slotRecord : record_->tovrenBuildingSlotPlayerDatas) {
    if (slotRecord.tovrenSlotBuildingId <= 0) continue;
    // An id the town data does not know yields no building; the record is skipped, so callbacks
    // can take the building by reference.
    const auto building = data->GetBuildingDataOf(slotRecord.tovrenSlotBuildingId);
    if (building) fn(slotRecord, *building);
  }
}

bool MissionCounts::IsSlotInstalled(const TovrenBuildingSlotPlayerData& record) const {
  // The record alone does not prove an installed building; the live slot of the same id has to
  // confirm it.
  const BuildingSlot* slot = tovren_ ? tovren_->GetBuildingSlotOfId(record.tovrenSlotId) : nullptr;
  return slot && slot->IsInstalled();
}

bool MissionCounts::PassesFilter(const std::vector<int>& buildingIds, int buildingId) {
  // An empty list means no restriction, so any building passes.
  return buildingIds.empty() || std::find(buildingIds.begin(), buildingIds.end(), buildingId) != buildingIds.end();
}

std::vector<int> MissionCounts::MatchingLevels(const TovrenBuildingSlotPlayerData& record,
                                               const BaseCityBuildingDataSO& building, int componentId) {
  std::vector<int> levels;
  if (!building.buildingUpgradesDataSO) return levels;
  const auto& tracks = building.buildingUpgradesDataSO->buildingUpgrades;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!tracks[i] || tracks[i]->componentId != componentId) continue;
    // The saved map is keyed by position in the track list, not by component id. With tracks for
    // components 7, 4, 7 and saved entries {0: 2, 1: 5}, component 7 gives {2}: position 2 has no
    // entry and adds nothing.
    auto it = record.buildingFacilityUpgradesData.find(static_cast<int>(i));
    if (it != record.buildingFacilityUpgradesData.end()) levels.push_back(it->second);
  }
  return levels;
}

int MissionCounts::TotalInstalled(int buildingId) const {
  int count = 0;
  ForEachKnownRecord([&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
    if (building.buildingId == buildingId && IsSlotInstalled(record)) ++count;
  });
  return count;
}

int MissionCounts::ComponentsPresent(const AddComponentMissionSO& mission) const {
  int count = 0;
  ForEachKnownRecord([&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
    // The return leaves only the callback, so the walk goes on with the next record.
    if (!PassesFilter(mission.buildingStructureType, building.buildingId)) return;
    for (int level : MatchingLevels(record, building, mission.targetComponentId))
      if (level > 0) ++count;
  });
  return count;
}

int MissionCounts::TracksAtTarget(const UpgradeComponentMissionSO& mission) const {
  int count = 0;
  ForEachKnownRecord([&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
    if (!PassesFilter(mission.buildingStructureType, building.buildingId)) return;
    for (int level : MatchingLevels(record, building, mission.targetComponentId))
      if (level >= mission.targetLevel) ++count;
  });
  return count;
}

int MissionCounts::CappedLevelSum(const UpgradeComponentMissionSO& mission) const {
  // One building's matching levels, with the highest of them as its sort key.
  struct Kept {
    int highest;
    std::vector<int> levels;
  };
  std::vector<Kept> kept;
  ForEachKnownRecord([&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
    if (!PassesFilter(mission.buildingStructureType, building.buildingId)) return;
    std::vector<int> levels = MatchingLevels(record, building, mission.targetComponentId);
    // max_element on an empty list returns the end iterator, which must not be dereferenced.
    if (levels.empty()) return;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // A building whose matching tracks are all at 0 is left out. One with levels {0, 4} stays
    // whole, and its 0 takes one of the totalCount places.
    if (highest > 0) kept.push_back({highest, std::move(levels)});
  });
  // Most advanced buildings first; equal ones keep record order so the count is repeatable.
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.highest > b.highest; });
  int sum = 0;
  int n = 0;
  for (const Kept& building : kept)
    for (int level : building.levels) {
      // With target 3 and totalCount 3, buildings {2}, {1, 5} and {1} are ordered {1, 5}, {2},
      // {1}. The sum is 1 + 3 + 2 = 6, and the last building is no longer reached.
      if (n >= mission.totalCount) return sum;
      sum += std::min(level, mission.targetLevel);
      ++n;
    }
  return sum;
}

}  // namespace game
