// Per-renderer overrides of material properties, so renderers share one material.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

class Material;

/// Colours and floats by property name ("_Color", "_WaveHeight"). A renderer copies the block
/// it is given; what the block sets wins over the renderer's materials.
class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);
  /// The override, when the block has one.
  std::optional<Color> FindColor(std::string_view property) const;
  std::optional<float> FindFloat(std::string_view property) const;
  /// The override, else white / 0.
  Color GetColor(std::string_view property) const { return FindColor(property).value_or(Color::White()); }
  float GetFloat(std::string_view property) const { return FindFloat(property).value_or(0.0f); }
  /// The block's value when set, else the material's.
  Color ResolveColor(std::string_view property, const Material& material) const;
  float ResolveFloat(std::string_view property, const Material& material) const;
  void Clear();
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
