#pragma once
// A shootable surface with a mesh collider: the same effect choice as ControlEffectObject, the
// effect placed at the hit point without turning. It shares that class's singleton base, so
// the accessor never returns it.

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/config/tables/GunType.h"
#include "game/core/framework/SingletonMono.h"
#include "game/effects/EffectType.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/SurfaceHitEffects.h"

namespace holdout {

class ControlEffectObject;

class ControlEffectObject_my : public SingletonMono<ControlEffectObject> {
public:
    void BeHit(const engine::Vector3& pointHit, GunType type, float ll);
    void SimulateBeHit(const engine::Vector3& pointHit, GunType type);
    // Moves the effect to the point, keeping its rotation.
    void PrepareEffect(engine::GameObject* eff, const engine::Vector3& pointHit);

    void Start() override;

    EffectType effectType = EffectType::Wall;
    engine::Ref<engine::MeshCollider> meshCollider;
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

    SurfaceEffectPaths effectPaths;
};

}  // namespace holdout
