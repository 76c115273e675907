// The drill machine's spinning head, and the controller that spins it up and down.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/minigames/drill/BaseComponent.h"
#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game {

class ExcavatorCollision;

/// Spins up toward the configuration's maxRotationSpeed while pressed and down to 0 when
/// released; the head turns about its back axis (clockwise on screen).
class ExcavatorRotationController : public IRotationController {
 public:
  /// `config` is shared, so upgrades apply at once.
  ExcavatorRotationController(std::shared_ptr<ExcavatorConfig_SO> config, engine::Transform& excavatorTransform);

  void UpdateRotation(bool isActive) override;
  void Accelerate();
  void Decelerate();
  void ApplyRotation();
  /// Kept in [0, 1].
  void SetSpeedMultiplier(float multiplier) override;

  engine::Handle<engine::Transform> excavatorTransform;
  std::shared_ptr<ExcavatorConfig_SO> config;
  /// Degrees per second.
  float currentRotationSpeed = 0.0f;
  bool isRotating = false;
  float speedMultiplier = 1.0f;

 private:
  const ExcavatorSettings& settings() const { return config->Settings; }
};

/// The excavator head. Subscribes to its configuration's upgrades while enabled.
class Excavator : public BaseComponent {
 public:
  /// The excavator's configuration; the drill's upgrade manager's one is used when it exists.
  std::shared_ptr<ExcavatorConfig_SO> excavatorConfig;
  /// The spinning head.
  engine::Handle<engine::Transform> excavatorTransform;
  engine::Handle<ExcavatorCollision> excavatorCollision;
  std::unique_ptr<IRotationController> rotationController;

  void Initialize() override;
  /// Copies the configuration's collision limit into the contact counter.
  void OnUpgrade();
  /// Forwards to the rotation controller when there is one.
  void SetRotationSpeedMultiplier(float multiplier);
  /// One frame of spin from the press.
  void HandleRotation();
  /// The configuration in use (the upgrade manager's, else the field).
  std::shared_ptr<ExcavatorConfig_SO> Config() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::shared_ptr<ExcavatorConfig_SO> subscribed_;  // not saved
};

}  // namespace game
