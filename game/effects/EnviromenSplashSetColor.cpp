/*
 * Gives each splash particle system the start colour its record holds at one index; a negative
 * index, missing system or short colour list changes nothing.
 */
#include "game/effects/EnviromenSplashSetColor.h"

#include "engine/render/ParticleSystem.h"

namespace holdout {

void EnviromenSplashSetColor::SetColor(int index) {
    if (index < 0) {
        return;
    }
    for (particleColor& record : ParticlesColor) {
        if (record.SplashParticle && static_cast<int>(record.Color1.size()) > index) {
            record.SplashParticle->SetStartColor(engine::MinMaxColor(record.Color1[static_cast<size_t>(index)]));
        }
    }
}

}  // namespace holdout
