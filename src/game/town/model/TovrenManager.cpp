/*
 * Turns purchases and questions about the town into reads and writes of one saved record per town.
 * On awake it starts a routine that waits for the loader, prepares the camera and navigation,
 * works out earnings and then reports loading done. Installing and upgrading follow one pattern:
 * pay, change a local copy of the record, save the whole copy, then raise an event. Queries go
 * through a cached read of the stored text, so they see a change once it has been saved. The
 * static record helpers also serve the loader's first-run set-up.
 */
#include "game/town/model/TovrenManager.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/text/Format.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PersistantVariable.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/town/agents/TownNavigation.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/BuildingIdInstallationRequirement.h"
#include "game/town/model/IPopulationIncreaseData.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryCapacityIncreasePerk.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/InventoryRewardPerk.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TownCameraStart.h"

namespace game {
namespace {

// Currency that AddPopulationOf credits; population is kept there and not in the town record.
constexpr int kPopulationCurrencyId = 3;
// The one item whose capacity perk amount is handed to the inventory as the last increase; see
// UpgradeBuildingFacility.
constexpr int kWaterItemId = 2;

// Position of the track in the building's upgrade list, which is the key its level is saved under.
// A missing building or list gives -1, and callers treat a negative index as "not a track of this
// building".
int TrackIndexOf(const BaseCityBuildingDataSO* building, const BaseBuildingUpgradeDataSO& track) {
  if (!building || !building->buildingUpgradesDataSO) return -1;
  return building->buildingUpgradesDataSO->GetIndexOfUpgradeDataSO(&track);
}

}  // namespace

// Existing saves are found by this text, so changing the format would orphan them.
std::string TovrenManager::GetTovrenPlayerDataKey(int tovrenId) {
  return engine::Format(Tovren_Player_Data_Key_Format, tovrenId);
}

// Changes to the returned copy stay local until it is passed to SetTovrenPlayerData.
std::optional<TovrenPlayerData> TovrenManager::GetTovrenPlayerData(int tovrenId) {
  return PlayerPersistantData::GetTovrenPlayerData<TovrenPlayerData>(GetTovrenPlayerDataKey(tovrenId));
}

// Keeps a single parsed record together with the key and raw text it came from. Repeated queries
// on an unchanged town cost one text read and a comparison; asking for two towns in turn parses on
// every switch.
std::shared_ptr<const TovrenPlayerData> TovrenManager::ReadTovrenPlayerData(int tovrenId) {
  struct Parsed {
    std::string key;
    std::optional<std::string> text;
    std::shared_ptr<const TovrenPlayerData> record;
  };
  static Parsed* last = new Parsed();  // lives for the whole process
  const std::string key = GetTovrenPlayerDataKey(tovrenId);
  // Tested before the cache, so a record parsed earlier is not handed out for a key that is no
  // longer registered.
  if (!PlayerPersistantData::IsTovrenKeyRegistered(key)) return nullptr;
  std::optional<std::string> text = persistant_detail::ReadRecordText(key);
  if (last->record && last->key == key && last->text == text) return last->record;
  // The full read, which also sets a broken record aside (and says so) as every read does.
  std::optional<TovrenPlayerData> record = GetTovrenPlayerData(tovrenId);
  // A failed read leaves the cache as it was; its key and text still describe the record it holds.
  if (!record) return nullptr;
  last->key = key;
  last->text = std::move(text);
  // A new object replaces the old one instead of being written over it, so a caller still holding
  // the earlier pointer keeps an unchanged record.
  last->record = std::make_shared<const TovrenPlayerData>(std::move(*record));
  return last->record;
}

// The key comes from the record's own id, not from the loaded town, so tovrenId must be right
// before saving: a record left at the default 0 lands under "TovrenPData_0".
void TovrenManager::SetTovrenPlayerData(const TovrenPlayerData& record) {
  PlayerPersistantData::AddOrSetTovrenPlayerData<TovrenPlayerData>(GetTovrenPlayerDataKey(record.tovrenId), record);
}

// Callers use the result as a key without testing for 0, so placing a building needs a loaded
// town.
int TovrenManager::LoadedTovrenId() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  return tovren ? tovren->TovrenId() : 0;
}

void TovrenManager::OnManagerAwake() {
  tovrenTimeScale = 1;
  // The callback captures nothing and looks the manager up on each call, so it answers false
  // rather than using a pointer to a manager that is gone.
  BuildingIdInstallationRequirement::SetInstalledBuildingQuery([](int buildingId) {
    TovrenManager* manager = TovrenManager::Instance();
    return manager && manager->IsBuildingInstalled(buildingId);
  });
  if (!loadTovrenRoutine_.IsRunning()) loadTovrenRoutine_ = StartRoutine(LoadTovren());
}

// The query is static state outside this object, so it is reset here to an empty function.
void TovrenManager::OnManagerDestroy() { BuildingIdInstallationRequirement::SetInstalledBuildingQuery({}); }

engine::Routine TovrenManager::LoadTovren() {
  const std::optional<MainPlayerProgressData> progress = PlayerPersistantData::GetMainPlayerProgressData();
  const int tovrenId = progress ? progress->currentTovrenId : 0;
  if (TovrenLoader* loader = TovrenLoader::Instance()) {
    // LoadTovren hands back the running routine if a load is already under way, so waiting here
    // does not create a second town.
    co_await loader->LoadTovren(tovrenId);
  } else {
    engine::Log::Error("TovrenManager: no TovrenLoader in the scene; the town cannot load");
  }
  co_await engine::NextFrame{};
  // The loader is looked up again because the routine was suspended in between. The town can still
  // be null when its asset or template was missing, and then camera and navigation are skipped.
  if (TovrenLoader* loader = TovrenLoader::Instance())
    if (Tovren* tovren = loader->GetTovren()) {
      StartTownCamera(*tovren);
      // Built here, behind the loading view, rather than by the first townsperson sent out, which
      // would stall that frame for tens of milliseconds.
      if (engine::FindObjectOfType<engine::NavMeshSource>()) TownNavigation::Build();
    }
  loadTovrenRoutine_ = {};
  // Every building's hourly amount, and so the earnings while away, depend on the banks standing in
  // the town; work the multiplier out first so a cold start pays as a return from a mini-game does.
  TovrenCurrencyCalculator::CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier();
  if (IdleEarningsManager* idle = IdleEarningsManager::Instance()) idle->CalculateIdleEarnings();
  else engine::Log::Warning("TovrenManager: no IdleEarningsManager; earnings while away are not worked out");
  // Reached on every path, even without a loader or town, so a failed town load does not leave
  // this manager reporting itself as still loading.
  OnLoadingDone();
}

// Searches the loaded town's data alone; null before the town exists or when it has no data asset.
std::shared_ptr<const BaseCityBuildingDataSO> TovrenManager::GetBaseCityBuildingDataSOOfBuildingId(
    int buildingId) const {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren || !tovren->GetTovrenDataSO()) return nullptr;
  return tovren->GetTovrenDataSO()->GetBuildingDataOf(buildingId);
}

bool TovrenManager::IsBuildingInstalled(int buildingId) const {
  const auto record = ReadTovrenPlayerData(LoadedTovrenId());
  if (!record) return false;
  for (const auto& slot : record->tovrenBuildingSlotPlayerDatas)
    if (slot.tovrenSlotBuildingId == buildingId) return true;
  return false;
}

// Compares the structure type instead of the building id, so any building sharing that structure
// counts, finished or not.
bool TovrenManager::IsBuildingStructureInstalled(int structureId) const {
  const auto record = ReadTovrenPlayerData(LoadedTovrenId());
  if (!record) return false;
  for (const auto& slot : record->tovrenBuildingSlotPlayerDatas)
    if (slot.tovrenSlotBuildingStructureTypeId == structureId) return true;
  return false;
}

// An existing record comes back untouched: its levels are not reset and no reward is paid again.
// The reference points into the record's vector, so finish with it before another slot is
// appended, which may move the elements.
TovrenBuildingSlotPlayerData& TovrenManager::FindOrAddSlotRecord(TovrenPlayerData& record, int slotId,
                                                                 const BaseCityBuildingDataSO& building,
                                                                 bool grantInitialRewards) {
  if (TovrenBuildingSlotPlayerData* existing = record.GetSlotDataOf(slotId)) return *existing;
  TovrenBuildingSlotPlayerData& slotRecord = record.tovrenBuildingSlotPlayerDatas.emplace_back(slotId);
  const auto& tracks = building.GetUpgradeTracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // A null track is skipped but still uses up its position: with tracks A, null, C, the level of
    // C is saved under 2.
    if (!tracks[i]) continue;
    const int level = tracks[i]->GetInitialLevel();
    slotRecord.AddOrSetBuildingUpgradeFacilityLevel(static_cast<int>(i), level);
    if (!grantInitialRewards || level <= 0) continue;
    const BaseBuildingUpgradeLevelInfo* info = tracks[i]->GetUpgradeDataOfLevel(level, false);
    if (!info) continue;
    // Pays the perks of the initial level itself, not of the levels below it: a track starting at
    // 2 pays level 2 and not level 1. Other perk kinds are ignored here, and the cast to int drops
    // any fraction.
    for (const auto& perk : info->buildingUpgradePerks)
      if (auto* reward = dynamic_cast<const InventoryRewardPerk*>(perk.get()))
        if (InventoryManager* inventory = InventoryManager::Instance())
          inventory->AddItem(reward->inventoryItemId, static_cast<int>(reward->inventoryReward));
  }
  return slotRecord;
}

// Must follow FindOrAddSlotRecord for a new slot, whose ids are still 0, and a type id of 0 marks
// a slot as empty.
void TovrenManager::WriteBuildingIds(TovrenBuildingSlotPlayerData& slotRecord, const BaseCityBuildingDataSO& building) {
  slotRecord.tovrenSlotBuildingTypeId = building.buildingType;
  slotRecord.tovrenSlotBuildingStructureTypeId = building.buildingStructureType;
  slotRecord.tovrenSlotBuildingId = building.buildingId;
}

// Adds the amount on every call and keeps no note of it, so call it once per placed building.
void TovrenManager::AddPopulationOf(const BaseCityBuildingDataSO& building) {
  const auto* population = building.As<IPopulationIncreaseData>();
  if (!population) return;
  DataManager* data = DataManager::Instance();
  Currency* currency = data ? data->GetCurrency(kPopulationCurrencyId) : nullptr;
  if (currency) currency->Add(static_cast<float>(population->GetPopulationIncreaseAmount()));
}

void TovrenManager::InstallBuildingInTheSlot(const BaseCityBuildingDataSO& buildingDataSO,
                                             BuildingSlot& targetBuildingSlot) {
  for (const auto& cost : buildingDataSO.buildingInstallCosts)
    if (cost) cost->DeductBuildingCost();
  const int tovrenId = LoadedTovrenId();
  // The first building in a town without a readable record starts from an empty one.
  TovrenPlayerData record = GetTovrenPlayerData(tovrenId).value_or(TovrenPlayerData(tovrenId));
  // Unlike the loader's first run, placing a building pays no rewards for the initial levels.
  auto& slotRecord = FindOrAddSlotRecord(record, targetBuildingSlot.buildingSlotID, buildingDataSO, false);
  WriteBuildingIds(slotRecord, buildingDataSO);
  // A building without a construction timer is finished the moment it stands: nothing else would
  // ever mark it installed, and it would neither produce nor lose its construction look.
  if (!buildingDataSO.HasInstallTimer())
    slotRecord.AddToBuildingPersistantDataKey(BuildingSlot::IS_INSTALLED_KEY, "True");
  // Until here the changes exist only in the local copy. Saving comes before the refresh and the
  // event, so a subscriber that calls IsBuildingInstalled reads a record that already holds this
  // building.
  SetTovrenPlayerData(record);
  AddPopulationOf(buildingDataSO);
  targetBuildingSlot.RefreshBuildingSlot();
  RaiseOnBuildingInstalled(targetBuildingSlot);
}

const BaseBuildingUpgradeLevelInfo* TovrenManager::GetNextBuildingUpgradeLevelInfo(
    const BuildingSlot& targetBuildingSlot, const BaseBuildingUpgradeDataSO& buildingUpgrade) const {
  const auto slotRecord = targetBuildingSlot.GetTovrenBuildingSlotPlayerData();
  const auto building = slotRecord ? GetBaseCityBuildingDataSOOfBuildingId(slotRecord->tovrenSlotBuildingId) : nullptr;
  const int index = TrackIndexOf(building.get(), buildingUpgrade);
  // A slot without a record, or a track the building does not have, counts as level 0, so level 1
  // is asked for.
  const int level = index < 0 || !slotRecord ? 0 : slotRecord->GetBuildingUpgradeLevelOfFacilityIndex(index);
  // With five levels and 3 saved this asks for 4; with 5 saved it asks for 6, and the cap gives
  // level 5 again.
  return buildingUpgrade.GetUpgradeDataOfLevel(level + 1, true);
}

// All checks that can refuse the purchase come before the first deduction, so an early return
// costs the player nothing.
void TovrenManager::UpgradeBuildingFacility(BuildingSlot& targetBuildingSlot,
                                            const BaseBuildingUpgradeDataSO& buildingUpgrade) {
  const int tovrenId = LoadedTovrenId();
  auto record = GetTovrenPlayerData(tovrenId);
  TovrenBuildingSlotPlayerData* slotRecord =
      record ? record->GetSlotDataOf(targetBuildingSlot.buildingSlotID) : nullptr;
  if (!slotRecord) {
    engine::Log::Warning("UpgradeBuildingFacility: slot " + std::to_string(targetBuildingSlot.buildingSlotID) +
                         " has no record; nothing bought");
    return;
  }
  const int buildingId = slotRecord->tovrenSlotBuildingId;
  const auto building = GetBaseCityBuildingDataSOOfBuildingId(buildingId);
  const int index = TrackIndexOf(building.get(), buildingUpgrade);
  if (index < 0) {
    engine::Log::Warning("UpgradeBuildingFacility: track " + std::to_string(buildingUpgrade.componentId) +
                         " is not a track of building " + std::to_string(buildingId));
    return;
  }
  const int oldLevel = slotRecord->GetBuildingUpgradeLevelOfFacilityIndex(index);
  // Asked for without the cap, unlike GetNextBuildingUpgradeLevelInfo; with it, a full track would
  // sell its last level again.
  const BaseBuildingUpgradeLevelInfo* info = buildingUpgrade.GetUpgradeDataOfLevel(oldLevel + 1, false);
  if (!info) return;  // the track is at its top level: there is nothing to buy

  for (const auto& cost : info->buildingUpgradeCosts)
    if (cost) cost->DeductUpgradeBuildingCost();
  InventoryManager* inventory = InventoryManager::Instance();
  for (const auto& perk : info->buildingUpgradePerks) {
    if (!perk) continue;
    if (auto* reward = dynamic_cast<const InventoryRewardPerk*>(perk.get())) {
      if (inventory) inventory->AddItem(reward->inventoryItemId, static_cast<int>(reward->inventoryReward));
    } else if (auto* capacity = dynamic_cast<const InventoryCapacityIncreasePerk*>(perk.get())) {
      // Raised before the new level is saved, so a subscriber reading the record here still finds
      // oldLevel.
      RaiseOnWaterCapacityIncrease(capacity->inventoryItemId, capacity->GetUpgradePerkAmount());
      // A capacity perk for any other item sets the last increase to 0 instead of leaving the
      // previous amount.
      if (inventory)
        inventory->SetLastCapacityIncraseAmount(
            capacity->inventoryItemId == kWaterItemId ? capacity->GetUpgradePerkAmount() : 0.0f);
    }
  }
  slotRecord->AddOrSetBuildingUpgradeFacilityLevel(index, oldLevel + 1);
  SetTovrenPlayerData(*record);
  auto progression = ProgressionServices::Get();
  progression->UpgradeComponent(buildingUpgrade.componentId, oldLevel + 1, buildingId);
  // Going from 0 to 1 reports both the upgrade and the new component; going from 1 to 2 reports
  // the upgrade alone.
  if (oldLevel == 0) progression->AddComponentToBuilding(buildingUpgrade.componentId, buildingId);
  RaiseOnBuildingFacilityUpgraded(targetBuildingSlot);
}

// The name comes from the structure mapping, not from cityBuildingTypeIds. It passes through the
// prefab pattern first, which currently leaves it unchanged, and then into the folder path.
std::string TovrenManager::GetCityBuildingPathResourceString(int buildingStructureTypeId) const {
  const std::string name = cityBuildingStructureTypeIds.GetNameFromId(buildingStructureTypeId);
  if (name.empty()) return "";
  return engine::Format(BUILDINGS_PATH, engine::Format(BUILDINGS_PREFAB_NAME_FORMAT, name));
}

}  // namespace game
