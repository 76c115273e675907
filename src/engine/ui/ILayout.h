// Interfaces of the layout system: what an element asks for and what a controller sets.
#pragma once

namespace engine::ui {

/// A component that reports layout sizes for its object. Sizes are canvas units; a negative
/// value means "no opinion" (another element, or the default, decides).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Called bottom-up before the widths are read (children before parents).
  virtual void CalculateLayoutInputHorizontal() {}
  /// Called bottom-up after the widths were set, before the heights are read.
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  /// Among elements of one object, the highest priority with an opinion wins. Default 0.
  virtual int layoutPriority() const { return 0; }
};

/// A component that sets rectangles: its children's (layout groups) or its own (fitters).
/// Called top-down, parents before children, widths before heights.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  /// True for controllers of their own rectangle (they run before the groups of the same object).
  virtual bool controlsSelf() const { return false; }
};

/// Marks controllers that arrange children (a parent chain of these forms one layout).
class ILayoutGroup : public ILayoutController {};

/// Lets an element leave its parent's layout.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
