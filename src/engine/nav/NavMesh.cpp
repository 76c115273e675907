// Builds the navigation mesh with Recast and answers point and path queries with Detour.
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kQueryNodes = 4096;    // search nodes; a 50×50 town uses a few hundred polygons
constexpr int kMaxPathPolys = 1024;  // corridor length
constexpr int kMaxCorners = 256;
constexpr long long kMaxGridCells = 4096LL * 4096LL;  // beyond this the voxel grid would take gigabytes
constexpr int kVertsPerPoly = 6;

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct HeightfieldDeleter {
  void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
};
struct ContourDeleter {
  void operator()(rcContourSet* c) const { rcFreeContourSet(c); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* m) const { rcFreePolyMesh(m); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* m) const { rcFreePolyMeshDetail(m); }
};

struct Geometry {
  std::vector<float> vertices;  // x, y, z
  std::vector<int> triangles;
  int sources = 0;
  std::vector<std::vector<glm::vec3>> obstacles;  // world corners of each obstacle box
};

/// What one build produced. Log lines are kept here rather than written at once, so a build on a
/// worker thread leaves the log to the main thread, which writes them when it takes the result.
struct BuildResult {
  bool ok = false;
  // The query refers to the mesh, so it is declared after it and dies first.
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  NavBuildSettings settings;
  int polygonCount = 0;
  float diagonal = 0.0f;
  int sources = 0;
  std::size_t obstacles = 0;
  std::vector<std::pair<rcLogCategory, std::string>> log;

  bool Fail(const std::string& why) {
    log.emplace_back(RC_LOG_ERROR, "NavMesh::Build failed: " + why + "; the previous mesh is kept");
    return false;
  }
};

/// A build running on a worker thread over geometry gathered on the main thread; it touches no
/// engine object, only its own copy of the geometry and its result.
struct BackgroundBuild {
  std::thread thread;
  std::atomic<bool> done{false};
  BuildResult result;

  void Join() {
    if (thread.joinable()) thread.join();
  }
  ~BackgroundBuild() { Join(); }
};

struct NavState {
  // The query refers to the mesh, so it is declared after it and dies first.
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  dtQueryFilter filter;
  NavBuildSettings settings;
  std::uint64_t version = 0;
  int polygonCount = 0;
  float diagonal = 0.0f;  // of the mesh's x/z bounds

  // Background builds: a request gathers at the end of its frame; the running build (at most one
  // whose result is wanted) and the outdated ones still running, which are joined once done.
  bool requested = false;
  NavBuildSettings requestedSettings;
  int hook = 0;
  std::unique_ptr<BackgroundBuild> running;
  std::vector<std::unique_ptr<BackgroundBuild>> retired;
};

NavState& State() {
  static NavState state;
  return state;
}

/// Keeps Recast's warnings and errors for our log.
class RecastLog : public rcContext {
 public:
  explicit RecastLog(BuildResult& out) : rcContext(true), out_(out) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR && category != RC_LOG_WARNING) return;
    out_.log.emplace_back(category, "NavMesh::Build: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0))));
  }

 private:
  BuildResult& out_;
};

bool Fail(const std::string& why) {
  Log::Error("NavMesh::Build failed: " + why + "; the previous mesh is kept");
  return false;
}

bool ValidSettings(const NavBuildSettings& s) {
  auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
  return positive(s.cellSize) && positive(s.cellHeight) && positive(s.agentHeight) && std::isfinite(s.agentRadius) &&
         s.agentRadius >= 0.0f && std::isfinite(s.maxClimb) && s.maxClimb >= 0.0f && std::isfinite(s.maxSlope) &&
         s.maxSlope >= 0.0f && s.maxSlope <= 90.0f && std::isfinite(s.minRegionArea) && s.minRegionArea >= 0.0f;
}

/// Reads the sources and obstacles off the scene; main thread only.
Geometry Gather() {
  Geometry g;
  for (GameObject* go : Engine::Instance().AllObjects()) {
    if (!go->activeInHierarchy()) continue;
    for (NavMeshSource* source : go->GetComponents<NavMeshSource>()) {
      if (source->isActiveAndEnabled() && source->CollectTriangles(g.vertices, g.triangles)) ++g.sources;
    }
    for (NavMeshObstacle* obstacle : go->GetComponents<NavMeshObstacle>()) {
      if (!obstacle->isActiveAndEnabled()) continue;
      const auto corners = obstacle->WorldCorners();
      g.obstacles.emplace_back(corners.begin(), corners.end());
    }
  }
  return g;
}

/// Builds a mesh from gathered geometry into `out`. Touches nothing shared, so it may run on any thread.
bool Compute(const Geometry& geo, const NavBuildSettings& s, BuildResult& out) {
  out.settings = s;
  out.sources = geo.sources;
  out.obstacles = geo.obstacles.size();
  auto Fail = [&out](const std::string& why) { return out.Fail(why); };
  if (geo.sources == 0 || geo.triangles.empty()) return Fail("no enabled NavMeshSource with geometry");
  glm::vec3 bmin(INFINITY), bmax(-INFINITY);
  for (std::size_t i = 0; i < geo.vertices.size(); i += 3) {
    const glm::vec3 v(geo.vertices[i], geo.vertices[i + 1], geo.vertices[i + 2]);
    bmin = glm::min(bmin, v);
    bmax = glm::max(bmax, v);
  }
  if (!std::isfinite(bmin.x + bmin.y + bmin.z + bmax.x + bmax.y + bmax.z))
    return Fail("a source has non-finite vertices");
  // Head room above the highest floor, so its clearance is measured like everyone else's.
  bmax.y += s.agentHeight;

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
  cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = 400;  // cells; small regions merge into neighbours instead of making slivers
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  // Voxel tops round up to the next cell; with the grid's cells centred on multiples of
  // cellHeight, lowering the result by half a cell puts floors at those heights (y = 0 above
  // all) exactly on the mesh and any other floor within half a cell.
  bmin.y = std::floor(bmin.y / s.cellHeight) * s.cellHeight - 0.5f * s.cellHeight;
  rcVcopy(cfg.bmin, &bmin.x);
  rcVcopy(cfg.bmax, &bmax.x);
  const float gridW = (bmax.x - bmin.x) / s.cellSize, gridH = (bmax.z - bmin.z) / s.cellSize;
  if (static_cast<double>(gridW) * gridH > static_cast<double>(kMaxGridCells))
    return Fail("the sources span too many cells; raise cellSize");
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  cfg.width = std::max(cfg.width, 1);
  cfg.height = std::max(cfg.height, 1);

  RecastLog ctx(out);
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail("out of memory for the height field");

  const int vertexCount = static_cast<int>(geo.vertices.size() / 3);
  const int triangleCount = static_cast<int>(geo.triangles.size() / 3);
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.vertices.data(), vertexCount, geo.triangles.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, geo.vertices.data(), vertexCount, geo.triangles.data(), areas.data(), triangleCount,
                            *solid, cfg.walkableClimb))
    return Fail("rasterising the sources");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail("building the compact height field");
  solid.reset();

  // Obstacles are cleared before erosion, so the agent radius also keeps walkers off their sides.
  // The outline reaches a climb below the box so the ground it stands on is cleared too.
  for (const auto& corners : geo.obstacles) {
    const std::vector<glm::vec2> hull = navgeom::ConvexHullXZ(corners);
    if (hull.size() < 3) continue;
    float ymin = INFINITY, ymax = -INFINITY;
    for (const glm::vec3& c : corners) {
      ymin = std::min(ymin, c.y);
      ymax = std::max(ymax, c.y);
    }
    std::vector<float> outline;
    for (const glm::vec2& p : hull) outline.insert(outline.end(), {p.x, ymin, p.y});
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(hull.size()), ymin - s.maxClimb - s.cellHeight, ymax,
                         RC_NULL_AREA, *chf);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail("eroding by the agent radius");
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail("building the distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("building regions");

  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Fail("tracing contours");
  if (contours->nconts == 0) return Fail("nothing is walkable with these settings");
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return Fail("building polygons");
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return Fail("building the height detail");
  if (poly->npolys == 0) return Fail("nothing is walkable with these settings");
  if (poly->nverts >= 0xffff) return Fail("too many vertices for one mesh; raise cellSize");
  for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  const float halfCell = 0.5f * s.cellHeight;
  poly->bmin[1] -= halfCell;
  poly->bmax[1] -= halfCell;
  for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= halfCell;

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("packing the mesh");

  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(data);
    return Fail("out of memory for the mesh");
  }
  if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);  // init does not take ownership when it fails
    return Fail("loading the mesh");
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return Fail("preparing queries");

  out.query = std::move(query);
  out.mesh = std::move(mesh);
  out.polygonCount = poly->npolys;
  out.diagonal = std::hypot(poly->bmax[0] - poly->bmin[0], poly->bmax[2] - poly->bmin[2]);
  out.ok = true;
  return true;
}

/// Writes a build's log and, when it succeeded, makes its mesh the current one; main thread only.
bool Install(BuildResult& r) {
  for (const auto& [category, line] : r.log) {
    if (category == RC_LOG_ERROR) Log::Error(line);
    else Log::Warning(line);
  }
  r.log.clear();
  if (!r.ok) return false;
  NavState& st = State();
  st.query = std::move(r.query);
  st.mesh = std::move(r.mesh);
  st.filter.setIncludeFlags(kWalkableFlag);
  st.filter.setExcludeFlags(0);
  st.settings = r.settings;
  st.polygonCount = r.polygonCount;
  st.diagonal = r.diagonal;
  ++st.version;
  Log::Info("NavMesh built: " + std::to_string(r.polygonCount) + " polygons from " + std::to_string(r.sources) +
            " sources and " + std::to_string(r.obstacles) + " obstacles");
  return true;
}

bool BuildNow(const NavBuildSettings& s) {
  BuildResult result;
  try {
    Compute(Gather(), s, result);
  } catch (const std::exception& e) {
    result.ok = false;
    result.Fail(e.what());
  }
  return Install(result);
}

/// Joins the outdated background builds that have finished; `all` waits for the rest too.
void ReapRetired(bool all) {
  auto& retired = State().retired;
  retired.erase(std::remove_if(retired.begin(), retired.end(),
                               [all](const std::unique_ptr<BackgroundBuild>& b) {
                                 if (!all && !b->done.load(std::memory_order_acquire)) return false;
                                 b->Join();
                                 return true;
                               }),
                retired.end());
}

void DropRequest() {
  NavState& st = State();
  st.requested = false;
  if (st.hook) Engine::Instance().RemoveHook(st.hook);
  st.hook = 0;
}

/// Gathers the sources now and starts building on a worker thread; an earlier build still
/// running is outdated by this one and left to finish on its own.
void StartBackgroundBuild() {
  NavState& st = State();
  const NavBuildSettings s = st.requestedSettings;
  DropRequest();
  if (st.running) st.retired.push_back(std::move(st.running));
  auto build = std::make_unique<BackgroundBuild>();
  BackgroundBuild* b = build.get();
  st.running = std::move(build);
  Geometry geo;
  try {
    geo = Gather();
  } catch (const std::exception& e) {
    b->result.Fail(e.what());
    b->done.store(true, std::memory_order_release);
    return;
  }
  if (geo.sources == 0 || geo.triangles.empty()) {  // fails at once; no thread for that
    Compute(geo, s, b->result);
    b->done.store(true, std::memory_order_release);
    return;
  }
  auto work = [b, s, geo = std::move(geo)]() {
    try {
      Compute(geo, s, b->result);
    } catch (const std::exception& e) {
      b->result.ok = false;
      b->result.Fail(e.what());
    }
    b->done.store(true, std::memory_order_release);
  };
  try {
    b->thread = std::thread(std::move(work));
  } catch (const std::system_error&) {
    // No thread to be had: build here instead (the geometry went with the failed start).
    BuildResult& r = b->result;
    r = BuildResult{};
    try {
      Compute(Gather(), s, r);
    } catch (const std::exception& e) {
      r.ok = false;
      r.Fail(e.what());
    }
    b->done.store(true, std::memory_order_release);
  }
}

/// Ends any background build, dropping its result; `wait` also waits for their threads, otherwise
/// they finish unused on their own.
void CancelBackgroundBuilds(bool wait) {
  NavState& st = State();
  DropRequest();
  if (st.running) st.retired.push_back(std::move(st.running));
  ReapRetired(wait);
}

/// Nearest polygon and point within `radius` (straight-line) of `p`; 0 when none.
dtPolyRef Nearest(const glm::vec3& p, float radius, glm::vec3& out) {
  NavState& st = State();
  if (!st.query || !(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(p.x + p.y + p.z)) return 0;
  const float extents[3] = {radius, radius, radius};
  dtPolyRef ref = 0;
  float nearest[3] = {p.x, p.y, p.z};
  if (dtStatusFailed(st.query->findNearestPoly(&p.x, extents, &st.filter, &ref, nearest)) || ref == 0) return 0;
  const glm::vec3 found(nearest[0], nearest[1], nearest[2]);
  // The search is a box; its corners lie farther out than the radius.
  if (glm::distance(found, p) > radius) return 0;
  out = found;
  return ref;
}

/// The point nearest `target` on any polygon reachable from `startRef`, and its polygon; 0 when
/// the search finds nothing.
dtPolyRef NearestReachable(dtPolyRef startRef, const glm::vec3& start, const glm::vec3& target, glm::vec3& out) {
  NavState& st = State();
  const float reach = st.diagonal + 1.0f;  // every polygon connected to the start
  std::vector<dtPolyRef> reached(kQueryNodes);
  int count = 0;
  if (dtStatusFailed(st.query->findPolysAroundCircle(startRef, &start.x, reach, &st.filter, reached.data(), nullptr,
                                                     nullptr, &count, kQueryNodes)))
    return 0;
  dtPolyRef best = 0;
  float bestDistance = INFINITY;
  for (int i = 0; i < count; ++i) {
    float p[3];
    if (dtStatusFailed(st.query->closestPointOnPoly(reached[static_cast<std::size_t>(i)], &target.x, p, nullptr)))
      continue;
    const float d = glm::distance(glm::vec3(p[0], p[1], p[2]), target);
    if (d < bestDistance) {
      bestDistance = d;
      best = reached[static_cast<std::size_t>(i)];
      out = glm::vec3(p[0], p[1], p[2]);
    }
  }
  return best;
}

}  // namespace

float NavMeshPath::Length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

bool NavMesh::Build(const NavBuildSettings& settings) {
  if (!ValidSettings(settings)) return Fail("settings out of range (sizes must be positive, slope 0..90)");
  CancelBackgroundBuilds(false);  // this build sees everything they would have
  try {
    return BuildNow(settings);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

bool NavMesh::BuildInBackground(const NavBuildSettings& settings) {
  if (!ValidSettings(settings)) return Fail("settings out of range (sizes must be positive, slope 0..90)");
  NavState& st = State();
  st.requested = true;
  st.requestedSettings = settings;
  if (!st.hook)
    st.hook = Engine::Instance().AddHook(FramePhase::EndFrame, [] {
      ReapRetired(false);
      if (State().requested) StartBackgroundBuild();
    });
  return true;
}

bool NavMesh::IsBuildPending() {
  const NavState& st = State();
  return st.requested || st.running;
}

bool NavMesh::IsBuildingInBackground() {
  const NavState& st = State();
  return !st.requested && st.running;
}

bool NavMesh::FinishBuild() {
  NavState& st = State();
  if (st.requested) return Build(st.requestedSettings);  // not gathered yet: the scene is as it would be
  if (!st.running) return false;
  std::unique_ptr<BackgroundBuild> build = std::move(st.running);
  build->Join();
  ReapRetired(false);
  return Install(build->result);
}

void NavMesh::Clear() {
  CancelBackgroundBuilds(true);
  NavState& st = State();
  if (!st.mesh) return;
  st.query.reset();
  st.mesh.reset();
  st.polygonCount = 0;
  ++st.version;
}

bool NavMesh::IsBuilt() { return State().mesh != nullptr; }
std::uint64_t NavMesh::version() { return State().version; }
const NavBuildSettings& NavMesh::settings() { return State().settings; }
int NavMesh::PolygonCount() { return State().polygonCount; }

bool NavMesh::SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance) {
  hit = NavMeshHit{};
  glm::vec3 found;
  const dtPolyRef ref = Nearest(position, maxDistance, found);
  if (!ref) return false;
  hit.position = found;
  hit.distance = glm::distance(found, position);
  hit.hit = true;
  hit.polygon = ref;
  hit.meshVersion = State().version;
  return true;
}

bool NavMesh::MoveAlongSurface(const NavMeshHit& from, const glm::vec3& to, NavMeshHit& hit, float maxDistance) {
  hit = NavMeshHit{};
  NavState& st = State();
  if (!st.query || !from.hit || from.polygon == 0 || from.meshVersion != st.version) return false;
  if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !std::isfinite(to.x + to.y + to.z)) return false;
  const dtPolyRef start = static_cast<dtPolyRef>(from.polygon);
  auto give = [&](dtPolyRef ref, float height) {
    const glm::vec3 found(to.x, height, to.z);
    const float distance = glm::distance(found, to);
    if (distance > maxDistance) return false;
    hit.position = found;
    hit.distance = distance;
    hit.hit = true;
    hit.polygon = ref;
    hit.meshVersion = st.version;
    return true;
  };
  // Most steps end on the polygon they started on: its height there is the answer (the walk
  // below would stop on it too).
  float height = 0.0f;
  if (dtStatusSucceed(st.query->getPolyHeight(start, &to.x, &height))) return give(start, height);
  constexpr int kMaxVisited = 16;
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  float reached[3];
  if (dtStatusFailed(st.query->moveAlongSurface(start, &from.position.x, &to.x, &st.filter, reached, visited,
                                                &visitedCount, kMaxVisited)) ||
      visitedCount == 0)
    return false;
  // Only a step that ends right at `to` (seen from above) stands for the search: anything else,
  // held back by an edge, is left to SamplePosition.
  if (std::abs(reached[0] - to.x) > 1e-5f || std::abs(reached[2] - to.z) > 1e-5f) return false;
  const dtPolyRef ref = visited[visitedCount - 1];
  if (dtStatusFailed(st.query->getPolyHeight(ref, &to.x, &height))) return false;
  return give(ref, height);
}

bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, NavMeshPath& path, float searchRadius) {
  path.Clear();
  NavState& st = State();
  if (!st.query) return false;
  glm::vec3 start, end;
  const dtPolyRef startRef = Nearest(source, searchRadius, start);
  const dtPolyRef endRef = Nearest(target, searchRadius, end);
  if (!startRef || !endRef) return false;
  try {
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    dtStatus status =
        st.query->findPath(startRef, endRef, &start.x, &end.x, &st.filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    if (partial) {
      // The search gives up at the polygon it judged closest by its portal midpoints, which can
      // be well off the point nearest the target: walk to that point instead.
      glm::vec3 nearest;
      if (const dtPolyRef best = NearestReachable(startRef, start, end, nearest)) {
        end = nearest;
        status =
            st.query->findPath(startRef, best, &start.x, &end.x, &st.filter, polys.data(), &polyCount, kMaxPathPolys);
        if (dtStatusFailed(status) || polyCount == 0) return false;
      }
    }
    std::vector<float> points(kMaxCorners * 3);
    int pointCount = 0;
    if (dtStatusFailed(st.query->findStraightPath(&start.x, &end.x, polys.data(), polyCount, points.data(), nullptr,
                                                  nullptr, &pointCount, kMaxCorners)) ||
        pointCount == 0)
      return false;
    path.corners.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
      const float* p = &points[static_cast<std::size_t>(i) * 3];
      path.corners.emplace_back(p[0], p[1], p[2]);
    }
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("NavMesh::CalculatePath: ") + e.what());
    path.Clear();
    return false;
  }
}

}  // namespace engine
