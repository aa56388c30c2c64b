#pragma once
// Pellets on a wall: a flash, smoke, chips and a mark on the wall.
// Every emitter is set with the scene.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BulletHitWall_02 : public EnvHitEff {
public:
    void Emit() override {
        sflash->Emit(1);
        smoke->Emit(2);
        spawn->Emit(5);
        spawn_wall->Emit(1);
    }

    Emitter sflash;
    Emitter smoke;
    Emitter spawn;
    Emitter spawn_wall;
};

}  // namespace holdout
