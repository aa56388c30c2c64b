#pragma once
// A bullet on the ground: a hole, a flash, five smokes and three sprays.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitGround_01 : public EnvHitEff {
public:
    void Emit() override {
        bulletHole->Emit(1);
        sflash->Emit(2);
        smoke->Emit(3);
        smoke1->Emit(3);
        smoke2->Emit(3);
        smoke3->Emit(3);
        smoke_v->Emit(3);
        spawn->Emit(5);
        spawn_b->Emit(5);
        spawn_b2->Emit(5);
    }

    Emitter bulletHole;
    Emitter sflash;
    Emitter smoke;
    Emitter smoke1;
    Emitter smoke2;
    Emitter smoke3;
    Emitter smoke_v;
    Emitter spawn;
    Emitter spawn_b;
    Emitter spawn_b2;
};

}  // namespace holdout
