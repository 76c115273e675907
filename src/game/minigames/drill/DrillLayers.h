// Physics layers and object labels of the drill game's scene.
#pragma once

namespace game {

/// Layer of intact clusters, and of broken pieces in their first seconds.
inline constexpr int kDrillObjectLayer = 12;
/// Layer broken pieces move to once they have settled: they stop touching the machine's body
/// but still fall into the vacuum's mouth.
inline constexpr int kDrillTriggerLayer = 13;
/// Layer of the machine's body.
inline constexpr int kDrillMachineLayer = 14;

inline constexpr int kDrillObjectLayerMask = 1 << kDrillObjectLayer;
inline constexpr int kDrillTriggerLayerMask = 1 << kDrillTriggerLayer;

/// Labels the strip's objects carry.
inline constexpr const char* kClusterLabel = "Cluster";
inline constexpr const char* kBoundaryLabel = "Boundary";

}  // namespace game
