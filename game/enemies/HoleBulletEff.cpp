/*
 * Places the stamp, keeps its radius and books its return to the pool in a single call.
 */
#include "game/enemies/HoleBulletEff.h"

#include "engine/core/GameObject.h"
#include "game/effects/EffectPoolManager.h"

namespace holdout {

void HoleBulletEff::ShowMe(const engine::Vector3& pos, float r, float destroyTime) {
    transform().SetPosition(pos);
    radius = r;
    EffectPoolManager::instance()->DeSpawnEffByTime(&gameObject(), destroyTime);
}

}  // namespace holdout
