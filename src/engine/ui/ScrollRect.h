// A scrolling view: drag and wheel move a content rectangle inside a viewport, with inertia.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

enum class MovementType {
  Unrestricted,  // the content may leave the view
  Elastic,       // it may be pulled past the edges and springs back
  Clamped,       // it stops at the edges
};

/// The content should be a child of the viewport (usually with a Mask or RectMask2D on it);
/// bounds are the content's rectangle seen in the viewport's space. A content smaller than the
/// view counts as filling it (placed by its pivot). Positions are canvas units; velocity is
/// canvas units per second of unscaled time. Needs a raycast-target graphic under the view to
/// be dragged.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* content() const;
  void SetContent(RectTransform* content);
  /// Default: this object's own rectangle.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  /// Defaults true.
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  /// Default Elastic.
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  /// Seconds the elastic spring takes to bring the content back. Default 0.1.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  /// Keep moving after a drag is released. Default true.
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  /// Fraction of the velocity kept after one second. Default 0.135.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  /// Canvas units one wheel notch scrolls. Default 40.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  /// 0..1 per axis: x 0 at the left edge of the content, y 0 at its bottom.
  glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  /// Content bounds in the viewport's space (after the smaller-than-view adjustment).
  Rect contentBounds() const;
  Rect viewBounds() const;

  /// Raised with normalizedPosition whenever the content or the view moved or resized.
  Event<glm::vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis) const;
  bool LocalCursor(const PointerEventData& data, glm::vec2& local) const;

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40.0f;
  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0, 0};
  glm::vec2 contentStart_{0, 0};
  glm::vec2 prevPosition_{0, 0};
  Rect prevContentBounds_;
  Rect prevViewBounds_;
};

}  // namespace engine::ui
