// The water hose's head: moves forward by itself, steers, slides along walls, drains and refills.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Gradient.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"

#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game {

class FinalWaterResource;
class LevelManager;
class SoilLayer;
class TrailPathMaker;
class Water;
class WaterHoseInputController;
class WaterHoseRemainingWaterCustomTrailRenderer;

/// Needs a `Rigidbody2D` (dynamic, no gravity, rotation frozen) and a 2D collider on the same
/// object. Angles are degrees counter-clockwise from "up": the heading of θ is (−sin θ, cos θ).
///
/// Dead as made: a dead hose neither drains nor moves and ignores drops and the reservoir. The
/// run's start places it (`SetPositionAndOrientation`), which brings it back to life. While the
/// mini-game is paused it neither drains nor moves; contacts are still handled.
class WaterHoseObject : public engine::Component, public engine::ICollisionHandler2D {
 public:
  /// The tank's height scale for a full storage.
  static constexpr float kFullTankHeightScale = 1.39f;
  /// Seconds of the tank's animated fill.
  static constexpr float kTankFillSeconds = 0.5f;
  /// The hose material's float that the pickup animation runs (its main texture's x offset).
  static constexpr const char* kMainTextureOffsetX = "_MainTexOffsetX";
  /// The label and layer names of the scene's walls.
  static constexpr const char* kObstacleLabel = "GameplayObstacle";
  static constexpr const char* kLimitLayerName = "GameplayLimit";

  // ---- set in the scene
  /// Water a run starts with. Default 3.
  float maxHealth = 3.0f;
  /// Turning factor of the wall slide, per second. Default 10.
  float idleTurningSpeed = 10.0f;
  /// Water lost per second; replaced at every placement by the pipe water setting. Default 1.
  float waterRetention = 1.0f;
  /// Forward speed, world units per second; set at placement and changed by soil layers.
  float moveSpeed = 0.0f;
  bool dead = true;
  engine::Handle<engine::Rigidbody2D> waterHoseRigidBody;
  engine::Handle<engine::Collider2D> waterHoseCollider;
  /// The pipe, and the water in it; shown and hidden together.
  engine::Handle<engine::TrailRenderer> pipeTrailRenderer;
  engine::Handle<engine::TrailRenderer> waterTrailRenderer;
  /// Authored looks that no operation reads.
  engine::Handle<engine::LineRenderer> waterHoseLineRenderer;
  engine::Gradient waterGradient;
  engine::Color emptyPipeColor = engine::Color::White();
  engine::Color filledPipeColor = engine::Color::White();
  engine::Handle<game::WaterHoseInputController> waterHoseInputController;
  engine::Handle<game::WaterHoseRemainingWaterCustomTrailRenderer> waterHoseRemainingWaterCustomTrailRenderer;
  engine::Handle<TrailPathMaker> waterHosePathMaker;
  /// Its main texture offset runs on every pickup.
  std::shared_ptr<engine::Material> waterHoseMaterial;
  /// Seconds the offset animation takes. Default 0.5.
  float duration = 0.5f;
  /// Steering rate (factor per second) for small and for large angle differences.
  glm::vec2 rotationSpeedRange{2.0f, 6.0f};
  /// Angle differences, degrees, over which the rate moves from the first value to the second.
  glm::vec2 angleChangeRange{10.0f, 90.0f};
  std::shared_ptr<PipeWaterConfig_SO> waterConfig_SO;
  std::shared_ptr<PipeSpeedConfig_SO> SpeedConfig_SO;
  /// Template path of the "+N" label shown at a pickup (it shows and removes itself).
  std::string plusNumberPrefab;
  /// World-space canvas that holds the labels.
  engine::Handle<engine::ui::Canvas> canvas;
  /// Shows how full the town's water storage is, by its height scale.
  engine::Handle<engine::Transform> waterTank;
  /// Shown while the storage is full.
  engine::Handle<engine::GameObject> tankFullPS;

  // ---- run state
  PipeWaterSetting waterSetting;
  PipeSpeedSetting SpeedSetting;
  float calculatedTargetRotation = 0.0f;
  float currenthealth = 0.0f;
  /// `maxHealth` plus the gains of the run's pickups.
  float TotalHealth = 0.0f;
  engine::Handle<SoilLayer> lastCollidedSoilLayer;

  game::WaterHoseInputController* WaterHoseInputController() const;
  game::WaterHoseRemainingWaterCustomTrailRenderer* WaterHoseRemainingWaterCustomTrailRenderer() const;
  /// The water right after the last pickup; `maxHealth` at placement.
  float TotalCollectedWater() const { return totalCollectedWater_; }
  LevelManager* GetLevelManager() const;

  // ---- commands
  /// Places the hose for a new run: trails hidden, settings taken from the pipe components,
  /// heading = `faceDirection`, water refilled, speed and retention reset, alive.
  void SetPositionAndOrientation(glm::vec3 position, glm::vec3 faceDirection);
  /// Steering towards the joystick direction; inputs below 0.001 on both axes are ignored.
  void OnInputDirectionApplied(glm::vec2 targetDirection);
  /// Shows the storage fill at once.
  void SetWaterTankScaleImmediate();
  /// Animates the storage fill over 0.5 s (the tank never shrinks).
  void UpdateWaterTank();
  /// Shows (when hidden) or hides and clears (when shown) both trails.
  void SetTrails(bool enable);
  /// Starts the path maker's tracing.
  void StartWaterPath();
  /// Clears and hides both trails, waits a frame, shows them again.
  engine::Routine RestartTrail();
  /// Fades the water trail out past the share of water left.
  void UpdateWaterInPipe();

  // ---- queries
  /// The angle of a direction, 0..360 counter-clockwise from up.
  static float Get360AngleFrom(glm::vec3 direction);
  /// The heading of an angle: (−sin θ, cos θ, 0).
  static glm::vec3 Get360DirectionFrom(float angle);
  /// The storage fill 0..1: water / capacity (truncated); a capacity of 0 is full with water, empty without.
  static float WaterFill();
  /// The body's rotation brought into [0, 360).
  float CurrentRotation() const;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Drains one frame of water, raises the health event and dies at 0 or below.
  void DrainStep(float seconds);
  void Die();
  /// Turns `calculatedTargetRotation` from the current rotation towards `target` by factor `k`, the short way.
  void TurnTowards(float target, float k);
  /// Returns false when the pickup stopped at the storage-full popup.
  bool CollectDrop(Water& water, const engine::Collision2D& collision);
  void ReachReservoir(FinalWaterResource& reservoir, const engine::Collision2D& collision);
  void WallSlide(const engine::Collision2D& collision);
  /// Makes the "+N" label for a pickup at `centre` touched at `contact`.
  void ShowLabel(glm::vec3 centre, glm::vec2 contact, int amount);
  static bool IsWall(const engine::GameObject& other);
  static int FreeWaterCapacity();
  bool IsRunPlaying() const;
  void StopBody();
  float TankTarget(float currentHeight) const;
  void ApplyTankFullEffect();
  engine::Routine TankFill();

  float totalCollectedWater_ = 0.0f;
  engine::TweenHandle offsetTween_;
  engine::RoutineHandle tankRoutine_;
};

}  // namespace game
