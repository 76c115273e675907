// The soil band a water drop belongs to; it decides what the drop is worth.
#pragma once

namespace game {

/// Numbers are part of the level's authored data: append, never renumber.
enum class WaterLayer { None = 0, Top = 1, Middle = 2, Bottom = 3 };

}  // namespace game
