#pragma once
// The charging troll boss, which calls its servants in groups.

#include "game/enemies/ZombieStandInKind.h"

namespace holdout {

class ZombieTroll : public ZombieStandInKind {
public:
    // Its howl: the battle replaces the servants in the scene with the next group.
    void CallServants();
};

}  // namespace holdout
