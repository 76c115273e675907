// Pointer and selection handlers: interfaces a component implements to hear interface events.
// Holds: IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
// IPointerExitHandler, IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler,
// IEndDragHandler, IScrollHandler, ISelectHandler, IDeselectHandler.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// The event system finds a handler by walking up from the object hit to its parents: the
/// first object with an enabled component implementing the interface gets the event, on all
/// of its components that implement it. Enter and exit go to every object of the chain that
/// the pointer entered or left.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Goes to the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// A release over the same object that took the press, without a drag in between.
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  /// At the press, on the object that would be dragged.
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// Once the pointer moved the drag threshold from the press.
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  /// The mouse wheel over the object; data.scrollDelta holds the notches.
  virtual void OnScroll(PointerEventData& data) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
