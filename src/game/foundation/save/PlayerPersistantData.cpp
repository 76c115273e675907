// Saved-game registry.
#include "game/foundation/save/PlayerPersistantData.h"

#include <algorithm>
#include <charconv>

#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"

namespace game {
namespace {

// Keeps the in-memory side of the saved game (registered town keys, currency map and mine-item
// map) in one process-wide object and passes record reads and writes on to the store. The typed
// getters and setters differ only in the key they hand to Read and Write. Town records are
// readable only after their key is registered here, so registration has to come before any town
// read. The export methods build on one another: the currency pairs become one JSON text, followed
// by the raw record texts. Nothing in the registry itself is written to the store.
struct Registry {
  std::vector<std::string> tovrenKeys;
  CurrencyMap currencies;
  CurrencyMap mineItems;
};

// Built on the first call, so code that runs during static initialisation elsewhere can already
// use it.
Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

std::optional<MainPlayerProgressData> PlayerPersistantData::GetMainPlayerProgressData() {
  return Read<MainPlayerProgressData>(PlayerPrefsKeys::Main_Player_Progress_Data_Key);
}
void PlayerPersistantData::SetMainPlayerProgressData(const std::optional<MainPlayerProgressData>& record) {
  Write<MainPlayerProgressData>(PlayerPrefsKeys::Main_Player_Progress_Data_Key, record);
}
std::optional<GameStatsPlayerPersistantData> PlayerPersistantData::GetGameStatsPlayerData() {
  return Read<GameStatsPlayerPersistantData>(PlayerPrefsKeys::GameStats_Player_Data_Key);
}
void PlayerPersistantData::SetGameStatsPlayerData(const std::optional<GameStatsPlayerPersistantData>& record) {
  Write<GameStatsPlayerPersistantData>(PlayerPrefsKeys::GameStats_Player_Data_Key, record);
}
std::optional<MissionPlayerData> PlayerPersistantData::GetMissionPlayerData() {
  return Read<MissionPlayerData>(PlayerPrefsKeys::Mission_Player_Data_Key);
}
void PlayerPersistantData::SetMissionPlayerData(const std::optional<MissionPlayerData>& record) {
  Write<MissionPlayerData>(PlayerPrefsKeys::Mission_Player_Data_Key, record);
}

// A key that is already present is ignored and keeps its place, so registering "a", "b", "a"
// leaves "a", "b".
void PlayerPersistantData::RegisterTovrenKey(const std::string& key) {
  if (!IsTovrenKeyRegistered(key)) R().tovrenKeys.push_back(key);
}

bool PlayerPersistantData::IsTovrenKeyRegistered(const std::string& key) {
  const auto& keys = R().tovrenKeys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<std::string>& PlayerPersistantData::TovrenKeys() { return R().tovrenKeys; }

const CurrencyMap& PlayerPersistantData::GetCurrancyDictionary() { return R().currencies; }
void PlayerPersistantData::SetCurrancyDictionary(CurrencyMap map) { R().currencies = std::move(map); }
const CurrencyMap& PlayerPersistantData::GetMineItemDictionary() { return R().mineItems; }
void PlayerPersistantData::SetMineItemDictionary(CurrencyMap map) { R().mineItems = std::move(map); }

std::string PlayerPersistantData::RawValue(const std::string& key) {
  // A key with nothing stored and a key holding empty text both come out as "", so callers can't
  // tell them apart.
  return persistant_detail::ReadRecordText(key).value_or("");
}

std::vector<std::pair<std::string, std::string>> PlayerPersistantData::GetPlayerPersistantCurrancyData() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [id, currency] : R().currencies) {
    if (!currency) continue;
    auto* coin = dynamic_cast<CoinCurrency*>(currency.get());
    // Both conditions must hold: a CoinCurrency mapped under another id, or another type under id
    // 1, is exported through its plain amount instead.
    if (id == 1 && coin) out.emplace_back(coin->key, coin->BigValue().RawValue());
    else out.emplace_back(currency->key, engine::ToString(currency->Value()));
  }
  return out;
}

void PlayerPersistantData::SetPlayerPersistantCurrancyData(
    const std::vector<std::pair<std::string, std::string>>& map) {
  for (const auto& [key, text] : map) {
    for (const auto& [id, currency] : R().currencies) {
      if (!currency || currency->key != key) continue;
      std::int32_t amount = 0;
      auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
      // The whole text has to be consumed: "250" is taken, while "12e3" stops at the 'e' and
      // "3000000000" is out of range, so both leave the currency as it was.
      if (ec != std::errc() || ptr != text.data() + text.size()) continue;
      currency->SetValue(static_cast<float>(amount));
      // Only the first currency with this key is set, even if another id shares the key.
      break;
    }
  }
}

std::vector<std::pair<std::string, std::string>> PlayerPersistantData::GetPlayerPrefsData() {
  std::vector<std::pair<std::string, std::string>> out;
  nlohmann::ordered_json currencies = nlohmann::ordered_json::object();
  // ordered_json keeps insertion order, so the text follows the map order; a repeated key keeps
  // its first position but takes the last text.
  for (const auto& [key, text] : GetPlayerPersistantCurrancyData()) currencies[key] = text;
  out.emplace_back(PlayerPrefsKeys::Currancy_Data_Key, currencies.dump());
  for (const char* key : {PlayerPrefsKeys::Main_Player_Progress_Data_Key, PlayerPrefsKeys::Tutorial_Player_Data_Key,
                          PlayerPrefsKeys::GameStats_Player_Data_Key, PlayerPrefsKeys::Inventory_Data,
                          PlayerPrefsKeys::Mission_Player_Data_Key})
    out.emplace_back(key, RawValue(key));
  for (const auto& key : R().tovrenKeys) out.emplace_back(key, RawValue(key));
  return out;
}

// Stored records stay as they are; only the in-memory lists are emptied.
void PlayerPersistantData::ResetForTesting() { R() = Registry{}; }

}  // namespace game
