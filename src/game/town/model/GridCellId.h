// A row and column on a grid, as a plain value.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// Rows and columns count from whatever origin the grid's owner picks; any int is accepted.
struct GridCellId {
  int rowNumber = 0;
  int colNumber = 0;

  GridCellId() = default;
  GridCellId(const GridCellId& other) = default;
  GridCellId& operator=(const GridCellId& other) = default;
  GridCellId(int rowNumber, int colNumber) : rowNumber(rowNumber), colNumber(colNumber) {}

  /// Both numbers equal.
  bool IsEqual(const GridCellId& other) const { return rowNumber == other.rowNumber && colNumber == other.colNumber; }
  /// An independent copy.
  GridCellId Clone() const { return GridCellId(*this); }
};

/// {"rowNumber": r, "colNumber": c}.
void to_json(nlohmann::ordered_json& j, const GridCellId& id);
/// Reads the two numbers; a missing or non-integer field stays 0 (with a warning). Never throws.
void from_json(const nlohmann::ordered_json& j, GridCellId& id);
void Read(const nlohmann::json& j, GridCellId& id, engine::ReadContext& ctx);

}  // namespace game
