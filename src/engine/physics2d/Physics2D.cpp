// Static front of the 2D physics world.
#include "engine/physics2d/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DStepper.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

namespace {
// Forwards static calls to the one Physics2DWorld and keeps just a handle to the component that
// steps it. Settings, queries and manual steps work without Install, because Instance makes the
// world on first use. Queries for a single result pass false for the last argument and take the
// front element.
Handle<Physics2DStepper> gStepper;
}  // namespace

void Physics2D::Install() {
  // Without this a second call would add another stepper, and the world would advance twice per
  // fixed step.
  if (gStepper) return;
  GameObject& go = GameObject::Create("Physics2DWorld");
  gStepper = &go.AddComponent<Physics2DStepper>();
}

bool Physics2D::IsInstalled() { return gStepper.IsAlive(); }
void Physics2D::Step(float seconds) { Physics2DWorld::Instance().Step(seconds); }
void Physics2D::SyncTransforms() { Physics2DWorld::Instance().SyncTransforms(); }
void Physics2D::ResetSettings() { Physics2DWorld::Instance().ResetSettings(); }

glm::vec2 Physics2D::gravity() { return Physics2DWorld::Instance().gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { Physics2DWorld::Instance().SetGravity(gravity); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  Physics2DWorld::Instance().IgnoreLayerCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  return Physics2DWorld::Instance().GetIgnoreLayerCollision(a, b);
}
bool Physics2D::queriesHitTriggers() { return Physics2DWorld::Instance().queriesHitTriggers; }
// The flag is a plain field read at each query, so a change needs no refiltering and applies from
// the next query on.
void Physics2D::SetQueriesHitTriggers(bool hit) { Physics2DWorld::Instance().queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return Physics2DWorld::Instance().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { Physics2DWorld::Instance().queriesStartInColliders = hit; }

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  auto hits = Physics2DWorld::Instance().Raycast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  // Colliders around the origin come first when queriesStartInColliders is set, then the others by
  // distance.
  return Physics2DWorld::Instance().Raycast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
  auto found = Physics2DWorld::Instance().OverlapPoint(point, layerMask, false);
  // The search stops at the first match in Box2D's own order, so among several colliders at the
  // point the choice does not depend on distance.
  return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 centre, float radius, int layerMask) {
  auto found = Physics2DWorld::Instance().OverlapCircle(centre, radius, layerMask, false);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 centre, float radius, int layerMask) {
  return Physics2DWorld::Instance().OverlapCircle(centre, radius, layerMask, true);
}

int Physics2D::BodyCount() { return Physics2DWorld::Instance().BodyCount(); }
int Physics2D::JointCount() { return Physics2DWorld::Instance().JointCount(); }

}  // namespace engine
