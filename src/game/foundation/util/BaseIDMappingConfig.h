// Authored table from numeric ids to names (building structures, currencies, items), in authored order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// Turns ids into names and back. Loaded as a data asset whose "idMapping" is either an array of
/// {"id": 3, "name": "House_A"} entries, kept in authored order, or an object {"3": "House_A"} read in id order.
class BaseIDMappingConfig {
 public:
  using Entry = std::pair<std::int32_t, std::string>;

  BaseIDMappingConfig() = default;
  explicit BaseIDMappingConfig(std::vector<Entry> idMapping) : idMapping_(std::move(idMapping)) {}
  virtual ~BaseIDMappingConfig() = default;

  /// Data-asset reader (see engine/assets/JsonRead.h).
  void Read(const nlohmann::json& json, engine::ReadContext& ctx);

  /// The name of the first entry with `itemId`; "" when the table has none, so a path built from it names
  /// no template.
  std::string GetNameFromId(std::int32_t itemId) const;
  /// The id of the first entry, in table order, whose name equals `name` exactly (case-sensitive); -1 when none.
  std::int32_t GetIdFromName(std::string_view name) const;
  /// Every entry in table order.
  const std::vector<Entry>& idMapping() const { return idMapping_; }

 private:
  std::vector<Entry> idMapping_;
};

}  // namespace game
