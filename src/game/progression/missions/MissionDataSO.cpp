// The authored mission list.
#include "game/progression/missions/MissionDataSO.h"

#include <string>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"

namespace game {

void MissionDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  RegisterMissionTypes();
  availableMissions.clear();
  auto it = j.find("availableMissions");
  if (it == j.end() || it->is_null()) return;
  auto field = ctx.Field("availableMissions");
  if (!it->is_array()) {
    ctx.TypeError("array", it->type_name());
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    auto scope = ctx.Index(i);
    const nlohmann::json& entry = (*it)[i];
    std::shared_ptr<BaseMissionSO> mission;
    if (entry.is_string()) {
      const std::string path = entry.get<std::string>();
      mission = engine::Resources::Load<BaseMissionSO>(path);
      if (!mission) ctx.FieldError("mission '" + path + "' did not load");
    } else {
      mission = engine::TypeRegistry<BaseMissionSO>::Create(entry, ctx);
    }
    // A broken entry is dropped, so later missions move up: indices in saved data would then
    // name other missions, which is why the reader reports it as an error of the whole list.
    if (mission) availableMissions.push_back(std::move(mission));
  }
}

int MissionDataSO::IndexOf(const BaseMissionSO* mission) const {
  if (!mission) return -1;
  for (std::size_t i = 0; i < availableMissions.size(); ++i)
    if (availableMissions[i].get() == mission) return static_cast<int>(i);
  return -1;
}

}  // namespace game
