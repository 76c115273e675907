// Button press punch.
#include "game/interface/effects/ButtonClickAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonClickAnimation::Awake() {
  if (!targetTransform.IsAlive()) targetTransform = &transform();
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Add(this, &ButtonClickAnimation::OnClick);
}

void ButtonClickAnimation::OnClick() {
  engine::Transform* target = targetTransform.Get();
  if (!target) return;
  // A punch still running would keep writing its own offsets (and the new one would start from
  // them), so the previous press ends here before the scale goes back to rest.
  if (press_.IsActive()) press_.Kill();
  target->SetLocalScale(defaultScale);
  press_ = engine::Tweens::PunchScale(*target, glm::vec3(-0.1f), 0.15f, 4, 1.0f);
}

}  // namespace game
