// Saved-game manager.
#include "game/foundation/save/DataManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/time/CustomTime.h"
#include "game/foundation/util/Utility.h"

namespace game {

namespace {

// Writes a progress record in place of one that could not be read: the default record, listing every
// town whose record is in the store (and loading one of them).
void RebuildProgressRecord(const PlayerPersistantDefaultDataHandler* handler) {
  MainPlayerProgressData rebuilt;
  // Without a linked handler the rebuild goes on from a default-constructed record.
  if (handler) rebuilt = handler->_defaultMainPlayerProgressData;
  const std::string prefix = "TovrenPData_";
  std::vector<int> ids;
  for (const std::string& key : engine::Prefs::Keys()) {
    // Also skips a key that is the bare prefix, so at least one character is left to parse.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
    int id = 0;
    const char* begin = key.data() + prefix.size();
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(begin, end, id);
    // Accepts only an id written the way std::to_string writes it. "12" passes; "12.corrupt" stops
    // at the dot, and "07" parses to 7 but does not match "7".
    if (ec == std::errc() && ptr == end && std::to_string(id) == std::string(begin, end)) ids.push_back(id);
  }
  // Sorting makes the fallback below the lowest id, independent of the order in which the store
  // lists its keys.
  std::sort(ids.begin(), ids.end());
  if (!ids.empty()) {
    // With saved towns 2 and 5 and a default current town of 1, town 2 becomes current. With no
    // saved towns this block is skipped and the default's own list stays.
    if (std::find(ids.begin(), ids.end(), rebuilt.currentTovrenId) == ids.end()) rebuilt.currentTovrenId = ids.front();
    rebuilt.currentSavedTovrenDatas = ids;
  }
  engine::Log::Warning("DataManager: the progress record was rebuilt from the " + std::to_string(ids.size()) +
                       " saved town record(s); the first-session stamps are kept");
  PlayerPersistantData::SetMainPlayerProgressData(rebuilt);
}

}  // namespace

void DataManager::OnManagerAwake() {
  // The export file is named by the game clock.
  PlayerPrefbsHelper::SetNowProvider([] { return CustomTime::GetCurrentTime(); });
  PlayerPrefbsHelper::SetSaveData(true);
  const char* progressKey = PlayerPrefsKeys::Main_Player_Progress_Data_Key;
  // Must be asked before the record is read, because reading a broken record removes its key. Key
  // present before, no record, key absent after is what marks damage below.
  const bool stored = engine::Prefs::HasKey(progressKey);
  const bool readable = PlayerPersistantData::GetMainPlayerProgressData().has_value();
  // A record that failed to parse was set aside under KEY.corrupt: the player has played before, so
  // the stamps stay and the towns they saved are found again from their own records.
  const bool damaged = stored && !readable && !engine::Prefs::HasKey(progressKey);
  // A key that is still there but yields no record counts as a first session, not as damage.
  isFirstSession = !readable && !damaged;
  if (damaged) RebuildProgressRecord(_playerPersistantDefaultDataHandler.Get());
  if (isFirstSession) {
    // Both stamps are written only on a first session; later starts, and starts after a rebuild,
    // leave them alone.
    SetFirstSessionStartTime(Utility::GetPlayerPrefsSaveString(CustomTime::GetCurrentTime()));
    SetInstallTime(std::to_string(Utility::GetUnixTimestamp()));
  }
  if (auto* handler = _playerPersistantDefaultDataHandler.Get()) {
    // Runs after the rebuild, so the handler meets the rebuilt record and not a missing one.
    handler->CheckForDefaultDataAssignment();
  } else {
    engine::Log::Error("DataManager: no PlayerPersistantDefaultDataHandler is linked; first-run defaults are skipped");
  }
  // Reached without a handler too: the missing link is logged but does not hold up loading.
  OnLoadingDone();
}

void DataManager::OnManagerDestroy() {
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (currency) currency->OnDestroy();
}

// Scans the dictionary for the id. The pointer is borrowed from the dictionary's smart pointer, so
// callers must not delete it.
Currency* DataManager::GetCurrency(int currencyID) const {
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (id == currencyID) return currency.get();
  return nullptr;
}

// The cast passes null through, so a missing id 1 and a currency of another class both give
// nullptr.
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

// Returns a copy: changes to it are kept only when it is handed back through SaveData.
MainPlayerProgressData DataManager::PlayerData() const {
  return PlayerPersistantData::GetMainPlayerProgressData().value_or(MainPlayerProgressData{});
}

void DataManager::SaveData(const MainPlayerProgressData& playerData) {
  PlayerPersistantData::SetMainPlayerProgressData(playerData);
}

// While no stamp is stored, each call gives the clock's time at that moment, so two calls can
// differ.
std::string DataManager::FirstSessionStartTime() const {
  if (engine::Prefs::HasKey(FirstSessionStartTime_PrefsKey))
    return engine::Prefs::GetString(FirstSessionStartTime_PrefsKey);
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

// The whole text must be one number that fits 64 bits. "12x" leaves a rest and an overlong number
// sets an error code; both give the current time instead.
std::int64_t DataManager::InstallUnixTime() const {
  // Kept in a local because from_chars works on pointers into this text.
  std::string text = InstallTime();
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return Utility::GetUnixTimestamp();
  return value;
}

// Passes an empty optional, so the statistics are replaced by "no record".
void GameStatsCollector::Editor_ClearData() { PlayerPersistantData::SetGameStatsPlayerData(std::nullopt); }

}  // namespace game
