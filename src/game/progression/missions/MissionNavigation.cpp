// Where a mission's Go button takes the player: the slot, track, mini-game or building that advances it.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/CollectCurrencyMissionSO.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {
namespace {

using Track = std::shared_ptr<const BaseBuildingUpgradeDataSO>;

// Gives nullptr both when no loader exists and when the loader has no town yet, so callers make
// one null test before walking the slots.
Tovren* LoadedTown() {
  TovrenLoader* loader = TovrenLoader::Instance();
  return loader ? loader->GetTovren() : nullptr;
}

// An empty `ids` means no restriction: InFilter({}, 7) is true, while InFilter({2, 5}, 7) is
// false. A mission that names no building ids therefore matches every building that passes the
// other tests.
bool InFilter(const std::vector<int>& ids, int id) {
  return ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The definition's tracks of component `componentId`, in track order.
std::vector<Track> ComponentTracks(const BaseCityBuildingDataSO& building, int componentId) {
  std::vector<Track> tracks;
  if (!building.buildingUpgradesDataSO) return tracks;
  for (const auto& track : building.buildingUpgradesDataSO->buildingUpgrades)
    if (track && track->componentId == componentId) tracks.push_back(track);
  return tracks;
}

/// The slot's saved level of `track` (0 without a record or entry).
int SavedLevel(const BuildingSlot& slot, const BaseCityBuildingDataSO& building,
               const BaseBuildingUpgradeDataSO& track) {
  // Levels are saved per position in the definition's upgrade list, not per component, so the
  // track is turned into its index first. Two tracks of one component on the same building
  // therefore have separate levels. Level 0 is what the callers read as "not bought yet".
  const auto record = slot.GetTovrenBuildingSlotPlayerData();
  if (!record || !building.buildingUpgradesDataSO) return 0;
  return record->GetBuildingUpgradeLevelOfFacilityIndex(
      building.buildingUpgradesDataSO->GetIndexOfUpgradeDataSO(&track));
}

std::shared_ptr<const BaseCityBuildingDataSO> DefinitionOf(int buildingId) {
  TovrenManager* manager = TovrenManager::Instance();
  return manager ? manager->GetBaseCityBuildingDataSOOfBuildingId(buildingId) : nullptr;
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? ", " : "") + std::to_string(ids[i]);
  return out;
}

}  // namespace

// The goal kind is chosen by the mission's class through dynamic_cast, not by its MissionType
// number, so a new mission class needs its own branch here or the call ends without doing
// anything. A null mission is ignored.
void MissionManager::RedirectToView(const BaseMissionSO* mission) {
  if (!mission) return;
  if (auto* build = dynamic_cast<const BuildBuildingMissionSO*>(mission)) {
    OpenBuildingMenu(build->buildingId);
  } else if (auto* upgrade = dynamic_cast<const UpgradeComponentMissionSO*>(mission)) {
    OpenComponentUpgradeMenu(upgrade->targetComponentId, upgrade->buildingStructureType, upgrade->isTargetLevel,
                             upgrade->targetLevel);
  } else if (auto* add = dynamic_cast<const AddComponentMissionSO*>(mission)) {
    OpenComponentAddMenu(add->targetComponentId, add->buildingStructureType);
  } else if (auto* resource = dynamic_cast<const CollectResourceMissionSO*>(mission)) {
    OpenResourceCollectionMenu(resource->resourceId);
  } else if (auto* currency = dynamic_cast<const CollectCurrencyMissionSO*>(mission)) {
    engine::Log::Info("Opening currency collection menu for currency ID: " + std::to_string(currency->currencyId));
  }
}

void MissionManager::OpenBuildingMenu(int buildingId) {
  Tovren* tovren = LoadedTown();
  if (!tovren) return;
  for (const auto& handle : tovren->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    // A slot must list buildable ids and accept this one before its state is looked at, so
    // `suitable` below only decides between slots that could hold the building.
    if (!slot || slot->buildableIDs.empty() || !slot->CanBuildThisBuildingInSlot(buildingId)) continue;
    bool suitable = slot->IsBuildingSlotEmpty();
    // A slot that is occupied but not installed still counts if its record names the wanted
    // building. For id 4, an unfinished slot recorded as 4 qualifies, an unfinished one recorded
    // as 6 does not, and neither does an installed 4.
    if (!suitable && !slot->IsInstalled()) {
      const auto record = slot->GetTovrenBuildingSlotPlayerData();
      suitable = record && record->tovrenSlotBuildingId == buildingId;
    }
    if (!suitable) continue;
    // The first suitable slot in town order wins, and returning at once keeps a second slot from
    // being opened as well.
    slot->OnButtonClick_Interact();
    return;
  }
  engine::Log::Warning("No empty or under construction building slot found that can build building ID: " +
                       std::to_string(buildingId));
}

// Works in two stages: it collects standing buildings with a matching track that can still rise
// and opens the most advanced, and only when there is none does it turn to an empty slot that
// could hold such a building. `targetLevel` limits the choice only when `isTargetLevel` is set;
// otherwise a track has room until it is fully upgraded.
void MissionManager::OpenComponentUpgradeMenu(int componentId, const std::vector<int>& buildingIds, bool isTargetLevel,
                                              int targetLevel) {
  // `highest` is the best level among all matching tracks of the building and serves only for
  // ranking, while `track` is the one to select, so the two may come from different tracks.
  struct Entry {
    engine::Handle<BuildingSlot> slot;
    int highest;
    Track track;
  };
  std::vector<Entry> entries;
  if (Tovren* tovren = LoadedTown()) {
    for (const auto& handle : tovren->CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
      const auto& definition = building ? building->GetBaseCityBuildingDataSO() : nullptr;
      if (!definition || !InFilter(buildingIds, definition->buildingId)) continue;
      int highest = 0;
      Track chosen;
      for (const Track& track : ComponentTracks(*definition, componentId)) {
        const int level = SavedLevel(*slot, *definition, *track);
        highest = std::max(highest, level);
        const bool roomLeft = isTargetLevel ? level < targetLevel : !track->IsFullyUpgraded(level);
        // The first track with room is kept and later ones only raise `highest`. With target level
        // 3, a building whose tracks are at 3 and 1 gets highest 3 and its second track, and so
        // ranks above a building with a single track at 2.
        if (!chosen && roomLeft) chosen = track;
      }
      if (chosen) entries.push_back({engine::Handle<BuildingSlot>(slot), highest, chosen});
    }
  }
  // The most advanced building that can still rise; equal ones keep slot order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.highest > b.highest; });
  // Normally only the first entry is used; the loop moves on to the next one just when a handle no
  // longer gives a slot.
  for (Entry& entry : entries) {
    if (BuildingSlot* slot = entry.slot.Get()) {
      ShowUpgradeView(*slot, entry.track);
      return;
    }
  }
  if (BuildingSlot* slot = FindSlotForComponent(componentId, buildingIds, false)) {
    const auto definition = slot->buildableIDs.empty() ? nullptr : DefinitionOf(slot->buildableIDs.front());
    const std::vector<Track> tracks = definition ? ComponentTracks(*definition, componentId) : std::vector<Track>{};
    if (!tracks.empty()) ShowUpgradeView(*slot, tracks.front());
    return;
  }
  engine::Log::Warning("No buildings available for upgrading component " + std::to_string(componentId) +
                       " to target level " + std::to_string(targetLevel));
}

// Standing buildings are searched before empty slots, and the second search runs only if the first
// returned nullptr.
void MissionManager::OpenComponentAddMenu(int componentId, const std::vector<int>& buildingIds) {
  BuildingSlot* slot = FindSlotForComponent(componentId, buildingIds, true);
  if (!slot) slot = FindSlotForComponent(componentId, buildingIds, false);
  if (!slot) {
    engine::Log::Warning("All buildings with component " + std::to_string(componentId) +
                         " already have the component installed and no empty slots available");
    return;
  }
  ShowAddView(*slot, componentId);
}

// With `existingBuildings` it considers installed buildings that have a track of the component;
// without it, empty slots that could hold such a building. Candidates keep town order. Returns
// nullptr when no town is loaded or, after a warning, when nothing matches.
BuildingSlot* MissionManager::FindSlotForComponent(int componentId, const std::vector<int>& buildingIds,
                                                   bool existingBuildings) const {
  Tovren* tovren = LoadedTown();
  if (!tovren) return nullptr;
  std::vector<BuildingSlot*> candidates;
  for (const auto& handle : tovren->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    if (existingBuildings) {
      BaseCityBuilding* building = slot->CityBuilding();
      const auto& definition = building ? building->GetBaseCityBuildingDataSO() : nullptr;
      if (!definition || !slot->IsInstalled() || !InFilter(buildingIds, definition->buildingId)) continue;
      // Dropping buildings without a matching track here is what allows the later loop to call
      // front() on the track list, and to use CityBuilding() and its definition without testing
      // them again.
      if (ComponentTracks(*definition, componentId).empty()) continue;
      candidates.push_back(slot);
    } else {
      if (!slot->IsBuildingSlotEmpty() || slot->buildableIDs.empty()) continue;
      // One id must pass all the tests by itself: known definition, allowed by the filter, and
      // with a track of the component. Different ids cannot each supply a part.
      const bool offers = std::any_of(slot->buildableIDs.begin(), slot->buildableIDs.end(), [&](int id) {
        const auto definition = DefinitionOf(id);
        return definition && InFilter(buildingIds, id) && !ComponentTracks(*definition, componentId).empty();
      });
      if (offers) candidates.push_back(slot);
    }
  }
  if (existingBuildings) {
    for (BuildingSlot* slot : candidates) {
      const auto& definition = slot->CityBuilding()->GetBaseCityBuildingDataSO();
      const Track first = ComponentTracks(*definition, componentId).front();
      // Only the first matching track is tested here. A building with tracks at 2 and 0 is passed
      // over by this loop but can still be returned below as the first candidate, and ShowAddView
      // then selects its second track.
      if (SavedLevel(*slot, *definition, *first) == 0) return slot;
    }
  }
  if (!candidates.empty()) return candidates.front();
  engine::Log::Warning("No suitable building slots found for component ID: " + std::to_string(componentId) +
                       " and building structure types: " + JoinIds(buildingIds));
  return nullptr;
}

// The slot interaction has to come first, and the track is then selected in the upgrade view.
// Since the interaction runs other code, the slot is fetched again through the handle instead of
// using the reference. If no building stands there afterwards, the method stops with nothing
// selected.
void MissionManager::ShowAddView(BuildingSlot& slot, int componentId) {
  engine::Handle<BuildingSlot> handle(&slot);
  slot.OnButtonClick_Interact();
  BuildingSlot* still = handle.Get();
  BaseCityBuilding* building = still ? still->CityBuilding() : nullptr;
  if (!building) return;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  BuildingsUpgradeView* view = ui ? ui->GetView<BuildingsUpgradeView>() : nullptr;
  if (!view) {
    engine::Log::Warning("BuildingsUpgradeView not found!");
    return;
  }
  const auto& definition = building->GetBaseCityBuildingDataSO();
  if (!definition) return;
  // Picks the first track still at level 0; if all of them are bought, the player simply stays
  // where the interaction led.
  for (const Track& track : ComponentTracks(*definition, componentId))
    if (SavedLevel(*still, *definition, *track) == 0) {
      view->SelectCompoentForMission(track);
      return;
    }
}

// Same order as ShowAddView, but the caller has already chosen the track. `track` is taken by
// value, so this call holds its own share of it while the interaction runs.
void MissionManager::ShowUpgradeView(BuildingSlot& slot, Track track) {
  engine::Handle<BuildingSlot> handle(&slot);
  slot.OnButtonClick_Interact();
  BuildingSlot* still = handle.Get();
  if (!still || !still->CityBuilding()) return;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  BuildingsUpgradeView* view = ui ? ui->GetView<BuildingsUpgradeView>() : nullptr;
  if (!view) {
    engine::Log::Warning("BuildingsUpgradeView not found!");
    return;
  }
  if (track) view->SelectCompoentForMission(track);
}

// The town test comes before the switch, so the mini-games too are started only while a town is
// loaded.
void MissionManager::OpenResourceCollectionMenu(int resourceId) {
  Tovren* tovren = LoadedTown();
  if (!tovren) return;
  switch (resourceId) {
    case 1:
      if (GameManager* game = GameManager::Instance()) game->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
      return;
    case 2:
      if (GameManager* game = GameManager::Instance()) game->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
      return;
    case 3:
      for (const auto& handle : tovren->CityBuildingSlots()) {
        BuildingSlot* slot = handle.Get();
        BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
        // dynamic_cast of a null pointer gives null, so slots without a building are skipped by
        // the same test. The first generator found is tapped; with none, the call ends silently.
        if (dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building)) {
          building->OnTap_InteractWithBuilding();
          return;
        }
      }
      return;
    default: engine::Log::Warning("Unknown resource ID: " + std::to_string(resourceId));
  }
}

}  // namespace game
