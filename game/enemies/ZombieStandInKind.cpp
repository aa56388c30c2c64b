#include "game/enemies/ZombieStandInKind.h"

#include "engine/core/Time.h"
#include "game/enemies/ZombieModelData.h"

namespace holdout {

ZombieStandInKind::ZombieStandInKind() { OnZombieDie.Add(this, &ZombieStandInKind::OnDied); }

void ZombieStandInKind::OnDied() {
    timeDestroying = kStandInDeathSeconds;
    StartDestroyedMe(timeDestroying);
}

void ZombieStandInKind::UpdateInit() {
    switch (initZombieState) {
        case InitState::INIT_STEP_SUB_1:
            // Set up at once, so a start waits only for the base's steps; a new life has every part.
            misspart = 0;
            CacheStateManager();
            ZombieModelData::instance().ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
            livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
            initZombieState = InitState::INIT_END;
            break;
        default:
            ZombieBase::UpdateInit();
            break;
    }
}

bool ZombieStandInKind::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    if (!ZombieBase::StartAction(appType, pos)) {
        return false;
    }
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    willStartAction = false;
    return true;
}

bool ZombieStandInKind::Resting() const {
    return livingState == ZombieLivingState::ZOMBIE_DESPAWNED ||
           livingState == ZombieLivingState::ZOMBIE_INIT_PENDING;
}

void ZombieStandInKind::FixedUpdate() {
    if (willStartAction) {
        StartAction(zombieAppType, zombieStartPos);
    }
    if (!Resting() && !IsInitialized()) {
        UpdateInit();
    }
}

void ZombieStandInKind::Update() {
    if (isDeadImmediate && !isDespawned) {
        // The burst's hit is processed first, so its death is booked before the body goes.
        if (!isDeadAlready && IsInitialized() && isStartedAction) {
            UpdateBase();
        }
        if (isDeadAlready || countFrameCheckDead < engine::Time::frameCount()) {
            Despawn();
        }
        return;
    }
    if (!Resting() && IsInitialized() && isStartedAction) {
        UpdateBase();
    }
}

}  // namespace holdout
