#pragma once
// The base of every zombie kind.
//
// Until the zombies themselves exist a zombie has no body parts, so no shot strikes it; kinds
// with parts override the bullet test.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/framework/KvUtil.h"

namespace holdout {

class ZombieBase : public engine::Behaviour {
public:
    // Adds the hits of the shot on the zombie's shield, head and body to bulletHits in distance
    // order and advances penetrateCount by those that stop or pass the shot, never beyond
    // penetrateLimit; whether anything of the zombie was hit.
    virtual bool IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                             std::vector<BulletHit>& bulletHits, int penetrateLimit, bool isArmorPiercing,
                             int& penetrateCount) {
        return false;
    }
};

}  // namespace holdout
