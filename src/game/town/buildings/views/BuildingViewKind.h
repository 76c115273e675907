// The kinds of world view a building asks the town's view pool for.
#pragma once

namespace game {

/// What kind of view a building asks the pool for.
enum class BuildingViewKind { House, Bank, ElectricityGenerator, LandDeed, WaterReservoir, InstallProgress };

}  // namespace game
