// Swaps the town and mini-game scenes behind a loading view whose bar it drives.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/event/Event.h"

#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/Manager.h"
#include "game/foundation/managers/SceneTransitionData.h"

namespace game {

/// Lives in the loading scene. On its first activation it loads the town behind the main loading
/// view and reports itself loaded once the bar has reached the end; later swaps go through
/// LoadMiniGameScene and LoadMainScene. A swap asked for while one runs is ignored with a log line.
class SceneLoader : public Manager<SceneLoader> {
 public:
  using OnSceneLoadedEvent = engine::Event<SceneType>;
  /// Raised when a swap is complete, with the scene that is now ready.
  static inline OnSceneLoadedEvent onSceneLoaded;
  static void RaiseOnSceneLoaded(SceneType scene) { onSceneLoaded.Raise(scene); }

  /// False after start-up and after a move to a mini-game; true after a return to the town.
  bool IsLoadedFromMiniGameScene() const { return isLoadedFromMiniGameScene_; }
  /// True while a swap (or the start-up load) runs.
  bool IsTransitionRunning() const { return transitionRunning_; }

  /// Back to the town, unloading the mini-game scene when the record says we come from it.
  void LoadMainScene(SceneType loadingFromScene, const SceneTransitionData* sceneTransitionData = nullptr);
  /// To a mini-game; always unloads the town first. False (nothing changed) when refused
  /// because a swap runs.
  bool LoadMiniGameScene(MiniGameType miniGameType, SceneType loadingFromScene,
                         const SceneTransitionData* sceneTransitionData = nullptr);

  /// Drives the bar of the loading view of that type (looked up anew at every call).
  static LoadingPercentageSetterAction GetLoadingPercentageSetterAction(LoadingViewType loadingViewType,
                                                                        MiniGameType miniGameType,
                                                                        glm::vec2 loadingRange);

 protected:
  void OnManagerAwake() override;

 private:
  engine::Routine LoadScene(std::string sceneName);
  engine::Routine UnloadScene(std::string sceneName);
  engine::Routine ToMainScene(LoadingPercentageSetterAction setter, std::function<void()> afterLoad);
  engine::Routine ToMiniGameScene(LoadingPercentageSetterAction setter, std::function<void()> afterLoad);
  bool BeginTransition(const char* what);

  bool isLoadedFromMiniGameScene_ = false;
  bool transitionRunning_ = false;
};

/// Keeps the player's last town selection across a swap so the town screens can reopen it.
class SceneChangePopupManager : public Manager<SceneChangePopupManager> {
 public:
  int LastSelectedBuildingSlot() const { return lastSelectedBuildingSlot_; }
  int LastSelectedComponent() const { return lastSelectedComponent_; }
  void SetLastSelectedBuildingSlot(int buildingSlotId) { lastSelectedBuildingSlot_ = buildingSlotId; }
  void SetLastSelectedComponent(int componentId) { lastSelectedComponent_ = componentId; }

 protected:
  void OnEnable() override;

 private:
  int lastSelectedBuildingSlot_ = -1;
  int lastSelectedComponent_ = -1;
};

}  // namespace game
