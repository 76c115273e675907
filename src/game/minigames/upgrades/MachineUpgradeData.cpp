// JSON form of the saved machine and pipe upgrade records, member order fixed.
#include "game/minigames/upgrades/MachineUpgradeData.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/text/NumberFormat.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Broken(const Json& j, const std::string& why) { throw Json::type_error::create(302, why, &j); }

// nlohmann's get<int>() truncates 1.5 and wraps 1e10; a save holding either is broken, not a level.
void ReadInt(const Json& j, const char* name, int& out) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (it->is_number_unsigned()) {
    const auto raw = it->get<std::uint64_t>();
    if (std::in_range<int>(raw)) {
      out = static_cast<int>(raw);
      return;
    }
  } else if (it->is_number_integer()) {
    const auto raw = it->get<std::int64_t>();
    if (std::in_range<int>(raw)) {
      out = static_cast<int>(raw);
      return;
    }
  }
  Broken(j, std::string("\"") + name + "\" must be an integer in int range, got " + it->dump());
}

void ReadFloat(const Json& j, const char* name, float& out) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (it->is_number()) {
    const double raw = it->get<double>();
    if (std::isfinite(raw) && std::abs(raw) <= static_cast<double>(std::numeric_limits<float>::max())) {
      out = static_cast<float>(raw);
      return;
    }
  }
  Broken(j, std::string("\"") + name + "\" must be a finite number, got " + it->dump());
}

void ReadString(const Json& j, const char* name, std::string& out) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string()) Broken(j, std::string("\"") + name + "\" must be a string, got " + it->dump());
  out = it->get<std::string>();
}

double ShortestDouble(float value) {
  const std::string text = engine::ToString(value);
  double out = static_cast<double>(value);
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

template <class Entry>
void WriteEntry(Json& j, const Entry& data) {
  j = Json::object();
  j["componentName"] = data.componentName;
  j["level"] = data.level;
  j["displayLevel"] = data.displayLevel;
  // Written through its shortest text, so 1.6f is saved as 1.6 and not 1.600000023841858.
  j["value"] = ShortestDouble(data.value);
}

template <class Entry>
void ReadEntry(const Json& j, Entry& data) {
  if (!j.is_object()) Broken(j, "a component entry must be an object, got " + j.dump());
  Entry result;
  ReadString(j, "componentName", result.componentName);
  ReadInt(j, "level", result.level);
  ReadInt(j, "displayLevel", result.displayLevel);
  ReadFloat(j, "value", result.value);
  data = std::move(result);
}

template <class Record>
void WriteRecord(Json& j, const Record& data) {
  j = Json::object();
  Json entries = Json::array();
  for (const auto& entry : data.componentLevels) entries.push_back(entry);
  j["componentLevels"] = std::move(entries);
}

template <class Record>
void ReadRecord(const Json& j, Record& data) {
  if (!j.is_object()) Broken(j, "the record must be an object, got " + j.dump());
  Record result;
  auto it = j.find("componentLevels");
  if (it != j.end() && !it->is_null()) {
    if (!it->is_array()) Broken(j, "\"componentLevels\" must be an array, got " + it->dump());
    for (const Json& entry : *it)
      result.componentLevels.push_back(entry.template get<typename decltype(result.componentLevels)::value_type>());
  }
  data = std::move(result);
}

}  // namespace

void to_json(Json& j, const DrillComponentUpgradeData& data) { WriteEntry(j, data); }
void from_json(const Json& j, DrillComponentUpgradeData& data) { ReadEntry(j, data); }
void to_json(Json& j, const MachineUpgradeData& data) { WriteRecord(j, data); }
void from_json(const Json& j, MachineUpgradeData& data) { ReadRecord(j, data); }
void to_json(Json& j, const PipeComponentUpgradeData& data) { WriteEntry(j, data); }
void from_json(const Json& j, PipeComponentUpgradeData& data) { ReadEntry(j, data); }
void to_json(Json& j, const PipeUpgradeData& data) { WriteRecord(j, data); }
void from_json(const Json& j, PipeUpgradeData& data) { ReadRecord(j, data); }

}  // namespace game
