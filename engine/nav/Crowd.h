#pragma once
// The agents and obstacles on the navigation mesh, stepped together: paths along Detour
// corridors, velocity sampling round neighbours and walls, then separation. Not for game
// code: use NavMeshAgent and NavMeshObstacle.

#include <DetourLocalBoundary.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

namespace nav {

struct AgentState {
    dtPathCorridor corridor;
    dtLocalBoundary boundary;
    Vector3 position;  // on the mesh
    Vector3 velocity;
    Vector3 desiredVelocity;
    Vector3 nextPosition;
    Vector3 target;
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

    Crowd();
    void Reset();
    void KeepPlaced(NavMeshAgent* agent);
    void Plan(NavMeshAgent* agent);
    void Steer(NavMeshAgent* agent);
    void Avoid(NavMeshAgent* agent, float seconds);
    void Separate();
    void Move(NavMeshAgent* agent, float seconds);
    bool AvoidsAgent(const NavMeshAgent& agent, const NavMeshAgent& other) const;

    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::vector<Neighbour> neighbours;
    std::vector<Vector3> pushes;
    dtObstacleAvoidanceQuery* avoidance = nullptr;
};

}  // namespace engine
