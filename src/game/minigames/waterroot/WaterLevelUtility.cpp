// Sprite copying for authoring the water-root level.
#include "game/minigames/waterroot/WaterLevelUtility.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

#include "game/minigames/waterroot/Water.h"

namespace game {

// Visits the drops below this object and passes over those with no child or no sprite renderer
// under the first one. A drop whose waterSprite resolves to nothing is still written: its target's
// sprite becomes null, and the log line appears all the same.
void WaterLevelUtility::SetWaterSprites() {
  for (Water* water : gameObject().GetComponentsInChildren<Water>(true)) {
    engine::GameObject& drop = water->gameObject();
    if (drop.childCount() == 0) continue;
    auto* target = drop.GetChild(0).GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!target) continue;
    auto* source = water->waterSprite.Get();
    target->SetSprite(source ? source->sprite() : nullptr);
    engine::Log::Info("Sprite set in " + std::string(drop.name()));
  }
}

}  // namespace game
