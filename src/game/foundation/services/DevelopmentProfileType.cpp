// Names of the build types.
#include "game/foundation/services/DevelopmentProfileType.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Converts build types to and from their authored names, so the spellings in the switch and in the
// reader's table must stay the same.
std::string DevelopmentProfileTypeName(DevelopmentProfileType type) {
  switch (type) {
    case DevelopmentProfileType::DEVELOPMENT: return "DEVELOPMENT";
    case DevelopmentProfileType::PRODUCTION: return "PRODUCTION";
  }
  // A value without a name becomes its decimal text: 7 gives "7".
  return std::to_string(static_cast<std::int32_t>(type));
}

void Read(const nlohmann::json& j, DevelopmentProfileType& type, engine::ReadContext& ctx) {
  engine::ReadEnumByName(
      j, type, ctx,
      {{"DEVELOPMENT", DevelopmentProfileType::DEVELOPMENT}, {"PRODUCTION", DevelopmentProfileType::PRODUCTION}});
}

}  // namespace game
