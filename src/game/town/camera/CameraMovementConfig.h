// Tuning asset of the town camera: drag, glide, zoom limits and pull-back rates, per device kind.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/util/Utility.h"

namespace game {

/// Data (Resources "Settings/Camera/..."): every field optional, defaults as below. "Zoom" is the
/// camera's orthographic size (half the view height in world units): larger shows more.
struct CameraMovementConfig {
  /// Device kind this tuning is for, as its integer ("deviceType": 1 is Android_Device). Default Editor_Device.
  DeviceType deviceType = DeviceType::Editor_Device;
  /// Drag follow rate, per second. Default 5.
  float baseMovementSpeed = 5.0f;
  /// Factors of the dynamic movement speed at minZoom and at maxZoom. Defaults 0.4 and 0.8.
  float minZoomMovementMultiplier = 0.4f;
  float maxZoomMovementMultiplier = 0.8f;
  /// Kept for the rectangle-bounded controller; the town's controller does not read it. Default 0.01.
  float smoothSpeed = 0.01f;
  /// Glide speed factor per frame, 0..1. Default 0.95.
  float inertiaDecay = 0.95f;
  /// The glide stops at or below this speed, world units per frame. Default 0.01.
  float minVelocityThreshold = 0.01f;
  /// Pinch sensitivity: zoom change per 100 pixels of finger distance change. Default 4.
  float zoomSpeed = 4.0f;
  /// Zoom range at rest, both above 0 and minZoom ≤ maxZoom. Defaults 4.5 and 10.
  float minZoom = 4.5f;
  float maxZoom = 10.0f;
  /// Smoothing time of the zoom, seconds. Default 1.
  float zoomSmoothTime = 1.0f;
  /// While pinching the zoom may reach minZoom × x and maxZoom × y (x ≤ 1 ≤ y). Default (1, 1).
  glm::vec2 zoomMaxBounds{1.0f, 1.0f};
  /// Whether a pinch also moves the rig toward the point between the fingers. Default false.
  bool canZoomToInputPos = false;
  /// Follow rate of that move, per second. Default 10.
  float zoomToInputPosSpeed = 10.0f;
  /// Pull-back rate into the default polygon, per second. Default 2.
  float returnToBoundsSpeed = 2.0f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
