// The saved game: one record variable per key, the town records, and the currency maps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/save/PersistantVariable.h"
#include "game/foundation/save/PlayerPrefsKeys.h"
#include "game/foundation/save/PlayerRecords.h"

namespace game {

class Currency;

/// Currencies by id, in the order they were added (initialisation and export follow it).
using CurrencyMap = std::vector<std::pair<int, std::shared_ptr<Currency>>>;

/// Process-wide registry of the saved records. Every read parses a fresh copy owned by the
/// caller; a change reaches the store only when the record is written back. A record never
/// written (or written as none) reads as std::nullopt.
///
/// Records whose shape belongs to a higher subsystem (tutorials, inventory, mini-games, idle
/// earnings, towns) are read and written through templates, so this layer never includes
/// those types: `PlayerPersistantData::GetInventoryPlayerData<InventoryPlayerData>()`.
class PlayerPersistantData {
 public:
  static std::optional<MainPlayerProgressData> GetMainPlayerProgressData();
  static void SetMainPlayerProgressData(const std::optional<MainPlayerProgressData>& record);
  static std::optional<GameStatsPlayerPersistantData> GetGameStatsPlayerData();
  static void SetGameStatsPlayerData(const std::optional<GameStatsPlayerPersistantData>& record);
  static std::optional<MissionPlayerData> GetMissionPlayerData();
  static void SetMissionPlayerData(const std::optional<MissionPlayerData>& record);

  template <class T>
  static std::optional<T> GetTutorialsPlayerPersistantData() {
    return Read<T>(PlayerPrefsKeys::Tutorial_Player_Data_Key);
  }
  template <class T>
  static void SetTutorialsPlayerPersistantData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Tutorial_Player_Data_Key, r);
  }
  template <class T>
  static std::optional<T> GetInventoryPlayerData() {
    return Read<T>(PlayerPrefsKeys::Inventory_Data);
  }
  template <class T>
  static void SetInventoryPlayerData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Inventory_Data, r);
  }
  template <class T>
  static std::optional<T> GetPipeUpgradeData() {
    return Read<T>(PlayerPrefsKeys::Pipe_Upgrade_Data);
  }
  template <class T>
  static void SetPipeUpgradeData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Pipe_Upgrade_Data, r);
  }
  template <class T>
  static std::optional<T> GetDrillUpgradeData() {
    return Read<T>(PlayerPrefsKeys::Drill_Upgrade_Data);
  }
  template <class T>
  static void SetDrillUpgradeData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Drill_Upgrade_Data, r);
  }
  template <class T>
  static std::optional<T> GetTilesData() {
    return Read<T>(PlayerPrefsKeys::Tile_Data_Key);
  }
  template <class T>
  static void SetTillsData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Tile_Data_Key, r);
  }
  template <class T>
  static std::optional<T> GetMinePlayerData() {
    return Read<T>(PlayerPrefsKeys::Mine_Player_Data_Key);
  }
  template <class T>
  static void SetMinePlayerData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Mine_Player_Data_Key, r);
  }
  template <class T>
  static std::optional<T> GetIdleEarningData() {
    return Read<T>(PlayerPrefsKeys::Idle_Earning_Data_Key);
  }
  template <class T>
  static void SetIdleEarningData(const std::optional<T>& r) {
    Write<T>(PlayerPrefsKeys::Idle_Earning_Data_Key, r);
  }

  /// The record of the registered town variable with `key`; none when the key was never
  /// registered (even if the store holds text under it) or nothing is stored.
  template <class T>
  static std::optional<T> GetTovrenPlayerData(const std::string& key) {
    if (!IsTovrenKeyRegistered(key)) return std::nullopt;
    return Read<T>(key);
  }
  /// Registers `key` when it is not yet registered (appended), then writes `record` when set.
  template <class T>
  static void AddOrSetTovrenPlayerData(const std::string& key, const std::optional<T>& record) {
    RegisterTovrenKey(key);
    if (record) Write<T>(key, record);
  }
  /// Registers a town key without writing anything.
  static void RegisterTovrenKey(const std::string& key);
  static bool IsTovrenKeyRegistered(const std::string& key);
  /// Registered town keys in registration order.
  static const std::vector<std::string>& TovrenKeys();

  static const CurrencyMap& GetCurrancyDictionary();
  static void SetCurrancyDictionary(CurrencyMap map);
  static const CurrencyMap& GetMineItemDictionary();
  static void SetMineItemDictionary(CurrencyMap map);

  /// Developer export of currency amounts: the coin's key → its big value "{0}e{1}", every other
  /// currency's key → its amount as invariant decimal text, in map order.
  static std::vector<std::pair<std::string, std::string>> GetPlayerPersistantCurrancyData();
  /// Developer import: for each (key, text), the first mapped currency with that key takes the text
  /// as a whole 32-bit amount; texts that are not whole numbers change nothing.
  static void SetPlayerPersistantCurrancyData(const std::vector<std::pair<std::string, std::string>>& map);
  /// Developer export of the records: "CurrancyPlayerData" (JSON of the currency export), then the
  /// progress, tutorial, game-stats, inventory and mission texts, then every registered town's text.
  static std::vector<std::pair<std::string, std::string>> GetPlayerPrefsData();

  /// Raw text of a record key as stored, or "" (developer export).
  static std::string RawValue(const std::string& key);
  /// Forgets the registered town keys and both maps (a fresh process, for tests).
  static void ResetForTesting();

 private:
  template <class T>
  static std::optional<T> Read(const std::string& key) {
    return PersistantVariable<T>(key).Value();
  }
  template <class T>
  static void Write(const std::string& key, const std::optional<T>& record) {
    PersistantVariable<T>(key).SetValue(record);
  }
};

}  // namespace game
