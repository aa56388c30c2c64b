#pragma once
// A destructible object placed in a battle at run time (a fuel or liquid-nitrogen tank): it
// grows in, shows a small effect where it is hit, counts hits and, out of hits or out of time,
// explodes once and hands itself back to the environment.

#include <cstdint>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/config/tables/GunType.h"
#include "game/effects/EffectType.h"
#include "game/effects/SurfaceHitEffects.h"

namespace holdout {

enum class eTypeDynamicObject : int32_t {
    Gift = 0,
    FuelTank = 1,
    LiquidNitrogen = 2,
};

enum class eDynamicObject : int32_t {
    Gift = 0,
    Environment = 1,
};

class ControlDynamicObject : public engine::Behaviour {
public:
    enum class eState : int32_t {
        New = 0,
        Created = 1,
        BeDestroy = 2,
        Destroying = 3,
        Destroy = 4,
        Destroyed = 5,
    };

    void Init(eDynamicObject typeObject);
    // One hit, whatever its damage.
    void BeHit(const engine::Vector3& pointHit, GunType typeGun);
    bool Destroyed() const { return currentHeath < 1; }

    void Awake() override;
    void Update() override;

    static constexpr float kHiddenScale = 0.0001f;
    static constexpr float kStartScale = 0.01f;
    static constexpr float kStartTimer = 0.001f;

    eTypeDynamicObject typeDynamicObject = eTypeDynamicObject::Gift;
    EffectType effectType = EffectType::Wall;
    std::string strCreateEffect;
    std::string strDestroyEffect;
    int heath = 0;
    int currentHeath = 0;
    eState currentState = eState::Destroyed;
    float timeScale = 0.0f;  // seconds of growing in
    engine::AnimationCurve DienAnim;
    float timeAutoDestroy = 0.0f;  // seconds after growing in; 0 until destroyed
    bool autoDes = false;
    float t = 0.0f;
    engine::Vector3 lastLocalScale = engine::Vector3::one();
    eDynamicObject type = eDynamicObject::Gift;
    engine::Ref<engine::GameObject> goEffCreate;
    int k = 1000;

private:
    void UpdateEnvironment();
    bool IsExploding() const;

    SurfaceEffectPaths effectPaths;
};

}  // namespace holdout
