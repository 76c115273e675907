// A walker that plans over the NavMesh and follows the path in Update, turning to face its way.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Path distances are horizontal: the height comes from the surface, so a corner a voxel above
// or below the ground must not keep an agent from arriving.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

constexpr float kArriveEpsilon = 1e-4f;   // units; below this the walk counts as done
constexpr float kMovedTolerance = 1e-3f;  // units; a transform further from where we left it was moved by others

}  // namespace

// ---------------------------------------------------------------- commands

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  // The order of checks matters: nothing belonging to the current walk is replaced until planning
  // has succeeded, so a refused destination leaves the agent on its old path.
  const std::string who = "NavMeshAgent.SetDestination on '" + std::string(name()) + "': ";
  if (!isActiveAndEnabled()) {
    Log::Warning(who + "the agent is not active and enabled");
    return false;
  }
  // Sync runs before planning because it may move the agent onto the mesh, and the new path has to
  // start from that point.
  if (!Sync()) {
    Log::Warning(who + "the agent is not on a NavMesh");
    return false;
  }
  NavMeshPath planned;
  if (!NavMesh::CalculatePath(GroundPosition(), target, planned, searchRadius_)) {
    Log::Warning(who + "no NavMesh within searchRadius of the destination");
    return false;
  }
  path_ = std::move(planned);
  // Corners are walked from index 0; one that coincides with the agent costs no distance and is
  // passed in the first moving Update.
  nextCorner_ = 0;
  hasPath_ = true;
  target_ = target;
  return true;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  NavMeshHit hit;
  if (!NavMesh::SamplePosition(position, hit, searchRadius_)) {
    Log::Warning("NavMeshAgent.Warp on '" + std::string(name()) + "': no NavMesh within searchRadius");
    return false;
  }
  // Only reached once a mesh point is found, so a failed warp keeps both path and position.
  ResetPath();
  Place(hit.position);
  // Recording the polygon and mesh version along with the position lets the next Sync take its
  // early exit instead of projecting again.
  ground_ = hit;
  onMesh_ = true;
  meshVersion_ = NavMesh::version();
  return true;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) {
  // Cleared before Sync, so an agent that cannot be placed does not hand back the caller's earlier
  // result.
  path.Clear();
  if (!Sync()) return false;
  return NavMesh::CalculatePath(GroundPosition(), target, path, searchRadius_);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (path.status == NavMeshPathStatus::Invalid || path.corners.empty()) {
    Log::Warning("NavMeshAgent.SetPath on '" + std::string(name()) + "': the path is invalid");
    return false;
  }
  if (!Sync()) return false;
  path_ = path;
  nextCorner_ = 0;
  hasPath_ = true;
  // A later re-plan heads for the end of this path, since no other destination was given.
  target_ = path.corners.back();
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  path_.Clear();
  nextCorner_ = 0;
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
}

// ---------------------------------------------------------------- state

glm::vec3 NavMeshAgent::destination() const {
  // Reads the last corner rather than target_, because the two differ when the requested point
  // could not be reached.
  if (hasPath_ && !path_.corners.empty()) return path_.corners.back();
  return GroundPosition();
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  float total = 0.0f;
  // The first leg starts at the agent, the rest run corner to corner. From (0,0,0) with (3,0,4)
  // and (3,0,10) left, the result is 5 + 6 = 11.
  glm::vec3 from = GroundPosition();
  for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
    total += FlatDistance(from, path_.corners[i]);
    from = path_.corners[i];
  }
  return total;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
  if (hasPath_ && nextCorner_ < path_.corners.size()) return path_.corners[nextCorner_];
  return GroundPosition();
}

// ---------------------------------------------------------------- settings

void NavMeshAgent::SetIsStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped) {
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
  }
}
void NavMeshAgent::SetSpeed(float speed) { speed_ = ClampSetting(speed, 0.0f, "speed"); }
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
  angularSpeed_ = ClampSetting(degreesPerSecond, 0.0f, "angularSpeed");
}
void NavMeshAgent::SetAcceleration(float acceleration) {
  acceleration_ = ClampSetting(acceleration, 0.0f, "acceleration");
}
void NavMeshAgent::SetStoppingDistance(float distance) {
  stoppingDistance_ = ClampSetting(distance, 0.0f, "stoppingDistance");
}
void NavMeshAgent::SetSearchRadius(float radius) { searchRadius_ = ClampSetting(radius, 0.01f, "searchRadius"); }

// ---------------------------------------------------------------- lifecycle

void NavMeshAgent::OnEnable() {
  onMesh_ = false;  // placed at the next Update or command
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  onMesh_ = false;
}

void NavMeshAgent::Update() {
  const float dt = Time::deltaTime();
  // Sync comes first so that idle and stopped agents are re-projected too, and because its re-plan
  // can drop the path, which hasPath_ must then reflect. The negated comparison also rejects a NaN
  // dt.
  if (!Sync() || !hasPath_ || isStopped_ || !(dt > 0.0f)) {
    velocity_ = glm::vec3(0.0f);
    // A zero-length frame leaves currentSpeed_ alone, so a walk continues at its former speed
    // afterwards.
    if (!hasPath_ || isStopped_) currentSpeed_ = 0.0f;
    return;
  }
  const float toGo = remainingDistance() - stoppingDistance_;
  if (toGo <= kArriveEpsilon) {
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
    return;
  }
  // With speed 3.5 and acceleration 8, braking begins about 0.77 units before the stop; at 0.25
  // units the cap is sqrt(2 * 8 * 0.25) = 2.
  float cap = speed_;
  // Braking distance v²/2a: the fastest speed that can still stop in what is left.
  if (autoBraking_ && acceleration_ > 0.0f) cap = std::min(cap, std::sqrt(2.0f * acceleration_ * toGo));
  // Speeding up is gradual, but the cap is applied afterwards and takes effect at once, also when
  // speed_ has been lowered mid-walk.
  currentSpeed_ = std::min(math::MoveTowards(currentSpeed_, speed_, acceleration_ * dt), cap);
  // Limiting the step to toGo keeps a long frame from overrunning the stopping point.
  float budget = std::min(currentSpeed_ * dt, toGo);

  const glm::vec3 start = GroundPosition();
  glm::vec3 pos = start;
  // One frame may pass several corners. With a budget of 1, a corner 0.4 away is reached and 0.6
  // remains; if the next is 2 away, t is 0.3.
  while (budget > 0.0f && nextCorner_ < path_.corners.size()) {
    const glm::vec3& corner = path_.corners[nextCorner_];
    const float d = FlatDistance(pos, corner);
    if (d <= budget) {
      pos = corner;
      budget -= d;
      ++nextCorner_;
    } else {
      // Here d is greater than budget, which is above zero, so the division is always defined.
      const float t = budget / d;
      pos = glm::vec3(pos.x + (corner.x - pos.x) * t, pos.y + (corner.y - pos.y) * t, pos.z + (corner.z - pos.z) * t);
      budget = 0.0f;
    }
  }
  // Height from the surface: walked over from where the agent stood, which finds the polygon under
  // it without searching the mesh around it; the search remains for a step that leaves the surface.
  NavMeshHit ground;
  const float reach = std::max(NavMesh::settings().agentHeight, 0.5f);
  // If both lookups fail, pos keeps the height interpolated between corners and ground_ stays at
  // the last known polygon.
  if (NavMesh::MoveAlongSurface(ground_, pos, ground, reach) || NavMesh::SamplePosition(pos, ground, reach)) {
    pos.y = ground.position.y;
    ground_ = ground;
  }

  velocity_ = (pos - start) / dt;
  // Going through Place updates placed_, so the next Sync does not mistake this step for an
  // outside move.
  Place(pos);
  if (updateRotation_) FaceTowards(pos - start, dt);
}

// ---------------------------------------------------------------- helpers

bool NavMeshAgent::Sync() {
  const std::uint64_t version = NavMesh::version();
  if (!NavMesh::IsBuilt()) {
    onMesh_ = false;
    return false;
  }
  const bool moved = glm::distance(transform().position(), placed_) > kMovedTolerance;
  const bool rebuilt = meshVersion_ != version;
  if (onMesh_ && !rebuilt && !moved) return true;
  NavMeshHit hit;
  if (!NavMesh::SamplePosition(GroundPosition(), hit, searchRadius_)) {
    // hasPath_ and target_ are kept, and with onMesh_ false each later Sync searches again, so the
    // walk can resume once a mesh is in reach. The warning appears once per mesh version rather
    // than every frame.
    onMesh_ = false;
    meshVersion_ = version;
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
    if (warnedVersion_ != version) {
      warnedVersion_ = version;
      Log::Warning("NavMeshAgent on '" + std::string(name()) + "': no NavMesh within searchRadius; standing still");
    }
    return false;
  }
  Place(hit.position);
  ground_ = hit;
  onMesh_ = true;
  meshVersion_ = version;
  // Must follow Place, as the new path starts from the projected position. If planning fails the
  // path is dropped, yet Sync still succeeds.
  if (hasPath_) Replan();
  return true;
}

glm::vec3 NavMeshAgent::GroundPosition() const { return transform().position() - glm::vec3(0.0f, baseOffset_, 0.0f); }

void NavMeshAgent::Place(const glm::vec3& ground) {
  transform().SetPosition(ground + glm::vec3(0.0f, baseOffset_, 0.0f));
  placed_ = transform().position();  // read back: a parent's transform may round differently
}

void NavMeshAgent::Replan() {
  NavMeshPath planned;
  // Plans to the requested target_, not the old path's end, so a point that was unreachable before
  // the rebuild can now be reached.
  if (NavMesh::CalculatePath(GroundPosition(), target_, planned, searchRadius_)) {
    path_ = std::move(planned);
    nextCorner_ = 0;
  } else {
    ResetPath();
  }
}

void NavMeshAgent::FaceTowards(const glm::vec3& direction, float dt) {
  const glm::vec3 flat(direction.x, 0.0f, direction.z);
  // A purely vertical or zero move has no heading, and normalizing it would divide by zero.
  if (glm::dot(flat, flat) < 1e-12f) return;
  const glm::quat wanted = math::LookRotation(glm::normalize(flat));
  const glm::quat current = transform().rotation();
  const float angle = math::Angle(current, wanted);
  const float step = angularSpeed_ * dt;
  // At 120 degrees per second and dt 0.05 the step is 6, so a 90 degree turn covers 6/90 of the
  // way. The comparison also keeps a zero angle out of the division.
  transform().SetRotation(angle <= step ? wanted : math::Slerp(current, wanted, step / angle));
}

// Setters store the returned value, so a rejected input becomes the minimum instead of leaving the
// earlier setting in place.
float NavMeshAgent::ClampSetting(float value, float minimum, const char* what) const {
  if (value >= minimum) return value;  // NaN fails this too
  Log::Warning("NavMeshAgent on '" + std::string(name()) + "': " + what + " below " + std::to_string(minimum) +
               "; using " + std::to_string(minimum));
  return minimum;
}

}  // namespace engine
