// Position, rotation and scale of a game object, and its place in the object hierarchy.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

/// Coordinates are left-handed with +y up and +z forward; Euler angles are degrees applied
/// z, then x, then y. World values are derived from the parent chain and cached.
class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // ---- hierarchy
  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world placement is kept, otherwise the local
  /// values are kept. Refuses cycles. A null parent moves the object to its scene's root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  /// The child at `index` (0-based). Index must be below childCount().
  Transform& GetChild(std::size_t index) const { return *children_[index]; }
  /// A direct child by name, or a "/"-separated path of names; nullptr when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
  bool IsChildOf(const Transform& other) const;
  Transform& root();

  // ---- local placement
  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // ---- world placement
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  /// World scale, ignoring skew.
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return InverseMatrix(); }

  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  /// Rotation only: length is kept.
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
  /// Rotation and scale.
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;

  void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
  /// Points forward at `target` with `worldUp` as the up hint.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

 protected:
  /// Called after this transform's own local values or parent changed (not for ancestors' moves).
  virtual void OnTransformChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty();
  const glm::mat4& InverseMatrix() const;
  std::size_t SiblingCount() const;
  void DetachFromParent();

  glm::vec3 localPosition_{0, 0, 0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;       // non-owning: a parent outlives its children
  std::vector<Transform*> children_;  // non-owning: children unlink themselves on destruction
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable bool dirty_ = true;
  // The world rotation is derived when asked for, not with every matrix: drawing needs only the
  // matrix. Set whenever the matrix is rebuilt under a parent.
  mutable bool rotationStale_ = false;
  // The inverse of the matrix, kept once asked for: a parent whose children are placed in world
  // space every frame (walkers) is inverted once per move rather than once per child placed.
  mutable std::unique_ptr<glm::mat4> inverse_;
  mutable bool inverseStale_ = true;
};

}  // namespace engine
