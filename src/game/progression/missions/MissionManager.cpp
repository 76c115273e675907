// Mission tracking: selection, recounts from the town, retirement and the saved record.
#include "game/progression/missions/MissionManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/CollectCurrencyMissionSO.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionCounts.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

// Keeps a limited set of missions active, measures them against the saved town, the inventory and
// collected currency, and retires those that are met. Game events and next-frame scans use the
// same entry points, which update matching missions and pass them to CheckMissionCompletion. From
// there a queue announces each completed mission, records its index as retired and fills the free
// place from the authored list. Saved data names missions by list index, and the record is
// rewritten after each of these changes. Town missions are recounted as totals, while collected
// amounts add up from one event to the next.
std::map<std::string, std::shared_ptr<MissionDataSO>>& HeldMissionData() {
  static std::map<std::string, std::shared_ptr<MissionDataSO>> held;
  return held;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A null entry casts to null and so counts as no kind at all.
template <class T>
bool HasKind(const MissionManager::MissionList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const auto& m) { return dynamic_cast<const T*>(m.get()) != nullptr; });
}

// An empty list lets any building through.
bool PassesFilter(const std::vector<int>& buildingIds, int buildingId) {
  return buildingIds.empty() || Contains(buildingIds, buildingId);
}

// Without an inventory the amount is 0, so a collect mission handed out then starts from nothing.
int InventoryAmount(int itemId) {
  const InventoryManager* inventory = InventoryManager::Instance();
  return inventory ? inventory->GetInventoryItemAmount(itemId) : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Definitions for the run

std::shared_ptr<MissionDataSO> MissionManager::LoadMissionData(const std::string& path) {
  // The cache keeps an asset while anyone holds it, so holding it here makes every later load of
  // the path (after scene swaps) return the same definitions with their run-time state.
  auto data = engine::Resources::Load<MissionDataSO>(path);
  if (data) HeldMissionData()[path] = data;
  return data;
}

// Drops only the references held here; a list that someone else still holds lives on.
void MissionManager::ReleaseMissionDataForTesting() { HeldMissionData().clear(); }

// ---------------------------------------------------------------------------------------------
// Lifecycle

void MissionManager::OnManagerAwake() {
  // A missing list is only reported: the lookups below then answer -1 or nullptr, and the
  // selection stays empty.
  if (!missionData) engine::Log::Warning("MissionManager has no mission list; no mission is handed out");
  // The claim popup hears completions from now on; the registry must already hold it.
  if (auto* ui = MainSceneUIManager::Instance())
    if (auto* claimView = ui->GetView<MissionClaimView>()) claimView->Init();
  // Has to follow the popup's subscription, because unclaimed rewards are announced in this call
  // and a listener added later would miss them.
  InitializeMissions();
  OnLoadingDone();
}

// The event is not owned by this manager, so a subscription left behind would call into a
// destroyed object.
void MissionManager::OnManagerDestroy() { CurrencyEvents::onCurrencyCollected.RemoveAllOf(this); }

void MissionManager::OnEnable() {
  // The event keeps duplicates, so the subscription is made here only (and left in OnDisable).
  if (Instance() == this) {
    // Removing first leaves exactly one subscription however often the object is enabled. With
    // two, a pickup of 10 would count as 20.
    CurrencyEvents::onCurrencyCollected.RemoveAllOf(this);
    CurrencyEvents::onCurrencyCollected.Add(this, &MissionManager::OnCurrencyCollected);
  }
}

void MissionManager::OnDisable() { CurrencyEvents::onCurrencyCollected.RemoveAllOf(this); }

void MissionManager::OnCurrencyCollected(int currencyId, int amount) { CollectCurrency(currencyId, amount); }

// ---------------------------------------------------------------------------------------------
// Lookups

int MissionManager::IndexOf(const BaseMissionSO* mission) const {
  return missionData ? missionData->IndexOf(mission) : -1;
}

MissionManager::MissionPtr MissionManager::MissionAt(int index) const {
  // Indices come from saved data as well, so one outside the list gives nullptr and callers test
  // for it.
  if (!missionData || index < 0 || index >= static_cast<int>(missionData->availableMissions.size())) return nullptr;
  return missionData->availableMissions[static_cast<std::size_t>(index)];
}

// Retirement is stored by list index, apart from the mission's own completed flag. That lets it
// come back from the saved record, and it is why the selection tests both.
bool MissionManager::IsRetired(int index) const { return Contains(_completedMissionIndices, index); }

// ---------------------------------------------------------------------------------------------
// Start-up and selection

void MissionManager::InitializeMissions() {
  _missionPlayerData = PlayerPersistantData::GetMissionPlayerData();
  // No record means a first start, and only then are the definitions initialized. With a record
  // they keep the state they gathered earlier in the run.
  if (!_missionPlayerData) {
    _missionPlayerData = MissionPlayerData{};
    if (missionData)
      for (const auto& mission : missionData->availableMissions)
        if (mission) mission->Initialize();
  }
  _completedMissionIndices.clear();
  // IsRetired reads the list being filled, so repeats drop out and the first order stays: {3, 1,
  // 3} becomes {3, 1}.
  for (int index : _missionPlayerData->completedMissionIndices)
    if (!IsRetired(index)) _completedMissionIndices.push_back(index);
  // A reward left unclaimed when the game closed is still owed: its mission counts as completed
  // and unclaimed again, so it is offered below like one left before a mini-game.
  // Its counters are not saved once it is done; it shows as reached (1/1 rather than 0/1) in the
  // claim popup.
  std::optional<MissionCounts> counts;
  // Only indices that are also retired qualify, and a mission already claimed in this run is
  // passed over, so its reward is not offered again.
  for (int index : _missionPlayerData->unclaimedMissionIndices) {
    const MissionPtr mission = MissionAt(index);
    if (!mission || !IsRetired(index) || mission->IsClaimed()) continue;
    // The town is read at the first mission that needs it, and that snapshot then serves the rest
    // of the loop.
    if (!counts) counts = MissionCounts::FromLoadedTown();
    // A full fraction makes RestoreProgress fill a collect mission up: 1.0 of 20 gives 20.
    // Missions counted from the town ignore the value and are recounted.
    _missionPlayerData->missionProgressData[index] = 1.0f;
    RestoreProgress(*mission, index, *counts);
    // Set after the recount and whatever it found, so a reward once earned stays owed even if the
    // town now counts lower.
    mission->SetIsCompleted(true);
  }

  // Within a run, rewards left unclaimed before a mini-game are offered again.
  if (missionData)
    for (std::size_t i = 0; i < missionData->availableMissions.size(); ++i) {
      // Announced directly, since CheckMissionCompletion turns retired missions away. The popup
      // ignores one it has already queued.
      const MissionPtr mission = missionData->availableMissions[i];
      if (mission && IsRetired(static_cast<int>(i)) && mission->IsCompleted() && !mission->IsClaimed())
        OnMissionCompleted.Invoke(mission);
    }

  // Needs the retired list filled above; otherwise finished missions could be handed out again.
  SelectActiveMissions();
  StartRoutine(ExistingProgressScanRoutine());
}

void MissionManager::SelectActiveMissions() {
  // Saved missions keep their places and their order; free places then go to the earliest open
  // missions of the list. With three places, a saved {4, 2} and mission 2 retired, the result is
  // 4, 0, 1, provided 0 and 1 are open.
  MissionList selected;
  MissionList newcomers;
  const MissionCounts counts = MissionCounts::FromLoadedTown();
  const int listCount = missionData ? static_cast<int>(missionData->availableMissions.size()) : 0;
  if (_missionPlayerData) {
    for (int index : _missionPlayerData->activeMissionIndices) {
      // A damaged record may hold indices outside the list or twice; those are skipped.
      if (index < 0 || index >= listCount) continue;
      MissionPtr mission = MissionAt(index);
      if (!mission || mission->IsCompleted() || IsRetired(index)) continue;
      if (std::find(selected.begin(), selected.end(), mission) != selected.end()) continue;
      if (static_cast<int>(selected.size()) >= activeMissionCount) break;
      selected.push_back(mission);
      // A currency mission can turn out completed here. It stays selected for now and is retired
      // by the completion check further down.
      RestoreProgress(*mission, index, counts);
    }
  }
  // Each pass adds a mission or leaves the loop, so a list with too few open missions ends it
  // early.
  while (static_cast<int>(selected.size()) < activeMissionCount) {
    MissionPtr mission = FindNewMission(selected);
    if (!mission) break;
    selected.push_back(mission);
    newcomers.push_back(mission);
    if (auto* resource = dynamic_cast<CollectResourceMissionSO*>(mission.get()))
      resource->SetCurrentCollectedAmount(InventoryAmount(resource->resourceId));
  }
  // Must be set before the completion checks, because retiring a mission removes it from this
  // member and adds its successor. The checks walk the local copy, which those changes do not
  // touch.
  _activeMissions = selected;
  for (const auto& mission : newcomers) CheckExistingProgress(*mission, counts);
  // A newcomer already met by the town is retired here and the next one takes its place.
  for (const auto& mission : selected) CheckMissionCompletion(mission);
  SaveMissionPlayerData();
  // The newcomers were counted above from the current record; this scan looks at the town again
  // one frame later.
  StartRoutine(NewMissionsScanRoutine(newcomers));
}

void MissionManager::RestoreProgress(BaseMissionSO& mission, int index, const MissionCounts& counts) {
  if (!_missionPlayerData) return;
  auto it = _missionPlayerData->missionProgressData.find(index);
  // Without a saved fraction the mission is left exactly as it is, with no recount from the town
  // either.
  if (it == _missionPlayerData->missionProgressData.end()) return;
  // A saved fraction outside [0, 1] (a damaged record) is held to it, so the product stays a
  // representable amount.
  float fraction = it->second;
  // clamp would let NaN through, so this test comes first. Infinity also ends as 0 here, not as 1.
  if (!std::isfinite(fraction)) fraction = 0.0f;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // Single precision, halves to the even neighbour (2.5 → 2, 3.5 → 4) under the default rounding mode.
  auto restored = [fraction](int required) {
    // Rounding makes up for the imprecision of the saved fraction: 0.15 of 20 comes back as 3 even
    // if the product lands slightly below, where cutting off would give 2.
    return static_cast<int>(std::nearbyint(fraction * static_cast<float>(required)));
  };

  if (auto* resource = dynamic_cast<CollectResourceMissionSO*>(&mission)) {
    resource->_collectedAmount = restored(resource->requiredAmount);
  } else if (auto* currency = dynamic_cast<CollectCurrencyMissionSO*>(&mission)) {
    currency->_collectedAmount = restored(currency->requiredAmount);
    // The amount was written straight into the field, so progress and the completed flag are
    // brought into line here.
    currency->UpdateProgress();
    if (currency->CheckCompletion()) currency->SetIsCompleted(true);
  } else {
    CheckExistingProgress(mission, counts);
  }
}

// Returns the open mission with the lowest index, without adding it anywhere. With 0 retired and 1
// already in `existing`, that is mission 2. It gives nullptr when the places are full or no open
// mission is left.
MissionManager::MissionPtr MissionManager::FindNewMission(const MissionList& existing) const {
  if (!missionData) return nullptr;
  for (std::size_t i = 0; i < missionData->availableMissions.size(); ++i) {
    if (static_cast<int>(existing.size()) >= activeMissionCount) return nullptr;
    const MissionPtr& mission = missionData->availableMissions[i];
    if (!mission || mission->IsCompleted() || IsRetired(static_cast<int>(i))) continue;
    if (std::find(existing.begin(), existing.end(), mission) != existing.end()) continue;
    return mission;
  }
  return nullptr;
}

// Hands over whole totals from the snapshot, not differences, so a repeat with an unchanged town
// passes the same numbers. Collect missions are left alone, as the town record says nothing about
// them.
void MissionManager::CheckExistingProgress(BaseMissionSO& mission, const MissionCounts& counts) {
  if (auto* build = dynamic_cast<BuildBuildingMissionSO*>(&mission)) {
    build->IncrementCount(counts.TotalInstalled(build->buildingId));
  } else if (auto* add = dynamic_cast<AddComponentMissionSO*>(&mission)) {
    add->SetCurrentCount(counts.ComponentsPresent(*add));
  } else if (auto* upgrade = dynamic_cast<UpgradeComponentMissionSO*>(&mission)) {
    // Two measures: tracks that reached the target, and levels gained on the way. With target 3,
    // totalCount 2 and tracks at 3 and 1, the count is 1 and the progress 3 + 1 = 4.
    upgrade->SetCurrentCount(counts.TracksAtTarget(*upgrade));
    upgrade->SetProgressCount(counts.CappedLevelSum(*upgrade));
  }
}

// Listeners are told after the selection, so the list they get already has met missions replaced.
void MissionManager::RefreshMissions() {
  SelectActiveMissions();
  OnMissionsUpdated.Invoke(_activeMissions);
}

// ---------------------------------------------------------------------------------------------
// Entry points

void MissionManager::BuildBuilding(int buildingId) {
  // The count comes from the saved record, so a new building must be in it before this call. A
  // scan and a real build lead to the same total.
  const MissionCounts counts = MissionCounts::FromLoadedTown();
  // A copy, because a completion erases from and appends to the active list, which would
  // invalidate the loop's iterators. A mission that moves up meanwhile is not in this copy; its
  // own scan measures it a frame later.
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* build = dynamic_cast<BuildBuildingMissionSO*>(mission.get());
    if (!build || build->IsCompleted() || build->buildingId != buildingId) continue;
    build->IncrementCount(counts.TotalInstalled(buildingId));
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

// The level argument is unused: both counts are read from saved levels, so the upgrade has to be
// recorded before this call. Component and building only decide which missions are recounted; the
// recount itself covers the whole town.
void MissionManager::UpgradeComponent(int componentId, int /*newLevel*/, int buildingStructureType) {
  const MissionCounts counts = MissionCounts::FromLoadedTown();
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* upgrade = dynamic_cast<UpgradeComponentMissionSO*>(mission.get());
    if (!upgrade || upgrade->IsCompleted() || upgrade->targetComponentId != componentId) continue;
    if (!PassesFilter(upgrade->buildingStructureType, buildingStructureType)) continue;
    upgrade->SetCurrentCount(counts.TracksAtTarget(*upgrade));
    upgrade->SetProgressCount(counts.CappedLevelSum(*upgrade));
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

// As with upgrades, the arguments pick the missions and the saved record supplies the number, so
// calling again for the same component does not count it twice.
void MissionManager::AddComponentToBuilding(int componentId, int buildingStructureType) {
  const MissionCounts counts = MissionCounts::FromLoadedTown();
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* add = dynamic_cast<AddComponentMissionSO*>(mission.get());
    if (!add || add->IsCompleted() || add->targetComponentId != componentId) continue;
    if (!PassesFilter(add->buildingStructureType, buildingStructureType)) continue;
    add->SetCurrentCount(counts.ComponentsPresent(*add));
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

// Amounts add up here and cannot be recounted from the town, so each pickup has to arrive exactly
// once. The save at the end carries the sum over to the next start.
void MissionManager::CollectCurrency(int currencyId, int amount) {
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* currency = dynamic_cast<CollectCurrencyMissionSO*>(mission.get());
    if (!currency || currency->IsCompleted() || currency->currencyId != currencyId) continue;
    currency->AddCollectedAmount(amount);
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

// Adds to the running amount in the same way, for missions that name this resource.
void MissionManager::CollectResource(int resourceId, int amount) {
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* resource = dynamic_cast<CollectResourceMissionSO*>(mission.get());
    if (!resource || resource->IsCompleted() || resource->resourceId != resourceId) continue;
    resource->AddCollectedAmount(amount);
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

void MissionManager::OnMissionClaimed(const BaseMissionSO* mission) {
  // Saving rebuilds the unclaimed list, and the paid mission drops out of it. Without this save,
  // the next start would read the old record and offer the reward again.
  if (mission && mission->IsCompleted()) SaveMissionPlayerData();
}

// ---------------------------------------------------------------------------------------------
// Completion and retirement

void MissionManager::CheckMissionCompletion(const MissionPtr& mission) {
  if (!mission || !mission->IsCompleted() || mission->IsClaimed()) return;
  // A mission already retired (a late scan of it) is not announced twice.
  if (const int index = IndexOf(mission.get()); index >= 0 && IsRetired(index)) return;
  // Covers a mission that is waiting in the queue and therefore not yet retired.
  if (std::find(_completedMissionsQueue.begin(), _completedMissionsQueue.end(), mission) !=
      _completedMissionsQueue.end())
    return;
  _completedMissionsQueue.push_back(mission);
  // During a running pass the mission is only queued and the loop already under way picks it up,
  // so passes never nest.
  if (!_isProcessingMissions) ProcessCompletedMissions();
}

void MissionManager::ProcessCompletedMissions() {
  _isProcessingMissions = true;
  // Listeners may complete further missions; they join the queue and are retired in this pass.
  while (!_completedMissionsQueue.empty()) {
    // Copied before the pop, so the mission stays valid while listeners run and the lists change.
    MissionPtr mission = _completedMissionsQueue.front();
    _completedMissionsQueue.pop_front();
    const int index = IndexOf(mission.get());
    engine::Log::Info("Mission " + std::to_string(index) + " completed: " + mission->missionName);
    OnMissionCompleted.Invoke(mission);
    // A mission outside the authored list has index -1. It still leaves the active list but cannot
    // be recorded as retired.
    if (index >= 0 && !IsRetired(index)) _completedMissionIndices.push_back(index);
    _activeMissions.erase(std::remove(_activeMissions.begin(), _activeMissions.end(), mission), _activeMissions.end());
    // Comes after the erase, since a full list gets no successor. With three places, two missions
    // remain and one is added.
    if (MissionPtr next = FindNewMission(_activeMissions)) {
      _activeMissions.push_back(next);
      // The successor is measured on the next frame, and if the town already meets it, that scan
      // retires it in turn.
      StartRoutine(SingleMissionScanRoutine(next));
    }
  }
  // One save and one update after the whole queue, so listeners see the final list and not the
  // steps between.
  SaveMissionPlayerData();
  OnMissionsUpdated.Invoke(_activeMissions);
  _isProcessingMissions = false;
}

// Rebuilds the active, retired and unclaimed lists from the current state. Progress entries are
// only overwritten, never cleared, so a retired mission keeps its last saved fraction.
void MissionManager::SaveMissionPlayerData() {
  if (!_missionPlayerData) _missionPlayerData = MissionPlayerData{};
  _missionPlayerData->activeMissionIndices.clear();
  for (const auto& mission : _activeMissions) {
    const int index = IndexOf(mission.get());
    // Without a list index there is nothing to save the mission under.
    if (index < 0) continue;
    _missionPlayerData->activeMissionIndices.push_back(index);
    _missionPlayerData->missionProgressData[index] = mission->Progress();
  }
  _missionPlayerData->completedMissionIndices = _completedMissionIndices;
  _missionPlayerData->unclaimedMissionIndices.clear();
  // Unclaimed is always a part of retired: with {0, 1, 2} retired and 0 and 1 claimed, {2} is
  // written.
  for (int index : _completedMissionIndices) {
    const MissionPtr mission = MissionAt(index);
    if (mission && mission->IsCompleted() && !mission->IsClaimed())
      _missionPlayerData->unclaimedMissionIndices.push_back(index);
  }
  PlayerPersistantData::SetMissionPlayerData(_missionPlayerData);
}

// ---------------------------------------------------------------------------------------------
// Scans of the saved town

void MissionManager::BuildingScan() {
  const MissionCounts counts = MissionCounts::FromLoadedTown();
  // Ids are gathered first and reported after the walk, because BuildBuilding can retire missions
  // and run listeners. Only installed houses are reported. Two houses with the same id cause two
  // calls with the same total.
  std::vector<int> ids;
  counts.ForEachKnownRecord([&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
    if (dynamic_cast<const HouseBuildingDataSO*>(&building) && counts.IsSlotInstalled(record))
      ids.push_back(building.buildingId);
  });
  for (int id : ids) BuildBuilding(id);
}

void MissionManager::UpgradeScan() {
  struct Call {
    int componentId;
    int buildingId;
  };
  std::vector<Call> calls;
  MissionCounts::FromLoadedTown().ForEachKnownRecord(
      [&](const TovrenBuildingSlotPlayerData& record, const BaseCityBuildingDataSO& building) {
        if (!building.buildingUpgradesDataSO) return;
        const auto& tracks = building.buildingUpgradesDataSO->buildingUpgrades;
        for (const auto& [position, level] : record.buildingFacilityUpgradesData) {
          // The key is a position in the track list, so one that the building's current data does
          // not have is skipped, as is a track still at level 0.
          if (level <= 0 || position < 0 || position >= static_cast<int>(tracks.size())) continue;
          if (const auto& track = tracks[static_cast<std::size_t>(position)])
            calls.push_back({track->componentId, building.buildingId});
        }
      });
  // The 0 stands in the place of the unused level argument.
  for (const Call& c : calls) UpgradeComponent(c.componentId, 0, c.buildingId);
}

void MissionManager::AddedComponentScan() {
  struct Call {
    int componentId;
    int buildingId;
  };
  std::vector<Call> calls;
  MissionCounts::FromLoadedTown().ForEachKnownRecord(
      [&](const TovrenBuildingSlotPlayerData&, const BaseCityBuildingDataSO& building) {
        if (!building.buildingUpgradesDataSO) return;
        // Tracks are picked by the initial level in their data; the number a mission receives
        // still comes from the saved levels.
        for (const auto& track : building.buildingUpgradesDataSO->buildingUpgrades)
          if (track && track->GetInitialLevel() > 0) calls.push_back({track->componentId, building.buildingId});
      });
  for (const Call& c : calls) AddComponentToBuilding(c.componentId, c.buildingId);
}

engine::Routine MissionManager::ResourceCollectionRoutine() {
  co_await engine::NextFrame{};
  // Asked again after the wait, since a frame has passed since the caller's own check.
  if (!InventoryManager::Instance()) co_return;
  const MissionList snapshot = _activeMissions;
  for (const auto& mission : snapshot) {
    auto* resource = dynamic_cast<CollectResourceMissionSO*>(mission.get());
    if (!resource || resource->IsCompleted()) continue;
    resource->AddCollectedAmount(InventoryAmount(resource->resourceId));
    CheckMissionCompletion(mission);
  }
  SaveMissionPlayerData();
}

engine::Routine MissionManager::ExistingProgressScanRoutine() {
  co_await engine::NextFrame{};
  BuildingScan();
  UpgradeScan();
  AddedComponentScan();
  if (InventoryManager::Instance()) co_await ResourceCollectionRoutine();
  // The scans send an update only when a mission completes, so this one passes on progress that
  // completed nothing.
  OnMissionsUpdated.Invoke(_activeMissions);
}

// The list is taken by value, so the coroutine keeps its own copy after the selection that started
// it has returned. The kinds only decide which scans run; a scan then measures the active
// missions, not just the newcomers.
engine::Routine MissionManager::NewMissionsScanRoutine(MissionList newcomers) {
  co_await engine::NextFrame{};
  if (HasKind<BuildBuildingMissionSO>(newcomers)) BuildingScan();
  if (HasKind<UpgradeComponentMissionSO>(newcomers)) UpgradeScan();
  if (HasKind<AddComponentMissionSO>(newcomers)) AddedComponentScan();
  if (HasKind<CollectResourceMissionSO>(newcomers) && InventoryManager::Instance())
    co_await ResourceCollectionRoutine();
}

engine::Routine MissionManager::SingleMissionScanRoutine(MissionPtr mission) {
  co_await engine::NextFrame{};
  if (!mission) co_return;
  switch (mission->GetMissionType()) {
    case MissionType::BuildBuilding: BuildingScan(); break;
    case MissionType::UpgradeComponent: UpgradeScan(); break;
    case MissionType::AddComponent: AddedComponentScan(); break;
    case MissionType::CollectResource:
      if (InventoryManager::Instance()) co_await ResourceCollectionRoutine();
      break;
    // Currency leaves nothing to scan; its progress comes from collection events alone.
    case MissionType::CollectCurrency: break;
  }
  // Recounts the mission itself, which also covers what the scan passes over, such as a build
  // mission for a building that is not a house.
  CheckExistingProgress(*mission, MissionCounts::FromLoadedTown());
  // If the scan already retired the mission, this check returns without announcing it again.
  CheckMissionCompletion(mission);
}

}  // namespace game
