/*
 * Manages the life of the explorer and keeps the zombie's body in step with it. InitNavigation
 * takes the marker from the pool and prepares its agent; UpdateNavigation then pulls the body
 * after it, and Despawn gives it back. In between, pausing keeps the agent switched on and merely
 * stopped, while stopping swaps it for the obstacle, and ResumeNavigation recovers from both.
 * isNavMoving records which side of that the zombie is on and must change together with the agent.
 * Spawning may fail, so the methods that use the explorer or agent test for null first.
 */
#include "game/enemies/ZombieWalkingBase.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/Pool.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/player/controller/PlayerController.h"

namespace holdout {

namespace {

constexpr float kSpawnSampleDistance = 1.0f;
constexpr float kOnMeshDistance = 0.5f;
constexpr float kSpeedTolerance = 0.001f;

bool Active(const engine::Transform* object) { return object && object->gameObject().activeInHierarchy(); }

}  // namespace

bool ZombieWalkingBase::AgentOn() const { return navAgent && navAgent->enabled(); }

// The start is snapped to the mesh when a point lies within 1 unit and used as it is otherwise.
// Without a pool, a prefab or a spawned object, the zombie is left with no explorer.
void ZombieWalkingBase::InitNavigation() {
    engine::Vector3 start = transform().position();
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(start, hit, kSpawnSampleDistance, engine::NavMesh::AllAreas)) {
        start = hit.position;
    }
    KvSystem* hub = KvSystem::instance();
    if (!hub->explorerPool || !hub->explorerPrefab) {
        return;
    }
    engine::GameObject* made = hub->explorerPool->Spawn(hub->explorerPrefab.Get(), start, transform().rotation());
    if (!made) {
        return;
    }
    explorer = &made->transform();
    navAgent = made->GetComponent<engine::NavMeshAgent>();
    navObstacle = made->GetComponent<engine::NavMeshObstacle>();
    if (!navAgent) {
        return;
    }
    navAgent->SetRadius(AGENT_RADIUS());
    navAgent->SetHeight(AGENT_HEIGHT());
    navAgent->SetAvoidancePriority(AGENT_PRIORITY());
    if (navObstacle) {
        navObstacle->SetRadius(AGENT_RADIUS());
        navObstacle->SetHeight(AGENT_HEIGHT());
        // The obstacle goes off before the agent goes on, so the agent never has to path around
        // its own obstacle.
        navObstacle->SetEnabled(false);
    }
    navAgent->SetEnabled(true);
    navAgent->Warp(start);
    navAgent->SetStopped(false);
    // Navigation counts as moving just while the first destination is chosen. The agent is then
    // stopped again with its destination already set, waiting for ResumeNavigation.
    isNavMoving = true;
    ChooseDestination();
    navAgent->SetStopped(true);
    isNavMoving = false;
}

bool ZombieWalkingBase::IsOnNavMesh() const {
    if (!explorer) {
        return false;
    }
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(explorer->position(), hit, kOnMeshDistance, engine::NavMesh::AllAreas);
}

void ZombieWalkingBase::PauseNavigation() {
    if (!isNavMoving || !Active(explorer.Get()) || !AgentOn() || !IsOnNavMesh()) {
        return;
    }
    // The agent stays enabled, and clearing its velocity keeps the explorer from gliding on after
    // the stop.
    navAgent->SetStopped(true);
    isNavMoving = false;
    navAgent->SetVelocity(engine::Vector3::zero());
}

void ZombieWalkingBase::ResumeNavigation() {
    if (isNavMoving || !navAgent) {
        return;
    }
    // Done before the agent can be enabled. If the explorer turns out to be off the mesh,
    // isNavMoving stays false and a later call tries again.
    if (navObstacle) {
        navObstacle->SetEnabled(false);
    }
    const bool active = Active(explorer.Get());
    if (AgentOn()) {
        if (active) {
            navAgent->SetStopped(false);
            isNavMoving = true;
        }
    } else if (active && IsOnNavMesh()) {
        navAgent->SetEnabled(true);
        navAgent->SetStopped(false);
        isNavMoving = true;
    }
    // An agent that was switched off may come back without a path, whereas one that was only
    // paused can carry on with the path it has.
    if (active && AgentOn() && !navAgent->hasPath()) {
        ChooseDestination();
    }
}

// Agent off first, obstacle on second, the reverse of ResumeNavigation, so the two are not active
// together.
void ZombieWalkingBase::StopNavigation() {
    if (navAgent) {
        navAgent->SetEnabled(false);
    }
    if (navObstacle) {
        navObstacle->SetEnabled(true);
    }
    isNavMoving = false;
}

bool ZombieWalkingBase::SetNavigationMaxSpeed(float maxSpeed) {
    if (!navAgent || std::fabs(navAgent->speed() - maxSpeed) < kSpeedTolerance) {
        return false;
    }
    navAgent->SetSpeed(maxSpeed);
    // Twice the speed means full speed from rest in half a second at any setting: 3 units per
    // second gets an acceleration of 6.
    navAgent->SetAcceleration(2.0f * maxSpeed);
    if (AgentOn()) {
        engine::Vector3 velocity = navAgent->velocity();
        // Slowing down trims the current motion at once but keeps its direction: a velocity of
        // length 5 under a limit of 2 becomes length 2.
        if (velocity.magnitude() > maxSpeed) {
            velocity = velocity.normalized() * maxSpeed;
        }
        navAgent->SetVelocity(velocity);
    }
    navAgent->SetRadius(AGENT_RADIUS());
    return true;
}

// With a rigidbody the move goes through physics; without one, or when not asked for, the
// transform is set directly.
void ZombieWalkingBase::Place(const engine::Vector3& position, bool useRigidbody) {
    auto* body = useRigidbody ? gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body) {
        body->MovePosition(position);
    } else {
        transform().SetPosition(position);
    }
}

void ZombieWalkingBase::UpdateNavigation(bool forceUpdate, float deltaTime, bool useRigidbody) {
    if (!explorer) {
        return;
    }
    if (forceUpdate) {
        Place(explorer->position(), useRigidbody);
    } else if (AgentOn()) {
        // At agent speed 2 and a step of 0.02 s the body may move 0.06 while the explorer covers
        // 0.04, so a gap closes. MoveTowards does not overshoot.
        const float step = navAgent->speed() * kFollowFactor * deltaTime;
        Place(engine::Vector3::MoveTowards(transform().position(), explorer->position(), step), useRigidbody);
    }
    // Copied even when the agent is off and the position is left alone.
    transform().SetRotation(explorer->rotation());
}

void ZombieWalkingBase::RotateTowardsPlayer(float deltaTime, bool useRigidbody) {
    engine::Vector3 to = OriginalDestination() - transform().position();
    // Height is ignored so the zombie turns without tilting. The length test below also keeps a
    // zero vector away from LookRotation.
    to.y = 0.0f;
    if (to.sqrMagnitude() < 1e-8f || engine::Vector3::Angle(to, transform().forward()) <= kTurnThresholdDegrees) {
        return;
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(to);
    // Each call covers a share of the remaining angle. At 0.02 s that is a fifth: 50 degrees
    // becomes 40, then 32, until the angle is within 15 and the turn ends.
    const engine::Quaternion turned = engine::Quaternion::Slerp(transform().rotation(), look, deltaTime * kTurnRate);
    auto* body = useRigidbody ? gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body) {
        body->MoveRotation(turned);
    } else {
        transform().SetRotation(turned);
    }
}

bool ZombieWalkingBase::IsMovable() const {
    return AgentOn() && explorer &&
           engine::Vector3::Distance(transform().position(), explorer->position()) > STOPPING_DISTANCE();
}

engine::Vector3 ZombieWalkingBase::OriginalDestination() const {
    return TargetPositionZombie::instance()->transform().position();
}

engine::Vector3 ZombieWalkingBase::ShuffledDestination() const {
    // Without a player the angle may fall anywhere on the circle.
    float low = -360.0f;
    float high = 360.0f;
    if (const PlayerController* player = KvSystem::instance()->player.Get()) {
        low = player->minimumX;
        high = player->maximumX;
    }
    // Drawn afresh on each call, so a caller that wants a lasting point has to keep the result.
    // With a radius of 2 the point lies 1.4 from the centre.
    const float angle = engine::Random::Range(low, high);
    const float radius = TargetPositionZombie::instance()->radius;
    return OriginalDestination() +
           engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) *
               (engine::Vector3::forward() * (radius * kDestinationShare));
}

void ZombieWalkingBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
    // An inactive explorer makes PauseNavigation return early and keeps ResumeNavigation from
    // starting the agent. The zombie still holds it until Despawn.
    if (!isDeadAlready && explorer) {
        explorer->gameObject().SetActive(false);
    }
    ZombieBase::Dead(part, skill, strength);
}

void ZombieWalkingBase::Despawn() {
    if (explorer) {
        KvSystem* hub = KvSystem::instance();
        if (hub->explorerPool) {
            hub->explorerPool->Despawn(&explorer->gameObject());
        }
        explorer->SetPosition(Gameplay::ZOMBIE_HIDDEN_PLACE);
        // The pool may hand this explorer to another zombie, so all three references have to go; a
        // second Despawn then skips this block.
        explorer = nullptr;
        navAgent = nullptr;
        navObstacle = nullptr;
    }
    isNavMoving = false;
    ZombieBase::Despawn();
}

void ZombieWalkingBase::DropPart(ZombiePart part, const engine::Vector3& dir) {
    ZombieBase::DropPart(part, dir);
    // Losing a part halts the walk until ResumeNavigation is called.
    PauseNavigation();
}

void ZombieWalkingBase::SetMoveSpeed(float newSpeed) {
    if (!IsInitialized()) {
        return;
    }
    ZombieBase::SetMoveSpeed(newSpeed);
    SetNavigationMaxSpeed(newSpeed);
}

}  // namespace holdout
