// Grid layout.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// Sizes and places children as equal cells, starting from a rounded-up division that turns a child
// count into rows or columns. The horizontal input pass derives a width from the constraint, child
// count and cell size. The vertical one must run after widths are set, because a flexible grid's
// row count depends on the width it received. SetCellsAlongAxis then sizes the children on axis 0
// and positions them in both directions on axis 1. The setters store their value and call
// SetDirty.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
  cellSize_ = size;
  SetDirty();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
  spacing_ = spacing;
  SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
  // At least 1, because the layout passes divide by this count and take remainders with it.
  constraintCount_ = std::max(1, count);
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount: minColumns = preferredColumns = constraintCount_; break;
    case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, constraintCount_); break;
    case Constraint::Flexible:
      // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
      // give ceil(3.16) = 4 columns.
      minColumns = 1;
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  // n columns have n - 1 gaps, so one spacing comes off: 3 columns of 100 with spacing 10 and no
  // padding need 330 - 10 = 320.
  auto width = [&](int columns) {
    return padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int rows = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount: rows = CeilDiv(count, constraintCount_); break;
    case Constraint::FixedRowCount: rows = constraintCount_; break;
    case Constraint::Flexible: {
      const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
      // Adding one spacing to the inner width makes it a whole number of cell-plus-spacing steps:
      // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float error from
      // losing a column that fits exactly, and a width too narrow for one cell still counts as one
      // column.
      const int columns =
          std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                  (cellSize_.x + spacing_.x))));
      rows = CeilDiv(count, columns);
      break;
    }
  }
  // Minimum and preferred height are the same, as the row count is already settled here; the -1
  // passed as flexible size means no opinion.
  const float height = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const auto& children = rectChildren();
  // Sizes are set in the horizontal pass; positions need both, so they are set in the vertical one.
  if (axis == 0) {
    for (RectTransform* child : children) {
      // Both anchors share one point, so the cell size does not stretch with the parent.
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  const Rect r = rt->rect();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    // Rounds up for a partly filled last row: 7 children in 3 columns give 2 + 1 = 3 rows. Up to
    // cellsX children stay in one row.
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    // A step of zero or less cannot be divided into the width, so the column count becomes
    // practically unlimited.
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? 1000000
                 : std::max(1, static_cast<int>(std::floor((r.width - padding().horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? 1000000
                 : std::max(1, static_cast<int>(std::floor((r.height - padding().vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  // Relies on the numeric values of Corner: the remainder selects right and the quotient selects
  // lower, so LowerRight = 3 gives 1 and 1. Renumbering the enum would break this.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Trims the grid to the cells in use, so that alignment places the occupied block: 3 children
    // with room for 5 columns give actualX = 3 and actualY = 1. An empty group still counts as one
    // cell.
    actualX = std::clamp(cellsX, 1, std::max(1, count));
    actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, std::max(1, count));
    actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
  }
  const glm::vec2 required((cellSize_.x + spacing_.x) * static_cast<float>(actualX) - spacing_.x,
                           (cellSize_.y + spacing_.y) * static_cast<float>(actualY) - spacing_.y);
  const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the trimmed block, not the full capacity: with 3 columns in use, column 0
    // becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine::ui
