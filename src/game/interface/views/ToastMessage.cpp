// Toast run.
#include "game/interface/views/ToastMessage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

// Drives one toast from activation to deactivation, which is what marks it free for the pool.
// ShowToastMessage fixes both world end points once, so a parent that moves mid-run does not carry
// the path along, and Run then steps position and alpha each frame.
glm::vec3 ToastMessage::OffsetToWorld(glm::vec3 offset) const {
  const engine::Transform* parent = transform().parent();
  return parent ? parent->TransformVector(offset) : offset;
}

void ToastMessage::ShowToastMessage(const std::string& text, glm::vec3 startPosition, Action endAction) {
  gameObject().SetActive(true);
  if (auto* t = message.Get()) t->SetText(text);
  endAction_ = std::move(endAction);
  startPos_ = startPosition + OffsetToWorld(startPosOffset);
  endPos_ = startPos_ + OffsetToWorld(endPosOffset);
  // A run still going is stopped first, so two never move the same toast.
  routine_.Stop();
  routine_ = StartRoutine(Run());
}

engine::Routine ToastMessage::Run() {
  const float rate = 1.0f / std::max(animationTime, 1e-4f);
  float i = 0;
  for (;;) {
    if (i >= 1) {
      if (Action done = endAction_) done();
      gameObject().SetActive(false);  // free again
      co_return;
    }
    // With animationTime 2 the rate is 0.5, so a 0.02 s frame adds 0.01. The end is tested before
    // this step, so the frame that reaches 1 is still drawn and the toast frees itself on the
    // next.
    i += engine::Time::deltaTime() * rate;
    transform().SetPosition(startPos_ + (endPos_ - startPos_) * positionCurve.Evaluate(i));
    if (auto* group = cg.Get()) group->SetAlpha(alphaCurve.Evaluate(i));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
