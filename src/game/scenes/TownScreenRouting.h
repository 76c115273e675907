// Routes the slots' and buildings' screen requests to the town's build and upgrade screens.
#pragma once

namespace game {

/// Installs the town's screens as the TownScreenServices the slots and buildings call.
void InstallTownScreenRouting();

}  // namespace game
