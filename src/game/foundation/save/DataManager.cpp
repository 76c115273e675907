// Saved-game manager.
#include "game/foundation/save/DataManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/time/CustomTime.h"
#include "game/foundation/util/Utility.h"

namespace game {

void DataManager::OnManagerAwake() {
  // The export file is named by the game clock.
  PlayerPrefbsHelper::SetNowProvider([] { return CustomTime::GetCurrentTime(); });
  PlayerPrefbsHelper::SetSaveData(true);
  isFirstSession = !PlayerPersistantData::GetMainPlayerProgressData().has_value();
  if (isFirstSession) {
    SetFirstSessionStartTime(Utility::GetPlayerPrefsSaveString(CustomTime::GetCurrentTime()));
    SetInstallTime(std::to_string(Utility::GetUnixTimestamp()));
  }
  if (auto* handler = _playerPersistantDefaultDataHandler.Get()) {
    handler->CheckForDefaultDataAssignment();
  } else {
    engine::Log::Error("DataManager: no PlayerPersistantDefaultDataHandler is linked; first-run defaults are skipped");
  }
  OnLoadingDone();
}

void DataManager::OnManagerDestroy() {
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (currency) currency->OnDestroy();
}

Currency* DataManager::GetCurrency(int currencyID) const {
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (id == currencyID) return currency.get();
  return nullptr;
}

CoinCurrency* DataManager::GetCoinCurrency() const { return dynamic_cast<CoinCurrency*>(GetCurrency(1)); }

Currency* DataManager::GetMineItemCurrency(int mineItemId) const {
  for (const auto& [id, currency] : PlayerPersistantData::GetMineItemDictionary())
    if (id == mineItemId) return currency.get();
  return nullptr;
}

std::string DataManager::GetCurrencyName(int currencyId) {
  switch (currencyId) {
    case 1: return "Coin";
    case 2: return "Gems";
    case 3: return "Population";
    default: return "";
  }
}

float DataManager::GetDefaultCurrencyAmount(int currencyId) const {
  auto* handler = _playerPersistantDefaultDataHandler.Get();
  return handler ? handler->GetDefaultCurrencyAmount(currencyId) : 0.0f;
}

MainPlayerProgressData DataManager::PlayerData() const {
  return PlayerPersistantData::GetMainPlayerProgressData().value_or(MainPlayerProgressData{});
}

void DataManager::SaveData(const MainPlayerProgressData& playerData) {
  PlayerPersistantData::SetMainPlayerProgressData(playerData);
}

std::string DataManager::FirstSessionStartTime() const {
  if (engine::Prefs::HasKey(FirstSessionStartTime_PrefsKey)) return engine::Prefs::GetString(FirstSessionStartTime_PrefsKey);
  return Utility::GetPlayerPrefsSaveString(CustomTime::GetCurrentTime());
}

void DataManager::SetFirstSessionStartTime(const std::string& text) {
  engine::Prefs::SetString(FirstSessionStartTime_PrefsKey, text);
}

std::string DataManager::InstallTime() const {
  if (engine::Prefs::HasKey(InstallTime_PrefsKey)) return engine::Prefs::GetString(InstallTime_PrefsKey);
  return std::to_string(Utility::GetUnixTimestamp());
}

void DataManager::SetInstallTime(const std::string& text) { engine::Prefs::SetString(InstallTime_PrefsKey, text); }

engine::DateTime DataManager::FirstSessionStartDateTime() const {
  engine::DateTime parsed;
  if (!CustomTime::TryParseDateTime(FirstSessionStartTime(), parsed)) return engine::DateTime::MinValue();
  return parsed;
}

std::int64_t DataManager::InstallUnixTime() const {
  std::string text = InstallTime();
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return Utility::GetUnixTimestamp();
  return value;
}

void GameStatsCollector::Editor_ClearData() { PlayerPersistantData::SetGameStatsPlayerData(std::nullopt); }

}  // namespace game
