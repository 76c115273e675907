// A machine component's name asset.
#include "game/minigames/upgrades/ComponentEnum_SO.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"

namespace game {

// Reads a component's name asset and reports an empty name, which could not be told apart from the
// empty string GetComponentName returns without an asset.
void ComponentEnum_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "name", name, ctx);
  if (name.empty()) ctx.FieldError("name must not be empty: it keys the saved upgrade levels");
}

std::shared_ptr<ComponentEnum_SO> ComponentEnum_SO::Load(std::string_view path) {
  return engine::Resources::Load<ComponentEnum_SO>(path);
}

}  // namespace game
