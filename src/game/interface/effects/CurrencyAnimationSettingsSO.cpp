// Fly-effect settings: reading and applying.
#include "game/interface/effects/CurrencyAnimationSettingsSO.h"

#include "engine/assets/JsonRead.h"

#include "game/interface/effects/CurrencyAnimation.h"

namespace game {

// Loads the values of one fly effect from JSON and copies the motion part onto a
// CurrencyAnimation. Read fills the fields and checks the two speeds; ApplyTo then overwrites the
// effect's fields with whatever the settings hold. Flights under way read the curves and endSize
// on every step, so applying new settings changes them at once, while their duration stays as
// computed at take-off.
void CurrencyAnimationSettingsSO::ApplyTo(CurrencyAnimation& effect) const {
  effect.speed = speed;
  effect.interval = interval;
  effect.delay = delay;
  effect.moveCurve = moveCurve;
  effect.scaleCurve = scaleCurve;
  effect.endSize = endSize;
  effect.useOnPlaceAnimation = useOnPlaceAnimation;
  effect.speedOnPlace = speedOnPlace;
  effect.startSizeOnPlace = startSizeOnPlace;
  effect.endSizeOnPlace = endSizeOnPlace;
  effect.scaleCurveOnPlace = scaleCurveOnPlace;
  effect.easeOutCurve = easeOutCurve;
  effect.isLeftDirection = isLeftDirection;
  effect.useRandomStartPosition = useRandomStartPosition;
  effect.randomStartPositionRadius = randomStartPositionRadius;
  effect.pauseTimeAfterRandomStart = pauseTimeAfterRandomStart;
}

void CurrencyAnimationSettingsSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Any other JSON type is reported and nothing is read, so the fields keep the values they had.
  if (!j.is_object()) {
    ctx.TypeError("fly effect settings object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "iconSprite", iconSprite, ctx);
  engine::ReadOptional(j, "iconColor", iconColor, ctx);
  engine::ReadOptional(j, "iconSize", iconSize, ctx);
  engine::ReadOptional(j, "midAnchor", midAnchor, ctx);
  engine::ReadOptional(j, "mid2Anchor", mid2Anchor, ctx);
  engine::ReadOptional(j, "speed", speed, ctx);
  engine::ReadOptional(j, "interval", interval, ctx);
  engine::ReadOptional(j, "delay", delay, ctx);
  engine::ReadOptional(j, "moveCurve", moveCurve, ctx);
  engine::ReadOptional(j, "scaleCurve", scaleCurve, ctx);
  engine::ReadOptional(j, "endSize", endSize, ctx);
  engine::ReadOptional(j, "useOnPlaceAnimation", useOnPlaceAnimation, ctx);
  engine::ReadOptional(j, "speedOnPlace", speedOnPlace, ctx);
  engine::ReadOptional(j, "startSizeOnPlace", startSizeOnPlace, ctx);
  engine::ReadOptional(j, "endSizeOnPlace", endSizeOnPlace, ctx);
  engine::ReadOptional(j, "scaleCurveOnPlace", scaleCurveOnPlace, ctx);
  engine::ReadOptional(j, "easeOutCurve", easeOutCurve, ctx);
  engine::ReadOptional(j, "isLeftDirection", isLeftDirection, ctx);
  engine::ReadOptional(j, "useRandomStartPosition", useRandomStartPosition, ctx);
  engine::ReadOptional(j, "randomStartPositionRadius", randomStartPositionRadius, ctx);
  engine::ReadOptional(j, "pauseTimeAfterRandomStart", pauseTimeAfterRandomStart, ctx);
  // Either makes the asset unreadable: the effects view then falls back to the defaults.
  if (speed <= 0) ctx.FieldError("speed must be above 0");
  // Both checks run after all the reads, so one pass can report both errors. The effect divides
  // path length by speed and frame time by speedOnPlace, and treats zero or less as finishing in a
  // single step.
  if (speedOnPlace <= 0) ctx.FieldError("speedOnPlace must be above 0 seconds");
}

}  // namespace game
