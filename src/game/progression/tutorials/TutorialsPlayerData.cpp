#include "game/progression/tutorials/TutorialsPlayerData.h"

namespace game {
namespace {
int IntOr(const nlohmann::ordered_json& j, const char* key, int fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const TutorialPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tutorialType"] = static_cast<int>(d.tutorialType);
  j["tutorialState"] = static_cast<int>(d.tutorialState);
}

void from_json(const nlohmann::ordered_json& j, TutorialPlayerData& d) {
  d = TutorialPlayerData{};
  if (!j.is_object()) return;
  d.tutorialType = static_cast<TutorialType>(IntOr(j, "tutorialType", 0));
  d.tutorialState = static_cast<TutorialState>(IntOr(j, "tutorialState", 0));
}

void to_json(nlohmann::ordered_json& j, const TutorialsPlayerData& d) {
  j = nlohmann::ordered_json::object();
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& entry : d.tutorialPlayerDatas)
    if (entry) list.push_back(*entry);
  j["tutorialPlayerDatas"] = std::move(list);
}

void from_json(const nlohmann::ordered_json& j, TutorialsPlayerData& d) {
  d = TutorialsPlayerData{};
  if (!j.is_object()) return;
  auto it = j.find("tutorialPlayerDatas");
  if (it == j.end() || !it->is_array()) return;
  for (const auto& item : *it) {
    if (!item.is_object()) continue;
    auto entry = std::make_shared<TutorialPlayerData>();
    from_json(item, *entry);
    d.tutorialPlayerDatas.push_back(std::move(entry));
  }
}

}  // namespace game
