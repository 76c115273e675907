// Saved town records: written in field order, read through the record reader.
#include "game/town/model/TovrenPlayerData.h"

#include <charconv>

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

// An absent key and a stored empty text look the same to the caller. The lookup uses find, so
// asking never adds an entry.
std::string TovrenBuildingSlotPlayerData::GetBuildingPersistantDataOfKey(const std::string& dataKey) const {
  auto it = buildingPersistantData.find(dataKey);
  return it == buildingPersistantData.end() ? std::string() : it->second;
}

bool TovrenBuildingSlotPlayerData::RemoveBuildingPersistantDataKey(const std::string& dataKey) {
  return buildingPersistantData.erase(dataKey) > 0;
}

// A track never bought and one saved at level 0 give the same answer.
int TovrenBuildingSlotPlayerData::GetBuildingUpgradeLevelOfFacilityIndex(int upgradeIndex) const {
  auto it = buildingFacilityUpgradesData.find(upgradeIndex);
  return it == buildingFacilityUpgradesData.end() ? 0 : it->second;
}

// The comparison is exact, so "true" fails. That matters for damaged saves: a JSON true is kept by
// Read as the text "true" and so counts as not installed.
bool TovrenBuildingSlotPlayerData::IsInstalled() const {
  return GetBuildingPersistantDataOfKey(IS_INSTALLED_KEY) == "True";
}

TovrenBuildingSlotPlayerData* TovrenPlayerData::GetSlotDataOf(int slotId) {
  for (auto& s : tovrenBuildingSlotPlayerDatas)
    if (s.tovrenSlotId == slotId) return &s;
  return nullptr;
}

const TovrenBuildingSlotPlayerData* TovrenPlayerData::GetSlotDataOf(int slotId) const {
  for (const auto& s : tovrenBuildingSlotPlayerDatas)
    if (s.tovrenSlotId == slotId) return &s;
  return nullptr;
}

void to_json(nlohmann::ordered_json& j, const TovrenBuildingSlotPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tovrenSlotId"] = d.tovrenSlotId;
  j["tovrenSlotBuildingTypeId"] = d.tovrenSlotBuildingTypeId;
  j["tovrenSlotBuildingStructureTypeId"] = d.tovrenSlotBuildingStructureTypeId;
  j["tovrenSlotBuildingId"] = d.tovrenSlotBuildingId;
  // Starts as an explicit object so that an empty map is written as {} and not as null.
  nlohmann::ordered_json persistant = nlohmann::ordered_json::object();
  for (const auto& [key, value] : d.buildingPersistantData) persistant[key] = value;
  j["buildingPersistantData"] = std::move(persistant);
  nlohmann::ordered_json levels = nlohmann::ordered_json::object();
  // JSON keys are text, so position 2 is written as "2" and Read parses it back. The map iterates
  // by number, which puts 2 before 10.
  for (const auto& [index, level] : d.buildingFacilityUpgradesData) levels[std::to_string(index)] = level;
  j["buildingFacilityUpgradesData"] = std::move(levels);
}

// Fills d in place: absent fields keep what d already holds, and map entries are added to those
// present. For the two maps, null counts as absent.
void Read(const nlohmann::json& j, TovrenBuildingSlotPlayerData& d, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "tovrenSlotId", d.tovrenSlotId, ctx);
  engine::ReadOptional(j, "tovrenSlotBuildingTypeId", d.tovrenSlotBuildingTypeId, ctx);
  engine::ReadOptional(j, "tovrenSlotBuildingStructureTypeId", d.tovrenSlotBuildingStructureTypeId, ctx);
  engine::ReadOptional(j, "tovrenSlotBuildingId", d.tovrenSlotBuildingId, ctx);
  if (auto it = j.find("buildingPersistantData"); it != j.end() && !it->is_null()) {
    auto field = ctx.Field("buildingPersistantData");
    if (!it->is_object()) ctx.TypeError("object", it->type_name());
    // The loop tests is_object again so that a value of the wrong type is not walked even if
    // TypeError returns; entry.key() is valid only for objects.
    for (auto entry = it->begin(); it->is_object() && entry != it->end(); ++entry) {
      if (entry->is_string()) {
        d.buildingPersistantData[entry.key()] = entry->get<std::string>();
        continue;
      }
      // A damaged value that is not text (true, 1) is kept as its JSON text, which reads as not
      // installed rather than failing the whole town record.
      auto key = ctx.Key(entry.key());
      ctx.Warning(std::string("expected string, got ") + entry->type_name() + "; kept as its JSON text");
      d.buildingPersistantData[entry.key()] = entry->dump();
    }
  }
  if (auto it = j.find("buildingFacilityUpgradesData"); it != j.end() && !it->is_null()) {
    auto field = ctx.Field("buildingFacilityUpgradesData");
    if (!it->is_object()) ctx.TypeError("object with integer keys", it->type_name());
    for (auto entry = it->begin(); it->is_object() && entry != it->end(); ++entry) {
      const std::string& text = entry.key();
      auto key = ctx.Key(text);
      int index = 0;
      auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
      // The whole key must be a number that fits an int. "2" passes; "2x" stops before its end, "
      // 2" and an empty key do not parse, and a value too large sets ec.
      if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        ctx.Warning("key is not a track position; the entry is skipped");
        continue;
      }
      int level = 0;
      auto tolerance = ctx.Tolerate("; the entry is skipped");
      // A bad level shows up only as a new warning, while level would still be 0. Comparing the
      // counts keeps that 0 from being stored: if the count goes from 4 to 5, the entry is
      // dropped.
      const int before = ctx.WarningCount();
      engine::ReadValue(*entry, level, ctx);
      if (ctx.WarningCount() == before) d.buildingFacilityUpgradesData[index] = level;
    }
  }
}

// The conversion hook the JSON library looks up by name; it hands over to the shared record reader
// instead of picking out fields itself.
void from_json(const nlohmann::ordered_json& j, TovrenBuildingSlotPlayerData& d) {
  ReadRecordOrThrow(j, d, "TovrenBuildingSlotPlayerData");
}

void to_json(nlohmann::ordered_json& j, const TovrenPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tovrenId"] = d.tovrenId;
  // An array keeps the slots in their vector order, and a town without buildings is written as [].
  // Each push_back converts its slot through the to_json above.
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (const auto& s : d.tovrenBuildingSlotPlayerDatas) slots.push_back(s);
  j["tovrenBuildingSlotPlayerDatas"] = std::move(slots);
}

// A missing tovrenId keeps the value already in d, 0 for a default record. The id matters beyond
// this struct, since TovrenManager derives the save key from it.
void Read(const nlohmann::json& j, TovrenPlayerData& d, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "tovrenId", d.tovrenId, ctx);
  engine::ReadOptional(j, "tovrenBuildingSlotPlayerDatas", d.tovrenBuildingSlotPlayerDatas, ctx);
}

void from_json(const nlohmann::ordered_json& j, TovrenPlayerData& d) { ReadRecordOrThrow(j, d, "TovrenPlayerData"); }

}  // namespace game
