// The counting rules of missions, read from the loaded town's saved slot records.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/town/model/TovrenPlayerData.h"

namespace game {

class AddComponentMissionSO;
class BaseCityBuildingDataSO;
class Tovren;
class UpgradeComponentMissionSO;

/// A snapshot for one call: the loaded town and a copy of its saved record. Only slot records whose
/// building id is above 0 and known to the town data take part; a track's saved level is the
/// record's entry keyed by the track's position. With no town or no record every count is 0.
/// Holds a raw town pointer: use it within the call that made it.
class MissionCounts {
 public:
  using RecordFn = std::function<void(const TovrenBuildingSlotPlayerData&, const BaseCityBuildingDataSO&)>;

  /// The town of TovrenLoader and its record as saved now.
  static MissionCounts FromLoadedTown();
  MissionCounts(const Tovren* tovren, std::optional<TovrenPlayerData> record);

  /// Slot records of `buildingId` whose slot exists and reports installed.
  int TotalInstalled(int buildingId) const;
  /// Matching tracks with a saved level above 0, over filtered buildings.
  int ComponentsPresent(const AddComponentMissionSO& mission) const;
  /// Matching tracks with a saved level of at least the target.
  int TracksAtTarget(const UpgradeComponentMissionSO& mission) const;
  /// Sum of min(level, target) over at most `totalCount` matching tracks, the buildings with the
  /// highest matching level first.
  int CappedLevelSum(const UpgradeComponentMissionSO& mission) const;

  /// Calls `fn` for each taking-part record, in record order.
  void ForEachKnownRecord(const RecordFn& fn) const;
  /// Whether the record's slot exists in the town and reports installed.
  bool IsSlotInstalled(const TovrenBuildingSlotPlayerData& record) const;

 private:
  /// Saved levels of the building's tracks whose componentId is `componentId`, in track order;
  /// tracks without a saved entry are left out.
  static std::vector<int> MatchingLevels(const TovrenBuildingSlotPlayerData& record,
                                         const BaseCityBuildingDataSO& building, int componentId);
  static bool PassesFilter(const std::vector<int>& buildingIds, int buildingId);

  const Tovren* tovren_ = nullptr;
  std::optional<TovrenPlayerData> record_;
};

}  // namespace game
