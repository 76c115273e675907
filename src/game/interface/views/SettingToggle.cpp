// Settings switch: state from a getter, changes to a setter, the knob slid by a tween.
#include "game/interface/views/SettingToggle.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/services/SoundHandler.h"
#include "game/foundation/services/SoundType.h"

namespace game {

void SettingToggle::Awake() {
  if (auto* toggle = mainToggle.Get()) toggle->onValueChanged.Add(this, [this](bool) { OnChangeValue_Toggle(); });
}

bool SettingToggle::IsOn() const {
  auto* toggle = mainToggle.Get();
  return toggle && toggle->isOn();
}

void SettingToggle::InitView(std::function<bool()> getValue, std::function<void(bool)> onValueChanged) {
  getToogleValueFunc = std::move(getValue);
  onToggleValueChangedAction = std::move(onValueChanged);
  const bool on = getToogleValueFunc ? getToogleValueFunc() : false;
  if (auto* toggle = mainToggle.Get()) toggle->SetIsOnWithoutNotify(on);
  if (auto* track = image.Get()) track->SetSprite(on ? onSprite : offSprite);
  SetToggleView(false);
}

void SettingToggle::OnChangeValue_Toggle() {
  SetToggleView(true);
  if (onToggleValueChangedAction) onToggleValueChangedAction(IsOn());
  if (auto* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void SettingToggle::SetToggleView(bool isAnimate) {
  const bool on = IsOn();
  engine::ui::RectTransform* place = on ? onPosition.Get() : offPosition.Get();
  engine::ui::Image* knob = toggleSetImage.Get();
  if (!place || !knob) return;
  engine::Transform& knobTransform = knob->transform();
  engine::Tweens::Kill(&knobTransform);  // a quick second switch must not fight the first slide
  if (isAnimate) {
    if (auto* track = image.Get()) track->SetSprite(on ? onSprite : offSprite);
    // Slide in the knob's parent space: the settings panel may itself still be sliding in, and a
    // target taken in world space would be left behind by it.
    engine::Transform* parent = knobTransform.parent();
    const glm::vec3 target = parent ? parent->InverseTransformPoint(place->position()) : place->position();
    engine::Tweens::LocalMove(knobTransform, target, kKnobSeconds).SetEase(engine::Ease::OutQuad);
  } else {
    knobTransform.SetPosition(place->position());
  }
}

}  // namespace game
