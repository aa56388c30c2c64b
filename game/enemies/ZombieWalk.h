#pragma once
// The ordinary walking zombie: appears in its spawn area's way, walks over the navigation mesh
// to its own point of the player's standing circle, stands and turns when stuck or hit, and
// attacks once within the circle whenever its machine holds no lock. The machinist and the
// policeman are walkers with their own model (and, for the policeman, agent).

#include <limits>

#include "engine/math/Vector3.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace holdout {

// What an appearance does to a walker at its start.
struct WalkerAppearance {
    engine::Vector3 colliderSize;
    AnimAppearType animation = AnimAppearType::None;
    // Degrees about its own vertical axis; none for no turn.
    std::optional<float> turn;
};

class ZombieWalk : public ZombieWalkingBase {
public:
    void CacheStateManager() override;
    bool StartAction(AppearanceType appType, const engine::Vector3& pos) override;
    void UpdateInit() override;
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    float AGENT_HEIGHT() const override { return 2.0f; }
    int AGENT_PRIORITY() const override { return 50; }
    // Wider for a fast walker.
    float AGENT_RADIUS() const override;

    void FixedUpdate() override;
    void Update() override;

    void ZombieUpdate(float deltaTime, bool useRigidbody);
    // True once a walking zombie has not come closer to its explorer for half a second.
    bool IsStopable(float deltaTime, bool useRigidbody);
    void OnPlayerReached(float deltaTime, bool useRigidbody);
    // Whether the death that machine has entered falls as a ragdoll rather than playing its clip.
    bool DiesAsRagdoll(const ZombieStateManager& machine) const;

    static WalkerAppearance AppearanceOf(AppearanceType appType);

    static constexpr float MOVE_DELAY_PERIOD = 0.5f;
    float moveDelay = 0.0f;
    static constexpr float STOP_DELAY_PERIOD = 0.5f;
    float stopDelay = std::numeric_limits<float>::lowest();
    engine::Vector3 stopMarker;

    static constexpr float kHitPause = 0.2f;
    static constexpr float kFastAgentSpeed = 2.5f;
    static constexpr float kSwitchedOffStopDelay = -0.1f;
    static constexpr float kUnarmedBelow = -100.0f;

protected:
    void ChooseDestination() override;

private:
    void SetColliderSize(const engine::Vector3& size);
    bool Resting() const;
};

class ZombieMachinist : public ZombieWalk {
public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Machinist; }
};

class ZombiePoliceman : public ZombieWalk {
public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Policeman; }
    float AGENT_HEIGHT() const override { return 2.0f; }
    int AGENT_PRIORITY() const override { return 30; }
    float AGENT_RADIUS() const override { return 0.5f; }
};

}  // namespace holdout
