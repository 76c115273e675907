// A loaded scene: a named set of root objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Scenes are owned by the SceneManager and never freed during a run, so a `Scene&` stays
/// valid; after an unload `isLoaded()` reads false and the scene holds no objects.
class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& name() const { return name_; }
  /// Unique per load: a scene loaded again gets a new handle.
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  /// Parentless objects of this scene in creation order. Valid for the call only.
  std::vector<GameObject*> GetRootGameObjects() const { return Roots(); }
  std::size_t rootCount() const { return Roots().size(); }

 private:
  friend class SceneManager;
  friend class Transform;
  /// The roots, kept until the engine's hierarchy changes (reused across frames, not rebuilt per
  /// query). Valid until the next object is made, freed or re-parented.
  const std::vector<GameObject*>& Roots() const;
  mutable std::vector<GameObject*> roots_;
  mutable std::uint64_t rootsVersion_ = 0;
  std::string name_;
  int handle_ = 0;
  bool loaded_ = false;
};

}  // namespace engine
