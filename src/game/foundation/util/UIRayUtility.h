// Interface objects under the current pointer position.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace game {

class UIRayUtility {
 public:
  UIRayUtility() = delete;

  /// Every interface object under the pointer, topmost first; empty without an event system.
  static std::vector<engine::ui::RaycastResult> GetEventSystemRaycastResults();
  /// Whether an interface object named `name` is under the pointer.
  static bool IsPointerOverUIElement(std::string_view name);
  static bool IsPointerOverUIElement(const std::vector<engine::ui::RaycastResult>& results, std::string_view name);
};

}  // namespace game
