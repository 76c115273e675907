// Object pool.
#include "game/foundation/managers/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

// Hands out copies of templates and takes them back, tracking them in two records: pooledObjects
// lists the idle copies per template, and spawnedObjects maps each handed-out copy's id to its
// template. Spawn moves a copy from the first to the second and Recycle moves it back, so a
// tracked copy is in one of them at a time. Copies can be destroyed elsewhere at any moment, so
// both methods purge dead records before they use them. Only templates registered through
// CreatePool are tracked.
void ObjectPool::OnManagerAwake() {
  if (startupPoolMode == StartupPoolMode::OnCreation) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  if (!startupPoolsCreated) {
    // Set before the pools are made, so a nested call cannot build them twice.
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

void ObjectPool::ForgetDestroyed() {
  // An idle copy asked to go this frame is as good as gone: handing it out would hand out a
  // copy that vanishes at the end of the frame.
  for (auto& [tmpl, list] : pooledObjects)
    std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) {
      const engine::GameObject* go = h.Get();
      return !go || go->IsDestroyPending();
    });
  // Handed-out records go only once their id no longer resolves; a copy merely due for destruction
  // stays listed until then.
  std::erase_if(spawnedObjects, [](const auto& e) { return engine::Object::Resolve(e.first) == nullptr; });
}

void ObjectPool::CreatePool(const TemplateRef& tmpl, int initialPoolSize) {
  // An existing pool is left as it is, even when the new call asks for a larger size.
  if (!tmpl || pooledObjects.count(tmpl.get())) return;
  auto& list = pooledObjects[tmpl.get()];
  // The maps are keyed by raw template pointers. Holding a reference here keeps such an address
  // from being freed and reused by another template.
  templates_.push_back(tmpl);
  for (int i = 0; i < initialPoolSize; ++i) {
    if (engine::GameObject* copy = MakeCopy(*tmpl)) list.emplace_back(copy);
  }
}

engine::GameObject* ObjectPool::Spawn(const TemplateRef& tmpl, engine::Transform* parent, glm::vec3 position,
                                      glm::quat rotation) {
  if (!tmpl) return nullptr;
  // After this purge each idle handle is live, so the front one can be taken without a further
  // check.
  ForgetDestroyed();
  engine::GameObject* copy = nullptr;
  auto it = pooledObjects.find(tmpl.get());
  if (it != pooledObjects.end()) {
    auto& list = it->second;
    // Idle copies destroyed meanwhile were dropped above.
    if (!list.empty()) {
      copy = list.front().Get();
      // Taken from the front while Recycle adds at the back, so the longest idle copy goes first:
      // with A and B idle, spawning and recycling A leaves B, A.
      list.erase(list.begin());
    }
  }
  // An empty pool grows on demand. A pool of 2 asked for 3 copies makes a third, and once all are
  // recycled it holds 3.
  if (!copy) copy = MakeCopy(*tmpl);
  if (!copy) return nullptr;
  // Parent and placement are set while the copy is still inactive, so its OnEnable already sees
  // the final position.
  copy->transform().SetParent(parent, false);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  engine::Handle<engine::GameObject> handle(copy);
  copy->SetActive(true);
  copy = handle.Get();  // its own OnEnable may have destroyed it
  // The iterator is still good here even if OnEnable created other pools, because inserting into a
  // std::map does not invalidate it. Copies of templates without a pool are not recorded, so
  // Recycle later destroys them.
  if (copy && it != pooledObjects.end()) spawnedObjects[copy->id()] = tmpl.get();
  return copy;
}

void ObjectPool::Recycle(engine::GameObject& obj) {
  ForgetDestroyed();
  auto it = spawnedObjects.find(obj.id());
  // Covers unpooled copies and also a copy that is already idle: recycling the same one twice
  // destroys it, and the next purge drops it from the idle list.
  if (it == spawnedObjects.end()) {
    engine::Object::Destroy(obj);
    return;
  }
  const engine::Template* tmpl = it->second;
  // The template pointer is read out first, because erasing the record invalidates the iterator.
  spawnedObjects.erase(it);
  pooledObjects[tmpl].emplace_back(&obj);
  obj.transform().SetParent(PoolParent(), false);
  obj.SetActive(false);
}

void ObjectPool::RecycleAll(const TemplateRef& tmpl) {
  // Collected first, because Recycle erases from spawnedObjects and would break a loop running
  // over it. Handles are used since deactivating one copy may destroy another before its turn.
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
  // Same two-step approach as the overload for one template, here across all pools.
  for (auto& h : tempList) {
    if (engine::GameObject* go = h.Get()) Recycle(*go);
  }
  // Recycle purges only when it is called, so this also clears dead records when there was nothing
  // live to recycle.
  ForgetDestroyed();
}

bool ObjectPool::IsSpawned(const engine::GameObject& obj) const { return spawnedObjects.count(obj.id()) > 0; }

// The queries count live copies only: a copy destroyed since the last change is not idle.
int ObjectPool::CountPooled(const TemplateRef& tmpl) const {
  std::vector<engine::GameObject*> list;
  return static_cast<int>(GetPooled(tmpl, list).size());
}

int ObjectPool::CountSpawned(const TemplateRef& tmpl) const {
  std::vector<engine::GameObject*> list;
  return static_cast<int>(GetSpawned(tmpl, list).size());
}

int ObjectPool::CountAllPooled() const {
  int n = 0;
  for (const auto& [t, list] : pooledObjects)
    n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) {
      // Same test as GetPooled, so the total equals the sum of CountPooled over the registered
      // templates.
      const engine::GameObject* go = h.Get();
      return go && !go->IsDestroyPending();
    }));
  return n;
}

std::vector<engine::GameObject*> ObjectPool::GetPooled(const TemplateRef& tmpl) const {
  std::vector<engine::GameObject*> list;
  GetPooled(tmpl, list);
  return list;
}

std::vector<engine::GameObject*>& ObjectPool::GetPooled(const TemplateRef& tmpl, std::vector<engine::GameObject*>& list,
                                                        bool appendList) const {
  // With appendList the earlier content stays, which lets a caller gather several templates in one
  // list. A template without a pool then adds nothing.
  if (!appendList) list.clear();
  auto it = pooledObjects.find(tmpl.get());
  if (it == pooledObjects.end()) return list;
  for (const auto& h : it->second)
    if (engine::GameObject* go = h.Get(); go && !go->IsDestroyPending()) list.push_back(go);
  return list;
}

std::vector<engine::GameObject*> ObjectPool::GetSpawned(const TemplateRef& tmpl) const {
  std::vector<engine::GameObject*> list;
  GetSpawned(tmpl, list);
  return list;
}

std::vector<engine::GameObject*>& ObjectPool::GetSpawned(const TemplateRef& tmpl,
                                                         std::vector<engine::GameObject*>& list,
                                                         bool appendList) const {
  if (!appendList) list.clear();
  // Records are keyed by copy, not by template, so this walks all handed-out copies; the order
  // follows their ids, not the time of spawning.
  for (const auto& [id, t] : spawnedObjects) {
    if (t != tmpl.get()) continue;
    if (auto* go = static_cast<engine::GameObject*>(engine::Object::Resolve(id))) list.push_back(go);
  }
  return list;
}

void ObjectPool::DestroyPooled(const TemplateRef& tmpl) {
  auto it = pooledObjects.find(tmpl.get());
  if (it == pooledObjects.end()) return;
  for (auto& h : it->second)
    if (engine::GameObject* go = h.Get()) engine::Object::Destroy(*go);
  // Destruction waits for the end of the frame, so the list is emptied now to keep Spawn and the
  // counts from seeing these copies.
  it->second.clear();
}

void ObjectPool::DestroyAll(const TemplateRef& tmpl) {
  // Recycling must come first: it moves the handed-out copies into the idle list, which
  // DestroyPooled then empties. Copies of a template that never had a pool are untouched by both
  // calls.
  RecycleAll(tmpl);
  DestroyPooled(tmpl);
}

}  // namespace game
