#pragma once
// Particle emitters for the effect templates and the resident hit effects: each a look (colours,
// size, speed, life, fall, spread) and a burst count.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

namespace holdout::content {

struct EmitterLook {
    engine::Color from;
    engine::Color to;  // start colours are drawn between the two
    float size = 0.1f;
    float speed = 2.0f;
    float lifetime = 0.5f;
    float gravity = 0.0f;  // times the world's
    float spreadDegrees = 30.0f;  // half angle of the cone along +z; 90 and more is a sphere
    int count = 8;  // particles of one burst
    float sizeAtDeath = 1.0f;
    bool stretch = false;  // drawn along its velocity
};

// Bursts of `count` particles when activated (templates), or when told (residents: Emit(n), or
// Play, which sprays `count` over a moment).
enum class EmitterStart { OnActivation, WhenTold };

engine::ParticleSystem* AddEmitter(engine::GameObject* parent, const std::string& name, const EmitterLook& look,
                                   EmitterStart start);

// Seconds until the last particle of that emitter has died.
float EmitterSeconds(const EmitterLook& look, EmitterStart start);

}  // namespace holdout::content
