// Internal: owner of the Box2D world, the body/collider/joint registries and the contact events.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

/// Used by the physics2d components and Physics2D only; game code goes through those. Callbacks
/// run outside the Box2D step, so the world is never locked when game code runs.
class Physics2DWorld {
 public:
  static Physics2DWorld& Instance();
  ~Physics2DWorld();
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  // ---- components joining and leaving
  void AddBody(Rigidbody2D& body);
  /// `flush` false from destructors: pending callbacks wait for the next step.
  void RemoveBody(Rigidbody2D& body, bool flush);
  void ApplyMass(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider, bool flush);
  void RebuildCollider(Collider2D& collider);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  void RebuildJoint(Joint2D& joint);
  /// Teleports one body to its Transform when that was moved.
  void SyncBodyFromTransform(Rigidbody2D& body);
  /// Writes a body's pose to its Transform now.
  void WriteTransform(Rigidbody2D& body);

  // ---- stepping
  void Step(float seconds);
  void SyncTransforms();
  void ResetSettings();

  // ---- settings
  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  // ---- queries
  std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask, bool all);
  std::vector<Collider2D*> OverlapPoint(glm::vec2 point, int layerMask, bool all);
  std::vector<Collider2D*> OverlapCircle(glm::vec2 centre, float radius, int layerMask, bool all);
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  int BodyCount() const;
  int JointCount() const;

  b2World& world();

 private:
  struct Impl;
  Physics2DWorld();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
