// The mini-game scene's manager: loads the chosen game's content, keeps the pause flag, leads home.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/Manager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"

namespace game {

class CameraFollower;

/// Base of the three mini-game managers; they share one Instance slot, so at most one mini-game
/// runs at a time. It activates the game's own managers one at a time, then reports ready.
class BaseMiniGameManager : public SerializedManager<BaseMiniGameManager> {
 public:
  /// A run has ended.
  using RootMiniGameVoidEvent = engine::Event<>;
  /// Raised by the water-root game (`RootMiniGameManager::onRootMiniGameOver`) at every end of a
  /// run. It is declared on the base so that the tutorials, which sit below the mini-games, hear
  /// it without reaching up to the game itself. Static: listeners unsubscribe themselves.
  static inline RootMiniGameVoidEvent onRootMiniGameOver;
  /// Loaders of the mini-game's own managers, in activation order (set in the content).
  std::vector<engine::Handle<ManagerInstanceLoader>> miniGameManagers;
  /// Template paths of the game's views (set in the content). Once the managers are loaded, each
  /// is copied, inactive (hidden), under the mini-game scene's view manager and mapped there; a
  /// second view of an already mapped type is copied but not mapped. The copy keeps the
  /// template's root name.
  std::vector<std::string> miniGameUis;

  /// Starts the activation routine; `actionToCallOnLoadingDone` runs when the game is ready.
  virtual void InitializeMiniGameManager(std::function<void()> actionToCallOnLoadingDone);
  /// Begins a run.
  virtual void StartGame() = 0;
  /// Resets the game.
  virtual void ResetGame() = 0;
  /// This manager as a T, or nullptr.
  template <class T>
  T* Convert() {
    return dynamic_cast<T*>(this);
  }

 protected:
  /// Called when the game's managers (and views) are ready. Empty here.
  virtual void OnMiniGameLoadingDone() {}

 private:
  engine::Routine Activate(std::function<void()> done);
  void MapMiniGameViews();
};

/// Lives in the mini-game scene. Its creation loads "MiniGame/{0}/Main" for GameManager's
/// mini-game type and reports loaded once that game is ready. Missing or wrong content is an
/// error: it is logged and the player is taken back to the town.
class MiniGameplaySceneManager : public SerializedManager<MiniGameplaySceneManager> {
 public:
  /// Where the content is placed; this object when unset.
  engine::Handle<engine::Transform> gameplayParent;
  /// The scene's camera (set in the scene), registered as MINIGAME_SCENE_CAMERA.
  engine::Handle<engine::Camera> sceneCamera;
  /// The scene's follow camera on `sceneCamera`'s object (set in the scene).
  engine::Handle<game::CameraFollower> cameraFollower;

  /// The scene camera, or nullptr when the scene has none.
  engine::Camera* SceneCamera() const { return sceneCamera.Get(); }
  /// The scene's follow camera, or nullptr. Defined with the follower itself.
  game::CameraFollower* CameraFollower() const;

  bool IsPaused() const { return isPaused; }
  void PauseGame() { isPaused = true; }
  void ResumeGame() { isPaused = false; }
  /// Pauses or resumes the running mini-game scene's game; does nothing when no such scene is up.
  static void SetScenePaused(bool paused) {
    if (MiniGameplaySceneManager* scene = Instance()) paused ? scene->PauseGame() : scene->ResumeGame();
  }
  /// Back to the town.
  void QuitMiniGame();
  /// Starts the load routine again.
  void OnInitializeManager();
  /// The running game's manager, or nullptr.
  BaseMiniGameManager* GetBaseMiniGameManager() const { return baseMiniGameManager.Get(); }
  /// "MiniGame/{0}/Main" for a type.
  static std::string ContentPath(MiniGameType type);

 protected:
  void OnManagerAwake() override;

 private:
  engine::Routine Load();
  engine::Routine FailBackToTown(std::string why);

  engine::Handle<BaseMiniGameManager> baseMiniGameManager;
  bool isPaused = false;
};

}  // namespace game
