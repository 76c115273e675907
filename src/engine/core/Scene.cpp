// Scene root queries.
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* go : Engine::Instance().AllObjects())
    if (go->scene_ == this && go->transform().parent() == nullptr) roots.push_back(go);
  return roots;
}

}  // namespace engine
