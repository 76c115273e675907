// Camera moves of the town's taps: a slot is looked at from below, 20 units off, at zoom 50.
#pragma once

#include <glm/vec3.hpp>

namespace game {

/// Moves the town camera to look at `position` the way a tap on a slot does. Nothing (logged once)
/// when the town scene has no camera manager.
void FocusTownCameraOnSlot(glm::vec3 position);

}  // namespace game
