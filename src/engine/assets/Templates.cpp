// Template registry and instantiation.
#include "engine/assets/Templates.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The transparent comparator lets lookups take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<const Template>, std::less<>> r;
  return r;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
  // The path is copied into the template's name because the next line moves it into the map key.
  // Replacing a template leaves callers who hold the old shared pointer with the old builder.
  auto t = std::make_shared<Template>(Template{path, std::move(builder)});
  Registry()[std::move(path)] = std::move(t);
}

std::shared_ptr<const Template> Templates::Get(std::string_view path) {
  auto& r = Registry();
  auto it = r.find(path);
  if (it == r.end()) {
    Log::Error("Templates: no template at '" + std::string(path) + "'");
    return nullptr;
  }
  return it->second;
}

bool Templates::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> out;
  for (auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

bool Templates::Unregister(std::string_view path) {
  auto& r = Registry();
  const auto it = r.find(path);
  if (it == r.end()) return false;
  r.erase(it);
  return true;
}

void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Template& tmpl, Transform* parent, bool active) {
  if (!tmpl.build) {
    Log::Error("Instantiate: template '" + tmpl.name + "' has no builder");
    return nullptr;
  }
  Handle<GameObject> root;
  {
    // Activation waits until this batch is destroyed at the closing brace, so SetActive has to
    // come before that: the tree then wakes with the requested state.
    Engine::ActivationBatch batch;
    GameObject& go = tmpl.build(parent);
    go.SetActive(active);
    // Kept as a handle, not a reference, because Awake and OnEnable may run before the result is
    // fetched below.
    root = Handle<GameObject>(&go);
  }
  return root.Get();
}

GameObject* Instantiate(std::string_view path, Transform* parent, bool active) {
  // Holding the shared pointer keeps the builder alive while it runs, even if it unregisters or
  // replaces its own path.
  auto t = Templates::Get(path);
  return t ? Instantiate(*t, parent, active) : nullptr;
}

}  // namespace engine
