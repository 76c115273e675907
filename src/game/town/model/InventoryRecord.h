// The one place that reads and writes the saved inventory record in the preference store.
#pragma once

#include <optional>
#include <string>

#include "game/foundation/save/PlayerPrefsKeys.h"
#include "game/town/model/InventoryPlayerData.h"

namespace game {

/// Static access to the record under "InventoryPlayerData". The saved-game registry may take the
/// variable over; callers then keep using these names.
class InventoryRecord {
 public:
  InventoryRecord() = delete;

  /// Store key of the record.
  static constexpr const char* kKey = PlayerPrefsKeys::Inventory_Data;

  /// A fresh copy of the stored record; nullopt when nothing is stored or the text is broken
  /// (then it is logged once and moved to "InventoryPlayerData.corrupt").
  static std::optional<InventoryPlayerData> GetInventoryPlayerData();
  /// Writes the whole record as JSON text.
  static void SetInventoryPlayerData(const InventoryPlayerData& data);
  /// The stored text, or "" when nothing is stored (for the developer export).
  static std::string RawValue();
};

}  // namespace game
