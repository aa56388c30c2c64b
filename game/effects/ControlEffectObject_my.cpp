/*
 * Binds a mesh-collider surface to the shared hit logic. Both hit entry points hand the object
 * itself to a template, which as a friend can reach the private collider lookups and effect paths.
 */
#include "game/effects/ControlEffectObject_my.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace holdout {

void ControlEffectObject_my::Start() {
    meshCollider = GetComponent<engine::MeshCollider>();
    particleEffects = FindParticleEffects();
    engine::Log::Debug("获取了");
}

// Searches only while the reference is empty; TakeColliderAnew always replaces it, so a failed
// search there also clears the field.
bool ControlEffectObject_my::TakeCollider() {
    if (!meshCollider) {
        meshCollider = GetComponent<engine::MeshCollider>();
    }
    return static_cast<bool>(meshCollider);
}

bool ControlEffectObject_my::TakeColliderAnew() {
    meshCollider = GetComponent<engine::MeshCollider>();
    return static_cast<bool>(meshCollider);
}

void ControlEffectObject_my::BeHit(const engine::Vector3& pointHit, GunType type, float ll) {
    ResolveSurfaceHit(*this, pointHit, type, ll);
}

void ControlEffectObject_my::SimulateBeHit(const engine::Vector3& pointHit, GunType type) {
    ResolveSimulatedSurfaceHit(*this, pointHit, type);
}

void ControlEffectObject_my::PrepareEffect(engine::GameObject* eff, const engine::Vector3& pointHit) {
    if (!eff) {
        return;
    }
    engine::Transform& effect = eff->transform();
    engine::Transform* oldParent = effect.parent();
    // The stay under this surface is temporary: the effect ends at the hit point under its former
    // parent.
    effect.SetParent(&transform(), true);
    effect.SetPosition(pointHit);
    effect.SetParent(oldParent, true);
}

}  // namespace holdout
