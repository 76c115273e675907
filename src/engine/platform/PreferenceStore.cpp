// Stored type names shared by every preference backend.
#include "engine/platform/PreferenceStore.h"

namespace engine {

std::string_view PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "int";
}

std::optional<PrefType> PrefTypeFromName(std::string_view name) {
  if (name == "int") return PrefType::Int;
  if (name == "float") return PrefType::Float;
  if (name == "string") return PrefType::String;
  return std::nullopt;
}

}  // namespace engine
