/*
 * Chooses what a bullet hit shows. SurfaceHitEffect turns material, weapon and distance into an
 * effect id, SurfaceEffectPaths turns the id into a path, and the two resident lookups match the
 * end of that path to an effect already in the scene. The header's ResolveSurfaceHit and
 * ResolveSimulatedSurfaceHit run these steps in that order, and spawn from the pool when no
 * resident effect is found.
 */
#include "game/effects/SurfaceHitEffects.h"

#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"

namespace holdout {

namespace {

// Effect ids by material (Wall, Ground, Iron) for a shotgun near and far, other weapons near and far.
struct MaterialEffects {
    EffectID shotGunNear;
    EffectID shotGunFar;
    EffectID gunNear;
    EffectID gunFar;
};
// The rows must keep the order of EffectType's values from Wall on, because EffectsOf finds a row
// by its offset and never checks the material itself.
constexpr MaterialEffects kMaterialEffects[] = {
    {EffectID::ShotGunHitWall, EffectID::SGBulletFreeHitWallFar, EffectID::GunHitWall, EffectID::BulletFreeHitWallFar},
    {EffectID::ShotGunHitGround, EffectID::SGBulletFreeHitGroundFar, EffectID::GunHitGround,
     EffectID::BulletFreeHitGroundFar},
    {EffectID::ShotGunHitIron, EffectID::SGBulletFreeHitMetalFar, EffectID::GunHitIron, EffectID::BulletFreeHitMetalFar},
};

// Wall gives index 0 and so the first row; the value just below Wall gives -1 and, like one past
// the last row, gets null.
const MaterialEffects* EffectsOf(EffectType effectType) {
    const int index = static_cast<int>(effectType) - static_cast<int>(EffectType::Wall);
    if (index < 0 || index >= static_cast<int>(std::size(kMaterialEffects))) {
        return nullptr;
    }
    return &kMaterialEffects[index];
}

// Resident effects by the ending of the path, tested in this order.
using ResidentField = engine::Ref<EnvHitEff> ParticleEffects::*;
struct Ending {
    std::string_view ending;
    ResidentField resident;
};
// None of these endings is a suffix of another, so at most one can match a path: one ending in
// "BulletHitWall_Far" does not end in "BulletHitWall". An added ending that is a suffix of a
// longer one has to come after it.
constexpr Ending kHitEndings[] = {
    {"BulletHitWall_02", &ParticleEffects::effBulletHitWall_02},
    {"BulletHitWall_01", &ParticleEffects::effBulletHitWall_01},
    {"BulletHitWall", &ParticleEffects::effBulletHitWall},
    {"BulletHitWall_Far", &ParticleEffects::effBulletHitWall_Far},
    {"Eff_BulletHitWall_Metal_Far", &ParticleEffects::effBulletHitWall_Metal_Far},
    {"BulletHitGround_02", &ParticleEffects::effBulletHitGround_02},
    {"BulletHitGround_01", &ParticleEffects::effBulletHitGround_01},
};
// Simulated shots use the near effects, so this table has no Far endings.
constexpr Ending kSimulatedEndings[] = {
    {"BulletHitWall_02", &ParticleEffects::effBulletHitWall_02},
    {"BulletHitWall_01", &ParticleEffects::effBulletHitWall_01},
    {"BulletHitWall", &ParticleEffects::effBulletHitWall},
    {"BulletHitGround_02", &ParticleEffects::effBulletHitGround_02},
    {"BulletHitGround_01", &ParticleEffects::effBulletHitGround_01},
    {"BulletHitShield", &ParticleEffects::effBulletHitShield},
};

// The first matching ending decides. If its resident reference is empty the search still stops
// there, and ShowSurfaceEffect goes on to the pool.
template <size_t N>
EnvHitEff* ByEnding(const ParticleEffects* residents, std::string_view path, const Ending (&endings)[N]) {
    if (!residents || path.empty()) {
        return nullptr;
    }
    for (const Ending& candidate : endings) {
        if (path.ends_with(candidate.ending)) {
            return (residents->*candidate.resident).Get();
        }
    }
    return nullptr;
}

}  // namespace

EffectID SurfaceHitEffect(EffectType effectType, GunType type, bool far) {
    const MaterialEffects* effects = EffectsOf(effectType);
    if (!effects) {
        return kNoSurfaceEffect;
    }
    if (type == GunType::ShotGun) {
        return far ? effects->shotGunFar : effects->shotGunNear;
    }
    return far ? effects->gunFar : effects->gunNear;
}

EffectID SimulatedHitEffect(EffectType effectType, GunType type) { return SurfaceHitEffect(effectType, type, false); }

EnvHitEff* ResidentHitEffect(const ParticleEffects* residents, std::string_view path) {
    return ByEnding(residents, path, kHitEndings);
}

EnvHitEff* ResidentSimulatedHitEffect(const ParticleEffects* residents, std::string_view path) {
    return ByEnding(residents, path, kSimulatedEndings);
}

ParticleEffects* FindParticleEffects() {
    engine::GameObject* holder = engine::GameObject::Find(ParticleEffects::kObjectName);
    return holder ? holder->GetComponent<ParticleEffects>() : nullptr;
}

// KvUtil is asked once per id; later calls find the stored text. The returned reference stays good
// while other ids are added, since an unordered_map does not move its elements. kNoSurfaceEffect
// is looked up and kept like any other id.
const std::string& SurfaceEffectPaths::Of(EffectID id) {
    auto found = paths.find(static_cast<int32_t>(id));
    if (found == paths.end()) {
        found = paths.emplace(static_cast<int32_t>(id), KvUtil::GetPathEffByID(id)).first;
    }
    return found->second;
}

engine::GameObject* SpawnPooledHitEffect(const std::string& path) { return EffectPoolManager::instance()->SpawnEff(path); }

void PlayBulletFreeHit(EffectType effectType) { SoundManager::instance()->BulletFreeHit(effectType); }

}  // namespace holdout
