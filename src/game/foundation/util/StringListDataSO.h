// Authored list of texts (names, lines) from which the game picks shuffled or random entries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// A data asset {"data": ["a", "b", ...]}. Picks use the shared Random.
class StringListDataSO {
 public:
  StringListDataSO() = default;
  explicit StringListDataSO(std::vector<std::string> data) : data_(std::move(data)) {}

  /// Data-asset reader (see engine/assets/JsonRead.h); a missing "data" reads as an empty list.
  void Read(const nlohmann::json& json, engine::ReadContext& ctx);

  /// A shuffled copy of the texts, cut to its first `count` (all of them when there are fewer; none for a
  /// count of 0 or below).
  std::vector<std::string> GetRandomList(int count) const;
  /// The text at `index` when 0 ≤ index < count; otherwise a random text, or "" when the list is empty.
  std::string GetDataAtIndex(int index) const;
  const std::vector<std::string>& data() const { return data_; }

 private:
  std::vector<std::string> data_;
};

}  // namespace game
