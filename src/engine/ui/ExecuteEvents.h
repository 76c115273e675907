// Finding and calling the handlers of interface events on objects and their parents.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::ui {

/// Handlers are enabled components (on active objects) that implement the interface H.
/// Calls are safe when a handler destroys or disables objects: each component is looked up
/// again just before it is called.
class ExecuteEvents {
 public:
  template <class H>
  static bool CanHandle(const GameObject& go) {
    for (const auto& c : go.components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }

  /// The first of `start` and its parents that can handle H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* go = start; go; go = go->parent())
      if (CanHandle<H>(*go)) return go;
    return nullptr;
  }

  /// Calls `fn(H&)` on every handler of `go`; true when there was one.
  template <class H, class Fn>
  static bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    std::vector<Handle<Component>> targets;
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const auto& h : targets) {
      Component* c = h.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      if (H* handler = dynamic_cast<H*>(c)) fn(*handler);
    }
    return !targets.empty();
  }

  /// Executes on the first handler object up from `start`; returns it (null when none).
  template <class H, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* go = GetEventHandler<H>(start);
    if (!go) return nullptr;
    Handle<GameObject> keep(go);
    Execute<H>(go, fn);
    return keep.Get();
  }
};

}  // namespace engine::ui
