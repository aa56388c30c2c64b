#pragma once
// The push a dying zombie's body takes, and the ragdoll that would take it.
//
// Until the ragdolls are built, a ragdoll builds no bodies: it keeps its push and the zombie
// holds its pose until its removal.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace holdout {

class ZombieBase;

enum class RagdollBoneType : int32_t { HumanBone = 0, FlyHead = 1, Dog = 2, Desmodus = 3 };

enum class RagdollEffectType : int32_t { None = 0, Force = 1, Explosion = 2, Mix = 3 };

class RagdollEffect {
public:
    void SetForceEffect(const engine::Vector3& pushForce, const engine::Vector3& point) {
        type = RagdollEffectType::Force;
        force = pushForce;
        forcePoint = point;
    }
    // An explosion always acts from height -1 below its point.
    void SetExplosionEffect(float exforce, const engine::Vector3& point, float exRadius) {
        type = RagdollEffectType::Explosion;
        explosionForce = exforce;
        explosionPoint = {point.x, -1.0f, point.z};
        explosionRadius = exRadius;
    }
    void SetMixEffect(const engine::Vector3& pushForce, const engine::Vector3& point, float exforce,
                      const engine::Vector3& exPoint, float exRadius) {
        SetForceEffect(pushForce, point);
        SetExplosionEffect(exforce, exPoint, exRadius);
        type = RagdollEffectType::Mix;
    }

    RagdollEffectType type = RagdollEffectType::None;
    engine::Vector3 force;
    engine::Vector3 forcePoint;
    engine::Vector3 explosionPoint;
    float explosionForce = 0.0f;
    float explosionRadius = 0.0f;
};

class ZombieRagdoll {
public:
    // Whether CreateRagdoll builds the bodies that make a ragdoll fall; until then a walker's
    // death plays its clip on every device.
    static constexpr bool kBuildsBodies = false;

    ZombieRagdoll(ZombieBase* mOwner, RagdollBoneType btype) : owner(mOwner), boneType(btype) {}

    void CreateRagdoll() { ++creations; }
    // Keeps the push it was given.
    void ApplyRagdollEffect(const RagdollEffect* rdEffect) {
        if (rdEffect) {
            applied = *rdEffect;
            ++pushes;
        }
    }
    void BalanceGraviy(float gr) { ++balances; }
    void Cleanup() { ++cleanups; }

    ZombieBase* owner = nullptr;
    RagdollBoneType boneType = RagdollBoneType::HumanBone;
    RagdollEffect applied;
    int creations = 0;
    int pushes = 0;
    int balances = 0;
    int cleanups = 0;
};

}  // namespace holdout
