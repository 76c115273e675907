// Scene loading and unloading.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Builds scenes from builders registered by name and drives queued loads and unloads. The two
// async calls only queue a request; Tick later advances it, builds or empties the scene, and then
// finishes the operation the caller holds. Unloaded scenes stay in scenes_, and loaded_ decides
// whether lookups see them.
void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    callback();
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
  progress_ = 1;
  // Set before the callbacks run, so one that calls OnCompleted on this operation again has its
  // new callback run at once instead of queued.
  done_ = true;
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) cb();
}

SceneManager& SceneManager::Instance() {
  static SceneManager manager;
  return manager;
}

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.count(std::string(name)) > 0; }

Scene& SceneManager::MakeScene(std::string_view name) {
  scenes_.push_back(std::make_unique<Scene>(std::string(name), nextHandle_++));
  return *scenes_.back();
}

void SceneManager::Build(Scene& scene) {
  auto it = builders_.find(scene.name());
  // Restored afterwards, so a builder that itself opens a scene gets building_ back as its own
  // scene.
  Scene* previous = building_;
  building_ = &scene;
  {
    // The batch ends with this block, while building_ still names this scene and before loaded_ is
    // set.
    Engine::ActivationBatch batch;
    if (it != builders_.end() && it->second) it->second(scene);
  }
  building_ = previous;
  scene.loaded_ = true;
}

Scene* SceneManager::LoadFirstScene(std::string_view name) {
  if (GetSceneByName(name)) {
    Log::Warning("SceneManager: scene '" + std::string(name) + "' is already loaded");
    return GetSceneByName(name);
  }
  if (!IsRegistered(name)) {
    Log::Error("SceneManager: no scene named '" + std::string(name) + "' is registered");
    return nullptr;
  }
  Scene& scene = MakeScene(name);
  // Set before building, so GetActiveScene called from the builder returns this scene.
  active_ = &scene;
  Build(scene);
  return &scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!IsRegistered(name)) {
    Log::Error("SceneManager: no scene named '" + std::string(name) + "' is registered");
    return nullptr;
  }
  // A scene whose unload is still queued counts as loaded, so loading it again is refused until
  // Tick has handled the unload.
  bool busy = GetSceneByName(name) != nullptr || std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
                return !p.unload && p.name == name;
              });
  if (busy) {
    Log::Warning("SceneManager: scene '" + std::string(name) + "' is already loaded or loading");
    return nullptr;
  }
  Pending p;
  p.name = std::string(name);
  p.op = std::make_shared<AsyncOperation>();
  pending_.push_back(p);
  return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) {
    Log::Warning("SceneManager: cannot unload '" + std::string(name) + "', it is not loaded");
    return nullptr;
  }
  if (scene == active_) {
    Log::Warning("SceneManager: cannot unload the active scene '" + std::string(name) + "'");
    return nullptr;
  }
  Pending p;
  p.name = std::string(name);
  p.unload = true;
  p.scene = scene;
  p.op = std::make_shared<AsyncOperation>();
  pending_.push_back(p);
  return p.op;
}

void SceneManager::Tick() {
  // Index loop: completion callbacks may queue further loads, handled from the next frame.
  const std::size_t count = pending_.size();
  std::vector<std::shared_ptr<AsyncOperation>> finished;
  for (std::size_t i = 0; i < count; ++i) {
    Pending& p = pending_[i];
    p.frames += 1;
    if (p.unload) {
      // Two unloads of one scene may be queued together; the second finds it already unloaded and
      // just finishes.
      if (p.scene && p.scene->loaded_) {
        Engine::Instance().DestroyAllOf(*p.scene);
        p.scene->loaded_ = false;
      }
      p.frames = -1;
      finished.push_back(p.op);
      continue;
    }
    if (p.frames < loadFrames_) {
      // With loadFrames_ at 3, progress reads 0.3 after the first tick and 0.6 after the second;
      // the third builds the scene.
      p.op->progress_ = 0.9f * static_cast<float>(p.frames) / static_cast<float>(loadFrames_);
      continue;
    }
    Scene& scene = MakeScene(p.name);
    std::string name = p.name;
    // The builder may queue another load and so reallocate pending_, which would leave p dangling.
    // What is needed from p is therefore taken, and the entry marked for removal with -1, before
    // Build.
    auto op = p.op;
    p.frames = -1;
    Build(scene);
    finished.push_back(op);
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.frames < 0; }),
                 pending_.end());
  // Runs after the erase, so requests queued by callbacks join an already compacted list.
  for (auto& op : finished) op->Finish();
}

Scene& SceneManager::GetActiveScene() {
  // With no active scene, as after Reset, an empty one is made without a builder and marked loaded
  // just below.
  if (!active_) active_ = &MakeScene("Untitled");
  if (!active_->loaded_) active_->loaded_ = true;
  return *active_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.loaded_) {
    Log::Warning("SceneManager: cannot activate '" + scene.name() + "', it is not loaded");
    return false;
  }
  active_ = &scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

// Keeps scenes_ and nextHandle_, so existing Scene references stay valid and handles are not
// reused.
void SceneManager::Reset() {
  for (auto& s : scenes_) {
    if (s->loaded_) Engine::Instance().DestroyAllOf(*s);
    s->loaded_ = false;
  }
  pending_.clear();
  builders_.clear();
  active_ = nullptr;
  building_ = nullptr;
  loadFrames_ = 3;
}

}  // namespace engine
