// Interface ray questions.
#include "game/foundation/util/UIRayUtility.h"

#include "game/foundation/util/EventSystemHelper.h"

namespace game {

// Finds what lies under the current pointer and tests it by name. The name-only question casts a
// fresh ray; the overload taking results lets several names be tested against one cast.
std::vector<engine::ui::RaycastResult> UIRayUtility::GetEventSystemRaycastResults() {
  if (!EventSystemHelper::EventSystem()) return {};
  return engine::ui::EventSystem::RaycastAll(EventSystemHelper::PointerPosition());
}

bool UIRayUtility::IsPointerOverUIElement(std::string_view name) {
  return IsPointerOverUIElement(GetEventSystemRaycastResults(), name);
}

bool UIRayUtility::IsPointerOverUIElement(const std::vector<engine::ui::RaycastResult>& results,
                                          std::string_view name) {
  // Results whose object is gone are passed over; names must match exactly.
  for (const auto& r : results)
    if (const engine::GameObject* go = r.gameObject.Get(); go && go->name() == name) return true;
  return false;
}

}  // namespace game
