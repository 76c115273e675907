// Popup transition data.
#include "game/interface/views/PopUpAnimationDataSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

engine::AnimationCurve PopUpAnimationDataSO::DefaultCurve() {
  // Leaves fast, passes the resting place by about 4 % and settles back on it.
  return engine::AnimationCurve({
      engine::Keyframe{0.0f, 0.0f, 0.0f, 2.6f},
      engine::Keyframe{0.72f, 1.04f, 0.0f, 0.0f},
      engine::Keyframe{1.0f, 1.0f, 0.0f, 0.0f},
  });
}

void PopUpAnimationDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("popup animation object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "yCurve", yCurve, ctx);
  engine::ReadOptional(j, "InSpeed", InSpeed, ctx);
  engine::ReadOptional(j, "OutSpeed", OutSpeed, ctx);
  if (InSpeed <= 0) ctx.FieldError("InSpeed must be above 0 seconds");
  if (OutSpeed <= 0) ctx.FieldError("OutSpeed must be above 0 seconds");
}

}  // namespace game
