// Constant spin.
#include "game/interface/effects/TransformRotater.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

// Read again at each enable, so a rotation set while disabled becomes the new starting pose.
void TransformRotater::OnEnable() { euler_ = transform().localEulerAngles(); }

void TransformRotater::Update() {
  // At 90 degrees per second, a 0.02 s frame adds 1.8 degrees.
  euler_ += rotateSpeed * engine::Time::unscaledDeltaTime();
  transform().SetLocalEulerAngles(euler_);
}

}  // namespace game
