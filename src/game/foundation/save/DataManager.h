// The saved-game manager: switches saving on, stamps the first session, assigns first-run defaults.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/DateTime.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/save/PlayerPersistantDefaultDataHandler.h"
#include "game/foundation/save/PlayerRecords.h"

namespace game {

class Currency;
class CoinCurrency;

/// Needs its `PlayerPersistantDefaultDataHandler` linked before activation (the scene does it).
class DataManager : public SerializedManager<DataManager> {
 public:
  static constexpr const char* FirstSessionStartTime_PrefsKey = "FirstSessioStartTimePrefsData";
  static constexpr const char* InstallTime_PrefsKey = "InstallTimePrefsData";

  engine::Handle<PlayerPersistantDefaultDataHandler> _playerPersistantDefaultDataHandler;
  /// True when no progress record was stored at creation.
  bool isFirstSession = false;

  /// The mapped currency of that id, or nullptr.
  Currency* GetCurrency(int currencyID) const;
  /// The currency of id 1 when it is a CoinCurrency, else nullptr.
  CoinCurrency* GetCoinCurrency() const;
  static bool IsCoinCurrency(int currencyId) { return currencyId == 1; }
  Currency* GetMineItemCurrency(int mineItemId) const;
  /// "Coin", "Gems", "Population", or "" for any other id.
  static std::string GetCurrencyName(int currencyId);
  float GetDefaultCurrencyAmount(int currencyId) const;

  /// The progress record (the stored one, or an empty record when none is stored).
  MainPlayerProgressData PlayerData() const;
  void SetPlayerData(const MainPlayerProgressData& data) { SaveData(data); }
  void SaveData(const MainPlayerProgressData& playerData);

  /// Stored first-session stamp, or the game clock's current time as save text (not stored).
  std::string FirstSessionStartTime() const;
  void SetFirstSessionStartTime(const std::string& text);
  /// Stored install stamp (whole Unix seconds, UTC), or the current Unix seconds (not stored).
  std::string InstallTime() const;
  void SetInstallTime(const std::string& text);
  /// The first-session stamp parsed; the zero date-time when it does not parse.
  engine::DateTime FirstSessionStartDateTime() const;
  /// The install stamp parsed; the current Unix seconds when it does not parse.
  std::int64_t InstallUnixTime() const;

 protected:
  void OnManagerAwake() override;
  void OnManagerDestroy() override;
};

/// Reports itself loaded at once; holds no game statistics yet.
class GameStatsCollector : public SerializedManager<GameStatsCollector> {
 public:
  static constexpr int Save_Data_Of_Past_X_Days = 7;
  /// Writes no record (none) to "GameStatsPlayerData".
  void Editor_ClearData();

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }
};

}  // namespace game
