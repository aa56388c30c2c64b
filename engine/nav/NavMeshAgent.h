#pragma once
// A walker on the navigation mesh. It plans a path to its destination, steers along it round
// walls, obstacles and other agents, and moves and turns its object to match. Agents step in
// each fixed step of the frame loop (after physics), so time scale 0 holds them still.
// Moving the object's transform by hand puts the agent where the transform now is.
//
// Avoidance priority: 0 is the most important, 99 the least. An agent steers round agents
// of the same or a more important priority and walks on past less important ones, which
// make way for it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace nav {
struct AgentState;
}

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed() const { return maxSpeed; }
    void SetSpeed(float value);
    float acceleration() const { return maxAcceleration; }
    void SetAcceleration(float value);
    // Degrees per second the object turns towards its travel.
    float angularSpeed() const { return turnSpeed; }
    void SetAngularSpeed(float value);
    float radius() const { return agentRadius; }
    void SetRadius(float value);
    float height() const { return agentHeight; }
    void SetHeight(float value);
    int avoidancePriority() const { return priority; }
    void SetAvoidancePriority(int value);
    int areaMask() const { return areas; }
    void SetAreaMask(int value);

    // Plans a path to the mesh point nearest target (or as near as the mesh allows); false
    // when the agent is not on a mesh or the target is not near one.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destinationPoint; }
    // True from a planned destination until the agent arrives there (or the path is reset).
    bool hasPath() const;
    void ResetPath();
    bool isStopped() const { return stopped; }
    // A stopped agent brakes and holds still but keeps its path for when it runs again.
    void SetStopped(bool value);
    bool isOnNavMesh() const;

    Vector3 velocity() const;
    // Clamped to speed; the agent steers on from there.
    void SetVelocity(const Vector3& value);
    // Puts the agent (and its object) on the mesh at the point nearest position.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.0f;
    float turnSpeed = 120.0f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    int priority = 50;
    int areas = -1;
    bool stopped = false;
    Vector3 destinationPoint;
    std::unique_ptr<nav::AgentState> state;
};

}  // namespace engine
