// Authored list of texts.
#include "game/foundation/util/StringListDataSO.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"

#include "game/foundation/util/IListExtensions.h"
#include "game/foundation/util/Utility.h"

namespace game {

// Loads a list of texts and hands out shuffled selections or single entries. GetDataAtIndex falls
// back to a random entry when the index is outside the list.
void StringListDataSO::Read(const nlohmann::json& json, engine::ReadContext& ctx) {
  data_.clear();
  engine::ReadOptional(json, "data", data_, ctx);
}

std::vector<std::string> StringListDataSO::GetRandomList(int count) const {
  std::vector<std::string> list = data_;
  IListExtensions::Shuffle(list);
  // Asking for more texts than there are gives the whole list, a negative count an empty one.
  list.resize(std::min(list.size(), static_cast<std::size_t>(std::max(count, 0))));
  return list;
}

std::string StringListDataSO::GetDataAtIndex(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < data_.size()) return data_[static_cast<std::size_t>(index)];
  return Utility::GetRandomItemFromList(data_);
}

}  // namespace game
