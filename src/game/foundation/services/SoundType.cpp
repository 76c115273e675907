// Names of the sound types for log lines and assets.
#include "game/foundation/services/SoundType.h"

#include "engine/assets/JsonRead.h"

namespace game {

std::string SoundTypeName(SoundType soundType) {
  switch (soundType) {
    case SoundType::None: return "None";
    case SoundType::ButtonClick: return "ButtonClick";
  }
  return std::to_string(static_cast<std::int32_t>(soundType));
}

void Read(const nlohmann::json& j, SoundType& soundType, engine::ReadContext& ctx) {
  engine::ReadEnumByName(j, soundType, ctx, {{"None", SoundType::None}, {"ButtonClick", SoundType::ButtonClick}});
}

}  // namespace game
