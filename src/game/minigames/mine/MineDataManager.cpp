// The mine's data hub.
#include "game/minigames/mine/MineDataManager.h"

#include "engine/core/Log.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/time/TimeManager.h"

namespace game {
namespace {
// Holds the mine's counters and the player record in memory, and gives static access to both
// through the one manager instance. Awake maps the counters to item ids, starts them and reads the
// record; cell and area changes then go into that record, which SavePlayerData passes on as a
// whole. With no instance the static calls return null or empty, or do nothing.
const std::map<int, nlohmann::ordered_json> kNoAreas;
}  // namespace

void MineDataManager::OnManagerAwake() {
  EnsureMineItemCurrencies();
  if (pickAxe) pickAxe->Init();
  if (drill) drill->Init();
  if (bomb) bomb->Init();
  if (playerFloor) playerFloor->Init();
  playerData_ = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  OnLoadingDone();
}

void MineDataManager::OnManagerDestroy() {
  if (pickAxe) pickAxe->OnDestroy();
  if (drill) drill->OnDestroy();
  if (bomb) bomb->OnDestroy();
  if (playerFloor) playerFloor->OnDestroy();
}

void MineDataManager::EnsureMineItemCurrencies() const {
  CurrencyMap map = PlayerPersistantData::GetMineItemDictionary();
  bool changed = false;
  // An id already in the map keeps its currency, and unset counters are skipped; the map is
  // written back only when an entry was added.
  auto ensure = [&](int id, std::shared_ptr<Currency> currency) {
    if (!currency) return;
    for (const auto& [mapped, c] : map)
      if (mapped == id) return;
    map.emplace_back(id, std::move(currency));
    changed = true;
  };
  ensure(MineItemIDConstant::Bomb, bomb);
  ensure(MineItemIDConstant::Drill, drill);
  ensure(MineItemIDConstant::PickAxe, pickAxe);
  if (changed) PlayerPersistantData::SetMineItemDictionary(std::move(map));
}

MinePlayerData& MineDataManager::Record() {
  // A missing record becomes an empty one here, so callers going through Record never meet null.
  if (!playerData_) playerData_.emplace();
  return *playerData_;
}

// The manager keeps ownership; the pointer is null without a manager or when the counter is unset.
CurrencyTimeBasePickAxe* MineDataManager::PickAxe() {
  auto* m = Instance();
  return m ? m->pickAxe.get() : nullptr;
}
CurrencyDrill* MineDataManager::Drill() {
  auto* m = Instance();
  return m ? m->drill.get() : nullptr;
}
CurrencyBomb* MineDataManager::Bomb() {
  auto* m = Instance();
  return m ? m->bomb.get() : nullptr;
}
MinePlayerFloor* MineDataManager::PlayerFloor() {
  auto* m = Instance();
  return m ? m->playerFloor.get() : nullptr;
}
const MineItemShopData* MineDataManager::MineItemsShopDataSO() {
  auto* m = Instance();
  return m ? m->_mineItemShopDataSO.get() : nullptr;
}
const game::MineAreaDefaultDataSO* MineDataManager::MineAreaDefaultDataSO() {
  auto* m = Instance();
  return m ? m->mineAreaDefaultDataSO.get() : nullptr;
}
MinePlayerData* MineDataManager::PlayerData() {
  auto* m = Instance();
  return m ? &m->Record() : nullptr;
}

MineCellConfigPtr MineDataManager::GetCellData(int areaId, int cellId) {
  MinePlayerData* d = PlayerData();
  return d ? d->GetCellData(areaId, cellId) : nullptr;
}

void MineDataManager::SaveCellData(int areaId, int cellId, MineCellConfigPtr data) {
  MinePlayerData* d = PlayerData();
  if (!d) return;
  d->SaveCellData(areaId, cellId, std::move(data));
  SavePlayerData();
}

void MineDataManager::SaveToLoadedAreaData(int areaId, const nlohmann::ordered_json& data) {
  MinePlayerData* d = PlayerData();
  if (!d) return;
  d->SaveLoadedAreaData(areaId, data);
  SavePlayerData();
}

void MineDataManager::RemoveLoadedAreaData(int areaId) {
  MinePlayerData* d = PlayerData();
  if (!d) return;
  d->RemoveLoadedAreaData(areaId);
  SavePlayerData();
}

void MineDataManager::RemoveCellData(int areaId, int cellId, bool isLastCell) {
  MinePlayerData* d = PlayerData();
  if (!d) return;
  d->RemoveCellData(areaId, cellId);
  // Clearing 20 cells passes the record on once, at the last; without a call with isLastCell the
  // removals stay in memory until some other save.
  if (isLastCell) SavePlayerData();
}

void MineDataManager::SavePlayerData() {
  MinePlayerData* d = PlayerData();
  if (!d) return;
  PlayerPersistantData::SetMinePlayerData<MinePlayerData>(*d);
}

// The reference leads into the live record, so later area changes show through it, and
// ClearAllSaveData invalidates it. Without a manager it refers to kNoAreas, since a local map
// would be gone on return.
const std::map<int, nlohmann::ordered_json>& MineDataManager::GetLoadedAreaData() {
  MinePlayerData* d = PlayerData();
  return d ? d->loadedAreaData : kNoAreas;
}

void MineDataManager::ClearAllSaveData() {
  // Only the record in memory is replaced; the stored one stays until the next SavePlayerData.
  if (auto* m = Instance()) m->playerData_.emplace();
}

std::shared_ptr<const engine::Sprite> MineDataManager::GetMineTileSprite(MineCellBlockType type, int index) {
  auto* m = Instance();
  return m ? m->TileSprite(type, index) : nullptr;
}

std::shared_ptr<const engine::Sprite> MineDataManager::TileSprite(MineCellBlockType type, int index) const {
  auto it = tileSpriteData.find(type);
  // A type without looks falls back to the default sprite. A full stone has count 2, so it shows
  // its own look only with at least 3 entries; with 2, entry 0 is shown.
  if (it == tileSpriteData.end() || it->second.empty()) return defaultSprite;
  // A count past the list (or below 0) shows the first look.
  if (index < 0 || index >= static_cast<int>(it->second.size())) index = 0;
  return it->second[static_cast<std::size_t>(index)];
}

std::vector<int> MineDataManager::GetLoadedAreas() const {
  // Reads the field directly, so asking creates no empty record as PlayerData would.
  return playerData_ ? playerData_->GetLoadedAreaId() : std::vector<int>{};
}

std::optional<std::vector<int>> MineDataManager::GetSavedAreasIds() const {
  return playerData_ ? playerData_->GetSavedAreaIds() : std::nullopt;
}

MineCurrencyDataConfig MineDataManager::GetMineCurrencyData() const {
  MineCurrencyDataConfig c;
  // The saved figures are read here, not the running ones, and an unset counter keeps the config's
  // default.
  if (drill) c.drill = static_cast<int>(drill->SavedValue());
  if (bomb) c.bomb = static_cast<int>(bomb->SavedValue());
  if (playerFloor) c.playerFloor = static_cast<int>(playerFloor->SavedValue());
  if (pickAxe) {
    c.pickAxe = static_cast<int>(pickAxe->SavedValue());
    c.pickAxeLastUpdateDate = pickAxe->LastUpdateTimeSaved();
  } else {
    c.pickAxeLastUpdateDate = TimeManager::Now();
  }
  return c;
}

void MineDataManager::Editor_ClearData() {
  // Works on the store alone; playerData_ and the counter objects are left as they are.
  PlayerPersistantData::SetMinePlayerData<MinePlayerData>(std::nullopt);
  // The casts give the list one common pointer type.
  for (const Currency* c : {static_cast<const Currency*>(pickAxe.get()), static_cast<const Currency*>(bomb.get()),
                            static_cast<const Currency*>(drill.get()), static_cast<const Currency*>(playerFloor.get())})
    if (c && !c->key.empty()) PlayerPrefbsHelper::DeleteKey(c->key);
}

}  // namespace game
