#pragma once
// Pellets on the ground: a hole and lingering smoke and spray.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitGround_02 : public EnvHitEff {
public:
    void Emit() override {
        bulletHole->Emit(1);
        smoke->Play();
        smoke1->Play();
        smoke2->Play();
        spawn->Play();
    }

    Emitter bulletHole;
    Emitter smoke;
    Emitter smoke1;
    Emitter smoke2;
    Emitter spawn;
};

}  // namespace holdout
