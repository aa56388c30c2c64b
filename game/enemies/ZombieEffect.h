#pragma once
// The effects that play on zombies: the burst of a destroyed body part, the shatter of a frozen
// zombie shot dead, a body blown apart, and the hit effects of a shot.
//
// Until the zombies' hit effects are queued for the trail frame, a burst is spawned from the
// effect pool at once; until the hit effects exist a shot's hits are kept, and a frame's
// Update counts them as played.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/framework/Singleton.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class ZombiePartDetectOnHit;

class ZombieEffect : public Singleton<ZombieEffect> {
public:
    // The pooled "ZombiePartDead" effect at the point.
    void PlayEffectZombiePartDead(const engine::Vector3& position);
    // The pooled "ZombieIceExplosionDead" effect at the point.
    void PlayEffectIceExplosionZombie(const engine::Vector3& position);
    // The pooled "BodyExplosion" effect at the point.
    void PlayEffectExplosionZombie(const engine::Vector3& position);
    // A hit effect on a part, shown at the next Update.
    void PlayEffectByPart(const engine::Vector3& point, ZombiePart part, ZombiePartDetectOnHit* detector) {
        (void)detector;
        waiting.push_back({point, part});
        ++requested;
    }
    // Plays the hit effects asked for since the last call.
    void Update() {
        played += static_cast<int>(waiting.size());
        waiting.clear();
    }

    struct Request {
        engine::Vector3 point;
        ZombiePart part = ZombiePart::None;
    };
    std::vector<Request> waiting;
    int requested = 0;
    int played = 0;
};

}  // namespace holdout
