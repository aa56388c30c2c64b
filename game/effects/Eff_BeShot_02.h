#pragma once
// Blood where a bullet strikes an enemy hit from from 15 units or more. An emitter left unset is skipped.

#include "game/effects/EnvHitEff.h"

namespace holdout {

class Eff_BeShot_02 : public EnvHitEff {
public:
    void Emit() override {
        EmitIfSet(bloodSplatPlacer, bl01);
        EmitIfSet(splashyBloodDrops, bl02);
        EmitIfSet(splash, bl03);
    }
    void Play() override {
        PlayIfSet(bloodSplatPlacer);
        PlayIfSet(splashyBloodDrops);
    }

    Emitter bloodSplatPlacer;
    Emitter splashyBloodDrops;
    Emitter splash;
    int bl01 = 1;
    int bl02 = 5;
    int bl03 = 1;
};

}  // namespace holdout
