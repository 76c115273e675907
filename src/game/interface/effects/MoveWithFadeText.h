// Moves an object while a colour gradient plays on an interface text (a "+N" gain, for example).
#pragma once

#include "engine/ui/Text.h"

#include "game/interface/effects/BaseMoveGraphicWithFade.h"

namespace game {

/// See BaseMoveGraphicWithFade; the coloured element is `text`.
class MoveWithFadeText : public BaseMoveGraphicWithFade {
 public:
  engine::Handle<engine::ui::Text> text;

 protected:
  engine::ui::Graphic* ColouredGraphic() const override { return text.Get(); }
};

}  // namespace game
