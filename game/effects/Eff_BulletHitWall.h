#pragma once
// A bullet on a wall, near: a hole, a flash, smoke and chips.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitWall : public EnvHitEff {
public:
    void Emit() override {
        bulletHole->Emit(1);
        sflash->Emit(1);
        smoke->Play();
        spawn->Emit(5);
        spawn_b->Emit(3);
    }

    Emitter bulletHole;
    Emitter sflash;
    Emitter smoke;
    Emitter spawn;
    Emitter spawn_b;
};

}  // namespace holdout
