/*
 * Runs the object's life as a state machine that Update advances by at most one state per call,
 * and only for the Environment type. Init starts it in New, and Created then waits for hits or for
 * the time limit. BeHit shows the hit and marks the object, while the explosion and the return to
 * KvEnvironment follow in later updates. The states share the timer t, which counts up in New and
 * down in Created, so each change of state must set it for the next.
 */
#include "game/effects/ControlDynamicObject.h"

#include "engine/core/Time.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/KvEnvironment.h"
#include "game/effects/SoundManager.h"

namespace holdout {

// Until Init is called the object rests in Destroyed, where updates do nothing and hits cannot
// start an explosion.
void ControlDynamicObject::Awake() {
    lastLocalScale = transform().localScale();
    autoDes = true;
    currentState = eState::Destroyed;
}

void ControlDynamicObject::Init(eDynamicObject typeObject) {
    lastLocalScale = engine::Vector3::one();
    // Health, state, timer and scale are all set again here, so an object that has exploded can be
    // used once more.
    currentHeath = heath;
    currentState = eState::New;
    t = kStartTimer;
    transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
    type = typeObject;
    autoDes = false;
    EffectPoolManager* effects = EffectPoolManager::instance();
    if (!strCreateEffect.empty()) {
        goEffCreate = effects->SpawnEff(strCreateEffect);
        if (goEffCreate) {
            goEffCreate->transform().SetPosition(transform().position());
        }
    }
    // The destroy effect is requested from the pool now, ahead of the moment Destroy spawns it.
    if (!strDestroyEffect.empty()) {
        effects->InitEff(strDestroyEffect, 1);
    }
}

// Once it is exploding, or has exploded, hits change nothing: it explodes once.
bool ControlDynamicObject::IsExploding() const {
    return currentState == eState::BeDestroy || currentState == eState::Destroying || currentState == eState::Destroy ||
           currentState == eState::Destroyed;
}

void ControlDynamicObject::BeHit(const engine::Vector3& pointHit, GunType typeGun) {
    const EffectID burst = typeGun == GunType::ShotGun ? EffectID::ShotGunHitWall : EffectID::GunHitWall;
    if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(effectPaths.Of(burst))) {
        effect->transform().SetPosition(pointHit);
    }
    // The count keeps falling below 0 on late hits, and the state test keeps these from restarting
    // the explosion. With heath 3, the third hit reaches 0 and sets BeDestroy; a fourth gives -1
    // and changes no state.
    --currentHeath;
    if (currentHeath <= 0 && !IsExploding()) {
        currentState = eState::BeDestroy;
        t = timeScale;
    }
}

void ControlDynamicObject::Update() {
    if (type == eDynamicObject::Environment) {
        UpdateEnvironment();
    }
}

void ControlDynamicObject::UpdateEnvironment() {
    switch (currentState) {
        case eState::New:
            t += engine::Time::deltaTime();
            transform().SetLocalScale(lastLocalScale);
            // The timer starts at kStartTimer, so with timeScale 0.5 it runs from 0.001 up to 0.5.
            // It is then reloaded with the lifetime that Created counts down.
            if (t >= timeScale) {
                currentState = eState::Created;
                t = timeAutoDestroy;
            }
            break;
        case eState::Created:
            if (timeAutoDestroy == 0.0f) {
                break;
            }
            t -= engine::Time::deltaTime();
            if (t <= 0.0f) {
                // Running out of time skips BeDestroy, and with it the shrinking and the explosion
                // sound. Both ways meet in Destroy, which spawns the destroy effect.
                currentState = eState::Destroying;
                t = timeScale;
                autoDes = true;
            }
            break;
        case eState::BeDestroy:
            transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
            SoundManager::instance()->PlayAudio2D(effectPaths.Of(EffectID::Grenades_Explose));
            currentState = eState::Destroy;
            break;
        case eState::Destroying:
            currentState = eState::Destroy;
            break;
        case eState::Destroy:
            if (!strDestroyEffect.empty()) {
                if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(strDestroyEffect)) {
                    effect->transform().SetPosition(transform().position());
                }
            }
            // The final state is set before the object is handed back, so a further Update cannot
            // hand it back a second time.
            currentState = eState::Destroyed;
            KvEnvironment::instance()->DestroyEnvironment(this, typeDynamicObject);
            break;
        case eState::Destroyed:
            break;
    }
}

}  // namespace holdout
