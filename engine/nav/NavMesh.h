#pragma once
// The navigation mesh of the loaded scene, built with Recast from its walkable geometry:
// the solid colliders (boxes, meshes; spheres and capsules as their boxes) without bodies
// on layers of the walkable mask, or under an object marked with NavMeshSource. Upward
// faces no steeper than the slope limit are floor; everything else blocks. A scene builder
// calls BuildFromScene once its geometry stands. One area (0) exists; agents and queries
// use area masks with bit 0 set.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.15f;       // across, metres
    float cellHeight = 0.1f;
    float minRegionArea = 2.0f;   // square metres; smaller islands are dropped
    int walkableLayerMask = LayerMask::Everything;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
    int mask = 0;
};

// Marks an object whose colliders, and those of its descendants, feed the mesh whatever
// their layers.
class NavMeshSource : public Component {};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Builds from the colliders of the loaded scenes; false (and no mesh) when nothing walkable
    // was found.
    static bool Build(const NavMeshBuildSettings& settings);
    static bool BuildFromScene() { return Build(NavMeshBuildSettings()); }
    // From world triangles, wound clockwise seen from the walkable side.
    static bool BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                   const NavMeshBuildSettings& settings);
    static void Clear();
    static bool isBuilt();
    static const NavMeshBuildSettings& settings();

    // The nearest point of the mesh within maxDistance of point, in the areas of areaMask.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);

    // For the agents.
    static dtNavMeshQuery* Query();
    static const dtQueryFilter* Filter(int areaMask);
    // Bumped on every build and clear, so agents know to find their places again.
    static int generation();
};

}  // namespace engine
