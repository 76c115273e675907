// Builds the navigation mesh with Recast and answers point and path queries with Detour.
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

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
constexpr int kQueryNodes = 4096;      // search nodes; a 50×50 town uses a few hundred polygons
constexpr int kMaxPathPolys = 1024;    // corridor length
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

struct NavState {
  // The query refers to the mesh, so it is declared after it and dies first.
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  dtQueryFilter filter;
  NavBuildSettings settings;
  std::uint64_t version = 0;
  int polygonCount = 0;
  float diagonal = 0.0f;  // of the mesh's x/z bounds
};

NavState& State() {
  static NavState state;
  return state;
}

/// Forwards Recast's warnings and errors to our log.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    const std::string line = "NavMesh::Build: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0)));
    if (category == RC_LOG_ERROR) Log::Error(line);
    else if (category == RC_LOG_WARNING) Log::Warning(line);
  }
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

struct Geometry {
  std::vector<float> vertices;  // x, y, z
  std::vector<int> triangles;
  int sources = 0;
  std::vector<std::vector<glm::vec3>> obstacles;  // world corners of each obstacle box
};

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

bool BuildNow(const NavBuildSettings& s) {
  Geometry geo = Gather();
  if (geo.sources == 0 || geo.triangles.empty()) return Fail("no enabled NavMeshSource with geometry");

  glm::vec3 bmin(INFINITY), bmax(-INFINITY);
  for (std::size_t i = 0; i < geo.vertices.size(); i += 3) {
    const glm::vec3 v(geo.vertices[i], geo.vertices[i + 1], geo.vertices[i + 2]);
    bmin = glm::min(bmin, v);
    bmax = glm::max(bmax, v);
  }
  if (!std::isfinite(bmin.x + bmin.y + bmin.z + bmax.x + bmax.y + bmax.z)) return Fail("a source has non-finite vertices");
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

  RecastLog ctx;
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail("out of memory for the height field");

  const int vertexCount = static_cast<int>(geo.vertices.size() / 3);
  const int triangleCount = static_cast<int>(geo.triangles.size() / 3);
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.vertices.data(), vertexCount, geo.triangles.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, geo.vertices.data(), vertexCount, geo.triangles.data(), areas.data(),
                            triangleCount, *solid, cfg.walkableClimb))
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

  NavState& st = State();
  st.query = std::move(query);
  st.mesh = std::move(mesh);
  st.filter.setIncludeFlags(kWalkableFlag);
  st.filter.setExcludeFlags(0);
  st.settings = s;
  st.polygonCount = poly->npolys;
  st.diagonal = std::hypot(poly->bmax[0] - poly->bmin[0], poly->bmax[2] - poly->bmin[2]);
  ++st.version;
  Log::Info("NavMesh built: " + std::to_string(poly->npolys) + " polygons from " + std::to_string(geo.sources) +
            " sources and " + std::to_string(geo.obstacles.size()) + " obstacles");
  return true;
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
  try {
    return BuildNow(settings);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

void NavMesh::Clear() {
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
  if (!Nearest(position, maxDistance, found)) return false;
  hit.position = found;
  hit.distance = glm::distance(found, position);
  hit.hit = true;
  return true;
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
    dtStatus status = st.query->findPath(startRef, endRef, &start.x, &end.x, &st.filter, polys.data(), &polyCount,
                                         kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    if (partial) {
      // The search gives up at the polygon it judged closest by its portal midpoints, which can
      // be well off the point nearest the target: walk to that point instead.
      glm::vec3 nearest;
      if (const dtPolyRef best = NearestReachable(startRef, start, end, nearest)) {
        end = nearest;
        status = st.query->findPath(startRef, best, &start.x, &end.x, &st.filter, polys.data(), &polyCount,
                                    kMaxPathPolys);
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
