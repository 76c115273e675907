// A settings switch: a toggle with a sliding knob and an on/off track sprite.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace game {

/// Reads its state from a getter when initialised (silently, knob placed at once) and reports each
/// change to a setter, then requests the click sound. The knob slides over 0.2 s of scaled time.
class SettingToggle : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> mainToggle;
  /// The knob.
  engine::Handle<engine::ui::Image> toggleSetImage;
  /// Where the knob sits when on and when off.
  engine::Handle<engine::ui::RectTransform> onPosition;
  engine::Handle<engine::ui::RectTransform> offPosition;
  /// The track, showing `onSprite` or `offSprite`.
  engine::Handle<engine::ui::Image> image;
  std::shared_ptr<const engine::Sprite> onSprite;
  std::shared_ptr<const engine::Sprite> offSprite;
  std::function<bool()> getToogleValueFunc;
  std::function<void(bool)> onToggleValueChangedAction;

  /// Knob slide time in seconds.
  static constexpr float kKnobSeconds = 0.2f;

  /// Stores both callbacks, takes the getter's state without raising the toggle's change, sets the
  /// track sprite and places the knob at once.
  void InitView(std::function<bool()> getValue, std::function<void(bool)> onValueChanged);
  /// The toggle's change: slides the knob, reports the new state, then requests the click sound.
  void OnChangeValue_Toggle();
  /// Knob to the on or off place: animated it also swaps the track sprite; not animated it is
  /// placed at once and the sprite stays.
  void SetToggleView(bool isAnimate);

 protected:
  void Awake() override;

 private:
  bool IsOn() const;
};

}  // namespace game
