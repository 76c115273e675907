// Names of the 32 object layers and the bit masks that ray queries filter with.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mask has bit `n` set for object layer `n` (GameObject::layer(), 0..31); -1 means every
/// layer. The name table starts with "Default" = 0 and "UI" = 5; the game names its own layers
/// (for example SetLayerName(8, "GameplayLimit")) at start-up.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;
  static constexpr int kNothing = 0;

  /// Mask of the named layers; an unknown name logs a warning and adds no bit.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(const std::vector<std::string>& names);
  /// Mask of one layer number; 0 (with a warning) outside 0..31.
  static int MaskOf(int layer);
  /// Whether `mask` has the bit of `layer`; false outside 0..31.
  static bool Includes(int mask, int layer);

  /// Layer number of `name`, or -1 when no layer has that name (no log: callers test for -1).
  static int NameToLayer(std::string_view name);
  /// Name of `layer`, or "" when it is unnamed or outside 0..31.
  static const std::string& LayerToName(int layer);
  /// Names (or, with "", unnames) a layer. Refused with a warning outside 0..31 or when another
  /// layer already carries the name.
  static void SetLayerName(int layer, std::string name);
  /// Back to the start-up table ("Default" 0, "UI" 5).
  static void ResetNames();
};

}  // namespace engine
