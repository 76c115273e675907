// Interface placement: a rectangle anchored to its parent's rectangle.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

/// The Transform of interface objects: make them with `GameObject::Create<RectTransform>(name, parent)`.
///
/// Units are canvas units (reference pixels of the canvas). The anchors are two points in the
/// parent's rectangle (0..1 of it); the pivot is the point of this rectangle (0..1 of it) that
/// `anchoredPosition` places relative to the anchor reference point. `anchoredPosition` and
/// `sizeDelta` are what is kept when the parent's rectangle changes: the local position follows.
/// Moving the object through the Transform (a tween, SetPosition) updates `anchoredPosition`.
/// A parent that is a plain Transform counts as an empty rectangle at its origin.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  /// Default (0.5, 0.5).
  glm::vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor);
  /// Default (0.5, 0.5).
  glm::vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Default (0.5, 0.5).
  glm::vec2 pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  /// Pivot relative to the anchor reference point, canvas units. Default (0, 0).
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position);
  /// Size minus the size spanned by the anchors. Default (100, 100).
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size);
  /// Lower-left corner relative to the lower-left anchor.
  glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(glm::vec2 offset);
  /// Upper-right corner relative to the upper-right anchor.
  glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }
  void SetOffsetMax(glm::vec2 offset);
  /// Anchors at the parent's corners with no margins: fills the parent.
  void FillParent();

  /// This rectangle in local space (the pivot at the origin).
  Rect rect() const;
  /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  /// Corners in world space, same order.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  /// Sets the size along `axis` keeping the anchors (sizeDelta absorbs the anchor span).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one parent edge, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Brings the local position in line with the anchored position (parents first). The
  /// interface calls it before reading world positions; game code rarely needs to.
  void EnsurePlaced();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  RectTransform* ParentRectTransform() const;
  Rect ParentRect() const;
  /// Where anchoredPosition (0, 0) puts the pivot, in the parent's local space.
  glm::vec2 AnchorReference(const Rect& parentRect) const;
  void Place();
  void CheckSize();
  void MarkParentLayout() const;

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
  glm::vec2 lastSize_{-1, -1};
  ObjectId lastParent_;
  bool placed_ = false;
  bool applying_ = false;  // inside our own SetLocalPosition
};

}  // namespace engine::ui
