// Base of every manager: one registered Instance per type and the loading-done protocol.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"

namespace game {

/// A manager is a component that exists once per concrete type `T` and is reached through
/// `T::Instance()`. The first one created keeps the registration until it is destroyed; a later
/// copy deactivates and destroys its own object during its creation step, and its own set-up
/// (`OnManagerAwake`) never runs. Put a `ManagerInstanceLoader` on the same object (added before
/// the manager) to let a scene loader wait for `OnLoadingDone()`.
template <class T>
class Manager : public engine::Component {
 public:
  /// The registered manager, or nullptr (never made, or destroyed).
  static T* Instance() { return instance_.Get(); }
  /// True when there is no loader on the object or the loader reports loaded.
  bool IsLoaded() const {
    ManagerInstanceLoader* l = managerInstanceLoader.Get();
    return !l || l->Loaded();
  }

 protected:
  /// The manager's own set-up, run once it is registered. Managers that finish later call
  /// `OnLoadingDone()` when they are ready; the rest call it at the end of this.
  virtual void OnManagerAwake() {}
  /// Runs when the registered manager is destroyed, before its registration is cleared.
  virtual void OnManagerDestroy() {}

  void OnLoadingStart() {
    if (auto* l = managerInstanceLoader.Get()) l->OnLoadingStart();
  }
  void OnLoadingDone() {
    if (auto* l = managerInstanceLoader.Get()) l->OnLoadingDone();
  }

  /// The loader on this manager's own object, when there is one.
  engine::Handle<ManagerInstanceLoader> managerInstanceLoader;

  void Awake() final {
    managerInstanceLoader = GetComponent<ManagerInstanceLoader>();
    OnLoadingStart();
    if (instance_.Get()) {
      // A second copy removes its whole object quietly; deactivating first keeps any sibling
      // components from waking, and the destroy itself waits for the end of the frame.
      duplicate_ = true;
      gameObject().SetActive(false);
      engine::Object::Destroy(gameObject());
      return;
    }
    instance_ = engine::Handle<T>(static_cast<T*>(this));
    OnManagerAwake();
  }

  void OnDestroy() final {
    if (duplicate_) return;
    if (instance_.Get() == static_cast<T*>(this)) {
      OnManagerDestroy();
      instance_.Reset();
    }
  }

 private:
  static inline engine::Handle<T> instance_;
  bool duplicate_ = false;
};

/// Same contract as Manager<T>; kept as its own name for managers whose data hold maps and
/// polymorphic lists.
template <class T>
using SerializedManager = Manager<T>;

}  // namespace game
