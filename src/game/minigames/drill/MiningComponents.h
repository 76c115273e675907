// The drill machine's registry: switches between the heads and holds the rope.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/minigames/drill/BaseComponent.h"
#include "game/minigames/drill/MachineController.h"

namespace game {

class RopePhysics;

/// A scene component beside the machine. On creation every listed head is registered under its
/// exact class and hidden, then the machine object is shown: only ActivateComponent shows a head.
class MiningComponents : public engine::Component {
 public:
  /// The machine's root object, which the rope holds and the camera follows.
  engine::Handle<engine::GameObject> machineObject;
  engine::Handle<game::MachineController> machineController;
  engine::Handle<game::RopePhysics> ropePhysics;
  /// The heads that can be switched.
  std::vector<engine::Handle<BaseComponent>> components;
  /// Exact class → head, built on creation.
  std::map<std::type_index, engine::Handle<BaseComponent>> componentsDictionary;

  engine::GameObject* MachineObject() const { return machineObject.Get(); }
  game::MachineController* MachineController() const { return machineController.Get(); }
  game::RopePhysics* RopePhysics() const;

  /// The registered head of exactly class T, or null.
  template <class T>
  T* GetMiningComponent() const {
    auto it = componentsDictionary.find(std::type_index(typeid(T)));
    return it == componentsDictionary.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  /// Sets the body up for T and shows it; nothing when T is not registered.
  template <class T>
  void ActivateComponent() {
    T* component = GetMiningComponent<T>();
    if (!component) return;
    if (game::MachineController* controller = MachineController()) controller->SetUp(component);
    component->gameObject().SetActive(true);
  }
  /// Hides the registered T (logs when T is not registered).
  template <class T>
  void DeactivateComponent() {
    DeactivateComponent(std::type_index(typeid(T)));
  }
  void DeactivateComponent(std::type_index type);

 protected:
  void Awake() override;
};

}  // namespace game
