// Registry set-up of the drill machine's heads.
#include "game/minigames/drill/MiningComponents.h"

#include <string>

#include "engine/core/Log.h"

#include "game/minigames/drill/RopePhysics.h"

namespace game {

// Builds a map from exact class to head at creation, hides the registered heads and then shows the
// machine object. Later lookups and switches go through that map, so a head must be listed before
// creation to be found.
RopePhysics* MiningComponents::RopePhysics() const { return ropePhysics.Get(); }

void MiningComponents::Awake() {
  componentsDictionary.clear();
  for (const auto& handle : components) {
    BaseComponent* component = handle.Get();
    if (!component) continue;
    // typeid on the dereferenced pointer gives the object's real class, so a subclass gets its own
    // key and is not found under its base.
    const std::type_index type(typeid(*component));
    if (!componentsDictionary.emplace(type, handle).second) {
      engine::Log::Error("MiningComponents: two machine heads of one kind (" + std::string(component->name()) +
                         "); the second is ignored");
      continue;
    }
    component->gameObject().SetActive(false);
  }
  if (engine::GameObject* machine = machineObject.Get()) machine->SetActive(true);
}

void MiningComponents::DeactivateComponent(std::type_index type) {
  auto it = componentsDictionary.find(type);
  // An unregistered class and a head destroyed since registration both end as null here.
  BaseComponent* component = it == componentsDictionary.end() ? nullptr : it->second.Get();
  if (!component) {
    engine::Log::Error("MiningComponents: no registered machine head to hide");
    return;
  }
  component->gameObject().SetActive(false);
}

}  // namespace game
