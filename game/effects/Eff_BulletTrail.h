#pragma once
// The bullet tracer: one particle flying from the muzzle that dies where the bullet lands.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace holdout {

class Eff_BulletTrail : public engine::Behaviour {
public:
    void Emit(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize, bool isMinigun);

    void Start() override;

    // The renderer stretches the tracer this many times its size, plus one.
    static constexpr float kLengthPerSize = 300.0f;

    engine::Ref<engine::ParticleSystem> trail;
    engine::Ref<engine::ParticleSystem> minigunTrail;
    engine::Ref<engine::ParticleSystemRenderer> trailRenderer;
};

}  // namespace holdout
