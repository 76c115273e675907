// Object pool.
#include "game/foundation/managers/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void ObjectPool::OnManagerAwake() {
  if (startupPoolMode == StartupPoolMode::OnCreation) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  if (!startupPoolsCreated) {
    startupPoolsCreated = true;
    for (const auto& pool : startupPools) CreatePool(pool.template_, pool.size);
  }
  OnLoadingDone();
}

engine::Transform* ObjectPool::PoolParent() {
  engine::Transform* p = poolParent.Get();
  return p ? p : &transform();
}

engine::GameObject* ObjectPool::MakeCopy(const engine::Template& tmpl) {
  // Copies are made inactive and placed under the pool's parent, keeping local placement.
  return engine::Instantiate(tmpl, PoolParent(), false);
}

void ObjectPool::CreatePool(const TemplateRef& tmpl, int initialPoolSize) {
  if (!tmpl || pooledObjects.count(tmpl.get())) return;
  auto& list = pooledObjects[tmpl.get()];
  templates_.push_back(tmpl);
  for (int i = 0; i < initialPoolSize; ++i) {
    if (engine::GameObject* copy = MakeCopy(*tmpl)) list.emplace_back(copy);
  }
}

engine::GameObject* ObjectPool::Spawn(const TemplateRef& tmpl, engine::Transform* parent, glm::vec3 position,
                                      glm::quat rotation) {
  if (!tmpl) return nullptr;
  engine::GameObject* copy = nullptr;
  auto it = pooledObjects.find(tmpl.get());
  if (it != pooledObjects.end()) {
    auto& list = it->second;
    // Idle copies destroyed meanwhile are dropped on the way.
    while (!list.empty() && !copy) {
      copy = list.front().Get();
      list.erase(list.begin());
    }
  }
  if (!copy) copy = MakeCopy(*tmpl);
  if (!copy) return nullptr;
  copy->transform().SetParent(parent, false);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  engine::Handle<engine::GameObject> handle(copy);
  copy->SetActive(true);
  copy = handle.Get();  // its own OnEnable may have destroyed it
  if (copy && it != pooledObjects.end()) spawnedObjects[copy->id()] = tmpl.get();
  return copy;
}

void ObjectPool::Recycle(engine::GameObject& obj) {
  auto it = spawnedObjects.find(obj.id());
  if (it == spawnedObjects.end()) {
    engine::Object::Destroy(obj);
    return;
  }
  const engine::Template* tmpl = it->second;
  spawnedObjects.erase(it);
  pooledObjects[tmpl].emplace_back(&obj);
  obj.transform().SetParent(PoolParent(), false);
  obj.SetActive(false);
}

void ObjectPool::RecycleAll(const TemplateRef& tmpl) {
  std::vector<engine::Handle<engine::GameObject>> tempList;
  for (const auto& [id, t] : spawnedObjects)
    if (t == tmpl.get()) tempList.emplace_back(static_cast<engine::GameObject*>(engine::Object::Resolve(id)));
  for (auto& h : tempList) {
    if (engine::GameObject* go = h.Get()) Recycle(*go);
  }
}

void ObjectPool::RecycleAll() {
  std::vector<engine::Handle<engine::GameObject>> tempList;
  for (const auto& [id, t] : spawnedObjects)
    tempList.emplace_back(static_cast<engine::GameObject*>(engine::Object::Resolve(id)));
  for (auto& h : tempList) {
    if (engine::GameObject* go = h.Get()) Recycle(*go);
  }
  // Copies destroyed while handed out leave nothing to recycle; forget them.
  for (auto it = spawnedObjects.begin(); it != spawnedObjects.end();) {
    it = engine::Object::Resolve(it->first) ? std::next(it) : spawnedObjects.erase(it);
  }
}

bool ObjectPool::IsSpawned(const engine::GameObject& obj) const { return spawnedObjects.count(obj.id()) > 0; }

int ObjectPool::CountPooled(const TemplateRef& tmpl) const {
  auto it = pooledObjects.find(tmpl.get());
  return it == pooledObjects.end() ? 0 : static_cast<int>(it->second.size());
}

int ObjectPool::CountSpawned(const TemplateRef& tmpl) const {
  return static_cast<int>(std::count_if(spawnedObjects.begin(), spawnedObjects.end(),
                                        [&](const auto& e) { return e.second == tmpl.get(); }));
}

int ObjectPool::CountAllPooled() const {
  int n = 0;
  for (const auto& [t, list] : pooledObjects) n += static_cast<int>(list.size());
  return n;
}

void ObjectPool::DestroyPooled(const TemplateRef& tmpl) {
  auto it = pooledObjects.find(tmpl.get());
  if (it == pooledObjects.end()) return;
  for (auto& h : it->second)
    if (engine::GameObject* go = h.Get()) engine::Object::Destroy(*go);
  it->second.clear();
}

void ObjectPool::DestroyAll(const TemplateRef& tmpl) {
  RecycleAll(tmpl);
  DestroyPooled(tmpl);
}

}  // namespace game
