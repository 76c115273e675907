// A one-finger drag fed to the input as if a player made it, for screenshots of a moved view.
#pragma once

#include <glm/vec2.hpp>

namespace app {

/// Presses at `from` at game time `start` (unscaled seconds), moves in a straight line to `to` over
/// `duration` seconds, one step a frame, then releases. Installs a frame hook on the engine.
void InstallScriptedDrag(glm::vec2 from, glm::vec2 to, double start, double duration);

}  // namespace app
