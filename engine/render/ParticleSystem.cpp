/*
 * Runs particles on the CPU from birth to death. Simulate hands one of two clocks to Step, which
 * ages the living particles and then lets RunEmission turn rate and elapsed time into calls of
 * Emit; EmitOne builds the particle from the shape and the start settings. The flags playing,
 * emitting and paused hold the state: Play and Stop set them, and Step clears playing once
 * emission is over and no particle lives. OnEnable registers the system with Graphics, and
 * OnDisable removes it and drops its particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

// The multiplier spreads neighbouring ids far apart, so systems made one after another do not emit
// in step.
ParticleSystem::ParticleSystem() { SetRandomSeed(static_cast<uint32_t>(GetInstanceID() * 2654435761u + 1u)); }

// Zero is replaced because xorshift maps zero to itself: Unit would return 0 for ever.
void ParticleSystem::SetRandomSeed(uint32_t seed) { randomState = seed ? seed : 0x9E3779B9u; }

float ParticleSystem::Unit() {
    // xorshift32: quick, and private to this system.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Pick(const MinMaxFloat& range) {
    // A constant range draws no number, so it leaves the random sequence where it was. For 2 to 4,
    // a Unit of 0.25 gives 2.5.
    return range.min == range.max ? range.min : range.min + (range.max - range.min) * Unit();
}

void ParticleSystem::SetSizeOverLifetime(float atBirth, float atDeath) {
    sizeAtBirth = atBirth;
    sizeAtDeath = atDeath;
}

void ParticleSystem::SetColorOverLifetime(const Color& atBirth, const Color& atDeath) {
    colorAtBirth = atBirth;
    colorAtDeath = atDeath;
}

void ParticleSystem::SetParticles(std::vector<Particle> values) {
    live = std::move(values);
    // Entries past the capacity are cut from the end; a negative capacity counts as zero.
    if (static_cast<int>(live.size()) > capacity) {
        live.resize(static_cast<size_t>(std::max(capacity, 0)));
    }
}

void ParticleSystem::Family(bool withChildren, std::vector<ParticleSystem*>& family) {
    if (!withChildren) {
        family.assign(1, this);
        return;
    }
    gameObject().GetComponentsInChildren(family, true);
}

void ParticleSystem::Play(bool withChildren) {
    ScratchList<ParticleSystem*> family;
    Family(withChildren, *family);
    for (ParticleSystem* system : *family) {
        // A paused system only resumes: its time, remaining delay and carry stay as they were.
        if (system->paused) {
            system->paused = false;
            continue;
        }
        // Playing again during emission changes nothing, so repeated calls do not restart the
        // loop.
        if (system->playing && system->emitting) {
            continue;
        }
        system->playing = true;
        system->emitting = true;
        system->playTime = 0.0f;
        system->delayLeft = system->delaySeconds;
        system->emitCarry = 0.0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ScratchList<ParticleSystem*> family;
    Family(withChildren, *family);
    for (ParticleSystem* system : *family) {
        system->emitting = false;
        system->paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            system->live.clear();
        }
        // With particles left, playing stays set so that they can live out their time; Step clears
        // it after the last one dies.
        if (system->live.empty()) {
            system->playing = false;
        }
    }
}

void ParticleSystem::Pause(bool withChildren) {
    ScratchList<ParticleSystem*> family;
    Family(withChildren, *family);
    for (ParticleSystem* system : *family) {
        if (system->playing) {
            system->paused = true;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    ScratchList<ParticleSystem*> family;
    Family(withChildren, *family);
    for (ParticleSystem* system : *family) {
        system->live.clear();
        if (!system->emitting) {
            system->playing = false;
        }
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing || !live.empty()) {
        return true;
    }
    if (!withChildren) {
        return false;
    }
    // The list already covers the systems further down, so each child is asked about itself alone.
    for (const ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this && child->IsAlive(false)) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // Whatever exceeds the capacity is dropped, not queued: with 998 of 1000 alive, Emit(5) adds
    // two.
    for (int i = 0; i < count && static_cast<int>(live.size()) < capacity; ++i) {
        EmitOne(params);
    }
}

void ParticleSystem::Emit(const Vector3& position, const Vector3& velocity, float particleSize, float particleLifetime,
                          const Color& particleColor) {
    EmitParams params;
    params.position = position;
    params.velocity = velocity;
    params.startSize = particleSize;
    params.startLifetime = particleLifetime;
    params.startColor = particleColor;
    Emit(params, 1);
}

void ParticleSystem::EmitOne(const EmitParams& params) {
    // Where the shape puts the particle and where it heads, in the object's space.
    Vector3 position;
    Vector3 direction = Vector3::forward();
    switch (shapeKind) {
        case ParticleShape::Point: break;
        case ParticleShape::Sphere: {
            const float z = Unit() * 2.0f - 1.0f;
            const float phi = Unit() * Mathf::PI * 2.0f;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {ring * std::cos(phi), ring * std::sin(phi), z};
            // The cube root fills the volume evenly. A Unit of 0.125 lands at half the radius,
            // inside which lies an eighth of the sphere.
            position = direction * (radius * std::cbrt(Unit()));
            break;
        }
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc: a quarter of them fall within
            // half the radius.
            const float r = std::sqrt(Unit());
            const float phi = Unit() * Mathf::PI * 2.0f;
            const Vector2 disc{r * std::cos(phi), r * std::sin(phi)};
            position = Vector3(disc.x, disc.y, 0.0f) * radius;
            // The tangent grows without bound towards 90 degrees, hence the clamp. A particle at
            // the rim leaves at the full angle, one at the centre straight ahead.
            const float spread = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
            break;
        }
    }
    Vector3 velocity = direction * Pick(speed);
    if (space == ParticleSimulationSpace::World) {
        position = transform().TransformPoint(position);
        velocity = transform().TransformDirection(velocity);
    }
    Particle particle;
    // Given values are taken as they are, already in the simulation space; only the shape's own
    // went through the transform.
    particle.position = params.position.value_or(position);
    particle.velocity = params.velocity.value_or(velocity);
    // value_or evaluates its argument even when a value was given, so overriding a setting does
    // not shift the random numbers that follow.
    particle.startSize = params.startSize.value_or(Pick(size));
    particle.size = particle.startSize * sizeAtBirth;
    particle.rotation = params.rotation.value_or(Pick(rotation));
    particle.startLifetime = params.startLifetime.value_or(Pick(lifetime));
    particle.remainingLifetime = particle.startLifetime;
    particle.startColor = params.startColor.value_or(Color::Lerp(color.min, color.max, color.min == color.max ? 0.0f : Unit()));
    particle.color = particle.startColor * colorAtBirth;
    live.push_back(particle);
}

void ParticleSystem::Age(float seconds) {
    live.erase(std::remove_if(live.begin(), live.end(),
                              [seconds](Particle& p) {
                                  p.remainingLifetime -= seconds;
                                  return p.remainingLifetime <= 0.0f;
                              }),
               live.end());
    // Gravity pulls down in the world; a local simulation feels it in the object's axes.
    Vector3 pull = Vector3::down() * (kGravity * gravity * seconds);
    // Positions are kept in the object's axes here, so the world's down has to be turned into them
    // first.
    if (space == ParticleSimulationSpace::Local && gravity != 0.0f) {
        pull = transform().InverseTransformDirection(pull);
    }
    for (Particle& p : live) {
        // Velocity changes before position, so a particle already falls in its first step: at
        // gravity 1 and 0.1 s it gains 0.981 down and moves 0.0981.
        p.velocity += pull;
        p.position += p.velocity * seconds;
        // Age runs from 0 at birth to 1 at death: 4 of 5 seconds left gives 0.2. A start lifetime
        // of zero counts as fully aged, which avoids the division.
        const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        p.size = p.startSize * Mathf::Lerp(sizeAtBirth, sizeAtDeath, age);
        p.color = p.startColor * Color::Lerp(colorAtBirth, colorAtDeath, age);
    }
}

void ParticleSystem::RunEmission(float seconds) {
    if (delayLeft > 0.0f) {
        delayLeft -= seconds;
        if (delayLeft > 0.0f) {
            return;
        }
        // The part of the step beyond the delay still emits: 0.3 s of delay and a 0.5 s step leave
        // 0.2 s.
        seconds = -delayLeft;
        delayLeft = 0.0f;
    }
    float emitSeconds = seconds;
    playTime += seconds;
    if (playTime >= durationSeconds) {
        if (looping && durationSeconds > 0.0f) {
            playTime = std::fmod(playTime, durationSeconds);
        } else {
            // Only the time inside the duration emits. With a duration of 5, a step of 0.3 from
            // 4.9 reaches 5.2 and emits for 0.1 s. A looping system with zero duration ends here
            // too, which keeps fmod from dividing by zero.
            emitSeconds -= playTime - durationSeconds;
            playTime = durationSeconds;
            emitting = false;
        }
    }
    // Fractions carry over so that low rates survive short steps: 10 a second over 0.25 s gives
    // 2.5, so two now and three next time. Particles refused at capacity are not owed later.
    emitCarry += static_cast<double>(rate) * static_cast<double>(std::max(emitSeconds, 0.0f));
    const auto count = static_cast<int>(emitCarry);
    emitCarry -= count;
    Emit(count);
}

void ParticleSystem::Step(float seconds) {
    if (paused || seconds <= 0.0f) {
        return;
    }
    // Ageing comes before emission, so new particles show their birth size and colour and lose no
    // life in the step that made them. It runs for stopped systems too.
    Age(seconds);
    if (playing && emitting) {
        RunEmission(seconds);
    }
    if (playing && !emitting && live.empty()) {
        playing = false;
    }
}

void ParticleSystem::Simulate(float scaledSeconds, float unscaledSeconds) {
    Step(unscaled ? unscaledSeconds : scaledSeconds);
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) {
        gameObject().AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    Graphics::AddSimulation(this);
    if (autoPlay) {
        // Children are left out because each system starts itself when it is enabled.
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Graphics::RemoveSimulation(this);
    live.clear();
    playing = false;
    emitting = false;
    // If this stayed set, the next Play would only unpause and not start emission afresh.
    paused = false;
}

}  // namespace engine
