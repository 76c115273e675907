// An icon-and-text row.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIImageTextView : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> viewImage;
  engine::Handle<engine::ui::Text> viewText;

  /// Sets the icon (any sprite, none included) in opaque white and the text; activates the row.
  void SetView(std::shared_ptr<const engine::Sprite> imageSprite, const std::string& text);
  /// The same with the given icon colour.
  void SetView(std::shared_ptr<const engine::Sprite> imageSprite, engine::Color imageColor, const std::string& text);
  /// Deactivates the row.
  void ResetView();
};

}  // namespace game
