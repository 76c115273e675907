// Puts the town camera at the town's start view once its slots exist.
#pragma once

namespace game {

class Tovren;

/// Passes the town's camera set-up (the configuration for this device, both polygons, the start
/// position and zoom) to the town camera's controller. Without a set-up or a controller the camera
/// keeps its place (logged).
void StartTownCamera(Tovren& tovren);

}  // namespace game
