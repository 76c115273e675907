// Applying and reading an element animation.
#include "game/interface/effects/AnimationData.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Blends the enabled channels between their ends, each by its own curve sampled at the same
// progress, and fills these settings from JSON. Apply keeps no state between calls, so progress
// may jump or run backwards, and a disabled channel leaves its part of the target untouched.
void AnimationData::Apply(float p, engine::Transform& target, engine::ui::CanvasGroup* group) const {
  // From x 10 to 30, a curve value of 1.2 gives 10 + 20 × 1.2 = 34, past the end.
  if (isPosition) target.SetLocalPosition(startPos + (endPos - startPos) * positionCurve.Evaluate(p));
  if (isScale) target.SetLocalScale(startScale + (endScale - startScale) * scaleCurve.Evaluate(p));
  // Angles blend as plain numbers, so 350 to 10 turns back through 180 instead of crossing 360.
  if (isRotation) target.SetLocalEulerAngles(startRotation + (endRotation - startRotation) * rotationCurve.Evaluate(p));
  if (isAlpha && group) group->SetAlpha(startAlpha + (endAlpha - startAlpha) * alphaCurve.Evaluate(p));
}

void AnimationData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Anything but an object is reported through the context and leaves all fields as they were.
  if (!j.is_object()) {
    ctx.TypeError("animation data object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "isPosition", isPosition, ctx);
  engine::ReadOptional(j, "startPos", startPos, ctx);
  engine::ReadOptional(j, "endPos", endPos, ctx);
  engine::ReadOptional(j, "positionCurve", positionCurve, ctx);
  engine::ReadOptional(j, "isScale", isScale, ctx);
  engine::ReadOptional(j, "startScale", startScale, ctx);
  engine::ReadOptional(j, "endScale", endScale, ctx);
  engine::ReadOptional(j, "scaleCurve", scaleCurve, ctx);
  engine::ReadOptional(j, "isRotation", isRotation, ctx);
  engine::ReadOptional(j, "startRotation", startRotation, ctx);
  engine::ReadOptional(j, "endRotation", endRotation, ctx);
  engine::ReadOptional(j, "rotationCurve", rotationCurve, ctx);
  engine::ReadOptional(j, "isAlpha", isAlpha, ctx);
  engine::ReadOptional(j, "startAlpha", startAlpha, ctx);
  engine::ReadOptional(j, "endAlpha", endAlpha, ctx);
  engine::ReadOptional(j, "alphaCurve", alphaCurve, ctx);
}

}  // namespace game
