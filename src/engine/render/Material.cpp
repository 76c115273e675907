// Materials and their named properties.
#include "engine/render/Material.h"

namespace engine {
namespace {
// Keeps a surface's named values in two places: "_Color" lives in the color_ field, other names in
// the colour and float maps. The named getters fall back to white or 0, so HasProperty is needed
// to tell a missing value from a stored default.
constexpr std::string_view kColorProperty = "_Color";
}  // namespace

Material::Material(std::string name, Color color) : name_(std::move(name)), color_(color) {}

std::shared_ptr<Material> Material::InstanceOf(const Material& source) {
  auto copy = std::make_shared<Material>(source);
  // An instance of an instance keeps its name, so the suffix is not repeated. The copy still
  // points at the same texture object.
  if (!source.instance_) copy->name_ = source.name_ + " (Instance)";
  copy->instance_ = true;
  return copy;
}

void Material::SetColor(std::string_view property, Color value) {
  // Stored in the field and not in the map, so color() and the named lookup cannot disagree.
  if (property == kColorProperty) {
    color_ = value;
    return;
  }
  colors_.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
  if (property == kColorProperty) return color_;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return property == kColorProperty || colors_.count(property) > 0 || floats_.count(property) > 0;
}

}  // namespace engine
