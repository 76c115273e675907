// Position shake.
#include "game/interface/effects/TransformShakeAnimation.h"

#include "engine/tween/Tweens.h"

namespace game {

// The fields are read at each call, so an edit takes effect from the next shake.
void TransformShakeAnimation::DoShake() {
  engine::Tweens::ShakePosition(transform(), duration, strength, vibrato, 90.0f, true);
}

}  // namespace game
