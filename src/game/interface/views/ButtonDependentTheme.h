// Swaps a sprite and a text colour with the interactable state of a button.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// Index 0 of both lists is the interactable look, index 1 the non-interactable one. The theme
/// follows the button only when enabled and on the layout refresh signal.
class ButtonDependentTheme : public engine::Component {
 public:
  bool spriteSwap = false;
  engine::Handle<engine::ui::Image> targetImage;
  std::vector<std::shared_ptr<const engine::Sprite>> spritesToChange;
  bool textColorChange = false;
  engine::Handle<engine::ui::Text> targetText;
  std::vector<engine::Color> colorsToChange;
  /// Found on its own object when not set.
  engine::Handle<engine::ui::Button> myButton;

  /// Applies the look of the button's current state.
  void ChangeTheme();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription refresh_;
};

}  // namespace game
