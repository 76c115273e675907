// Saved-game registry.
#include "game/foundation/save/PlayerPersistantData.h"

#include <algorithm>

namespace game {
namespace {

struct Registry {
  std::vector<std::string> tovrenKeys;
  CurrencyMap currencies;
  CurrencyMap mineItems;
};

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
  return persistant_detail::ReadRecordText(key).value_or("");
}

void PlayerPersistantData::ResetForTesting() { R() = Registry{}; }

}  // namespace game
