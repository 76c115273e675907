// Reading saved records: the asset reader's field rules, every problem naming the key and the field.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/assets/ReadContext.h"

namespace game {

// Every saved record is read by the engine's asset reader (engine/assets/JsonRead.h). A record
// type has, beside its to_json, a free reader in its namespace:
//     void Read(const nlohmann::json& j, InventoryItemData& d, engine::ReadContext& ctx) {
//       engine::ReadRequired(j, "id", d.id, ctx);        // absent: an error
//       engine::ReadOptional(j, "amount", d.amount, ctx); // absent: keeps the constructor's value
//     }
// and engine::ReadTolerated for the few values a record can do without (a warning, and the
// field keeps its value). Integers are range-checked, so 1.5, 1e10 and "7" are errors rather than
// truncated, wrapped or converted; floats must be finite. Each problem is one log line naming the
// record's key and the field path:
//     InventoryPlayerData: field 'inventoryItemDatas[0].amount': expected integer, got 1.5
// A record with any error is refused as a whole: PersistantVariable keeps its text aside and the
// record's owner starts from its first-run defaults, while every other record reads as before.
// Saved text is parsed as nlohmann::ordered_json, so a record whose maps keep the order their keys
// were first written (the mine's cells) takes `const nlohmann::ordered_json&` and reads it as saved.

/// A context for reading the record saved under `key` (numbers must be finite).
inline engine::ReadContext RecordContext(std::string key) {
  engine::ReadContext ctx(std::move(key));
  ctx.SetFiniteNumbersOnly(true);
  return ctx;
}

/// Reads `j` as record T with the rules above; nullopt after an error (`ctx` holds the lines).
template <class T, class J>
std::optional<T> ReadRecord(const J& j, engine::ReadContext& ctx) {
  T record{};
  if (!engine::ReadValue(j, record, ctx)) return std::nullopt;
  return record;
}

/// The nlohmann `from_json` of a record (`json.get<T>()`): reads through the record reader, whose
/// lines name `name`, and throws the first error so a conversion never yields a half-read record.
template <class T>
void ReadRecordOrThrow(const nlohmann::ordered_json& j, T& out, const char* name) {
  engine::ReadContext ctx = RecordContext(name);
  std::optional<T> record = ReadRecord<T>(j, ctx);
  if (!record)
    throw std::runtime_error(ctx.Errors().empty() ? std::string(name) + ": unreadable" : ctx.Errors().front());
  out = std::move(*record);
}

}  // namespace game
