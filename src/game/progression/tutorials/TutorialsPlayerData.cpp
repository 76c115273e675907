// The saved tutorial record's JSON form.
#include "game/progression/tutorials/TutorialsPlayerData.h"

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const TutorialPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tutorialType"] = static_cast<int>(d.tutorialType);
  j["tutorialState"] = static_cast<int>(d.tutorialState);
}

void Read(const nlohmann::json& j, TutorialPlayerData& d, engine::ReadContext& ctx) {
  engine::ReadTolerated(j, "tutorialType", d.tutorialType, ctx, "; it reads as None");
  engine::ReadTolerated(j, "tutorialState", d.tutorialState, ctx, "; it reads as not complete");
}

void from_json(const nlohmann::ordered_json& j, TutorialPlayerData& d) {
  ReadRecordOrThrow(j, d, "TutorialPlayerData");
}

void to_json(nlohmann::ordered_json& j, const TutorialsPlayerData& d) {
  j = nlohmann::ordered_json::object();
  // Made an array up front, so a record without entries is written as [] and not as the null of a
  // default-constructed value.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Null pointers are left out, so the written list can be shorter than the vector.
  for (const auto& entry : d.tutorialPlayerDatas)
    if (entry) list.push_back(*entry);
  j["tutorialPlayerDatas"] = std::move(list);
}

void Read(const nlohmann::json& j, TutorialsPlayerData& d, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("object", j.type_name());
    return;
  }
  auto it = j.find("tutorialPlayerDatas");
  // An absent key and an explicit null both leave the list as it was, with no type error.
  if (it == j.end() || it->is_null()) return;
  // Kept in a named variable so that it lives through the loop; an unnamed temporary would be
  // destroyed at the end of this statement.
  auto field = ctx.Field("tutorialPlayerDatas");
  if (!it->is_array()) {
    ctx.TypeError("array", it->type_name());
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& item = (*it)[i];
    auto index = ctx.Index(i);
    if (!item.is_object()) {
      ctx.Warning(std::string("expected object, got ") + item.type_name() + "; the entry is skipped");
      // Later items move up: from [object, 5, object] come two entries, the second read from index
      // 2.
      continue;
    }
    auto entry = std::make_shared<TutorialPlayerData>();
    engine::ReadValue(item, *entry, ctx);
    // Appends without clearing the list or looking for an entry of the same kind, so duplicates
    // are kept.
    d.tutorialPlayerDatas.push_back(std::move(entry));
  }
}

void from_json(const nlohmann::ordered_json& j, TutorialsPlayerData& d) {
  ReadRecordOrThrow(j, d, "TutorialPlayerData");
}

}  // namespace game
