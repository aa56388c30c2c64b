#pragma once
// The kinds that walk to the player over the navigation mesh. The path-finding agent does not
// move the zombie: it moves a marker, the explorer, taken from the hub's explorer pool, and the
// zombie's body follows the explorer each physics step. A standing zombie switches its agent
// off and its obstacle on, so the others walk round it.

#include "engine/core/GameObject.h"
#include "game/enemies/ZombieBase.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
}

namespace holdout {

class ZombieWalkingBase : public ZombieBase {
public:
    virtual void InitNavigation();
    virtual void PauseNavigation();
    virtual void ResumeNavigation();
    // False when there is no agent or its speed is already within 0.001 of maxSpeed.
    virtual bool SetNavigationMaxSpeed(float maxSpeed);
    virtual float AGENT_HEIGHT() const = 0;
    virtual int AGENT_PRIORITY() const = 0;
    virtual float AGENT_RADIUS() const = 0;
    virtual float STOPPING_DISTANCE() const { return 0.01f; }

    void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override;
    using ZombieBase::Dead;
    void Despawn() override;
    void DropPart(ZombiePart part, const engine::Vector3& dir) override;
    void SetMoveSpeed(float newSpeed) override;

    // The ground point under the player.
    engine::Vector3 OriginalDestination() const;
    // The zombie's own point at 0.7 of the standing circle's radius, at an angle within the
    // player's turning range.
    engine::Vector3 ShuffledDestination() const;
    void RotateTowardsPlayer(float deltaTime, bool useRigidbody);
    bool IsMovable() const;
    void UpdateNavigation(bool forceUpdate, float deltaTime, bool useRigidbody);
    void StopNavigation();
    bool IsOnNavMesh() const;

    // Whether the agent is switched on.
    bool AgentOn() const;

    engine::Ref<engine::Transform> explorer;
    bool isNavMoving = false;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::NavMeshObstacle> navObstacle;

    // The look of a turn towards the player starts past this angle.
    static constexpr float kTurnThresholdDegrees = 15.0f;
    static constexpr float kTurnRate = 10.0f;
    // The body catches up with its explorer at this many times the agent's speed.
    static constexpr float kFollowFactor = 1.5f;
    static constexpr float kDestinationShare = 0.7f;

protected:
    virtual void ChooseDestination() = 0;

private:
    void Place(const engine::Vector3& position, bool useRigidbody);
};

}  // namespace holdout
