// Per-manager loading flag that a scene loader waits on.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// How a loader decides that its manager is ready. The numbers are scene data.
enum class LoadingType {
  Auto = 0,    // loaded as soon as its object is created ("auto" is a C++ keyword)
  Manual = 1,  // loaded only when its manager reports done
};

/// Sits on the same object as its manager. Scene loaders activate the object and wait for `Loaded()`.
class ManagerInstanceLoader : public engine::Component {
 public:
  explicit ManagerInstanceLoader(LoadingType type = LoadingType::Auto) : loadingType(type) {}

  /// Set in the scene; `Auto` needs no report from its manager.
  LoadingType loadingType = LoadingType::Auto;

  /// Whether the manager on this object has finished its own set-up.
  bool Loaded() const { return loaded; }
  /// A Manual loader goes back to not loaded when its manager starts loading.
  void OnLoadingStart();
  /// A Manual loader turns loaded when its manager reports done.
  void OnLoadingDone();

 protected:
  void Awake() override;

 private:
  bool loaded = false;
};

}  // namespace game
