// Transform hierarchy and placement.
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::~Transform() {
  DetachFromParent();
  for (Transform* child : children_) {
    // A child that outlives its parent keeps the world rotation it had, as it keeps its matrix.
    if (child->rotationStale_ && !child->dirty_) child->rotation();
    child->parent_ = nullptr;
  }
  children_.clear();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Warning("Transform '" + std::string(name()) + "': SetParent refused, it would make a cycle");
    return;
  }
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
    // An object takes the scene of its new parent, with its whole subtree.
    Scene* target = &newParent->gameObject().scene();
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject().scene_ = target;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  if (worldPositionStays) {
    // Re-derive local values that keep the world placement.
    if (parent_) {
      glm::quat pr = parent_->rotation();
      localRotation_ = glm::normalize(glm::inverse(pr) * worldRot);
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      glm::vec3 ps = parent_->lossyScale();
      auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1.0f : v; };
      localScale_ = worldScale / glm::vec3(safe(ps.x), safe(ps.y), safe(ps.z));
    } else {
      localRotation_ = worldRot;
      localPosition_ = worldPos;
      localScale_ = worldScale;
    }
  }
  Engine::Instance().BumpHierarchy();
  MarkDirty();
  OnTransformChanged();
  Engine::Instance().RefreshActivation(gameObject());
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

std::size_t Transform::SiblingCount() const {
  if (parent_) return parent_->children_.size();
  return gameObject().scene().Roots().size();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = gameObject().scene().Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == &gameObject()) return static_cast<int>(i);
    return 0;
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order follows creation order
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::MarkDirty() {
  if (dirty_) return;  // invariant: a dirty node's descendants are dirty too
  dirty_ = true;
  // Recursion rather than a stack vector: a walker moves every frame, and hierarchies are shallow.
  for (Transform* c : children_) c->MarkDirty();
}

namespace {

/// parent · local, term for term as glm's 4×4 product adds them (the same numbers), kept inline: it
/// runs for every moved node under a parent, every frame.
inline glm::mat4 Compose(const glm::mat4& a, const glm::mat4& b) {
  glm::mat4 m;
  for (int c = 0; c < 4; ++c) m[c] = a[0] * b[c][0] + a[1] * b[c][1] + a[2] * b[c][2] + a[3] * b[c][3];
  return m;
}

}  // namespace

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // translate · rotate · scale written out: the rotation's columns times the scale, then the
    // position. The same numbers as multiplying the three matrices (whose extra terms are products
    // by 0 and 1), without two 4×4 products per moved node.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                          glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
    if (parent_) {
      world_ = Compose(parent_->localToWorldMatrix(), local);
      rotationStale_ = true;
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
      rotationStale_ = false;
    }
    inverseStale_ = true;
    dirty_ = false;
  }
  return world_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
  OnTransformChanged();
}

glm::vec3 Transform::localEulerAngles() const { return math::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(math::Euler(d)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::rotation() const {
  localToWorldMatrix();
  if (rotationStale_) {
    // Whatever would change the parent's rotation or this local one marks this transform dirty
    // first, so this is the rotation the matrix was rebuilt with.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationStale_ = false;
  }
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return math::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(math::Euler(d)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetRotation(q);
  SetPosition(p);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

const glm::mat4& Transform::InverseMatrix() const {
  const glm::mat4& world = localToWorldMatrix();
  if (!inverse_) {
    inverse_ = std::make_unique<glm::mat4>(glm::inverse(world));
  } else if (inverseStale_) {
    *inverse_ = glm::inverse(world);
  }
  inverseStale_ = false;
  return *inverse_;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(InverseMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(InverseMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  glm::quat r = math::Euler(eulerDegrees);
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
  glm::quat r = math::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(math::LookRotation(dir, worldUp));
}

}  // namespace engine
