#pragma once
// The weapon's shot visuals: the auto-aim trail, the shotgun's smoke trail, the shock wave,
// the shock-wave weapon's rings, the muzzle light's colours and the fisheye screen pulse.
//
// For now each keeps what it was started with and moves as far as the weapon needs: the trails
// fly and return to their pool, the wave travels without hurting anything yet.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class FisheyeEffect;
class Light;
class ParticleSystem;
}  // namespace engine

namespace holdout {

class GunController;
class ZombiePartDetectOnHit;

// Flies from the muzzle to its target on a small arc, then goes back to the trail pool.
class MyTrail : public engine::Behaviour {
public:
    void Init(GunController* gun, ZombiePartDetectOnHit* part, const engine::Vector3& des);
    void Update() override;

    float speed = 40.0f;  // units per second
    int state = 0;  // 1 while flying
    float flyTime = 0.0f;
    float arcHeight = 0.0f;
    engine::Ref<GunController> gun;
    ZombiePartDetectOnHit* part = nullptr;

private:
    engine::Vector3 from;
    engine::Vector3 to;
    float elapsed = 0.0f;
};

// Drifts past its target and fades.
class SmokeTrail : public engine::Behaviour {
public:
    void Init(GunController* gun, const engine::Vector3& des);

    float speed = 30.0f;
    int state = 0;
    engine::Vector3 target;
    engine::Tween tween;
};

// Travels along its move vector; the zombies it meets will take its damage.
class ShockWave : public engine::Behaviour {
public:
    void Init(const engine::Vector3& des, int damage, bool isCrit);
    void Update() override;
    // A zombie it struck died.
    void AddKill() { ++killCount; }

    float speed = 25.0f;
    float lifeSeconds = 1.0f;
    engine::Vector3 moveVector;
    int killCount = 0;
    int state = 0;
    int damage = 0;
    bool isCrit = false;

private:
    float alive = 0.0f;
};

// The rings round the shock-wave weapon's barrel; testPlay replays them.
class EF_GunSoundRing_01 : public engine::Behaviour {
public:
    void Update() override;

    bool testPlay = false;
    int plays = 0;
};

// The muzzle light takes the weapon's colour.
class FlashLightColor : public engine::Behaviour {
public:
    void SetColor(int indexColor);

    engine::Ref<engine::Light> FlashLight;
    std::vector<engine::Color> FlashColor;
};

// testNao starts a bulge of the picture that grows and settles over timing seconds.
class TestFishEye : public engine::Behaviour {
public:
    void Update() override;

    bool testNao = false;
    float timing = 0.25f;
    float strength = 0.25f;
    engine::Ref<engine::FisheyeEffect> effect;
    int pulses = 0;

private:
    float elapsed = -1.0f;
};

}  // namespace holdout
