#pragma once
// A shootable surface with a box collider: a hit shows the effect of its material, the weapon
// and the distance at the hit point, turned to face out of the box face that was struck, and
// plays the material's sound. The scene's first one, through the accessor, also places the
// resident effects of a few enemy events.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/config/tables/GunType.h"
#include "game/core/framework/SingletonMono.h"
#include "game/effects/EffectType.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/SurfaceHitEffects.h"

namespace holdout {

class ControlEffectObject : public SingletonMono<ControlEffectObject> {
public:
    void BeHit(const engine::Vector3& pointHit, GunType type, float ll);
    void SimulateBeHit(const engine::Vector3& pointHit, GunType type);
    void PrepareEffect(engine::GameObject* eff, const engine::Vector3& pointHit);
    void HitProtectedZombie(engine::Transform* par, const engine::Vector3& pointHit);
    void BossTrollAttack(const engine::Vector3& pointHit);
    void BossTrollPowAttack(const engine::Vector3& pointHit);
    void TrollHowl(const engine::Vector3& pos);
    void ZombieServantDead(const engine::Vector3& pos);

    // Turns `transform` to face out of the box face on which `myPos` lies.
    void DirectionEff(engine::Transform& transform, const engine::Vector3& myPos, float xSize, float ySize, float zSize,
                      const std::string& dirEff) const;
    // Whole Euler angles in degrees that turn direction `dirFrom` into face `dirTo`.
    static void GetTran(int& x, int& y, int& z, const std::string& dirFrom, const std::string& dirTo);
    // True when a and b differ by less than 1/k.
    bool CompareFloat(float a, float b) const;
    void LogNe(int, int, int) const {}

    void Start() override;

    static constexpr const char* kForwardFace = "z";

    EffectType effectType = EffectType::Wall;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<ParticleEffects> particleEffects;
    int curFrameCount = -1;
    int numTrail = 0;
    float llong = 15.0f;  // beyond this distance a hit counts as far
    int k = 1000;

private:
    template <class Surface>
    friend void ResolveSurfaceHit(Surface&, const engine::Vector3&, GunType, float);
    template <class Surface>
    friend void ResolveSimulatedSurfaceHit(Surface&, const engine::Vector3&, GunType);

    bool TakeCollider();
    bool TakeColliderAnew();
    // Places a resident effect at the point and bursts it.
    void BurstAt(const engine::Ref<EnvHitEff>& resident, const engine::Vector3& point);
    ParticleEffects* Residents();

    SurfaceEffectPaths effectPaths;
};

}  // namespace holdout
