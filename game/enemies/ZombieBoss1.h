#pragma once
// The stone-throwing boss, Rocky.

#include <vector>

#include "game/enemies/ZombieStandInKind.h"

namespace holdout {

class ZombieBoss1 : public ZombieWalkingStandIn {
public:
    // The stones it throws; none until the boss's attacks exist.
    std::vector<engine::Ref<engine::GameObject>> stones;
};

}  // namespace holdout
