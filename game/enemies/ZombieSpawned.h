#pragma once
// One zombie slot of a wave: which zombie, where it comes from, how fast, and the instance
// that plays it once one is assigned.

#include "engine/core/GameObject.h"

namespace holdout {

class ZombieBase;

struct ZombieSpawned {
    engine::Ref<engine::Transform> zombieTrans;
    int zombieId = 0;
    // A ZombieModel.
    int zombieType = 0;
    int spawnPointIndex = 0;
    float zombieMoveSpeed = 0.0f;
    engine::Ref<ZombieBase> zombieBase;
};

}  // namespace holdout
