// Pooled copies of object templates: spawn reuses idle copies, recycle puts them back.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// Object templates are engine::Template builders; a pool is keyed by the template itself.
/// Idle copies are inactive children of `poolParent`. Reached through `ObjectPool::Instance()`.
class ObjectPool : public SerializedManager<ObjectPool> {
 public:
  enum class StartupPoolMode { OnCreation = 0, OnFirstFrame = 1, CallManually = 2 };
  struct StartupPool {
    int size = 0;
    std::shared_ptr<const engine::Template> template_;
  };
  using TemplateRef = std::shared_ptr<const engine::Template>;

  StartupPoolMode startupPoolMode = StartupPoolMode::OnCreation;
  std::vector<StartupPool> startupPools;
  /// Where idle copies wait; the pool's own object when unset. Idle copies outlive scene swaps
  /// only when this lives in the loading scene, so callers never re-point it at their own scene.
  engine::Handle<engine::Transform> poolParent;

  /// Makes the start-up pools once, then reports loading done (each time it runs).
  void CreateStartupPools();
  /// Registers a pool for `tmpl` with `initialPoolSize` inactive copies; a second call for the
  /// same template does nothing.
  void CreatePool(const TemplateRef& tmpl, int initialPoolSize);
  /// An active copy under `parent` at the local position and rotation: an idle one when the
  /// template has a pool (a new one when the pool is empty), else a new unpooled copy.
  engine::GameObject* Spawn(const TemplateRef& tmpl, engine::Transform* parent = nullptr,
                            glm::vec3 position = glm::vec3(0), glm::quat rotation = glm::quat(1, 0, 0, 0));
  template <class T>
  T* Spawn(const TemplateRef& tmpl, engine::Transform* parent = nullptr, glm::vec3 position = glm::vec3(0),
           glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    engine::GameObject* go = Spawn(tmpl, parent, position, rotation);
    return go ? go->GetComponent<T>() : nullptr;
  }
  /// Returns a handed-out copy to its pool (inactive under poolParent); destroys anything else.
  void Recycle(engine::GameObject& obj);
  template <class T>
  void Recycle(T& component) {
    Recycle(component.gameObject());
  }
  void RecycleAll(const TemplateRef& tmpl);
  void RecycleAll();

  bool IsSpawned(const engine::GameObject& obj) const;
  int CountPooled(const TemplateRef& tmpl) const;
  int CountSpawned(const TemplateRef& tmpl) const;
  int CountAllPooled() const;
  /// The template's idle copies, added to `list` (a new list when none is given); `list` is
  /// emptied first unless `appendList`. Returns `list` (or the new one).
  std::vector<engine::GameObject*> GetPooled(const TemplateRef& tmpl) const;
  std::vector<engine::GameObject*>& GetPooled(const TemplateRef& tmpl, std::vector<engine::GameObject*>& list,
                                              bool appendList = false) const;
  /// The template's handed-out copies, in the same way as GetPooled.
  std::vector<engine::GameObject*> GetSpawned(const TemplateRef& tmpl) const;
  std::vector<engine::GameObject*>& GetSpawned(const TemplateRef& tmpl, std::vector<engine::GameObject*>& list,
                                               bool appendList = false) const;
  /// Destroys the template's idle copies; the pool stays registered.
  void DestroyPooled(const TemplateRef& tmpl);
  /// Recycles the template's handed-out copies, then destroys all its idle copies.
  void DestroyAll(const TemplateRef& tmpl);

 protected:
  void OnManagerAwake() override;
  void Start() override;

 private:
  engine::GameObject* MakeCopy(const engine::Template& tmpl);
  engine::Transform* PoolParent();
  /// Drops the records of copies destroyed elsewhere (with their scene, say), so the records
  /// never grow past the copies that exist.
  void ForgetDestroyed();

  std::map<const engine::Template*, std::vector<engine::Handle<engine::GameObject>>> pooledObjects;
  std::map<engine::ObjectId, const engine::Template*, bool (*)(const engine::ObjectId&, const engine::ObjectId&)>
      spawnedObjects{[](const engine::ObjectId& a, const engine::ObjectId& b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
      }};
  std::vector<TemplateRef> templates_;  // keeps every pooled template alive
  bool startupPoolsCreated = false;
};

}  // namespace game
