// A walker that plans over the NavMesh and follows the path in Update, turning to face its way.
#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

/// Moves its object's transform: x/z along the path corners, y on the mesh surface (plus
/// `baseOffset`). It speeds up by `acceleration`, brakes to stop `stoppingDistance` short of the
/// path's end, and then counts as arrived (remainingDistance ≤ stoppingDistance, zero velocity).
/// An unreachable destination is replaced by the reachable point nearest to it, so every walk
/// ends. The only reference into the mesh it keeps is the polygon it stands on, tagged with the
/// mesh's version: after a rebuild, or when other code moves the transform, it re-projects itself
/// and re-plans towards its destination.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;

  // ---- commands
  /// Plans a walk to `target` (projected onto the mesh within `searchRadius`). False, with one
  /// log line, when the agent is disabled or off the mesh or no mesh point is near `target`;
  /// the current path is then kept.
  bool SetDestination(const glm::vec3& target);
  /// Moves the agent at once to the mesh point nearest `position` (within `searchRadius`),
  /// dropping its path and speed. False, position unchanged, when none is near.
  bool Warp(const glm::vec3& position);
  /// Plans from the agent's position to `target` without walking it.
  bool CalculatePath(const glm::vec3& target, NavMeshPath& path);
  /// Follows `path` (as given by CalculatePath); false for an Invalid or empty path.
  bool SetPath(const NavMeshPath& path);
  /// Forgets the path; the agent stands still.
  void ResetPath();

  // ---- state
  /// Whether the agent has a path to follow (kept after arriving, until ResetPath or disabling).
  bool hasPath() const { return hasPath_; }
  /// Paths are computed inside the call, so this is always false.
  bool pathPending() const { return false; }
  /// Where the current walk ends: the projected target, or the reachable point nearest it.
  glm::vec3 destination() const;
  NavMeshPathStatus pathStatus() const { return hasPath_ ? path_.status : NavMeshPathStatus::Invalid; }
  /// The path being followed (corners from where it was planned).
  const NavMeshPath& path() const { return path_; }
  /// Distance still to walk along the path; 0 without a path.
  float remainingDistance() const;
  /// The corner the agent is heading for; its own position without a path.
  glm::vec3 steeringTarget() const;
  /// Units per second, measured from the last Update's movement.
  glm::vec3 velocity() const { return velocity_; }
  /// True once the agent stands on the current mesh (as of its last Update or command).
  bool isOnNavMesh() const { return onMesh_ && meshVersion_ == NavMesh::version(); }

  // ---- settings
  /// Holds the agent in place while keeping its path. Default false.
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  /// Top speed, units per second. Default 3.5.
  float speed() const { return speed_; }
  void SetSpeed(float speed);
  /// Turning speed, degrees per second. Default 120.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);
  /// Speed gained per second, units/s². Default 8.
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  /// The walk ends this far (along the path) before its end. Default 0.
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  /// Height of the transform above the mesh surface. Default 0.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  /// How far from a destination, warp point or its own position the agent looks for the mesh.
  /// Default NavMesh::kDefaultSearchRadius.
  float searchRadius() const { return searchRadius_; }
  void SetSearchRadius(float radius);
  /// Slow down before the end instead of stopping at full speed. Default true.
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool braking) { autoBraking_ = braking; }
  /// Turn the transform to face the direction of travel. Default true.
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Makes sure the agent stands on the current mesh, re-projecting and re-planning after a
  /// rebuild or an outside move. False when it cannot be placed.
  bool Sync();
  glm::vec3 GroundPosition() const;
  void Place(const glm::vec3& ground);
  void Replan();
  void FaceTowards(const glm::vec3& direction, float dt);
  float ClampSetting(float value, float minimum, const char* what) const;

  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  float baseOffset_ = 0.0f;
  float searchRadius_ = NavMesh::kDefaultSearchRadius;
  bool isStopped_ = false;
  bool autoBraking_ = true;
  bool updateRotation_ = true;

  bool hasPath_ = false;
  NavMeshPath path_;
  std::size_t nextCorner_ = 1;  // index into path_.corners of the corner being walked to
  glm::vec3 target_{0.0f};      // the requested destination, re-planned after a rebuild
  glm::vec3 velocity_{0.0f};
  float currentSpeed_ = 0.0f;
  bool onMesh_ = false;
  std::uint64_t meshVersion_ = 0;    // NavMesh::version() the agent was placed on
  std::uint64_t warnedVersion_ = 0;  // mesh version already reported as "cannot place"
  glm::vec3 placed_{0.0f};           // transform position the agent last set
  NavMeshHit ground_;                // the mesh point it stands on, with its polygon
};

}  // namespace engine
