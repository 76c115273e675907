// Icon-and-text row.
#include "game/interface/views/UIImageTextView.h"

#include "engine/core/GameObject.h"

namespace game {

// Both SetView forms end in the one with a colour; this one passes white, so a reused row loses an
// earlier tint. A missing image or text is skipped and the row still activates.
void UIImageTextView::SetView(std::shared_ptr<const engine::Sprite> imageSprite, const std::string& text) {
  SetView(std::move(imageSprite), engine::Color::White(), text);
}

void UIImageTextView::SetView(std::shared_ptr<const engine::Sprite> imageSprite, engine::Color imageColor,
                              const std::string& text) {
  if (auto* image = viewImage.Get()) {
    image->SetSprite(std::move(imageSprite));
    image->SetColor(imageColor);
  }
  if (auto* t = viewText.Get()) t->SetText(text);
  gameObject().SetActive(true);
}

void UIImageTextView::ResetView() { gameObject().SetActive(false); }

}  // namespace game
