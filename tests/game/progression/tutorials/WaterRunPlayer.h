// A water-root player for scenarios: holds the stick and steers the hose at the nearest drop below.
#pragma once

#include <limits>

#include "game/interface/views/minigame/FloatingJoystick.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseObject.h"

namespace game::testing {

class WaterRunPlayer {
 public:
  WaterRunPlayer(RootMiniGameManager& game, FloatingJoystick& stick) : game_(game), stick_(stick) {}

  /// One frame of play: while the run goes on, aims the stick at the next drop.
  void Steer() {
    WaterHoseObject* hose = game_.WaterHoseObject();
    if (!game_.IsPlaying() || !hose || hose->dead) return;
    const glm::vec3 p = hose->transform().position();
    Water* target = NextDrop({p.x, p.y});
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    if (!held_) {
      if (stick_.onTapDown) stick_.onTapDown();
      held_ = true;
    }
    if (stick_.onDirection) stick_.onDirection(glm::normalize(glm::vec2(at.x - p.x, at.y - p.y)));
  }
  void Release() {
    if (held_ && stick_.onTapUp) stick_.onTapUp();
    held_ = false;
  }

  /// The nearest drop still to take that is not above the hose's head.
  static Water* NextDrop(glm::vec2 head) {
    Water* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& handle : LevelManager::Instance()->waterObjects) {
      Water* water = handle.Get();
      if (!water || !water->gameObject().activeInHierarchy() || !water->collectionCollider->enabled()) continue;
      const glm::vec3 at = water->transform().position();
      if (at.y > head.y + 0.1f) continue;
      const float distance = glm::length(glm::vec2(at.x, at.y) - head);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = water;
      }
    }
    return best;
  }

 private:
  RootMiniGameManager& game_;
  FloatingJoystick& stick_;
  bool held_ = false;
};

}  // namespace game::testing
