// Button press pop.
#include "game/interface/effects/ButtonClickAnimationWithCurve.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonClickAnimationWithCurve::Awake() {
  if (!targetTransform.IsAlive()) targetTransform = &transform();
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.Add(this, &ButtonClickAnimationWithCurve::OnClick);
}

void ButtonClickAnimationWithCurve::OnClick() {
  engine::Transform* target = targetTransform.Get();
  if (!target) return;
  if (press_.IsActive()) press_.Kill();  // the previous press ends here, as with ButtonClickAnimation
  target->SetLocalScale(defaultScale);
  // From the uniform 1.2 back to the resting scale.
  press_ = engine::Tweens::Scale(*target, defaultScale, 0.3f);
  if (scaleCurve.Length() > 0) press_.SetEase(scaleCurve);
  target->SetLocalScale(glm::vec3(1.2f));
}

}  // namespace game
