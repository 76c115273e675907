// Renderer materials, sorting and the list of renderers the pipeline draws.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Entries keep the order in which renderers were enabled, which the pipeline uses to break sorting
// ties. They are handles rather than pointers, so a destroyed renderer reads back as null.
std::vector<Handle<Renderer>>& Registry() {
  static std::vector<Handle<Renderer>> registry;
  return registry;
}

}  // namespace

// With the eye at (0, 0, -10) looking along +z, the point (3, 4, 0) is 10 away when orthographic
// and about 11.2 in perspective. The orthographic value is negative behind the eye.
float RenderView::SortDistance(const glm::vec3& point) const {
  if (orthographic) return glm::dot(point - position, forward);
  return glm::length(point - position);
}

glm::vec3 RenderView::AcrossLine(const glm::vec3& point, const glm::vec3& direction) const {
  const glm::vec3 toEye = orthographic ? -forward : position - point;
  glm::vec3 across = glm::cross(toEye, direction);
  // A line running straight at the eye gives a cross product near zero, which cannot be
  // normalized, so the view's up stands in.
  if (glm::length2(across) < 1e-12f) return up;
  return glm::normalize(across);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // owned_ must stay the same length as materials_, since both are read with one index.
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_[0]) {
    if (!warnedNoMaterial_)
      Log::Warning("Renderer '" + std::string(name()) + "': material() with no material assigned");
    warnedNoMaterial_ = true;
    return nullptr;
  }
  // Copying only while the flag is unset keeps later calls returning the same instance, with its
  // changes intact.
  if (!owned_[0]) {
    materials_[0] = Material::InstanceOf(*materials_[0]);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial has made slot 0 exist and cleared its flag; a null material stays unowned.
  owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (!owned_[i] && materials_[i]) {
      materials_[i] = Material::InstanceOf(*materials_[i]);
      owned_[i] = true;
    }
  }
  return materials_;
}

void Renderer::SetSortingLayerID(int id) {
  if (!SortingLayers::IsValid(id)) {
    SortingLayers::NameOf(id);  // logs the bad id once
    id = SortingLayers::kDefault;
  }
  sortingLayer_ = id;
}

const std::string& Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }

// Compacts the registry while collecting: with A, a dead handle and C, C moves to index 1 and the
// resize leaves two entries.
std::vector<Renderer*> Renderer::ActiveRenderers() {
  auto& registry = Registry();
  std::vector<Renderer*> out;
  out.reserve(registry.size());
  std::size_t w = 0;
  for (std::size_t r = 0; r < registry.size(); ++r) {
    Renderer* renderer = registry[r].Get();
    if (!renderer) continue;  // destroyed without a disable (engine reset)
    registry[w++] = registry[r];
    if (renderer->isActiveAndEnabled()) out.push_back(renderer);
  }
  registry.resize(w);
  return out;
}

void Renderer::OnEnable() {
  auto& registry = Registry();
  Handle<Renderer> self(this);
  // A second entry would make the renderer draw twice in each pass.
  if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
}

void Renderer::OnDisable() {
  auto& registry = Registry();
  Handle<Renderer> self(this);
  registry.erase(std::remove(registry.begin(), registry.end(), self), registry.end());
}

}  // namespace engine
