#pragma once
// A bullet on a far wall: a hole, a flash, smoke and three sprays of chips.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitWall_Far : public EnvHitEff {
public:
    void Emit() override {
        bulletHole->Emit(1);
        sflash->Emit(1);
        smoke->Play();
        spawm->Emit(5);
        spawm_b->Emit(5);
        spawm_c->Emit(7);
    }

    Emitter bulletHole;
    Emitter sflash;
    Emitter smoke;
    Emitter spawm;
    Emitter spawm_b;
    Emitter spawm_c;
};

}  // namespace holdout
