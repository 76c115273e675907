// A named node of a scene: owns its components, starting with its Transform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// Game objects are owned by the engine and live in one scene. Make them with `Create`;
/// keep `Handle<GameObject>` past the current call.
class GameObject final : public Object {
 public:
  /// Makes an active object named `name` under `parent` (or at the root of the scene being
  /// built, else the active scene). `TTransform` lets interface objects carry a RectTransform.
  template <class TTransform = Transform>
  static GameObject& Create(std::string name, Transform* parent = nullptr, bool active = true);
  /// The same, starting inactive: components added before `SetActive(true)` are not awoken yet.
  template <class TTransform = Transform>
  static GameObject& CreateInactive(std::string name, Transform* parent = nullptr) {
    return Create<TTransform>(std::move(name), parent, false);
  }
  ~GameObject() override;

  std::string_view name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Free-form label used to classify objects ("Cluster", "Boundary"). Default "Untagged".
  const std::string& label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }
  bool CompareLabel(std::string_view label) const { return label_ == label; }
  /// Physics and ray layer, 0..31. Default 0.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  /// Own active switch.
  bool activeSelf() const { return activeSelf_; }
  /// Active and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs Awake/OnEnable (or OnDisable) of the affected components inside the call.
  void SetActive(bool active);

  /// Adds a component; on an active object its Awake and OnEnable run inside the call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  /// First component that is a T (derived classes match), or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  /// Depth first, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  /// All components in attachment order (the Transform first). Valid for the call only.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Changes whenever a component is added or removed: a component may keep what it found on its
  /// object for as long as this reads the same.
  std::uint32_t componentsVersion() const { return componentsVersion_; }

  /// Children through the Transform, for code that only has the object.
  std::size_t childCount() const;
  GameObject& GetChild(std::size_t index) const;
  GameObject* parent() const;

  /// First active object with this name in any loaded scene, or nullptr.
  static GameObject* Find(std::string_view name);

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  GameObject(std::string name, Scene& scene);
  Component& AttachComponent(std::unique_ptr<Component> component);
  /// Forgets every remembered lookup; called whenever the component list changes.
  void ForgetLookups() const {
    lookups_.clear();
    ++componentsVersion_;
  }

  /// A remembered GetComponent answer: the first component that is the type (or none).
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  static GameObject& CreateWith(std::string name, Transform* parent, bool active, std::unique_ptr<Transform> transform);

  std::string name_;
  std::string label_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;          // the scene outlives its objects
  Transform* transform_ = nullptr;  // owned by components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  // Answers of GetComponent by type, so that a search with its casts runs once per type and
  // component list; the interface and renderers ask the same few questions every frame.
  mutable std::vector<Lookup> lookups_;
  mutable std::uint32_t componentsVersion_ = 0;
  std::size_t engineSlot_ = 0;  // position in the engine's object list
  std::uint64_t creation_ = 0;  // creation order, for scene root order
  bool destroying_ = false;     // inside its own destruction
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject& GameObject::Create(std::string name, Transform* parent, bool active) {
  static_assert(std::is_base_of_v<Transform, TTransform>, "TTransform must be a Transform");
  return CreateWith(std::move(name), parent, active, std::make_unique<TTransform>());
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform, given at Create");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  AttachComponent(std::move(owned));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (const Lookup& l : lookups_)
    if (l.type == type) return static_cast<T*>(l.found);
  T* found = nullptr;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      found = t;
      break;
    }
  }
  constexpr std::size_t kMaxLookups = 12;
  if (lookups_.size() >= kMaxLookups) lookups_.clear();
  lookups_.push_back(Lookup{type, const_cast<void*>(static_cast<const void*>(found))});
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (std::size_t i = 0, n = childCount(); i < n; ++i) {
    if (T* t = GetChild(i).template GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (std::size_t i = 0, n = childCount(); i < n; ++i) {
    auto more = GetChild(i).template GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  const GameObject* go = this;
  while (go) {
    if (includeInactive || go->activeInHierarchy_)
      if (T* t = go->GetComponent<T>()) return t;
    go = go->parent();
  }
  return nullptr;
}

}  // namespace engine
