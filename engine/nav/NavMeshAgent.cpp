/*
 * Clamps an agent's settings and passes its movement requests to the shared Crowd. Methods that
 * need crowd data test state first, so without it requests return false, velocity is zero, and
 * SetVelocity and ResetPath do nothing.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/nav/Crowd.h"

namespace engine {

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
    // The crowd holds raw pointers to its agents, so one that still has state must leave before it
    // is destroyed.
    if (state) {
        Crowd::Get().RemoveAgent(this);
    }
}

void NavMeshAgent::OnEnable() { Crowd::Get().AddAgent(this); }

void NavMeshAgent::OnDisable() { Crowd::Get().RemoveAgent(this); }

void NavMeshAgent::SetSpeed(float value) { maxSpeed = std::max(value, 0.0f); }

void NavMeshAgent::SetAcceleration(float value) { maxAcceleration = std::max(value, 0.0f); }

void NavMeshAgent::SetAngularSpeed(float value) { turnSpeed = std::max(value, 0.0f); }

void NavMeshAgent::SetRadius(float value) { agentRadius = std::max(value, 1e-3f); }

void NavMeshAgent::SetHeight(float value) { agentHeight = std::max(value, 1e-3f); }

void NavMeshAgent::SetAvoidancePriority(int value) { priority = std::clamp(value, 0, 99); }

void NavMeshAgent::SetAreaMask(int value) { areas = value; }

bool NavMeshAgent::SetDestination(const Vector3& target) {
    return state && Crowd::Get().SetDestination(this, target);
}

bool NavMeshAgent::hasPath() const { return state && state->placed && state->hasPath; }

// Drops both the current path and any pending plan; the velocity stays as it was.
void NavMeshAgent::ResetPath() {
    if (state) {
        state->hasPath = false;
        state->needsPlan = false;
    }
}

void NavMeshAgent::SetStopped(bool value) { stopped = value; }

bool NavMeshAgent::isOnNavMesh() const { return state && state->placed; }

Vector3 NavMeshAgent::velocity() const { return state ? state->velocity : Vector3::zero(); }

void NavMeshAgent::SetVelocity(const Vector3& value) {
    if (state) {
        // Scales down, keeping direction: length 6 with maxSpeed 3 is stored as length 3. A later
        // SetSpeed does not touch the stored value.
        state->velocity = Vector3::ClampMagnitude(value, maxSpeed);
    }
}

bool NavMeshAgent::Warp(const Vector3& position) { return state && Crowd::Get().Warp(this, position); }

}  // namespace engine
