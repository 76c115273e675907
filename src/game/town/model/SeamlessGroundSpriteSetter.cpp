// Seamless ground sprite setter.
#include "game/town/model/SeamlessGroundSpriteSetter.h"

namespace game {

void SeamlessGroundSpriteSetter::Awake() {
  transformSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The sprite is handed over only here; a spriteToSet assigned later does not reach the renderer
  // by itself.
  if (engine::SpriteRenderer* renderer = transformSpriteRenderer.Get()) renderer->SetSprite(spriteToSet);
}

}  // namespace game
