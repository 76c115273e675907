// First-run defaults.
#include "game/foundation/save/PlayerPersistantDefaultDataHandler.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/PlayerPersistantData.h"

namespace game {
namespace {

/// The default-data asset as authored: currencies are resource paths.
struct PlayerDefaultDataAsset {
  MainPlayerProgressData defaultMainPlayerProgressData;
  struct Mapping {
    int id = 0;
    std::string currency;
  };
  std::vector<Mapping> currencyMappings;
  std::vector<Mapping> mineItemMappings;
};

void ReadMappings(const nlohmann::json& j, const char* name, const char* idName,
                  std::vector<PlayerDefaultDataAsset::Mapping>& out, engine::ReadContext& ctx) {
  auto it = j.find(name);
  // An absent or null list counts as empty and is no error; a value of any other kind that is not
  // a list is reported and adds nothing.
  if (it == j.end() || it->is_null()) return;
  auto field = ctx.Field(name);
  if (!it->is_array()) {
    ctx.FieldError("expected a list");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    auto index = ctx.Index(i);
    PlayerDefaultDataAsset::Mapping m;
    engine::ReadRequired((*it)[i], idName, m.id, ctx);
    engine::ReadRequired((*it)[i], "currency", m.currency, ctx);
    // The entry is appended without checking how the two reads went; problems are left to ctx, and
    // the loop goes on so that later entries are checked too.
    out.push_back(std::move(m));
  }
}

void Read(const nlohmann::json& j, PlayerDefaultDataAsset& a, engine::ReadContext& ctx) {
  if (auto it = j.find("defaultMainPlayerProgressData"); it != j.end()) {
    auto field = ctx.Field("defaultMainPlayerProgressData");
    engine::ReadRequired(*it, "currentTovrenId", a.defaultMainPlayerProgressData.currentTovrenId, ctx);
    engine::ReadOptional(*it, "currentSavedTovrenDatas", a.defaultMainPlayerProgressData.currentSavedTovrenDatas, ctx);
  } else {
    // Reading continues after this, so one pass can report a missing progress block together with
    // problems in the mapping lists.
    ctx.MissingField("defaultMainPlayerProgressData");
  }
  ReadMappings(j, "currencyMappingDatas", "currencyID", a.currencyMappings, ctx);
  ReadMappings(j, "mineItemMappingDatas", "mineItemID", a.mineItemMappings, ctx);
}

}  // namespace

// Registers the currency types ahead of the first Load<Currency>, then copies the asset into the
// fields. If the asset can't be loaded, the method returns before touching any field, so earlier
// values survive. A currency that fails to load costs only its own mapping, and the result is
// still true.
bool PlayerPersistantDefaultDataHandler::LoadDefaults(const std::string& assetPath) {
  RegisterCurrencyTypes();
  auto asset = engine::Resources::Load<PlayerDefaultDataAsset>(assetPath);
  if (!asset) return false;
  _defaultMainPlayerProgressData = asset->defaultMainPlayerProgressData;
  // Emptied first so that a second load replaces the mappings instead of adding to them.
  _currencyMappingDatas.clear();
  for (const auto& m : asset->currencyMappings) {
    auto currency = engine::Resources::Load<Currency>(m.currency);
    if (!currency) continue;  // the loader logged the file and field
    _currencyMappingDatas.push_back({m.id, currency});
  }
  _mineItemMappingDatas.clear();
  for (const auto& m : asset->mineItemMappings) {
    auto currency = engine::Resources::Load<Currency>(m.currency);
    if (!currency) continue;
    _mineItemMappingDatas.push_back({m.id, currency});
  }
  return true;
}

// Needs LoadDefaults to have filled the fields. The maps must be filled before CurrencyInit, which
// walks the registry's map. Running this twice on the same registry finds every id taken, logs an
// error for each mapping and initialises the currencies again.
void PlayerPersistantDefaultDataHandler::CheckForDefaultDataAssignment() {
  std::optional<MainPlayerProgressData> progress = PlayerPersistantData::GetMainPlayerProgressData();
  if (!progress) {
    // The local is set as well as the stored record, so the town loop below dereferences a value
    // for a new player too.
    progress = _defaultMainPlayerProgressData;
    PlayerPersistantData::SetMainPlayerProgressData(progress);
  }
  // Town reads return none for unregistered keys, so each saved id must be registered in every
  // run. Id 3 gives the key "TovrenPData_3".
  for (int id : progress->currentSavedTovrenDatas)
    PlayerPersistantData::RegisterTovrenKey(engine::Format("TovrenPData_{0}", id));
  MapCurrency();
  MapMineItemsCurrency();
  CurrencyInit();
}

// Works on a copy of the registry's map and stores it back in one step at the end. With mapped ids
// 1, 2, 1 the third entry is logged and dropped, leaving the first currency for id 1.
void PlayerPersistantDefaultDataHandler::MapCurrency() {
  CurrencyMap map = PlayerPersistantData::GetCurrancyDictionary();
  for (const auto& m : _currencyMappingDatas) {
    bool taken = false;
    // Checks entries that were in the registry before as well as those added by this loop.
    for (const auto& [id, c] : map) taken = taken || id == m.currencyID;
    if (taken) {
      engine::Log::Error(
          engine::Format("DataManager: currency id {0} is mapped twice; the first is kept", m.currencyID));
      continue;
    }
    map.emplace_back(m.currencyID, m.currency);
  }
  PlayerPersistantData::SetCurrancyDictionary(std::move(map));
}

void PlayerPersistantDefaultDataHandler::MapMineItemsCurrency() {
  CurrencyMap map = PlayerPersistantData::GetMineItemDictionary();
  for (const auto& m : _mineItemMappingDatas) {
    bool taken = false;
    for (const auto& [id, c] : map) taken = taken || id == m.mineItemID;
    if (taken) {
      engine::Log::Error(
          engine::Format("DataManager: mine item id {0} is mapped twice; the first is kept", m.mineItemID));
      continue;
    }
    map.emplace_back(m.mineItemID, m.currency);
  }
  PlayerPersistantData::SetMineItemDictionary(std::move(map));
}

// Iterates over the registry's own map by reference, so no Init may replace that map while the
// loop runs. Mine items are not visited.
void PlayerPersistantDefaultDataHandler::CurrencyInit() {
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (currency) currency->Init();
}

float PlayerPersistantDefaultDataHandler::GetDefaultCurrencyAmount(int currencyId) const {
  // Looks at this component's mappings, not the registry, so it works before MapCurrency has run.
  // An entry with a null currency is passed over and the search continues.
  for (const auto& m : _currencyMappingDatas)
    if (m.currencyID == currencyId && m.currency) return m.currency->defaultValue;
  return 0.0f;
}

}  // namespace game
