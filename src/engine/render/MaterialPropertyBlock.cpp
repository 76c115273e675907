// Material property overrides.
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Material.h"

namespace engine {

// Stores overrides by name and answers lookups in two steps: the Find methods report whether a
// value is set, and the Resolve methods turn to the material when it is not. The block holds no
// reference to a material; the caller passes one for each lookup.
void MaterialPropertyBlock::SetColor(std::string_view property, Color value) {
  colors_.insert_or_assign(std::string(property), value);
}

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view property) const {
  auto it = floats_.find(property);
  if (it == floats_.end()) return std::nullopt;
  return it->second;
}

Color MaterialPropertyBlock::ResolveColor(std::string_view property, const Material& material) const {
  // Tests whether an override exists, not what it holds, so an override of white still beats a red
  // material.
  if (auto c = FindColor(property)) return *c;
  return material.GetColor(property);
}

float MaterialPropertyBlock::ResolveFloat(std::string_view property, const Material& material) const {
  // An override of 0 counts as set too.
  if (auto f = FindFloat(property)) return *f;
  return material.GetFloat(property);
}

void MaterialPropertyBlock::Clear() {
  colors_.clear();
  floats_.clear();
}

}  // namespace engine
