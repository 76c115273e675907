// The excavator's contacts with dirt: slow-down, recoil, hit effects, sparks and breaking.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/minigames/drill/DrillLayers.h"

namespace game {

class Cluster;
class Excavator;
class MachineMovementController;

/// On the machine's root, outside the head; acts only while the excavator's object is active.
/// The excavator rides a kinematic body and intact dirt is kinematic too, and such pairs make no
/// physics contacts, so every physics step this senses the clusters inside a circle around the
/// head (`contactRadius`) and turns newcomers into contact starts and leavers into contact ends.
class ExcavatorCollision : public engine::Component {
 public:
  /// Contact counts at which sparks show.
  static constexpr int kSparkFrom = 7;
  static constexpr int kSparkRepeatUpTo = 9;
  static constexpr int kSparkUpTo = 11;
  /// Pooled effects, made when the component first runs.
  static constexpr int kHitEffectPoolSize = 20;
  static constexpr int kSparkPoolSize = 5;
  /// Seconds an effect shows before it goes back to the pool.
  static constexpr float kEffectLifetime = 1.0f;

  engine::Handle<MachineMovementController> movementController;
  engine::Handle<Excavator> excavator;
  /// World distance the machine is pushed back per breaking hit. Default 0.02.
  float recoilForce = 0.02f;
  /// Contacts at which the head is slowed to the minimum (the configuration's collision limit).
  int totalCollisionsForStop = 30;
  /// Lowest speed multiplier a new contact can give. Default 0.1.
  float minSlowndownFactor = 0.1f;
  std::shared_ptr<const engine::Template> hitEffectTemplate;
  std::shared_ptr<const engine::Template> sparkTemplate;
  /// Parent of the hit effects.
  engine::Handle<engine::Transform> PoolParent;
  /// Clusters touched now, in [0, totalCollisionsForStop].
  int activeCollisions = 0;
  bool hasSpawnedCollisionSpark = false;
  /// Radius of the sensed circle around the head, world units.
  float contactRadius = 0.5f;
  /// Layers the head senses.
  int contactLayerMask = kDrillObjectLayerMask;

  void CreatePool();
  /// Kept for the content; nothing calls it.
  void SetTotalCollisionToSlowDown(int value) { totalCollisionsForStop = value; }
  /// A cluster started touching the head at `point`.
  void OnContactStart(Cluster& cluster, glm::vec2 point);
  /// A cluster stopped touching the head.
  void OnContactEnd();
  /// A hit effect at `point`, recycled after 1 s.
  void CreateCollisionEffect(glm::vec2 point);
  /// Forgets the sensed clusters without contact ends (a head switch resets the count itself).
  void ClearSensedContacts() { touching_.clear(); }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  bool ExcavatorActive() const;
  int Limit() const { return totalCollisionsForStop > 0 ? totalCollisionsForStop : 1; }
  void ApplyMultiplier(float m);
  void CreateSpark(glm::vec2 point);
  engine::Routine RecycleLater(engine::Handle<engine::GameObject> effect);
  void SenseContacts();

  std::vector<engine::Handle<Cluster>> touching_;  // not saved
};

}  // namespace game
