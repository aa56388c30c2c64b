#pragma once
// CPU particles in game time (or real time when asked): continuous emission over a looping or
// one-shot duration, single emits with given values, gravity, and fades of size and colour
// over each particle's life. Play, Stop, Pause and Clear reach child systems too unless told
// not to. The ParticleSystemRenderer on the same object draws them; Awake adds one if missing.
// Each system draws its chances from its own generator, so the game's sequence is untouched.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A constant (min == max) or a value picked uniformly between two.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float value) : min(value), max(value) {}
    constexpr MinMaxFloat(float low, float high) : min(low), max(high) {}
};

struct MinMaxColor {
    Color min = Color::white();
    Color max = Color::white();
    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color value) : min(value), max(value) {}
    constexpr MinMaxColor(Color low, Color high) : min(low), max(high) {}
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Point, Sphere, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startSize = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // radians, about the view direction
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    Color startColor = Color::white();
    Color color = Color::white();
};

class ParticleSystem : public Behaviour, public FrameSimulation {
public:
    // Values left unset come from the system's start settings and shape.
    struct EmitParams {
        std::optional<Vector3> position;
        std::optional<Vector3> velocity;
        std::optional<float> startSize;
        std::optional<float> startLifetime;
        std::optional<Color> startColor;
        std::optional<float> rotation;
    };

    ParticleSystem();

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, playing or not.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    void Emit(const Vector3& position, const Vector3& velocity, float size, float lifetime, const Color& color);

    // From Play until emission has ended (Stop, or a one-shot duration run out) and the last
    // particle has died.
    bool isPlaying() const { return playing && !paused; }
    bool isEmitting() const { return playing && emitting && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing && !paused; }
    // Playing or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(live.size()); }
    // Seconds into the current loop.
    float time() const { return playTime; }
    const std::vector<Particle>& particles() const { return live; }
    void SetParticles(std::vector<Particle> values);

    float duration() const { return durationSeconds; }
    void SetDuration(float seconds) { durationSeconds = seconds; }
    bool loop() const { return looping; }
    void SetLoop(bool value) { looping = value; }
    float startDelay() const { return delaySeconds; }
    void SetStartDelay(float seconds) { delaySeconds = seconds; }
    bool playOnAwake() const { return autoPlay; }
    void SetPlayOnAwake(bool value) { autoPlay = value; }
    const MinMaxFloat& startLifetime() const { return lifetime; }
    void SetStartLifetime(MinMaxFloat seconds) { lifetime = seconds; }
    const MinMaxFloat& startSpeed() const { return speed; }
    void SetStartSpeed(MinMaxFloat value) { speed = value; }
    const MinMaxFloat& startSize() const { return size; }
    void SetStartSize(MinMaxFloat value) { size = value; }
    // Radians.
    const MinMaxFloat& startRotation() const { return rotation; }
    void SetStartRotation(MinMaxFloat radians) { rotation = radians; }
    const MinMaxColor& startColor() const { return color; }
    void SetStartColor(MinMaxColor value) { color = value; }
    // Times the world's gravity (9.81 down).
    float gravityModifier() const { return gravity; }
    void SetGravityModifier(float value) { gravity = value; }
    // Particles a second while emitting.
    float emissionRate() const { return rate; }
    void SetEmissionRate(float perSecond) { rate = perSecond; }
    int maxParticles() const { return capacity; }
    void SetMaxParticles(int value) { capacity = value; }
    ParticleSimulationSpace simulationSpace() const { return space; }
    void SetSimulationSpace(ParticleSimulationSpace value) { space = value; }
    ParticleShape shape() const { return shapeKind; }
    void SetShape(ParticleShape value) { shapeKind = value; }
    float shapeRadius() const { return radius; }
    void SetShapeRadius(float value) { radius = value; }
    // The cone's half angle in degrees; particles leave along the object's +z.
    float shapeAngle() const { return angle; }
    void SetShapeAngle(float degrees) { angle = degrees; }
    bool useUnscaledTime() const { return unscaled; }
    void SetUseUnscaledTime(bool value) { unscaled = value; }
    // Multipliers at birth and at death, blended over each particle's life.
    void SetSizeOverLifetime(float atBirth, float atDeath);
    void SetColorOverLifetime(const Color& atBirth, const Color& atDeath);
    void SetRandomSeed(uint32_t seed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Simulate(float scaledSeconds, float unscaledSeconds) override;
    // Advances this system alone by the given seconds (tests, warm-up).
    void Step(float seconds);

private:
    // This system, or it and those below it, into kept room.
    void Family(bool withChildren, std::vector<ParticleSystem*>& family);
    void EmitOne(const EmitParams& params);
    float Pick(const MinMaxFloat& range);
    float Unit();
    void Age(float seconds);
    void RunEmission(float seconds);

    // Settings, with the editor's defaults.
    float durationSeconds = 5.0f;
    bool looping = true;
    float delaySeconds = 0.0f;
    bool autoPlay = true;
    MinMaxFloat lifetime{5.0f};
    MinMaxFloat speed{5.0f};
    MinMaxFloat size{1.0f};
    MinMaxFloat rotation{0.0f};
    MinMaxColor color;
    float gravity = 0.0f;
    float rate = 10.0f;
    int capacity = 1000;
    ParticleSimulationSpace space = ParticleSimulationSpace::Local;
    ParticleShape shapeKind = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    bool unscaled = false;
    float sizeAtBirth = 1.0f;
    float sizeAtDeath = 1.0f;
    Color colorAtBirth = Color::white();
    Color colorAtDeath = Color::white();

    // State.
    bool playing = false;
    bool emitting = false;
    bool paused = false;
    float playTime = 0.0f;
    float delayLeft = 0.0f;
    double emitCarry = 0.0;
    uint32_t randomState = 1;
    std::vector<Particle> live;
};

}  // namespace engine
