// Small readers shared by the building and upgrade assets: amounts that must not be negative.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"

namespace game::building_data {

/// Reads field `name` like ReadField and reports "must not be negative" for a value below 0 (or a
/// non-finite float), keeping the previous value then. A negative price would pay the player.
template <class T>
bool ReadNonNegative(const nlohmann::json& j, std::string_view name, T& out, engine::ReadContext& ctx,
                     engine::FieldMode mode) {
  T value = out;
  if (!engine::ReadField(j, name, value, ctx, mode)) return false;
  bool bad = value < T{};
  if constexpr (std::is_floating_point_v<T>) bad = bad || !std::isfinite(value);
  if (bad) {
    auto scope = ctx.Field(name);
    ctx.FieldError("must be a finite value of at least 0");
    return false;
  }
  out = value;
  return true;
}

}  // namespace game::building_data
