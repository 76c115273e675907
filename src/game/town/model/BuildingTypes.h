// Registration of the building, cost, requirement and perk kinds with the asset reader.
#pragma once

namespace game {

/// Registers every "$type" of the building assets: the six building kinds, the install costs and
/// requirements, the upgrade costs and the eight perks. Call once at start-up before loading any
/// building; calling again is harmless.
void RegisterBuildingTypes();

}  // namespace game
