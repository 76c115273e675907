// Decorative rooms.
#include "game/minigames/mine/MineCellSpecialRoom.h"

#include "game/foundation/util/Random.h"

namespace game {

// Picks a random room sprite and shows it; the current sprite stays when the list is empty or the
// picked entry is unset.
void MineCellSpecialRoom::Init() {
  if (roomSprites.empty()) return;
  const int index = Random::Range(0, static_cast<int>(roomSprites.size()));
  const auto& sprite = roomSprites[static_cast<std::size_t>(index)];
  if (!sprite) return;
  if (engine::SpriteRenderer* r = roomSpriteRenderer.Get()) r->SetSprite(sprite);
}

}  // namespace game
