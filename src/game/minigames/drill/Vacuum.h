// The drill machine's suction head: turns toward the stick and sucks broken pieces in.
#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include "game/minigames/drill/BaseComponent.h"
#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game {

class Cluster;
class MachineMovementController;

/// While active, turns the head toward the stick direction (rotation about z of
/// atan2(y, x) + 90 degrees) by at most rotationSpeed degrees per second.
class VacuumRotationController : public IRotationController {
 public:
  VacuumRotationController(std::shared_ptr<VacuumConfig_SO> config, engine::Transform& vacuumTransform);

  void UpdateRotation(bool isActive) override;
  void ApplyRotation();
  /// The vacuum never slows: does nothing.
  void SetSpeedMultiplier(float) override {}

  engine::Handle<engine::Transform> vacuumTransform;
  std::shared_ptr<VacuumConfig_SO> config;
  glm::quat _targetRotation{1, 0, 0, 0};
};

/// The vacuum head. While the screen is held its mouth trigger is shown; broken pieces that
/// enter it fly to the suction point, shrink, vanish and pay coal through the manager.
class Vacuum : public BaseComponent {
 public:
  /// Pieces fly in this fast: t grows by 1.5 per second.
  static constexpr float kSuctionRate = 1.5f;

  std::shared_ptr<VacuumConfig_SO> vacuumConfig;
  /// The turning head.
  engine::Handle<engine::Transform> vacuumTransform;
  /// Where pieces end their flight.
  engine::Handle<engine::Transform> suctionPointTransform;
  /// The mouth's trigger object. It carries its own kinematic body and lives outside the
  /// machine's hierarchy (a body under another body would not follow it); the vacuum keeps it
  /// on `mouthPoint` every frame.
  engine::Handle<engine::GameObject> suctionTrigger;
  /// Where the mouth sits on the turning head.
  engine::Handle<engine::Transform> mouthPoint;
  /// Suck-in easing over [0, 1].
  engine::AnimationCurve suctionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::unique_ptr<IRotationController> rotationController;
  bool isSuctioning = false;
  engine::Handle<MachineMovementController> movementController;
  /// Read by nothing.
  int collectedPieces = 0;
  /// Pieces sucked in since the vacuum was last enabled.
  std::vector<engine::Handle<engine::GameObject>> breadedTiles;

  void Initialize() override;
  /// Records the piece, pays its coal and starts its flight.
  void SuckInCluster(Cluster& cluster);
  /// One frame of turning from the press.
  void HandleRotation();
  /// Kept for the content; does nothing.
  void HandleSuction() {}
  /// The configuration in use (the upgrade manager's, else the field).
  std::shared_ptr<VacuumConfig_SO> Config() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void PlaceMouth();
  engine::Routine SuckInAnimation(engine::Handle<engine::GameObject> piece);
};

/// On the mouth's trigger area: hands broken pieces that enter it to the vacuum.
class VacuumTrigger : public engine::Component, public engine::ICollisionHandler2D {
 public:
  engine::Handle<Vacuum> vacuum;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
