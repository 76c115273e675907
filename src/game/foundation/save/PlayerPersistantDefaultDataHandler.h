// First-run defaults and the currency maps, set from the default-data asset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Component.h"

#include "game/foundation/save/PlayerRecords.h"

namespace game {

class Currency;

struct CurrencyMappingData {
  int currencyID = 0;
  std::shared_ptr<Currency> currency;
};

struct MineItemsMappingData {
  int mineItemID = 0;
  std::shared_ptr<Currency> currency;
};

/// Scene component holding what a new player starts with. Its fields come from the asset
/// "Data/PlayerDefaultData" (see LoadDefaults), where currencies are named by resource path.
class PlayerPersistantDefaultDataHandler : public engine::Component {
 public:
  MainPlayerProgressData _defaultMainPlayerProgressData;
  std::vector<CurrencyMappingData> _currencyMappingDatas;
  std::vector<MineItemsMappingData> _mineItemMappingDatas;

  /// Fills the fields from a default-data asset; false (with log lines) when it cannot be read.
  bool LoadDefaults(const std::string& assetPath = "Data/PlayerDefaultData");

  /// Writes the default progress record when none is stored, registers the saved towns, fills
  /// both currency maps and initialises the currencies.
  void CheckForDefaultDataAssignment();
  void MapCurrency();
  void MapMineItemsCurrency();
  void CurrencyInit();
  /// `defaultValue` of the first mapped currency with that id; 0 when none.
  float GetDefaultCurrencyAmount(int currencyId) const;
};

}  // namespace game
