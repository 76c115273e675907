// Grid cell id JSON form.
#include "game/town/model/GridCellId.h"

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const GridCellId& id) {
  j = nlohmann::ordered_json::object();
  j["rowNumber"] = id.rowNumber;
  j["colNumber"] = id.colNumber;
}

void Read(const nlohmann::json& j, GridCellId& id, engine::ReadContext& ctx) {
  // Null passes silently, while another non-object value only warns, so the surrounding record can
  // go on loading. In both cases the id keeps the numbers it came in with, which are 0, 0 for a
  // fresh cell.
  if (!j.is_null() && !j.is_object()) {
    ctx.Warning(std::string("expected object, got ") + j.type_name() + "; the cell reads as 0, 0");
    return;
  }
  if (j.is_null()) return;
  engine::ReadTolerated(j, "rowNumber", id.rowNumber, ctx, "; it reads as 0");
  engine::ReadTolerated(j, "colNumber", id.colNumber, ctx, "; it reads as 0");
}

void from_json(const nlohmann::ordered_json& j, GridCellId& id) { ReadRecordOrThrow(j, id, "GridCellId"); }

}  // namespace game
