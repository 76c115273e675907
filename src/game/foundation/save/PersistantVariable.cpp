// Store access shared by every PersistantVariable instantiation: record text, quarantine, write checks.
#include "game/foundation/save/PersistantVariable.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game::persistant_detail {
namespace {

// Appended to the full key, so each record has one quarantine slot and a later broken text
// replaces an earlier one.
constexpr const char* kCorruptSuffix = ".corrupt";

}  // namespace

std::optional<std::string> ReadRecordText(const std::string& key) {
  std::optional<engine::PrefType> type = engine::Prefs::TypeOf(key);
  if (!type) return std::nullopt;
  // Reads with the getter that matches the stored type; an int 5 under a record key comes back as
  // the text "5".
  switch (*type) {
    case engine::PrefType::String: return engine::Prefs::GetString(key);
    case engine::PrefType::Int: return engine::ToString(engine::Prefs::GetInt(key));
    case engine::PrefType::Float: return engine::ToString(engine::Prefs::GetFloat(key));
  }
  return std::nullopt;
}

void QuarantineRecord(const std::string& key, const std::string& rawText, const std::string& reason) {
  // The raw text moves aside rather than being lost, so a broken record can still be recovered by hand.
  engine::Prefs::SetString(key + kCorruptSuffix, rawText);
  // Deleted only after the copy is written, so the text is under at least one key throughout.
  engine::Prefs::DeleteKey(key);
  engine::Log::Error("PersistantVariable: saved record \"" + key + "\" cannot be read (" + reason +
                     "); it reads as absent and its text is kept under \"" + key + kCorruptSuffix + "\"");
}

// Walks arrays and objects depth first and stops at the first hit. Integers cannot be NaN or
// infinite, so only floats are tested.
bool HasNonFiniteNumber(const nlohmann::ordered_json& json) {
  if (json.is_number_float()) return !std::isfinite(json.get<double>());
  if (json.is_structured()) {
    for (const auto& item : json)
      if (HasNonFiniteNumber(item)) return true;
  }
  return false;
}

std::string DumpRecord(const nlohmann::ordered_json& json) {
  // An indent of -1 gives one line, and false leaves non-ASCII characters unescaped.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// With three errors the text is the first one followed by ", and 2 more".
std::string FirstProblem(const engine::ReadContext& ctx) {
  if (ctx.Errors().empty()) return "its reader failed";
  std::string line = ctx.Errors().front();
  const std::string prefix = ctx.File() + ": ";
  if (line.starts_with(prefix)) line.erase(0, prefix.size());
  if (ctx.ErrorCount() > 1) line += ", and " + std::to_string(ctx.ErrorCount() - 1) + " more";
  return line;
}

// Only logs; the value stored earlier under the key stays.
void RefuseWrite(const std::string& key, const std::string& reason) {
  engine::Log::Warning("PersistantVariable: nothing written under \"" + key + "\": " + reason);
}

}  // namespace game::persistant_detail
