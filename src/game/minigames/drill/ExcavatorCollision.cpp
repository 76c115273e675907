// Excavator contacts: sensing, slow-down, recoil, effects and breaking.
#include "game/minigames/drill/ExcavatorCollision.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

#include "game/foundation/managers/ObjectPool.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/MachineMovementController.h"

namespace game {

// Each physics step compares the clusters inside a circle around the head with those of the step
// before, and turns the difference into contact ends and starts. Both move activeCollisions up or
// down, and the speed multiplier derived from it goes to the head's spin and the machine's
// movement. A start on a breakable cluster also pushes the machine back, shows pooled effects and
// detaches the cluster. The pools are requested once at the start, and a routine hands each effect
// back after its lifetime.
void ExcavatorCollision::Start() { CreatePool(); }

void ExcavatorCollision::CreatePool() {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  if (hitEffectTemplate) pool->CreatePool(hitEffectTemplate, kHitEffectPoolSize);
  if (sparkTemplate) pool->CreatePool(sparkTemplate, kSparkPoolSize);
}

bool ExcavatorCollision::ExcavatorActive() const {
  Excavator* head = excavator.Get();
  return head && head->gameObject().activeInHierarchy();
}

void ExcavatorCollision::FixedUpdate() {
  if (!ExcavatorActive()) {
    // No contact ends are raised here, so activeCollisions stays as it is; clusters still in the
    // circle when the head returns count as newcomers.
    touching_.clear();
    return;
  }
  SenseContacts();
}

// Dereferences the head unchecked, so it may run only after ExcavatorActive() has returned true in
// the same step.
void ExcavatorCollision::SenseContacts() {
  Excavator* head = excavator.Get();
  engine::Transform* centreTransform = head->excavatorTransform.Get();
  const glm::vec3 c3 = centreTransform ? centreTransform->position() : head->transform().position();
  const glm::vec2 centre{c3.x, c3.y};
  std::vector<engine::Handle<Cluster>> now;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, contactRadius, contactLayerMask)) {
    Cluster* cluster = collider ? collider->GetComponent<Cluster>() : nullptr;
    if (!cluster) continue;
    engine::Handle<Cluster> handle(cluster);
    // One cluster can own several overlapping colliders; it must count as a single contact.
    if (std::find(now.begin(), now.end(), handle) == now.end()) now.push_back(handle);
  }
  // Ends first, so a full head frees a place before newcomers count.
  for (const auto& old : touching_) {
    if (std::find(now.begin(), now.end(), old) == now.end()) OnContactEnd();
  }
  // touching_ is replaced before any start is handled, and the loop walks local lists, so a
  // handler that clears touching_ cannot disturb it.
  std::vector<engine::Handle<Cluster>> previous = std::move(touching_);
  touching_ = now;
  for (const auto& handle : now) {
    if (std::find(previous.begin(), previous.end(), handle) != previous.end()) continue;
    Cluster* cluster = handle.Get();
    if (!cluster || !ExcavatorActive()) continue;
    const glm::vec3 p3 = cluster->transform().position();
    glm::vec2 towards = glm::vec2(p3.x, p3.y) - centre;
    const float distance = glm::length(towards);
    // The point lies towards the cluster's position but at most contactRadius out: with radius
    // 0.5, a cluster 2 units away is hit 0.5 from the centre. A near-zero distance uses the centre
    // itself, which avoids dividing by zero.
    const glm::vec2 point = distance > 1e-5f ? centre + towards / distance * std::min(distance, contactRadius) : centre;
    OnContactStart(*cluster, point);
  }
}

void ExcavatorCollision::ApplyMultiplier(float m) {
  const float clamped = std::clamp(m, 0.0f, 1.0f);
  if (Excavator* head = excavator.Get()) head->SetRotationSpeedMultiplier(clamped);
  if (MachineMovementController* mover = movementController.Get())
    if (MovementController* controller = mover->GetMovementController()) controller->SetSpeedMultiplier(clamped);
}

void ExcavatorCollision::OnContactStart(Cluster& cluster, glm::vec2 point) {
  const int limit = Limit();
  const int n = std::min(activeCollisions + 1, limit);
  activeCollisions = n;
  // With a limit of 30, 15 contacts give 0.5, while 30 give 0 and are raised to
  // minSlowndownFactor. Limit() is at least 1, so the division holds.
  const float m = std::clamp(1.0f - static_cast<float>(n) / static_cast<float>(limit), minSlowndownFactor, 1.0f);
  ApplyMultiplier(m);
  // An unbreakable cluster still counts and slows the machine, but causes no recoil or effects.
  if (!cluster.CanBreak()) return;
  engine::Handle<Cluster> target(cluster);
  const glm::vec3 here = transform().position();
  glm::vec2 dir = point - glm::vec2(here.x, here.y);
  const float length = glm::length(dir);
  dir = length > 1e-5f ? dir / length : glm::vec2(0.0f);
  transform().SetPosition(here - glm::vec3(dir * recoilForce, 0.0f));
  CreateCollisionEffect(point);
  if (n < kSparkFrom) {
    // Counts 7 to 9 clear the flag again after each hit, so each can spark. The spark at 10 leaves
    // it set, so going on to 11 adds none.
    hasSpawnedCollisionSpark = false;
  } else if (n <= kSparkUpTo) {
    if (!hasSpawnedCollisionSpark) {
      CreateSpark(point);
      hasSpawnedCollisionSpark = true;
    }
    if (n <= kSparkRepeatUpTo) hasSpawnedCollisionSpark = false;
  }
  if (Cluster* c = target.Get()) c->Detach(point);
}

void ExcavatorCollision::OnContactEnd() {
  // Stops at 0, so an end that arrives after the count was reset leaves the multiplier at 1.
  const int n = std::max(activeCollisions - 1, 0);
  activeCollisions = n;
  ApplyMultiplier(1.0f - static_cast<float>(n) / static_cast<float>(Limit()));
}

void ExcavatorCollision::CreateCollisionEffect(glm::vec2 point) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !hitEffectTemplate) return;
  engine::GameObject* effect = pool->Spawn(hitEffectTemplate, nullptr, glm::vec3(point, 0.0f));
  if (!effect) return;
  if (engine::Transform* parent = PoolParent.Get()) effect->transform().SetParent(parent, true);
  StartRoutine(RecycleLater(effect));
}

void ExcavatorCollision::CreateSpark(glm::vec2 point) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !sparkTemplate) return;
  engine::GameObject* spark = pool->Spawn(sparkTemplate, nullptr, glm::vec3(point, 0.0f));
  if (!spark) return;
  spark->transform().SetParent(&transform(), true);
  spark->transform().SetPosition(glm::vec3(point, 0.0f));
  StartRoutine(RecycleLater(spark));
}

// Holds a handle across the wait, so an effect destroyed meanwhile is skipped, and looks the pool
// up afresh afterwards.
engine::Routine ExcavatorCollision::RecycleLater(engine::Handle<engine::GameObject> effect) {
  co_await engine::Seconds{kEffectLifetime};
  engine::GameObject* go = effect.Get();
  ObjectPool* pool = ObjectPool::Instance();
  if (go && pool) pool->Recycle(*go);
}

}  // namespace game
