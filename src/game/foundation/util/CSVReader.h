// Comma-separated values: rows of named cells, and the same rows as a JSON object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

/// Commas inside double quotes do not split; any line break ends a line.
class CSVReader {
 public:
  using Row = std::map<std::string, nlohmann::json>;
  CSVReader() = delete;

  /// The first line names the columns; each later line whose first cell is not empty becomes a row.
  /// A cell (quotes trimmed from both ends, backslashes removed) is an int when it reads as one,
  /// else a float when it reads as one, else text. Fewer than two lines give no rows.
  static std::vector<Row> Read(std::string_view text);
  /// {mainField: [...]}: the first line's trimmed names, one object of trimmed texts per later
  /// line that is not blank (the empty text for cells the line lacks).
  static nlohmann::ordered_json ConvertCSVToJSON(std::string_view csvData, const std::string& mainField = "data");
};

/// Holds a callback for a later call.
class ActionBinder {
 public:
  explicit ActionBinder(std::function<void()> actionToCall) : actionToCall(std::move(actionToCall)) {}
  /// Calls the callback when there is one.
  void InvokeAction() const {
    if (actionToCall) actionToCall();
  }

  std::function<void()> actionToCall;
};

}  // namespace game
