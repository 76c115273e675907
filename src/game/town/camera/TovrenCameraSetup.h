// The town template's camera set-up: start view, allowed-position polygons and tuning per device.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/town/camera/CameraMovementConfig.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

/// Sits on the root of a town template; every field is set by the template's builder and read
/// once per town load, when the town camera is started with
/// `InitializeCameraMovement(GetCameraMovementConfig(), planeTransforms, maxPlaneTransforms,
/// initialCameraPositionTransform, initialZoomLevel)`.
class TovrenCameraSetup : public engine::Component {
 public:
  /// One tuning per device kind; the first match wins.
  std::vector<std::shared_ptr<const CameraMovementConfig>> cityCameraMovementConfigs;
  /// Start position and facing of the camera rig.
  engine::Handle<engine::Transform> initialCameraPositionTransform;
  /// Start zoom (orthographic size, world units).
  float initialZoomLevel = 0;
  /// Corners of the default polygon, in order.
  std::vector<engine::Handle<engine::Transform>> planeTransforms;
  /// Corners of the larger polygon allowed while a finger is down, in order.
  std::vector<engine::Handle<engine::Transform>> maxPlaneTransforms;

  /// The first configuration whose deviceType is this device's (Utility::GetDeviceType), or
  /// empty when none matches.
  std::shared_ptr<const CameraMovementConfig> GetCameraMovementConfig() const;
};

}  // namespace game
