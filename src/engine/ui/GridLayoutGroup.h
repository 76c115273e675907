// Children in a grid of equal cells.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Every child takes cellSize; cells fill rows (or columns, by startAxis) from startCorner,
/// `spacing` apart; the whole grid is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  /// Default (100, 100).
  glm::vec2 cellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size);
  /// Default (0, 0).
  glm::vec2 spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing);
  /// Default UpperLeft.
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  /// Fill rows first (Horizontal, default) or columns first.
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis);
  /// Default Flexible (as many columns as fit the width).
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  /// Columns or rows of a fixed constraint, at least 1. Default 2.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);

  glm::vec2 cellSize_{100, 100};
  glm::vec2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
