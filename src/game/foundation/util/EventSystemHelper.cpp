// Event system helper.
#include "game/foundation/util/EventSystemHelper.h"

#include "engine/input/Input.h"

namespace game {

// Gives the game one access point to the interface's event system, for blocking input and for
// asking whether the pointer is on the interface. Waking fills a missing handle from the same
// object before reporting that loading is done; the static queries go through the registered
// instance, and a missing event system counts as not blocked.
void EventSystemHelper::OnManagerAwake() {
  if (!eventSystem.IsAlive()) eventSystem = GetComponent<engine::ui::EventSystem>();
  OnLoadingDone();
}

engine::ui::EventSystem* EventSystemHelper::EventSystem() {
  EventSystemHelper* helper = Instance();
  return helper ? helper->eventSystem.Get() : nullptr;
}

bool EventSystemHelper::AreInputsBlocked() const {
  const engine::ui::EventSystem* system = eventSystem.Get();
  return system && !system->enabled();
}

void EventSystemHelper::BlockInputs(bool state) {
  if (auto* system = eventSystem.Get()) system->SetEnabled(!state);
}

glm::vec2 EventSystemHelper::PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return engine::Input::mousePosition();
}

bool EventSystemHelper::IsPointerOverUIObject() {
  engine::ui::EventSystem* system = EventSystem();
  if (!system) return false;
  // A selected object answers true wherever the pointer is, and spares the ray.
  if (system->currentSelectedGameObject()) return true;
  return !engine::ui::EventSystem::RaycastAll(PointerPosition()).empty();
}

}  // namespace game
