/*
 * Each public method picks an effect id, and SpawnAt looks up its path, takes an object from the
 * effect pool and moves it to the point.
 */
#include "game/enemies/ZombieEffect.h"

#include "engine/core/GameObject.h"
#include "game/config/tables/EffectID.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"

namespace holdout {

namespace {

void SpawnAt(EffectID id, const engine::Vector3& position) {
    engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(KvUtil::GetPathEffByID(id));
    // A null from the pool means no effect is shown, and the caller isn't told.
    if (effect) {
        effect->transform().SetPosition(position);
    }
}

}  // namespace

void ZombieEffect::PlayEffectZombiePartDead(const engine::Vector3& position) { SpawnAt(EffectID::ZombiePartDead, position); }

void ZombieEffect::PlayEffectIceExplosionZombie(const engine::Vector3& position) {
    SpawnAt(EffectID::ZombieIceExplosionDead, position);
}

void ZombieEffect::PlayEffectExplosionZombie(const engine::Vector3& position) { SpawnAt(EffectID::BodyExplosion, position); }

}  // namespace holdout
