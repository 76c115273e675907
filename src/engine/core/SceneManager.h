// Scene registry by name, the first (loading) scene, and additive asynchronous loads and unloads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

/// Progress of an asynchronous load or unload. Progress runs 0 to 0.9 while loading and is 1
/// once done; `isDone` turns true in the frame the scene's objects exist (or are gone).
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// Runs `callback` when done (at once if already done).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class SceneManager;
  void Finish();
  float progress_ = 0;
  bool done_ = false;
  std::vector<std::function<void()>> completed_;
};

class SceneManager {
 public:
  /// Builds a scene's objects; called once per load, with activation deferred until it returns.
  using Builder = std::function<void(Scene&)>;

  static SceneManager& Instance();

  /// Registers (or replaces) the builder of a scene name.
  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;

  /// Opens the first scene synchronously and makes it the active scene; it stays loaded.
  Scene* LoadFirstScene(std::string_view name);
  /// Starts an additive load spread over `loadFrames` frames. Null (with a log line) for an
  /// unknown name or a scene already loaded or loading.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  /// Starts an unload that completes on the next frame. Null (with a log line) when the scene
  /// is not loaded or is the active scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  /// The scene parentless run-time objects go to.
  Scene& GetActiveScene();
  bool SetActiveScene(Scene& scene);
  /// A loaded scene by name, or nullptr.
  Scene* GetSceneByName(std::string_view name) const;
  /// Loaded scenes, in load order.
  std::vector<Scene*> LoadedScenes() const;
  std::size_t sceneCount() const { return LoadedScenes().size(); }
  /// The scene whose builder runs now, or nullptr.
  Scene* SceneBeingBuilt() const { return building_; }

  /// Frames an asynchronous load takes before its objects are built. Default 3, at least 1.
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

  /// Called by the main loop once per frame: advances loads and unloads.
  void Tick();
  /// Unloads everything and forgets registrations (engine reset).
  void Reset();

 private:
  struct Pending {
    std::string name;
    bool unload = false;
    int frames = 0;
    Scene* scene = nullptr;
    std::shared_ptr<AsyncOperation> op;
  };
  Scene& MakeScene(std::string_view name);
  void Build(Scene& scene);
  void DestroySceneObjects(Scene& scene);

  std::unordered_map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made this run
  std::vector<Pending> pending_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
  int loadFrames_ = 3;
};

}  // namespace engine
