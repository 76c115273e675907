// Keeps three missions active, recounts their progress from the town, retires completed ones and saves.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/save/PlayerRecords.h"
#include "game/progression/missions/BaseMissionSO.h"
#include "game/progression/missions/MissionDataSO.h"

namespace game {

class AddComponentMissionSO;
class BaseBuildingUpgradeDataSO;
class BuildingSlot;
class MissionCounts;
class UpgradeComponentMissionSO;

/// A manager of the town scene: made again, with its whole start-up, on every town load, while the
/// mission definitions (and their counters and flags) live for the run. Rather than keep tallies it
/// recounts build, component and upgrade goals from the town's saved slot records at each report;
/// collect-currency goals count gains (CurrencyEvents) while the manager exists. Every entry point
/// ends by writing "MissionPlayerData". Needs `missionData` set before activation and, for the claim
/// popup, a MainSceneUIManager that already holds the MissionClaimView. Main thread only.
class MissionManager : public SerializedManager<MissionManager> {
 public:
  using MissionPtr = std::shared_ptr<BaseMissionSO>;
  using MissionList = std::vector<MissionPtr>;

  /// Resource path of the game's mission list.
  static constexpr const char* kMissionDataPath = "Missions/MissionData";

  /// The list at `path`, kept loaded for the rest of the run so the definitions' run-time state
  /// survives scene swaps (the asset cache only drops what nothing holds). nullptr after a logged
  /// error.
  static std::shared_ptr<MissionDataSO> LoadMissionData(const std::string& path = kMissionDataPath);
  /// Lets go of the lists held by LoadMissionData (tests that start a new run).
  static void ReleaseMissionDataForTesting();

  // ---- entry points (each saves the record, matched or not)
  /// A building of `buildingId` finished (or was placed without a timer): build missions recount.
  void BuildBuilding(int buildingId);
  /// A level of track `componentId` was bought on a building of id `buildingStructureType`; `newLevel`
  /// is not used (the town is recounted).
  void UpgradeComponent(int componentId, int newLevel, int buildingStructureType);
  /// The first level of track `componentId` was bought on a building of id `buildingStructureType`.
  void AddComponentToBuilding(int componentId, int buildingStructureType);
  /// A gain of `amount` of currency `currencyId`.
  void CollectCurrency(int currencyId, int amount);
  /// `amount` of inventory item `resourceId` is held.
  void CollectResource(int resourceId, int amount);

  // ---- other operations
  /// The live active list, in the order missions became active. Do not change it.
  const MissionList& ActiveMissions() const { return _activeMissions; }
  /// Indices of retired missions in retirement order.
  const std::vector<int>& CompletedMissionIndices() const { return _completedMissionIndices; }
  /// Saves after a claim of a completed mission (the screens call it right after ClaimReward).
  void OnMissionClaimed(const BaseMissionSO* mission);
  /// Selects the active missions again and raises OnMissionsUpdated.
  void RefreshMissions();
  /// Takes the player where `mission` can be advanced (build screen, upgrade screen with the track
  /// selected, mini-game, generator); a dead end writes one warning and does nothing.
  void RedirectToView(const BaseMissionSO* mission);
  /// Index of `mission` in the list; -1 when absent.
  int IndexOf(const BaseMissionSO* mission) const;
  /// The list entry at `index`, or nullptr.
  MissionPtr MissionAt(int index) const;

  /// Adds `object->method` unless listed: hears the active list after changes.
  template <class T>
  bool RegisterOnMissionsUpdated(T* object, void (T::*method)(const MissionList&)) {
    return OnMissionsUpdated.Add(object, method);
  }
  template <class T>
  bool RemoveOnMissionsUpdated(T* object, void (T::*method)(const MissionList&)) {
    return OnMissionsUpdated.Remove(object, method);
  }
  /// Adds `object->method` unless listed: hears each mission once when it is retired as completed,
  /// and again at each start-up while it waits unclaimed.
  template <class T>
  bool RegisterOnMissionCompleted(T* object, void (T::*method)(const MissionPtr&)) {
    return OnMissionCompleted.Add(object, method);
  }
  template <class T>
  bool RemoveOnMissionCompleted(T* object, void (T::*method)(const MissionPtr&)) {
    return OnMissionCompleted.Remove(object, method);
  }

  /// The editor-set mission list; a mission's index in it is its id.
  std::shared_ptr<MissionDataSO> missionData;
  /// How many missions are active at once. Default 3.
  int activeMissionCount = 3;
  engine::ListenerList<const MissionList&> OnMissionsUpdated;
  engine::ListenerList<const MissionPtr&> OnMissionCompleted;

 protected:
  void OnManagerAwake() override;
  void OnManagerDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCurrencyCollected(int currencyId, int amount);

  void InitializeMissions();
  void SelectActiveMissions();
  void RestoreProgress(BaseMissionSO& mission, int index, const MissionCounts& counts);
  MissionPtr FindNewMission(const MissionList& existing) const;
  void CheckExistingProgress(BaseMissionSO& mission, const MissionCounts& counts);
  void CheckMissionCompletion(const MissionPtr& mission);
  void ProcessCompletedMissions();
  void SaveMissionPlayerData();
  bool IsRetired(int index) const;

  void BuildingScan();
  void UpgradeScan();
  void AddedComponentScan();
  engine::Routine ResourceCollectionRoutine();
  engine::Routine ExistingProgressScanRoutine();
  engine::Routine NewMissionsScanRoutine(MissionList newcomers);
  engine::Routine SingleMissionScanRoutine(MissionPtr mission);

  // Navigation
  void OpenBuildingMenu(int buildingId);
  void OpenComponentUpgradeMenu(int componentId, const std::vector<int>& buildingIds, bool isTargetLevel,
                                int targetLevel);
  void OpenComponentAddMenu(int componentId, const std::vector<int>& buildingIds);
  void OpenResourceCollectionMenu(int resourceId);
  BuildingSlot* FindSlotForComponent(int componentId, const std::vector<int>& buildingIds,
                                     bool existingBuildings) const;
  void ShowAddView(BuildingSlot& slot, int componentId);
  void ShowUpgradeView(BuildingSlot& slot, std::shared_ptr<const BaseBuildingUpgradeDataSO> track);

  MissionList _activeMissions;
  std::vector<int> _completedMissionIndices;
  std::optional<MissionPlayerData> _missionPlayerData;
  std::deque<MissionPtr> _completedMissionsQueue;  // not saved
  bool _isProcessingMissions = false;              // not saved
};

}  // namespace game
