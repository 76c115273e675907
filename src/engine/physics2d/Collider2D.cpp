// Collider settings and their hand-off to the physics world.
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

Collider2D::~Collider2D() {
  // Normally gone in OnDisable; this only guards against a body keeping a fixture of ours.
  if (registered_) Physics2DWorld::Instance().RemoveCollider(*this, false);
}

void Collider2D::OnEnable() { Physics2DWorld::Instance().AddCollider(*this); }
void Collider2D::OnDisable() { Physics2DWorld::Instance().RemoveCollider(*this, true); }

void Collider2D::ShapeChanged() {
  // Outside the world a setter only stores its value; there are no shapes to rebuild until
  // OnEnable adds the collider.
  if (registered_) Physics2DWorld::Instance().RebuildCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  // Skips a needless rebuild, which would end and restart the contacts of whatever is touching.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  // Friction and bounciness are written straight to the live fixtures, so no rebuild is needed.
  // Negative values reach Box2D as 0, while material_ keeps them as given.
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction < 0 ? 0.0f : material.friction);
    f->SetRestitution(material.bounciness < 0 ? 0.0f : material.bounciness);
  }
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return Physics2DWorld::Instance().IsTouching(*this, other);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  if (fixtures_.empty()) return false;
  // Brings the bodies up to date with Transforms moved since the last step, before their fixtures
  // are tested.
  Physics2DWorld::Instance().SyncTransforms();
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

}  // namespace engine
