// Finding components by type across every loaded scene.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

/// The first component of type T (derived classes match) in creation order, or nullptr.
/// Components on inactive objects or disabled components count only with `includeInactive`.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* go : Engine::Instance().AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) {
      if (!includeInactive && !c->enabled()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

/// Every component of type T, in creation order; see FindObjectOfType for `includeInactive`.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* go : Engine::Instance().AllObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (const auto& c : go->components()) {
      if (!includeInactive && !c->enabled()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  return out;
}

}  // namespace engine
