#include "game/enemies/ZombieBase.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/battle/Gameplay.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieTroll.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace holdout {

namespace {
// Hit points scaled in single precision and cut toward zero; a part that would start below 1
// cannot be broken at all.
int ScaledHitPoints(int configured, float bias) {
    const float scaled = static_cast<float>(configured) * bias;
    if (!(scaled >= 1.0f)) {
        return std::numeric_limits<int>::max();
    }
    if (scaled >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(scaled);
}
}  // namespace

void ZombieBase::Init(int zombieid, float biasHealth) {
    // A removal still waiting from an earlier life must not end this one.
    StopRoutine("DestroyedMe");
    isStartedAction = false;
    isDeadAlready = false;
    isDespawned = false;
    isDestroying = false;
    willStartAction = false;
    beingSlow = false;
    animationSpeed = 1.0f;
    ConfigManager& config = ConfigManager::instance();
    const ConfigZombie* zombies = config.Filled(config.configZombie);
    zombieConfig = zombies ? zombies->GetZombieRecord(zombieid) : nullptr;
    totalHP = ScaledHitPoints(zombieConfig ? zombieConfig->totalHP : 0, biasHealth);
    curTotalHP = totalHP;
    initialized = true;
    if (isDead()) {
        engine::Log::Error("Config zombie chet CMNR !!!");
    }
}

bool ZombieBase::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    zombieAppType = appType;
    zombieStartPos = pos;
    if (!IsInitialized()) {
        willStartAction = true;
        return false;
    }
    willStartAction = false;
    isStartedAction = true;
    return true;
}

void ZombieBase::Dead(ZombiePart /*part*/, AnimSkill /*skill*/, AnimStrength /*strength*/) {
    if (isDeadAlready || isDespawned) {
        return;
    }
    isDeadAlready = true;
    curTotalHP = 0;
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ReallyDead(this);
    }
    StartRoutine(DestroyedMe(timeDestroying), "DestroyedMe");
}

engine::Routine ZombieBase::DestroyedMe(float waitingTime) {
    isDestroying = true;
    co_await engine::WaitSeconds(waitingTime);
    isDestroying = false;
    Despawn();
}

void ZombieBase::Despawn() {
    if (isDespawned) {
        return;
    }
    transform().SetPosition(Gameplay::ZOMBIE_HIDDEN_PLACE);
    OnZombieDestroyed.Raise();
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ZombieDestroyed(this);
    }
    if (ownerPool) {
        ownerPool->DeSpawnZombie(&gameObject());
    }
    isDespawned = true;
}

void ZombieBase::SetSlowMotion(float animSp) {
    beingSlow = true;
    animationSpeed = animSp;
}

void ZombieBase::ResumeSlowMotion() {
    beingSlow = false;
    animationSpeed = 1.0f;
}

bool ZombieBase::isDead() const {
    return curTotalHP <= 0 || isDespawned || !gameObject().activeInHierarchy();
}

ZombieModel ZombieBase::zombieModel() const {
    return zombieConfig ? static_cast<ZombieModel>(zombieConfig->zombieType) : ZombieModel::None;
}

bool ZombieWalkingBase::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    if (!ZombieBase::StartAction(appType, pos)) {
        return false;
    }
    transform().SetPosition(pos);
    return true;
}

void ZombieTroll::CallServants() {
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->TrollCallServant();
    }
}

}  // namespace holdout
