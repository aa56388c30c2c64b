#pragma once
// The game's shared generator (the hub's `random`), for the tables and the toolbox: every
// draw the rules make "at random" without naming another generator comes from it.

#include "engine/core/Random.h"
#include "game/core/framework/HubSlot.h"

namespace holdout {

class SharedRandom {
public:
    static engine::SystemRandom& Get() { return HubSlot<engine::SystemRandom>::Get(); }
};

}  // namespace holdout
