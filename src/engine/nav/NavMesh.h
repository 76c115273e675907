// The town's walkable navigation mesh, built at run time from the sources the game marks.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Build parameters; lengths in world units. The defaults fit a town of about 50×50 units walked
/// by people 0.3 units in radius: `NavMesh::Build({.agentRadius = 0.25f})`.
struct NavBuildSettings {
  /// Walkers keep this far from edges and obstacles.
  float agentRadius = 0.3f;
  /// Space needed above the ground; lower overhangs are not walkable.
  float agentHeight = 1.8f;
  /// Highest step walked up or down.
  float maxClimb = 0.4f;
  /// Steepest walkable slope, degrees (0..90).
  float maxSlope = 45.0f;
  /// Horizontal voxel size; smaller is finer and slower (a 50×50 town at 0.15 is 334×334 cells).
  float cellSize = 0.15f;
  /// Vertical voxel size.
  float cellHeight = 0.1f;
  /// Walkable islands smaller than this many square units are dropped.
  float minRegionArea = 1.0f;
};

/// Result of a SamplePosition.
struct NavMeshHit {
  /// The nearest point on the mesh, when `hit`.
  glm::vec3 position{0.0f};
  /// Up; the mesh is a height field.
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  /// From the queried point to `position`; infinity when nothing was found.
  float distance = INFINITY;
  bool hit = false;
  /// The mesh polygon `position` lies on and the mesh it belongs to (NavMesh::version()), so a
  /// walker can follow the surface from there (MoveAlongSurface); 0 when nothing was found.
  std::uint64_t polygon = 0;
  std::uint64_t meshVersion = 0;
};

enum class NavMeshPathStatus {
  Complete,  // ends at the (projected) target
  Partial,   // the target cannot be reached; ends at the reachable point nearest to it
  Invalid,   // no path
};

/// A walkable route as straight segments.
struct NavMeshPath {
  /// Start, turning points, end; empty when Invalid.
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;

  void Clear() {
    corners.clear();
    status = NavMeshPathStatus::Invalid;
  }
  /// Sum of the segment lengths.
  float Length() const;
};

/// One mesh per process; it stays until rebuilt or cleared (a scene change does not clear it).
/// Agents hold no reference into it, so rebuilding while they walk is safe: each re-projects
/// itself and re-plans its walk at its next Update or command.
class NavMesh {
 public:
  /// How far from a point the nearest mesh point is looked for when none is given.
  static constexpr float kDefaultSearchRadius = 10.0f;

  /// Builds the mesh from every enabled NavMeshSource and NavMeshObstacle on an active object.
  /// On failure (no sources, nothing walkable, a grid too large) it logs one line and keeps the
  /// previous mesh.
  static bool Build(const NavBuildSettings& settings = {});
  /// Builds the mesh off the main thread: at the end of the current frame the sources and obstacles
  /// are read as they stand then, and a worker thread builds from that copy. The current mesh (if
  /// any) stays in use until FinishBuild hands the new one over, so when and where agents see it
  /// does not depend on how fast the worker was. Asking again before the end of the frame is one
  /// build; asking after it outdates the running one (it finishes unused). Build and Clear cancel it.
  /// False, with one log line, for settings out of range.
  static bool BuildInBackground(const NavBuildSettings& settings = {});
  /// A background build was asked for and not yet handed over.
  static bool IsBuildPending();
  /// The pending build has read the scene and runs (or ran) on the worker.
  static bool IsBuildingInBackground();
  /// Hands the pending build over now, waiting for the worker if it has not finished (or building
  /// here when the scene was not read yet). True when a new mesh is in place; false when nothing
  /// was pending or the build failed (its log lines are written now; the previous mesh is kept).
  static bool FinishBuild();
  /// Drops the mesh and any pending build; agents stop until the next Build.
  static void Clear();

  static bool IsBuilt();
  /// Grows on every successful Build and on Clear; agents compare it to notice a new mesh.
  static std::uint64_t version();
  /// The settings of the current mesh (defaults before the first Build).
  static const NavBuildSettings& settings();
  /// Polygons of the current mesh; 0 when none.
  static int PolygonCount();

  /// The nearest mesh point within `maxDistance` (straight-line) of `position`.
  static bool SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance);
  /// The same answer as SamplePosition(to, hit, maxDistance) for a walker standing at `from` (a hit
  /// of the current mesh) whose step to `to` stays on the surface: found by walking the mesh from
  /// `from`'s polygon instead of searching around `to`. False, `hit` cleared, when `from` is not a
  /// hit of the current mesh or the step leaves the surface or ends off it; the caller then falls
  /// back to SamplePosition.
  static bool MoveAlongSurface(const NavMeshHit& from, const glm::vec3& to, NavMeshHit& hit, float maxDistance);
  /// A path from `source` to `target`, both first projected onto the mesh within `searchRadius`.
  /// True for Complete and Partial paths; false (Invalid, no corners) when either end has no
  /// mesh nearby or there is no mesh.
  static bool CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path,
                            float searchRadius = kDefaultSearchRadius);
};

}  // namespace engine
