// The mini-game scene's follow camera.
#include "game/minigames/common/CameraFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"

namespace game {

// The guard keeps the first recorded position, so a repeated Start cannot replace the coordinates
// that locked axes hold.
void CameraFollower::Start() {
  if (initialRecorded_) return;
  _initialPosition = transform().position();
  initialRecorded_ = true;
}

void CameraFollower::LateUpdate() {
  engine::Transform* followed = target.Get();
  if (!followed) return;
  const glm::vec3 current = transform().position();
  const glm::vec3 goal = followed->position() + offset;
  glm::vec3 desired;
  // The limit applies to the goal with the offset already added: a target at x 3, offset 0 and
  // limit 1 gives 1. A locked axis skips the limit. std::clamp needs its low bound no greater than
  // the high one, so xAxisMaxLimit must not be negative.
  desired.x = lockXAxis ? _initialPosition.x : std::clamp(goal.x, -xAxisMaxLimit, xAxisMaxLimit);
  desired.y = lockYAxis ? _initialPosition.y : goal.y;
  desired.z = lockZAxis ? _initialPosition.z : goal.z;
  // With smoothSpeed 0.125 and 8 units to go, this frame moves 1 unit and the next 0.875, so the
  // camera slows as it nears the goal.
  transform().SetPosition(current + (desired - current) * std::clamp(smoothSpeed, 0.0f, 1.0f));
}

void CameraFollower::OnPipeDead() {
  // Without a target LateUpdate returns early; otherwise it would pull the camera back while the
  // routine moves it.
  target.Reset();
  StopRoutine(deathShot_);
  deathShot_ = StartRoutine(DeathShot());
}

// The target stays empty after this, so following resumes only once SetFollowTarget is called.
void CameraFollower::CancelDeathShot() {
  StopRoutine(deathShot_);
  deathShot_ = {};
}

CameraDeathShotHost* CameraFollower::Host() {
  BaseMiniGameManager* game = BaseMiniGameManager::Instance();
  return game ? game->Convert<CameraDeathShotHost>() : nullptr;
}

engine::Routine CameraFollower::DeathShot() {
  co_await engine::Seconds{0.2f};
  CameraDeathShotHost* host = Host();
  if (host && host->HasDeathShotSubject()) {
    const glm::vec3 start = transform().position();
    const glm::vec3 end(kDeathShotX, kDeathShotY, start.z);
    constexpr float kDuration = 1.0f;
    float elapsed = 0.0f;
    while (elapsed < kDuration) {
      const float t = std::clamp(elapsed / kDuration, 0.0f, 1.0f);
      transform().SetPosition(start + (end - start) * t);
      elapsed += engine::Time::deltaTime();
      co_await engine::NextFrame{};
    }
    // The loop leaves before t reaches 1, so the exact end position has to be set here.
    transform().SetPosition(end);
    // The game may have gone while the camera moved; ask again.
    if (CameraDeathShotHost* arrived = Host()) arrived->OnDeathShotArrived();
    co_await engine::Seconds{1.0f};
  }
  // Reached without a subject too; then the run ends right after the 0.2 s pause.
  if (CameraDeathShotHost* finished = Host()) finished->OnDeathShotFinished();
}

}  // namespace game

namespace game {

// Kept with the follower so the scene manager's header needs only a declaration of it.
CameraFollower* MiniGameplaySceneManager::CameraFollower() const { return cameraFollower.Get(); }

}  // namespace game
