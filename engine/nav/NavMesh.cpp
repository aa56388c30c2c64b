/*
 * Turns scene colliders or caller-supplied triangles into a single-tile Detour mesh and answers
 * nearest-point lookups on it. Both build entry points fill a Geometry with world triangles and
 * hand it to BuildFrom, which runs Recast and leaves the mesh and its query in the one shared
 * NavState. The old mesh is dropped before a build starts, so a failed build leaves nothing to
 * query. Pointers from Query die with the next build or Clear; comparing generation values reveals
 * that.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
// Detour's default limit; dtCreateNavMeshData refuses polygons with more vertices.
constexpr int kMaxVertsPerPoly = 6;
// Size of the query's node pool. A path search that uses it up ends with a partial route.
constexpr int kMaxQueryNodes = 4096;
constexpr float kMaxEdgeLength = 12.0f;     // metres
// In cells: how far a simplified outline may stray from the voxel contour.
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kDetailSampleDistance = 6.0f;  // in cells
constexpr float kDetailSampleMaxError = 1.0f;  // in cell heights

// Detour has its own allocator, so these objects go back through its free functions rather than
// delete.
struct MeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavState {
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, MeshFree> query;
    NavMeshBuildSettings settings;
    // Detour passes a polygon whose flags share a bit with the include flags. So 0xffff passes
    // kWalkableFlag but not a polygon with flags 0, and an include of 0 passes none.
    dtQueryFilter walkable;
    dtQueryFilter nothing;
    int generation = 0;

    NavState() {
        walkable.setIncludeFlags(0xffff);
        nothing.setIncludeFlags(0);
    }
};

NavState& State() {
    static NavState* state = [] {
        // Never destroyed: agents may ask for it during static destruction.
        auto* made = new NavState();
        // Runs with the first call to State, so the hook is registered once however often State is
        // used.
        Application::AddHook(FramePhase::Reset, "NavMesh", [] { NavMesh::Clear(); });
        return made;
    }();
    return *state;
}

// World triangles of the scene's walkable geometry.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    void Add(const Vector3& v) {
        vertices.push_back(v.x);
        vertices.push_back(v.y);
        vertices.push_back(v.z);
    }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// Twelve triangles of a box from its eight corners (index bits: x 1, y 2, z 4), each face
// wound clockwise seen from outside; a mirroring transform turns the winding over.
void AddCuboid(Geometry& geometry, const Vector3 (&corners)[8], bool mirrored) {
    static constexpr int kFaces[12][3] = {
        {2, 6, 7}, {2, 7, 3},  // top (+y)
        {0, 1, 5}, {0, 5, 4},  // bottom (-y)
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 4, 6}, {0, 6, 2},  // -x
        {4, 5, 7}, {4, 7, 6},  // +z
        {0, 2, 3}, {0, 3, 1},  // -z
    };
    // Taken before the corners go in, because kFaces counts from 0. For a second box base is 8,
    // and its first triangle becomes 10, 14, 15.
    const int base = geometry.vertexCount();
    for (const Vector3& corner : corners) {
        geometry.Add(corner);
    }
    for (const auto& face : kFaces) {
        geometry.triangles.push_back(base + face[0]);
        geometry.triangles.push_back(base + (mirrored ? face[2] : face[1]));
        geometry.triangles.push_back(base + (mirrored ? face[1] : face[2]));
    }
}

void AddBox(Geometry& geometry, const BoxCollider& box) {
    const Transform& transform = box.transform();
    const Vector3 half = box.size() * 0.5f;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs in the order AddCuboid expects: i = 5 is bits 1 and 4, so
        // +x, -y, +z.
        const Vector3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        corners[i] = transform.TransformPoint(box.center() + local);
    }
    const Vector3 scale = transform.lossyScale();
    // An odd number of negative axes mirrors the box: scale (-1, 1, 1) gives -1 and swaps the
    // winding, while (-1, -1, 1) gives 1, since two mirrorings make a rotation.
    AddCuboid(geometry, corners, scale.x * scale.y * scale.z < 0.0f);
}

void AddBounds(Geometry& geometry, const Bounds& bounds) {
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    }
    AddCuboid(geometry, corners, false);
}

void AddMesh(Geometry& geometry, const MeshCollider& mesh) {
    const int base = geometry.vertexCount();
    const Transform& transform = mesh.transform();
    for (const Vector3& vertex : mesh.vertices()) {
        geometry.Add(transform.TransformPoint(vertex + mesh.center()));
    }
    // The collider's indices count from its own first vertex, so they shift by what the geometry
    // already held.
    for (const int index : mesh.indices()) {
        geometry.triangles.push_back(base + index);
    }
}

// The tests for disabled, trigger and body come first, so a NavMeshSource overrides the layer mask
// but none of these.
bool FeedsMesh(const Collider& collider, int layerMask) {
    if (!collider.enabled() || collider.isTrigger()) {
        return false;
    }
    // Anything with a body moves, so it is no ground.
    if (collider.GetComponentInParent<Rigidbody>()) {
        return false;
    }
    return LayerMask::Contains(layerMask, collider.gameObject().layer()) ||
           collider.GetComponentInParent<NavMeshSource>() != nullptr;
}

Geometry GatherScene(int layerMask) {
    Geometry geometry;
    for (Collider* collider : FindObjectsOfType<Collider>()) {
        if (!FeedsMesh(*collider, layerMask)) {
            continue;
        }
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            AddBox(geometry, *box);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            AddMesh(geometry, *mesh);
        } else {
            // The box is larger than the shape: a sphere, for one, gets a flat top as wide as
            // itself.
            AddBounds(geometry, collider->bounds());
        }
    }
    return geometry;
}

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Converts metres to the cells Recast counts in. Height and radius round up and climb rounds down,
// so rounding never grants an agent more room or a higher step than its settings allow. With the
// defaults, a radius of 0.5 over cells of 0.15 is 3.33, which becomes 4 cells.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const Geometry& geometry) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    const float cellArea = s.cellSize * s.cellSize;
    // Region sizes are counted in cells of floor: 2 square metres over 0.0225 gives 88, and the
    // merge limit, ten times the area, gives 888.
    config.minRegionArea = static_cast<int>(s.minRegionArea / cellArea);
    config.mergeRegionArea = static_cast<int>(10.0f * s.minRegionArea / cellArea);
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = kDetailSampleDistance * s.cellSize;
    config.detailSampleMaxError = kDetailSampleMaxError * s.cellHeight;
    rcCalcBounds(geometry.vertices.data(), geometry.vertexCount(), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// The Recast pipeline: voxels, walkable spans, regions, polygons, and the Detour tile.
bool BuildFrom(const Geometry& geometry, const NavMeshBuildSettings& settings) {
    NavState& state = State();
    NavMesh::Clear();
    state.settings = settings;
    if (geometry.triangleCount() == 0) {
        return false;
    }
    rcContext context(false);
    const rcConfig config = MakeConfig(settings, geometry);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        Log::Error("NavMesh: the scene is too large for one heightfield");
        return false;
    }
    // Triangles start as RC_NULL_AREA and only those within the slope limit are marked walkable.
    // Steeper ones are still rasterized, which is how walls come to block.
    std::vector<unsigned char> areas(static_cast<size_t>(geometry.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), geometry.triangleCount(), areas.data());
    rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                         areas.data(), geometry.triangleCount(), *solid, config.walkableClimb);
    // The order matters: this filter can make spans walkable again, so it must run before the
    // ledge filter, whose result it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each step reads what earlier ones wrote, and the chain stops at the first failure. Erosion
    // pulls the floor back from walls by the agent's radius before regions form, and the regions
    // need the distance field.
    const bool built =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    // Floor can vanish without an error, for example when erosion or the region size limit removes
    // all of it.
    if (!built || polygons->npolys == 0) {
        return false;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        // The flag must be read from the area before the area is overwritten with 0. A polygon
        // left with flags 0 would be rejected by the walkable filter.
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
        polygons->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike their namesakes in config, which are in cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("NavMesh: the walkable polygons do not fit one tile");
        return false;
    }
    state.mesh.reset(dtAllocNavMesh());
    if (dtStatusFailed(state.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // With DT_TILE_FREE_DATA the mesh owns the data only once init succeeds, so after a
        // failure it is freed here.
        dtFree(data);
        state.mesh.reset();
        return false;
    }
    state.query.reset(dtAllocNavMeshQuery());
    state.query->init(state.mesh.get(), kMaxQueryNodes);
    // The first build moves this from 0 to 1. A rebuild adds two, one in Clear and one here, and a
    // failed rebuild adds just the one in Clear.
    ++state.generation;
    return true;
}

}  // namespace

bool NavMesh::Build(const NavMeshBuildSettings& settings) {
    return BuildFrom(GatherScene(settings.walkableLayerMask), settings);
}

bool NavMesh::BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                 const NavMeshBuildSettings& settings) {
    Geometry geometry;
    for (const Vector3& v : vertices) {
        geometry.Add(v);
    }
    // Drops a trailing incomplete triangle: of 8 indices the first 6 are kept. The indices must
    // lie within vertices, as they go to Recast unchanged.
    geometry.triangles.assign(indices.begin(), indices.end() - static_cast<long>(indices.size() % 3));
    return BuildFrom(geometry, settings);
}

void NavMesh::Clear() {
    NavState& state = State();
    if (state.mesh || state.query) {
        // The query points at the mesh, so it goes first. Clearing when nothing is built leaves
        // the generation alone.
        state.query.reset();
        state.mesh.reset();
        ++state.generation;
    }
}

bool NavMesh::isBuilt() { return State().query != nullptr; }

const NavMeshBuildSettings& NavMesh::settings() { return State().settings; }

// Null while no mesh is built.
dtNavMeshQuery* NavMesh::Query() { return State().query.get(); }

const dtQueryFilter* NavMesh::Filter(int areaMask) {
    return (areaMask & 1) != 0 ? &State().walkable : &State().nothing;
}

int NavMesh::generation() { return State().generation; }

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Reset first, so a failed lookup leaves no earlier result behind.
    hit = NavMeshHit();
    dtNavMeshQuery* query = Query();
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!query || !(maxDistance >= 0.0f) || (areaMask & 1) == 0) {
        return false;
    }
    // Keeps the search box finite when maxDistance is infinite; nothing beyond 1e4 along an axis
    // is searched.
    const float reach = std::min(maxDistance, 1e4f);
    const float extents[3] = {reach, reach, reach};
    const float centre[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested.
    if (dtStatusFailed(query->findNearestPoly(centre, extents, Filter(areaMask), &ref, nearest)) || ref == 0) {
        return false;
    }
    const Vector3 found(nearest[0], nearest[1], nearest[2]);
    const float distance = Vector3::Distance(found, point);
    // The search covers a box, whose corners lie beyond maxDistance. With a limit of 1, a point
    // off by 0.9 in both x and z is found but refused at about 1.27.
    if (distance > maxDistance) {
        return false;
    }
    hit.position = found;
    hit.distance = distance;
    hit.hit = true;
    hit.mask = 1;
    return true;
}

}  // namespace engine
