// Grid cell id JSON form.
#include "game/town/model/GridCellId.h"

namespace game {
namespace {

int ReadInt(const nlohmann::ordered_json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return 0;
  return it->get<int>();
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const GridCellId& id) {
  j = nlohmann::ordered_json::object();
  j["rowNumber"] = id.rowNumber;
  j["colNumber"] = id.colNumber;
}

void from_json(const nlohmann::ordered_json& j, GridCellId& id) {
  id = GridCellId{};
  if (!j.is_object()) return;
  id.rowNumber = ReadInt(j, "rowNumber");
  id.colNumber = ReadInt(j, "colNumber");
}

}  // namespace game
