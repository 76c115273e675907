// Reading the town camera's tuning asset.
#include "game/town/camera/CameraMovementConfig.h"

#include "engine/assets/JsonRead.h"

namespace game {

// A value that is not an object is reported once and leaves every field as it was. Otherwise all
// fields are read first and checked afterwards, so the checks see given values combined with
// defaults: a file with only minZoom 12 fails against the default maxZoom 10. A failed check
// reports and goes on to the next; it corrects nothing.
void CameraMovementConfig::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("camera movement config object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "deviceType", deviceType, ctx);
  engine::ReadOptional(j, "baseMovementSpeed", baseMovementSpeed, ctx);
  engine::ReadOptional(j, "minZoomMovementMultiplier", minZoomMovementMultiplier, ctx);
  engine::ReadOptional(j, "maxZoomMovementMultiplier", maxZoomMovementMultiplier, ctx);
  engine::ReadOptional(j, "smoothSpeed", smoothSpeed, ctx);
  engine::ReadOptional(j, "inertiaDecay", inertiaDecay, ctx);
  engine::ReadOptional(j, "minVelocityThreshold", minVelocityThreshold, ctx);
  engine::ReadOptional(j, "zoomSpeed", zoomSpeed, ctx);
  engine::ReadOptional(j, "minZoom", minZoom, ctx);
  engine::ReadOptional(j, "maxZoom", maxZoom, ctx);
  engine::ReadOptional(j, "zoomSmoothTime", zoomSmoothTime, ctx);
  engine::ReadOptional(j, "zoomMaxBounds", zoomMaxBounds, ctx);
  engine::ReadOptional(j, "canZoomToInputPos", canZoomToInputPos, ctx);
  engine::ReadOptional(j, "zoomToInputPosSpeed", zoomToInputPosSpeed, ctx);
  engine::ReadOptional(j, "returnToBoundsSpeed", returnToBoundsSpeed, ctx);

  const int device = static_cast<int>(deviceType);
  if (device < 0 || device > static_cast<int>(DeviceType::IOS_Device)) ctx.FieldError("deviceType must be 0, 1 or 2");
  // A zero or negative zoom is refused by the camera, so such a range could never be shown.
  if (!(minZoom > 0)) ctx.FieldError("minZoom must be above 0");
  if (!(maxZoom >= minZoom)) ctx.FieldError("maxZoom must not be below minZoom");
  // Keeps the pinch range around the resting one: with zooms 4.5 and 10, (0.8, 1.2) gives 3.6 to
  // 12. Like the other negated checks, this also rejects NaN.
  if (!(zoomMaxBounds.x > 0 && zoomMaxBounds.x <= 1 && zoomMaxBounds.y >= 1))
    ctx.FieldError("zoomMaxBounds must have 0 < x <= 1 <= y");
  if (!(zoomSmoothTime > 0)) ctx.FieldError("zoomSmoothTime must be above 0 seconds");
  // A factor of 1 would never slow the glide. At 0.95 a speed of 1 falls below 0.01 after 90
  // frames.
  if (!(inertiaDecay >= 0 && inertiaDecay < 1)) ctx.FieldError("inertiaDecay must be in [0, 1)");
  // Repeated multiplication only approaches zero, so a positive threshold is what ends the glide.
  if (!(minVelocityThreshold > 0)) ctx.FieldError("minVelocityThreshold must be above 0");
}

}  // namespace game
