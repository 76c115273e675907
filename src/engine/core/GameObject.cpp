// Game object creation, activation and lookup.
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Builds, tears down and switches game objects, while the engine owns them and runs their
// activation. CreateWith hands a new object to the engine, wires up its Transform and parent, and
// asks for activation last. Attaching or destroying components drops the remembered GetComponent
// answers, which are raw pointers.
GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
  // Components go in reverse order of attachment; the Transform (first) goes last.
  ForgetLookups();
  // Popping one by one fixes the order, which the vector's own destructor leaves unspecified.
  while (!components_.empty()) {
    components_.pop_back();
    ForgetLookups();  // a destructor may have asked about a sibling that is now gone
  }
}

GameObject& GameObject::CreateWith(std::string name, Transform* parent, bool active,
                                   std::unique_ptr<Transform> transform) {
  SceneManager& sm = SceneManager::Instance();
  Scene* scene = parent ? &parent->gameObject().scene() : sm.SceneBeingBuilt();
  if (!scene) scene = &sm.GetActiveScene();
  // The constructor is private, so make_unique could not call it.
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene));
  GameObject& go = Engine::Instance().AdoptObject(std::move(owned));
  go.activeSelf_ = active;
  transform->gameObject_ = &go;
  go.transform_ = transform.get();
  // Goes straight into components_[0], bypassing AttachComponent and its OnComponentAdded call.
  go.components_.push_back(std::move(transform));
  if (parent) {
    go.transform_->parent_ = parent;
    parent->children_.push_back(go.transform_);
    Engine::Instance().BumpHierarchy();
  }
  // Must follow the parent link: an active object under an inactive parent has to come out
  // inactive in the hierarchy.
  Engine::Instance().RefreshActivation(go);
  return go;
}

void GameObject::SetLayer(int layer) {
  // A refused layer leaves the old one in place.
  if (layer < 0 || layer > 31) {
    Log::Warning("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine::Instance().RefreshActivation(*this);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  ForgetLookups();
  // Comes after the list and lookups are updated, because Awake may run in here and search its
  // siblings. The reference survives growth of the vector, since the component itself does not
  // move.
  Engine::Instance().OnComponentAdded(ref);
  return ref;
}

std::size_t GameObject::childCount() const { return transform_->childCount(); }
GameObject& GameObject::GetChild(std::size_t index) const { return transform_->GetChild(index).gameObject(); }
GameObject* GameObject::parent() const {
  Transform* p = transform_->parent();
  return p ? &p->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
  // Creation order decides between equal names: the oldest active object wins.
  for (GameObject* go : Engine::Instance().AllObjects())
    if (go->activeInHierarchy_ && go->name_ == name) return go;
  return nullptr;
}

}  // namespace engine
