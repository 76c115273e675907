// Button-state theme.
#include "game/interface/views/ButtonDependentTheme.h"

#include "game/interface/views/UIUtilityEvents.h"

namespace game {

// Subscribes to the layout refresh while enabled and reapplies the look on each signal, so a
// change of the button's state between signals shows only at the next one.
void ButtonDependentTheme::Awake() {
  if (!myButton.IsAlive()) myButton = GetComponent<engine::ui::Button>();
}

void ButtonDependentTheme::OnEnable() {
  refresh_ = UIUtilityEvents::onRefreshUIRects.Add(this, [this] { ChangeTheme(); });
  ChangeTheme();
}

void ButtonDependentTheme::OnDisable() { UIUtilityEvents::onRefreshUIRects.Remove(refresh_); }

void ButtonDependentTheme::ChangeTheme() {
  const engine::ui::Button* button = myButton.Get();
  // A dead button handle gives 1; a list of one entry then leaves its target unchanged.
  const std::size_t index = button && button->interactable() ? 0 : 1;
  if (spriteSwap && index < spritesToChange.size())
    if (auto* image = targetImage.Get()) image->SetSprite(spritesToChange[index]);
  if (textColorChange && index < colorsToChange.size())
    if (auto* text = targetText.Get()) text->SetColor(colorsToChange[index]);
}

}  // namespace game
