#pragma once
// The agents and obstacles on the navigation mesh, stepped together: paths along Detour
// corridors, velocity sampling round neighbours and walls, then separation. Not for game
// code: use NavMeshAgent and NavMeshObstacle.

#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourProximityGrid.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

namespace nav {

// The straight path from the agent (its first point, which Detour drops) as far as two
// corners: the way to the next one, and the one after for shortcuts, even when the agent
// stands on a corner.
constexpr int kMaxCorners = 3;

struct AgentState {
    dtPathCorridor corridor;
    dtLocalBoundary boundary;
    Vector3 position;  // on the mesh
    Vector3 velocity;
    Vector3 desiredVelocity;
    Vector3 nextPosition;
    Vector3 target;
    Vector3 avoidance;  // the last sampled change to the wanted velocity, reused between samplings
    // The path's next corners as last found, kept for a few steps: the way there stays clear.
    float corners[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    int cornerCount = 0;
    int stepsToCorners = 0;
    const dtQueryFilter* boundaryFilter = nullptr;  // the filter the walls were found with
    int stepsToAvoidance = 0;
    bool placed = false;
    bool hasPath = false;
    bool needsPlan = false;
    int meshGeneration = -1;
    uint64_t syncedVersion = 0;
};

}  // namespace nav

class Crowd {
public:
    static Crowd& Get();

    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);

    bool SetDestination(NavMeshAgent* agent, const Vector3& target);
    bool Warp(NavMeshAgent* agent, const Vector3& position);

    void Update(float seconds);

private:
    struct Neighbour {
        Vector3 position;
        Vector3 velocity;
        float radius = 0.0f;
        float distance = 0.0f;
    };
    // An agent and another agent after it, or an obstacle, that may touch this step: by their
    // numbers in the grid.
    struct Contact {
        unsigned short first = 0;
        unsigned short second = 0;
    };

    Crowd();
    void Reset();
    void KeepPlaced(NavMeshAgent* agent);
    void Plan(NavMeshAgent* agent);
    void Steer(NavMeshAgent* agent, float seconds);
    bool CornersDue(NavMeshAgent* agent, float seconds);
    void FindCorners(NavMeshAgent* agent, bool shortcut);
    void Avoid(size_t index, float seconds);
    void GatherNeighbours(size_t index, float seconds);
    void GatherAgent(size_t index, size_t other, float range, float seconds);
    void GatherObstacle(size_t index, size_t filed, float range, float seconds);
    bool NeedsAvoidance(const NavMeshAgent* agent);
    void KeepBoundary(const NavMeshAgent* agent);
    void SampleAvoidance(const NavMeshAgent* agent);
    void Separate();
    void PushApart(const Contact& contact);
    void PushOutOfObstacle(const Contact& contact);
    void Move(NavMeshAgent* agent, float seconds);
    bool AvoidsAgent(const NavMeshAgent& agent, const NavMeshAgent& other) const;
    void FillGrid();
    void File(size_t id, const Vector3& at, float radius);
    int QueryGrid(const Vector3& centre, float range);

    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<Neighbour> neighbours;
    std::vector<Vector3> pushes;
    std::vector<Contact> contacts;
    std::vector<Vector3> obstacleAt;  // each obstacle's position this step
    dtObstacleAvoidanceQuery* avoidance = nullptr;
    dtProximityGrid* grid = nullptr;
    std::vector<unsigned short> found;  // grid answers
    int gridCapacity = 0;
    float gridCellSize = 0.0f;
    float largestRadius = 0.0f;
};

}  // namespace engine
