// Body settings, state and forces, applied to the Box2D body while it exists.
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

namespace {
// Keeps a body's settings in fields and mirrors them to a Box2D body that exists while the
// component is in the physics world. OnEnable and OnDisable ask the world to add or remove it. The
// settings methods store the value first and pass it on only if body_ is set, while the getters
// for motion and pose read the live body and otherwise fall back to the stored velocity or the
// Transform. Forces and moves need a live body, which NeedsBody checks. Angles are degrees here
// and radians in Box2D, so they are converted where they cross.
b2Vec2 ToB2(glm::vec2 v) { return b2Vec2(v.x, v.y); }
glm::vec2 ToGlm(const b2Vec2& v) { return glm::vec2(v.x, v.y); }
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Normally gone in OnDisable; this only guards against the world keeping our body.
  if (registered_) Physics2DWorld::Instance().RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() { Physics2DWorld::Instance().AddBody(*this); }
void Rigidbody2D::OnDisable() { Physics2DWorld::Instance().RemoveBody(*this, true); }

// One flag serves every command, so a script that pushes a disabled body each frame logs once
// instead of flooding. It is mutable because this check is const.
bool Rigidbody2D::NeedsBody(const char* what) const {
  if (body_) return true;
  if (!warnedNoBody_) {
    warnedNoBody_ = true;
    Log::Warning(std::string("Rigidbody2D::") + what + ": '" + std::string(name()) +
                 "' is not in the physics world (inactive or disabled); ignored");
  }
  return false;
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  // Box2D recomputes the mass from the fixtures when the type changes, so mass_ has to be applied
  // again afterwards.
  Physics2DWorld::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero, negative values and NaN fail the first test; infinity is caught by the second.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody2D::SetMass: the mass must be above zero (got " + std::to_string(mass) + "); ignored");
    return;
  }
  mass_ = mass;
  Physics2DWorld::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without this a resting one would not react to
    // the new scale.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag < 0 ? 0.0f : drag;
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0 ? 0.0f : drag;
  if (body_) body_->SetAngularDamping(angularDrag_);
}

// Only the rotation flag is passed to Box2D here; the X and Y flags are just stored in
// constraints_.
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());  // resets the mass data
  Physics2DWorld::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Clears the rotation bit and leaves the position bits alone: FreezeAll (7) with freeze false
  // becomes 3, which is FreezePosition.
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

// ---------------------------------------------------------------- state

glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  if (!Finite(velocity)) return;
  velocity_ = velocity;
  if (body_) {
    body_->SetLinearVelocity(ToB2(velocity));
    // SetLinearVelocity wakes the body only for a non-zero velocity; this wakes it for zero too.
    body_->SetAwake(true);
  }
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
    body_->SetAwake(true);
  }
}

glm::vec2 Rigidbody2D::position() const {
  if (body_) return ToGlm(body_->GetPosition());
  glm::vec3 p = transform().position();
  return glm::vec2(p.x, p.y);
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
  if (!Finite(position)) return;
  if (!body_) {
    glm::vec3 p = transform().position();
    transform().SetPosition(glm::vec3(position, p.z));
    return;
  }
  auto& world = Physics2DWorld::Instance();
  // Takes in a Transform change made by other code since the last sync. Otherwise GetAngle below
  // would give the old angle and WriteTransform would undo that code's rotation.
  world.SyncBodyFromTransform(*this);
  body_->SetTransform(ToB2(position), body_->GetAngle());
  body_->SetAwake(true);
  world.WriteTransform(*this);
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * math::kRad2Deg;
  return math::ToEuler(transform().rotation()).z;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (!body_) {
    // Replaces the whole rotation, so any tilt about x or y is lost, as it is when a body drives
    // the Transform.
    transform().SetRotation(glm::angleAxis(degrees * math::kDeg2Rad, glm::vec3(0, 0, 1)));
    return;
  }
  auto& world = Physics2DWorld::Instance();
  world.SyncBodyFromTransform(*this);
  body_->SetTransform(body_->GetPosition(), degrees * math::kDeg2Rad);
  body_->SetAwake(true);
  world.WriteTransform(*this);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? ToGlm(body_->GetWorldCenter()) : position(); }

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// ---------------------------------------------------------------- commands

void Rigidbody2D::MovePosition(glm::vec2 position) {
  if (!Finite(position) || !NeedsBody("MovePosition")) return;
  // Only records the target for the next step, so a second call before that step replaces the
  // first. The body is woken because a sleeping one would not be moved.
  hasMovePosition_ = true;
  movePosition_ = position;
  body_->SetAwake(true);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees) || !NeedsBody("MoveRotation")) return;
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
  body_->SetAwake(true);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (!Finite(force) || !NeedsBody("AddForce")) return;
  // An impulse changes the velocity at once: 6 on a mass of 2 adds 3 units per second. A force of
  // 6 adds 3 units per second for each second it acts, so 0.06 over a 0.02 s step. The true
  // argument wakes a sleeping body.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!std::isfinite(torque) || !NeedsBody("AddTorque")) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// The torque is the cross product of the arm from the centre of mass and the force: an upward
// force of 3 applied 2 units to the right gives +6, counter-clockwise.
void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode) {
  if (!Finite(force) || !Finite(position) || !NeedsBody("AddForceAtPosition")) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
  } else {
    body_->ApplyForce(ToB2(force), ToB2(position), true);
  }
}

}  // namespace engine
