#pragma once
// A resident hit effect of a battle scene: moved to each hit and burst there, adding particles
// to emitters that are already alive, so any number of hits costs no new objects.

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace holdout {

class EnvHitEff : public engine::Behaviour {
public:
    using Emitter = engine::Ref<engine::ParticleSystem>;

    // Burst once.
    virtual void Emit() {}
    // Start continuous playback.
    virtual void Play() {}

protected:
    // For bursts whose emitters a scene may leave unset.
    static void EmitIfSet(const Emitter& emitter, int count) {
        if (emitter) {
            emitter->Emit(count);
        }
    }
    static void PlayIfSet(const Emitter& emitter) {
        if (emitter) {
            emitter->Play();
        }
    }
};

}  // namespace holdout
