// The upgradable components of one machine game.
#include "game/minigames/upgrades/ComponentConfigContainer_SO.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game {

// Builds and searches the ordered component list of a machine game. Read and Add keep the same
// rule: an entry has a component, that component has a componentEnum, and no two entries share
// that pointer. Lookups are linear scans that hand out the shared components themselves, so a
// level changed through one pointer is seen by every holder.
void ComponentConfigContainer_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Needed before the loop, since inline entries name their kind by "$type".
  RegisterUpgradeTypes();
  componentConfigs.clear();
  auto fieldScope = ctx.Field("componentConfigs");
  auto it = j.is_object() ? j.find("componentConfigs") : j.end();
  if (!j.is_object() || it == j.end() || it->is_null()) return;  // empty container
  if (!it->is_array()) {
    ctx.TypeError("array of component paths", it->type_name());
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    auto scope = ctx.Index(i);
    const nlohmann::json& entry = (*it)[i];
    std::shared_ptr<BaseComponentConfig_SO> config;
    if (entry.is_string()) {
      config = BaseComponentConfig_SO::Load(entry.get<std::string>());
      if (!config) ctx.FieldError("'" + entry.get<std::string>() + "' did not load");
    } else {
      engine::ReadValue(entry, config, ctx);
    }
    // Skips only this entry; the rest of the array is still read.
    if (!config) continue;
    if (!config->componentEnum) {
      ctx.FieldError("component has no componentEnum");
      continue;
    }
    for (const auto& existing : componentConfigs)
      if (existing.first == config->componentEnum) {
        // The error is written before the reset because it needs the component's name, and the
        // break is required because the loop condition dereferences `config`.
        ctx.FieldError("a second component for '" + config->GetComponentName() + "'; keys must be distinct");
        config.reset();
        break;
      }
    if (config) componentConfigs.emplace_back(config->componentEnum, std::move(config));
  }
}

bool ComponentConfigContainer_SO::Add(std::shared_ptr<BaseComponentConfig_SO> config) {
  if (!config || !config->componentEnum) {
    engine::Log::Error("ComponentConfigContainer_SO: a component without a componentEnum cannot be added");
    return false;
  }
  for (const auto& existing : componentConfigs)
    if (existing.first == config->componentEnum) {
      engine::Log::Error("ComponentConfigContainer_SO: '" + config->GetComponentName() +
                         "' is already in the container");
      return false;
    }
  // The key argument refers into the component, not into the pointer, so moving the pointer in the
  // same call leaves it valid.
  componentConfigs.emplace_back(config->componentEnum, std::move(config));
  return true;
}

std::vector<std::shared_ptr<BaseComponentConfig_SO>> ComponentConfigContainer_SO::GetComponentConfigs() const {
  std::vector<std::shared_ptr<BaseComponentConfig_SO>> list;
  list.reserve(componentConfigs.size());
  for (const auto& [key, config] : componentConfigs) list.push_back(config);
  return list;
}

// Compares pointers, so two name assets with equal text are different keys.
std::shared_ptr<BaseComponentConfig_SO> ComponentConfigContainer_SO::GetComponentConfig(
    const std::shared_ptr<ComponentEnum_SO>& componentEnum) const {
  for (const auto& [key, config] : componentConfigs)
    if (key == componentEnum) return config;
  return nullptr;
}

std::shared_ptr<ComponentConfigContainer_SO> ComponentConfigContainer_SO::Load(std::string_view path) {
  RegisterUpgradeTypes();
  return engine::Resources::Load<ComponentConfigContainer_SO>(path);
}

}  // namespace game
