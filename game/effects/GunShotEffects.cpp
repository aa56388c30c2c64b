/*
 * Moves and times the short visuals of a shot. MyTrail, SmokeTrail and ShockWave are started by
 * Init, which reads the object's current position, so the object must stand at its starting point
 * first. MyTrail and ShockWave then step in Update, while SmokeTrail leaves its motion to a tween.
 * The rings and the fisheye wait in Update for a flag, which they clear themselves.
 */
#include "game/effects/GunShotEffects.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/weapons/GunController.h"

namespace holdout {

namespace {
constexpr float kArcShare = 0.08f;
constexpr float kSmokeReach = 5.0f;
}  // namespace

// ---- the auto-aim trail --------------------------------------------------------------

void MyTrail::Init(GunController* owner, ZombiePartDetectOnHit* target, const engine::Vector3& des) {
    gun = owner;
    part = target;
    from = transform().position();
    to = des;
    const float distance = engine::Vector3::Distance(from, des);
    flyTime = speed > 0.0f ? distance / speed : 0.0f;
    // A zero distance gives no direction to look along, so the old rotation stays. The random roll
    // about the flight line turns up(), the axis Update bends the path along, so arcs lean to
    // different sides.
    if (distance > 0.0f) {
        transform().SetRotation(engine::Quaternion::LookRotation(des - from) *
                                engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)));
    }
    state = 1;
    arcHeight = kArcShare * distance;
    elapsed = 0.0f;
}

void MyTrail::Update() {
    if (state != 1) {
        return;
    }
    elapsed += engine::Time::deltaTime();
    // At speed 40 a 20-unit shot takes 0.5 s with an arc height of 1.6, reached at t = 0.5; the
    // sine brings the arc back to about 0 at both ends. A flyTime of 0 arrives on the first
    // Update.
    const float t = flyTime > 0.0f ? engine::Mathf::Clamp01(elapsed / flyTime) : 1.0f;
    engine::Vector3 position = engine::Vector3::Lerp(from, to, t);
    position += transform().up() * (arcHeight * std::sin(t * engine::Mathf::PI));
    transform().SetPosition(position);
    if (t >= 1.0f) {
        state = 0;
        if (gun) {
            gun->Despawn(&gameObject());
        }
    }
}

// ---- the smoke trail -----------------------------------------------------------------

void SmokeTrail::Init(GunController* gun, const engine::Vector3& des) {
    (void)gun;
    // A tween left from an earlier Init would pull the object against the new one.
    if (tween.IsActive()) {
        tween.Kill();
    }
    const engine::Vector3 from = transform().position();
    // The end lies on the line through des at five times its distance: des 6 units away gives 30
    // units, one second at speed 30.
    target = from + (des - from) * kSmokeReach;
    const float duration = speed > 0.0f ? engine::Vector3::Distance(from, target) / speed : 0.0f;
    tween = engine::Tweens::Move(&transform(), target, duration).SetEase(engine::Ease::OutSine);
    state = 0;
}

// ---- the shock wave ------------------------------------------------------------------

void ShockWave::Init(const engine::Vector3& des, int hitDamage, bool crit) {
    moveVector = des - transform().position();
    killCount = 0;
    state = 0;
    damage = hitDamage;
    isCrit = crit;
    alive = 0.0f;
}

void ShockWave::Update() {
    // Here 0 means travelling and 1 finished, unlike MyTrail.
    if (state != 0) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    alive += dt;
    // Only the direction of moveVector counts: the wave passes des at constant speed until
    // lifeSeconds runs out.
    if (moveVector.magnitude() > 0.0f) {
        transform().SetPosition(transform().position() + moveVector.normalized() * speed * dt);
    }
    if (alive >= lifeSeconds) {
        state = 1;
    }
}

// ---- rings, light colour, fisheye ----------------------------------------------------

void EF_GunSoundRing_01::Update() {
    if (!testPlay) {
        return;
    }
    testPlay = false;
    ++plays;
    for (engine::ParticleSystem* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Clear(false);
        particles->Play(false);
    }
}

void FlashLightColor::SetColor(int indexColor) {
    if (FlashLight && indexColor >= 0 && indexColor < static_cast<int>(FlashColor.size())) {
        FlashLight->SetColor(FlashColor[static_cast<size_t>(indexColor)]);
    }
}

void TestFishEye::Update() {
    if (testNao) {
        testNao = false;
        ++pulses;
        elapsed = 0.0f;
        if (!effect) {
            if (engine::Camera* camera = engine::Camera::main()) {
                effect = camera->gameObject().FindOrAddComponent<engine::FisheyeEffect>();
            }
        }
        if (effect) {
            effect->SetEnabled(true);
        }
    }
    // A negative elapsed means no pulse is running; testNao sets it to 0, which also restarts a
    // pulse halfway through.
    if (elapsed < 0.0f) {
        return;
    }
    elapsed += engine::Time::deltaTime();
    const float t = timing > 0.0f ? engine::Mathf::Clamp01(elapsed / timing) : 1.0f;
    if (effect) {
        const float bulge = strength * std::sin(t * engine::Mathf::PI);
        effect->SetStrengthX(bulge);
        effect->SetStrengthY(bulge);
    }
    if (t >= 1.0f) {
        elapsed = -1.0f;
        if (effect) {
            effect->SetEnabled(false);
        }
    }
}

}  // namespace holdout
