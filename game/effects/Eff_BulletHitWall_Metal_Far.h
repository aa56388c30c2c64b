#pragma once
// A bullet on far metal: a flash, smoke, sparks and a mark.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitWall_Metal_Far : public EnvHitEff {
public:
    void Emit() override {
        sflash->Emit(1);
        smoke->Emit(4);
        spawm->Emit(7);
        spawm_wall->Emit(1);
    }

    Emitter sflash;
    Emitter smoke;
    Emitter spawm;
    Emitter spawm_wall;
};

}  // namespace holdout
