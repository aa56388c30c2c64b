#pragma once
// The hit-effect choice shared by the two shootable-surface components: by material, weapon and
// distance an effect id, whose path names either a resident effect of the scene or a pooled one;
// at most five hits a surface a frame show anything.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/config/tables/GunType.h"
#include "game/config/tables/EffectID.h"
#include "game/effects/EffectType.h"
#include "game/effects/EnvHitEff.h"
#include "game/effects/ParticleEffects.h"

namespace holdout {

constexpr int kSurfaceHitsPerFrame = 5;
constexpr EffectID kNoSurfaceEffect = static_cast<EffectID>(0);

// kNoSurfaceEffect for a material outside the three.
EffectID SurfaceHitEffect(EffectType effectType, GunType type, bool far);
// A simulated shot has no distance.
EffectID SimulatedHitEffect(EffectType effectType, GunType type);
// The resident effect that a path's ending names, or none.
EnvHitEff* ResidentHitEffect(const ParticleEffects* residents, std::string_view path);
EnvHitEff* ResidentSimulatedHitEffect(const ParticleEffects* residents, std::string_view path);
ParticleEffects* FindParticleEffects();

// Effect paths by id, kept per surface so that a hit in battle builds no text.
class SurfaceEffectPaths {
public:
    const std::string& Of(EffectID id);

private:
    std::unordered_map<int32_t, std::string> paths;
};

// A surface's side of a hit: its fields, its collider and its placement.
template <class Surface>
void ResolveSurfaceHit(Surface& surface, const engine::Vector3& pointHit, GunType type, float ll);
template <class Surface>
void ResolveSimulatedSurfaceHit(Surface& surface, const engine::Vector3& pointHit, GunType type);

engine::GameObject* SpawnPooledHitEffect(const std::string& path);
void PlayBulletFreeHit(EffectType effectType);

template <class Surface>
void ShowSurfaceEffect(Surface& surface, EnvHitEff* resident, const std::string& path, const engine::Vector3& pointHit) {
    if (resident) {
        surface.PrepareEffect(&resident->gameObject(), pointHit);
        resident->Emit();
    } else if (!path.empty()) {
        if (engine::GameObject* pooled = SpawnPooledHitEffect(path)) {
            surface.PrepareEffect(pooled, pointHit);
        }
    }
}

template <class Surface>
void ResolveSurfaceHit(Surface& surface, const engine::Vector3& pointHit, GunType type, float ll) {
    const int64_t frame = engine::Time::frameCount();
    if (frame != surface.curFrameCount) {
        surface.numTrail = 0;
        surface.curFrameCount = static_cast<int>(frame);
    }
    if (++surface.numTrail > kSurfaceHitsPerFrame) {
        return;
    }
    if (!surface.TakeCollider()) {
        return;
    }
    const EffectID id = SurfaceHitEffect(surface.effectType, type, ll > surface.llong);
    const std::string& path = surface.effectPaths.Of(id);
    ShowSurfaceEffect(surface, ResidentHitEffect(surface.particleEffects.Get(), path), path, pointHit);
    PlayBulletFreeHit(surface.effectType);
}

template <class Surface>
void ResolveSimulatedSurfaceHit(Surface& surface, const engine::Vector3& pointHit, GunType type) {
    if (!surface.TakeColliderAnew()) {
        return;
    }
    const EffectID id = SimulatedHitEffect(surface.effectType, type);
    const std::string& path = surface.effectPaths.Of(id);
    ShowSurfaceEffect(surface, ResidentSimulatedHitEffect(surface.particleEffects.Get(), path), path, pointHit);
}

}  // namespace holdout
