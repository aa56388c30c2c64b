#pragma once
// The resident hit effects of a battle scene, gathered on its object named "ParticleEffects".
// All are set with the scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/effects/EnvHitEff.h"

namespace holdout {

class ParticleEffects : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ParticleEffects";

    engine::Ref<engine::GameObject> effBulletTrail;  // carries the Eff_BulletTrail
    engine::Ref<EnvHitEff> effBulletHitWall;
    engine::Ref<EnvHitEff> effBulletHitWall_Far;
    engine::Ref<EnvHitEff> effBulletHitWall_Metal_Far;
    engine::Ref<EnvHitEff> effBulletHitWall_01;
    engine::Ref<EnvHitEff> effBulletHitWall_02;
    engine::Ref<EnvHitEff> effBulletHitGround_01;
    engine::Ref<EnvHitEff> effBulletHitGround_02;
    engine::Ref<EnvHitEff> effBeShot_01;  // an enemy hit from closer than 15 units
    engine::Ref<EnvHitEff> effBeShot_02;  // from 15 units or more
    engine::Ref<EnvHitEff> effBulletHitShield;
    engine::Ref<EnvHitEff> effBulletHitZombieProtected;
    engine::Ref<EnvHitEff> effBossTrollAttack;
    engine::Ref<EnvHitEff> effBossTrollPowAttack;
    engine::Ref<EnvHitEff> effZombieServantDead;
    engine::Ref<EnvHitEff> effTrollHowl;  // played, not burst
};

}  // namespace holdout
