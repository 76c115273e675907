// JSON form of the saved machine and pipe upgrade records, member order fixed.
#include "game/minigames/upgrades/MachineUpgradeData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/save/RecordReader.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Converts the drill and hose save records to and from JSON. The entry types of both games have
// the same members, so the overloads at the end forward to shared templates: WriteEntry and
// WriteRecord for saving, ReadEntry and ReadComponents for loading. Read reports problems to the
// caller's context, while from_json goes through ReadRecordOrThrow. Values are floats in memory
// but doubles in the JSON library, so they are converted by way of their text.
double ShortestDouble(float value) {
  const std::string text = engine::ToString(value);
  // from_chars leaves `out` untouched when it fails, so the plain widened value is the fallback.
  double out = static_cast<double>(value);
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

template <class Entry>
void WriteEntry(Json& j, const Entry& data) {
  // ordered_json keeps insertion order, so the order of these assignments is the member order in
  // the save.
  j = Json::object();
  j["componentName"] = data.componentName;
  j["level"] = data.level;
  j["displayLevel"] = data.displayLevel;
  // Written through its shortest text, so 1.6f is saved as 1.6 and not 1.600000023841858.
  j["value"] = ShortestDouble(data.value);
}

template <class Entry>
void ReadEntry(const nlohmann::json& j, Entry& data, engine::ReadContext& ctx) {
  // A missing key leaves the member as it was: an entry with only a name and level 3 gets
  // displayLevel 1 and value 0.
  engine::ReadOptional(j, "componentName", data.componentName, ctx);
  engine::ReadOptional(j, "level", data.level, ctx);
  engine::ReadOptional(j, "displayLevel", data.displayLevel, ctx);
  engine::ReadOptional(j, "value", data.value, ctx);
}

template <class Record>
void WriteRecord(Json& j, const Record& data) {
  j = Json::object();
  // Starting from an explicit array makes an empty record save as [] and not as null.
  Json entries = Json::array();
  for (const auto& entry : data.componentLevels) entries.push_back(entry);
  j["componentLevels"] = std::move(entries);
}

template <class Record>
void ReadComponents(const nlohmann::json& j, Record& data, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "componentLevels", data.componentLevels, ctx);
}

}  // namespace

void to_json(Json& j, const DrillComponentUpgradeData& data) { WriteEntry(j, data); }
void Read(const nlohmann::json& j, DrillComponentUpgradeData& data, engine::ReadContext& ctx) {
  ReadEntry(j, data, ctx);
}
// The library's from_json hook has no context parameter, so a bad record is reported by an
// exception.
void from_json(const Json& j, DrillComponentUpgradeData& data) {
  ReadRecordOrThrow(j, data, "DrillComponentUpgradeData");
}
void to_json(Json& j, const MachineUpgradeData& data) { WriteRecord(j, data); }
void Read(const nlohmann::json& j, MachineUpgradeData& data, engine::ReadContext& ctx) { ReadComponents(j, data, ctx); }
void from_json(const Json& j, MachineUpgradeData& data) { ReadRecordOrThrow(j, data, "MachineUpgradeData"); }
// The hose types share the templates with the drill types, so a member handled in WriteEntry or
// ReadEntry must exist in both entry structs.
void to_json(Json& j, const PipeComponentUpgradeData& data) { WriteEntry(j, data); }
void Read(const nlohmann::json& j, PipeComponentUpgradeData& data, engine::ReadContext& ctx) {
  ReadEntry(j, data, ctx);
}
void from_json(const Json& j, PipeComponentUpgradeData& data) {
  ReadRecordOrThrow(j, data, "PipeComponentUpgradeData");
}
void to_json(Json& j, const PipeUpgradeData& data) { WriteRecord(j, data); }
void Read(const nlohmann::json& j, PipeUpgradeData& data, engine::ReadContext& ctx) { ReadComponents(j, data, ctx); }
void from_json(const Json& j, PipeUpgradeData& data) { ReadRecordOrThrow(j, data, "PipeUpgradeData"); }

}  // namespace game
