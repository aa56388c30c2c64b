#pragma once
// A bullet on a shield: a flash, a puff and two sprays of sparks.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitShield : public EnvHitEff {
public:
    void Emit() override {
        sflash->Emit(1);
        smoke->Emit(1);
        spawm->Emit(5);
        spawm_b->Emit(5);
    }

    Emitter sflash;
    Emitter smoke;
    Emitter spawm;
    Emitter spawm_b;
};

}  // namespace holdout
