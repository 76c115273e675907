// The town and mini-game scene loaders: activate their scene's managers one by one with progress.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/foundation/managers/SceneTransitionData.h"

namespace game {

/// Shared activation routine of both scene loaders: activate each entry, wait until it reports
/// loaded, step the progress to (i + 1) / count and wait 0.2 s; then progress 1, 0.2 s, done step.
template <class T>
class BaseSceneLoader : public SerializedManager<T> {
 public:
  /// Loaders of the scene's managers in activation order (set in the scene).
  std::vector<engine::Handle<ManagerInstanceLoader>> managers;

  /// 0..1, read by the loading bar.
  float LoadingProgress() const { return loadingProgress_; }

  static const SceneTransitionData& GetSceneTransitionData() { return sceneTransitionData_; }
  static void SetSceneTransitionData(const SceneTransitionData& data) { sceneTransitionData_ = data; }

  /// The done step, once every manager is loaded.
  virtual void OnMainSceneLoadingDone() = 0;

 protected:
  void OnManagerAwake() override { this->StartRoutine(Activate()); }

 private:
  engine::Routine Activate() {
    loadingProgress_ = 0;
    co_await engine::NextFrame{};
    const std::size_t count = managers.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (auto* entry = managers[i].Get()) entry->gameObject().SetActive(true);
      for (;;) {
        auto* entry = managers[i].Get();
        if (!entry || entry->Loaded()) break;  // a removed entry cannot hold the scene for good
        co_await engine::NextFrame{};
      }
      loadingProgress_ = static_cast<float>(i + 1) / static_cast<float>(count);
      co_await engine::Seconds{0.2};
    }
    co_await engine::NextFrame{};
    loadingProgress_ = 1;
    co_await engine::Seconds{0.2};
    OnMainSceneLoadingDone();
  }

  float loadingProgress_ = 0;
  static inline SceneTransitionData sceneTransitionData_;
};

/// Loads the town's managers. Its done step reports loaded, shows the main view, asks the
/// tutorials to start and, when none runs, opens the auto-open popups.
class MainSceneLoader : public BaseSceneLoader<MainSceneLoader> {
 public:
  void OnMainSceneLoadingDone() override;
};

/// Loads the mini-game scene's managers; its done step reports loaded and asks the tutorials.
class MiniGameplaySceneLoader : public BaseSceneLoader<MiniGameplaySceneLoader> {
 public:
  void OnMainSceneLoadingDone() override;
};

}  // namespace game
