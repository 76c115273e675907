// Scrolling: drag, wheel, elastic edges, clamping and inertia.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

/// How far an elastic content follows a pull of `overStretching` past the edge: less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but stays below it, and keeps the sign of the pull. In a view
  // of 200, a pull of 100 gives about 43.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }

RectTransform* ScrollRect::viewport() const {
  // Without a viewport of its own the view is this object's rectangle, or null if the object has a
  // plain Transform.
  if (RectTransform* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(&transform());
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

Rect ScrollRect::viewBounds() const {
  RectTransform* v = viewport();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  // Inverted infinities let the first corner set both limits. All four corners are needed because
  // a rotated content has its extremes at any of them.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& corner : c->GetWorldCorners()) {
    const glm::vec2 p(v->InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // A content smaller than the view counts as the view's size, placed by its pivot.
  const Rect view = viewBounds();
  glm::vec2 size = hi - lo;
  glm::vec2 centre = (lo + hi) * 0.5f;
  const glm::vec2 excess = view.size() - size;
  for (int i = 0; i < 2; ++i) {
    if (excess[i] > 0) {
      // Grows the bounds away from the pivot. A content at 0 to 100 with pivot 0 in a view of 300
      // has an excess of 200, so its centre moves from 50 to 150 and the bounds become 0 to 300.
      centre[i] -= excess[i] * (c->pivot()[i] - 0.5f);
      size[i] = view.size()[i];
    }
  }
  return Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// Returns the correction that brings the content back over the view after a move by delta, or zero
// if no edge is exposed. The delta is added straight to viewport-space bounds, so the content's
// parent must share the viewport's scale and orientation.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Rect view = viewBounds();
  const Rect c = contentBounds();
  glm::vec2 lo = c.min(), hi = c.max();
  if (horizontal_) {
    lo.x += delta.x;
    hi.x += delta.x;
    const float minOffset = view.xMin() - lo.x;
    const float maxOffset = view.xMax() - hi.x;
    // A gap on the left. With the view at 0 to 300 and the content at 0 to 500, a delta of 20
    // gives an offset of -20. The small tolerance keeps rounding noise from counting as a gap.
    // contentBounds() is at least as large as the view, so gaps on both sides cannot occur
    // together.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    lo.y += delta.y;
    hi.y += delta.y;
    const float maxOffset = view.yMax() - hi.y;
    const float minOffset = view.yMin() - lo.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* c = content();
  if (!c) return;
  const glm::vec2 now = c->anchoredPosition();
  // A locked axis keeps its current value, whatever the drag, wheel or inertia asked for.
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, glm::vec2& local) const {
  RectTransform* v = viewport();
  if (!v) return false;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Pressing on a gliding content stops it, even if no drag follows.
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !content()) return;
  if (!LocalCursor(data, pointerStart_)) return;
  contentStart_ = content()->anchoredPosition();
  // Set only once both start points are known, since OnDrag() measures from them.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != InputButton::Left || !content()) return;
  glm::vec2 local;
  if (!LocalCursor(data, local)) return;
  // Measured from the start of the drag rather than added up per event, so after a pull past the
  // edge the content lines up with the pointer again on the way back.
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  // The bounds reflect where the content is now, so the delta is taken from the current position
  // and not from contentStart_.
  const glm::vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Rect view = viewBounds();
    // The offset has already put the content back at the edge; this lets it out again by the
    // damped amount. In a view 200 wide, a pull of 100 to the right has offset -100 and ends about
    // 43 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // The velocity is left as LateUpdate() last measured it, which is what inertia carries on with.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* c = content();
  if (!isActiveAndEnabled() || !c) return;
  glm::vec2 delta = data.scrollDelta;
  // The wheel turned away from the user shows what is above: the content moves down.
  delta.y *= -1.0f;
  if (vertical_ && !horizontal_) {
    // With a single scrolling axis the stronger component drives it, so a sideways wheel also
    // scrolls a vertical list: a delta of (3, -1) here scrolls by 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  glm::vec2 position = c->anchoredPosition() + delta * scrollSensitivity_;
  // An elastic content may overshoot here, and LateUpdate() then springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // A drag left open would keep LateUpdate() from springing or gliding after the object is enabled
  // again.
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Chosen per axis, so one axis can spring back while the other still glides.
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = math::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to the frame time makes the decay independent of the frame rate: at
        // 0.135, a velocity of 1000 is 135 after one second. Speeds under 1 are then cut to zero
        // so that the motion ends.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // Must run before prevPosition_ is updated below. The blend smooths uneven pointer steps: a
    // frame of 1/60 s takes a sixth of the new value, and one of 0.1 s or longer takes it whole.
    // Holding the pointer still lets the velocity fade towards zero before release.
    const glm::vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  const Rect content = contentBounds();
  const Rect view = viewBounds();
  if (view != prevViewBounds_ || content != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
    // Stored before raising the event, so if a handler moves the content the next frame sees that
    // as a new change.
    prevViewBounds_ = view;
    prevContentBounds_ = content;
    prevPosition_ = c->anchoredPosition();
    onValueChanged.Raise(normalizedPosition());
  }
}

float ScrollRect::Normalized(int axis) const {
  const Rect content = contentBounds();
  const Rect view = viewBounds();
  const float hidden = content.size()[axis] - view.size()[axis];
  // Nothing is hidden, so there is no range to divide by; the answer only tells which side the
  // content is on.
  if (hidden <= 0) return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
  // With the view at 0 to 300 and the content at -50 to 450, 200 are hidden and the result is
  // 0.25. It leaves 0..1 while the content is pulled past an edge.
  return (view.min()[axis] - content.min()[axis]) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content();
  if (!c) return;
  const Rect content = contentBounds();
  const Rect view = viewBounds();
  const float hidden = content.size()[axis] - view.size()[axis];
  // The inverse of Normalized(): 0.25 with 200 hidden puts the content's lower edge 50 below the
  // view's. The value is not clamped.
  const float wantedMin = view.min()[axis] - value * hidden;
  glm::vec2 position = c->anchoredPosition();
  position[axis] += wantedMin - content.min()[axis];
  // Writes to the content directly, so this also moves an axis that is locked for dragging.
  // onValueChanged follows from the next LateUpdate().
  if (std::fabs(position[axis] - c->anchoredPosition()[axis]) > 0.01f) c->SetAnchoredPosition(position);
  // Otherwise leftover inertia would carry the content away from the requested position.
  velocity_[axis] = 0;
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalized(position.x, 0);
  SetNormalized(position.y, 1);
}

}  // namespace engine::ui
