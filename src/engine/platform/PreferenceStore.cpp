// Stored type names shared by every preference backend.
#include "engine/platform/PreferenceStore.h"

namespace engine {

std::optional<PrefType> PrefTypeFromName(std::string_view name) {
  if (name == "int") return PrefType::Int;
  if (name == "float") return PrefType::Float;
  if (name == "string") return PrefType::String;
  return std::nullopt;
}

}  // namespace engine
