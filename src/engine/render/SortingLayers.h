// The named sorting layers that order sprites, lines, trails and particles, back to front.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Fixed layers, drawn in this order: "Default", "Background", "Foreground", "UI", "Super UI",
/// "Tutorial". A layer's id is its position in that list, so ids and draw order agree.
class SortingLayers {
 public:
  static constexpr int kDefault = 0;

  /// Id of the layer named `name`; an unknown name logs once and maps to Default.
  static int IdOf(std::string_view name);
  /// Name of layer `id`; an unknown id logs once and reads as "Default".
  static const std::string& NameOf(int id);
  /// Draw position of layer `id` (lower draws first); unknown ids draw as Default.
  static int OrderOf(int id);
  static bool IsValid(int id);
  static bool Exists(std::string_view name);
  /// Every layer name in draw order.
  static const std::vector<std::string>& Names();
};

}  // namespace engine
