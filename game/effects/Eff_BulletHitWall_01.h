#pragma once
// A bullet on a wall, first variant: a flash, smoke and chips.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitWall_01 : public EnvHitEff {
public:
    void Emit() override {
        sflash->Emit(1);
        smoke->Emit(2);
        spawn->Emit(5);
        spawn_b->Emit(5);
    }

    Emitter sflash;
    Emitter smoke;
    Emitter spawn;
    Emitter spawn_b;
};

}  // namespace holdout
