#include "game/town/model/TovrenLoader.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Format.h"

#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/TovrenManager.h"

namespace game {

engine::RoutineHandle TovrenLoader::LoadTovren(int tovrenId) {
  if (!loadRoutine_.IsRunning()) loadRoutine_ = StartRoutine(LoadRoutine(tovrenId));
  return loadRoutine_;
}

std::shared_ptr<TovrenResourceDataSO> TovrenLoader::LoadTovrenData(int tovrenId) {
  const std::string path = engine::Format(TOVRENS_PATH, tovrenId) + engine::Format(TOVREN_SO_NAME_FORMAT, tovrenId);
  _tovrenResourceDataSO = engine::Resources::Load<TovrenResourceDataSO>(path);
  return _tovrenResourceDataSO;
}

engine::Routine TovrenLoader::LoadRoutine(int tovrenId) {
  LoadTovrenData(tovrenId);
  co_await engine::NextFrame{};
  if (!_tovrenResourceDataSO || !_tovrenResourceDataSO->tovrenPrefab) {
    engine::Log::Error("Town " + std::to_string(tovrenId) + " has no resource asset or template; the town stays empty");
    loadRoutine_ = {};
    co_return;
  }
  engine::GameObject* root = engine::Instantiate(*_tovrenResourceDataSO->tovrenPrefab, tovrenParent.Get());
  Tovren* tovren = root ? root->GetComponent<Tovren>() : nullptr;
  if (!tovren) {
    engine::Log::Error("The template '" + _tovrenResourceDataSO->tovrenPrefabPath + "' has no Tovren on its root");
    if (root) engine::Object::Destroy(*root);
    loadRoutine_ = {};
    co_return;
  }
  genTovren = engine::Handle<Tovren>(tovren);
  CheckForInitialDataSetInTovren();
  co_await tovren->InitializeTovren();
  loadRoutine_ = {};
}

void TovrenLoader::CheckForInitialDataSetInTovren() {
  Tovren* tovren = genTovren.Get();
  if (!tovren || !tovren->GetTovrenDataSO()) return;
  const int tovrenId = tovren->TovrenId();
  const std::string key = TovrenManager::GetTovrenPlayerDataKey(tovrenId);

  // The town must be listed among the saved towns, or its record is not found on the next start and
  // the first-run set-up would run again (wiping the town and charging its costs twice).
  if (DataManager* data = DataManager::Instance()) {
    MainPlayerProgressData progress = data->PlayerData();
    auto& saved = progress.currentSavedTovrenDatas;
    if (std::find(saved.begin(), saved.end(), tovrenId) == saved.end()) {
      saved.push_back(tovrenId);
      data->SaveData(progress);
    }
  }
  PlayerPersistantData::RegisterTovrenKey(key);
  const bool stored = engine::Prefs::HasKey(key);
  if (PlayerPersistantData::GetTovrenPlayerData<TovrenPlayerData>(key)) return;
  // A record that was there but could not be read has just been set aside under KEY.corrupt. Its town
  // was paid for and granted on its first run, so it is rebuilt from the defaults without the
  // one-time costs, perk rewards and population that a first run hands out.
  const bool damaged = stored && !engine::Prefs::HasKey(key);
  if (damaged) {
    engine::Log::Warning("Town " + std::to_string(tovrenId) +
                         ": its saved record could not be read; the default buildings are set up again without "
                         "their first-run costs and grants");
  }

  TovrenPlayerData record(tovrenId);
  const TovrenDataSO& data = *tovren->GetTovrenDataSO();
  for (int slotId : tovren->DefaultInstalledBuildingSlotIds()) {
    BuildingSlot* slot = tovren->GetBuildingSlotOfId(slotId);
    if (!slot || slot->buildableIDs.empty()) {
      engine::Log::Warning("Default slot " + std::to_string(slotId) + " is missing or accepts no building; skipped");
      continue;
    }
    auto building = data.GetBuildingDataOf(slot->buildableIDs.front());
    if (!building) {
      engine::Log::Warning("Default slot " + std::to_string(slotId) + " names building " +
                           std::to_string(slot->buildableIDs.front()) + ", which the town does not offer; skipped");
      continue;
    }
    if (!damaged) {
      for (const auto& cost : building->buildingInstallCosts)
        if (cost) cost->DeductBuildingCost();
    }
    auto& slotRecord = TovrenManager::FindOrAddSlotRecord(record, slotId, *building, /*grantInitialRewards=*/!damaged);
    TovrenManager::WriteBuildingIds(slotRecord, *building);
    TovrenManager::SetTovrenPlayerData(record);
    if (!damaged) TovrenManager::AddPopulationOf(*building);
    slot->SetIsPreInstalledData(true);
  }
  TovrenManager::SetTovrenPlayerData(record);
}

}  // namespace game
