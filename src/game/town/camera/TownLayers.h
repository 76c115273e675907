// Object layers of the town that ray queries filter on.
#pragma once

namespace game {

/// Layer of the colliders a tap on the town may hit: slot interaction boxes, their decorations
/// and lone world buttons.
inline constexpr int kTownTapLayer = 9;
/// Layer of the invisible plane the town camera's rig slides on; drag, pinch and focus rays
/// hit only this layer.
inline constexpr int kTownCameraPlaneLayer = 10;

}  // namespace game
