// Moves the drill machine inside the camera's view and keeps its pose under "DrillState".
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

class DrillInputController;
class RopePhysics;

/// The machine's saved pose: world position and Euler angles in degrees, each in [0, 360).
struct DrillState {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};

  /// {"position":{"x":…,"y":…,"z":…},"rotation":{"x":…,"y":…,"z":…}}.
  std::string ToJson() const;
  /// The pose in `text`, or none when it is not such an object of finite numbers.
  static std::optional<DrillState> FromJson(const std::string& text);
};

/// Speed of the machine. Default 5 world units per second at multiplier 1.
struct MovementSettings {
  float moveSpeed = 5.0f;
  /// The machine's x stays within ±this (world units), so its hull stays inside the strip's
  /// walls; the camera's margins alone let it reach into them. Default: no limit.
  float horizontalLimit = std::numeric_limits<float>::infinity();
};

/// Moves a transform by steps, inside 5 % margins of the camera's view, within the settings'
/// horizontal limit and below `maxHeight`.
class MovementController {
 public:
  /// The highest world y the machine may reach.
  static constexpr float kMaxHeight = 5.4f;

  /// Takes the mini-game scene camera from the camera registry now.
  MovementController(engine::Transform& transform, std::shared_ptr<MovementSettings> settings);

  /// Moves by `direction` × moveSpeed × SpeedMultiplier × `deltaTime`, clamped to the view and
  /// the ceiling, then tells the strip.
  void UpdateMovement(glm::vec3 direction, float deltaTime);
  float SpeedMultiplier() const { return speedMultiplier; }
  /// Kept in [0, 1].
  void SetSpeedMultiplier(float multiplier);
  /// Kept for the content; does nothing.
  void SetCameraPosition(float) {}

  std::shared_ptr<MovementSettings> settings;
  engine::Handle<engine::Transform> transform;
  engine::Handle<engine::Camera> mainCamera;
  float speedMultiplier = 1.0f;
  float maxHeight = kMaxHeight;
};

/// On the machine. Moves it while the stick is held (one physics step's worth per frame) once
/// the rope is known, and saves its pose at creation and every 30 s of real time.
class MachineMovementController : public engine::Component {
 public:
  /// Seconds of real time between two pose saves.
  static constexpr float kSaveInterval = 30.0f;
  /// Preference key of the pose.
  static constexpr const char* kDrillStateKey = "DrillState";

  /// The machine's root transform.
  engine::Handle<engine::Transform> moveableTransform;
  std::shared_ptr<MovementSettings> movementSettings = std::make_shared<MovementSettings>();
  engine::Handle<DrillInputController> drillInputController;

  /// Stores the direction and moves.
  void HandleMovement(glm::vec2 targetDirection);
  /// One step along the stored direction; nothing until the rope is known.
  void Move();
  /// Restores the stored pose; a missing or unreadable one keeps the authored placement.
  void LoadDrillState(engine::Transform& target);
  /// Writes the pose under "DrillState" and flushes the store.
  void SaveDrillState(const engine::Transform& target);
  /// The mover; made on creation.
  MovementController* GetMovementController() const { return _movementController.get(); }
  glm::vec2 MoveDirection() const { return _moveDirection; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SaveLoop();

  glm::vec2 _moveDirection{0.0f};
  std::unique_ptr<MovementController> _movementController;
  engine::Handle<RopePhysics> _ropePhysics;
};

}  // namespace game
