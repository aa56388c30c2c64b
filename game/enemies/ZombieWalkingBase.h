#pragma once
// The kinds that walk to the player from a point of their spawn area (the walker, the venom
// spitter, the stone-throwing boss, the toad, the boomer and the dog).

#include "game/enemies/ZombieStandInKind.h"

namespace holdout {

class ZombieWalkingBase : public ZombieStandInKind {
public:
    // A started walker appears where it was asked to.
    bool StartAction(AppearanceType appType, const engine::Vector3& pos) override;
};

}  // namespace holdout
