// Moves an object while a colour gradient plays on an interface image.
#pragma once

#include "engine/ui/Image.h"

#include "game/interface/effects/BaseMoveGraphicWithFade.h"

namespace game {

/// See BaseMoveGraphicWithFade; the coloured element is `image`.
class MoveImageWithFade : public BaseMoveGraphicWithFade {
 public:
  engine::Handle<engine::ui::Image> image;

 protected:
  engine::ui::Graphic* ColouredGraphic() const override { return image.Get(); }
};

}  // namespace game
