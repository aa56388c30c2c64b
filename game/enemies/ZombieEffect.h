#pragma once
// The effects that play on zombies: the burst of a destroyed body part, the shatter of a frozen
// zombie shot dead, and a body blown apart.
//
// Until the zombies' hit effects are queued for the trail frame, a burst is spawned from the
// effect pool at once.

#include "engine/math/Vector3.h"
#include "game/core/framework/Singleton.h"

namespace holdout {

class ZombieEffect : public Singleton<ZombieEffect> {
public:
    // The pooled "ZombiePartDead" effect at the point.
    void PlayEffectZombiePartDead(const engine::Vector3& position);
    // The pooled "ZombieIceExplosionDead" effect at the point.
    void PlayEffectIceExplosionZombie(const engine::Vector3& position);
    // The pooled "BodyExplosion" effect at the point.
    void PlayEffectExplosionZombie(const engine::Vector3& position);
};

}  // namespace holdout
