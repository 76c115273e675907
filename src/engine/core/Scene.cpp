// Scene root queries.
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Rebuilds the cached root list only when the engine's hierarchy version differs from the stored
// one, so repeated queries between changes skip the walk over all objects.
const std::vector<GameObject*>& Scene::Roots() const {
  const Engine& engine = Engine::Instance();
  if (rootsVersion_ != engine.hierarchyVersion()) {
    roots_.clear();
    for (GameObject* go : engine.AllObjects())
      if (go->scene_ == this && go->transform().parent() == nullptr) roots_.push_back(go);
    rootsVersion_ = engine.hierarchyVersion();
  }
  return roots_;
}

}  // namespace engine
