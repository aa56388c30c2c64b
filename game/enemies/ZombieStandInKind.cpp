/*
 * Runs a zombie without states of its own, as one template for the plain and the walking base.
 * Each physics step first retries a pending start, then advances set-up by one step unless the
 * zombie is resting. The frame update hands a started zombie to UpdateBase and removes a burst
 * one. OnZombieDie leads to OnDied, which starts the delayed removal.
 */
#include "game/enemies/ZombieStandInKind.h"

#include <type_traits>

#include "engine/core/Time.h"
#include "game/enemies/ZombieModelData.h"

namespace holdout {

template <class Base>
ZombieStandIn<Base>::ZombieStandIn() {
    this->OnZombieDie.Add(this, &ZombieStandIn::OnDied);
}

template <class Base>
void ZombieStandIn<Base>::OnDied() {
    this->timeDestroying = ZombieBase::kStandInDeathSeconds;
    this->StartDestroyedMe(this->timeDestroying);
}

template <class Base>
void ZombieStandIn<Base>::UpdateInit() {
    switch (this->initZombieState) {
        case InitState::INIT_STEP_SUB_1:
            // Set up at once, so a start waits only for the base's steps; a new life has every part.
            this->misspart = 0;
            CacheStateManager();
            ZombieModelData::instance().ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
            this->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
            this->initZombieState = InitState::INIT_END;
            break;
        default:
            ZombieBase::UpdateInit();
            break;
    }
}

template <class Base>
bool ZombieStandIn<Base>::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    if (!ZombieBase::StartAction(appType, pos)) {
        return false;
    }
    this->livingState = ZombieLivingState::ZOMBIE_LIVING;
    this->willStartAction = false;
    if constexpr (std::is_base_of_v<ZombieWalkingBase, Base>) {
        this->transform().SetPosition(pos);
    }
    return true;
}

template <class Base>
bool ZombieStandIn<Base>::Resting() const {
    return this->livingState == ZombieLivingState::ZOMBIE_DESPAWNED ||
           this->livingState == ZombieLivingState::ZOMBIE_INIT_PENDING;
}

template <class Base>
void ZombieStandIn<Base>::FixedUpdate() {
    // Tried before the resting check, because a pending zombie gets no set-up step but its start
    // must still be repeated.
    if (this->willStartAction) {
        StartAction(this->zombieAppType, this->zombieStartPos);
    }
    if (!Resting() && !this->IsInitialized()) {
        UpdateInit();
    }
}

template <class Base>
void ZombieStandIn<Base>::Update() {
    if (this->isDeadImmediate && !this->isDespawned) {
        // The burst's hit is processed first, so its death is booked before the body goes.
        if (!this->isDeadAlready && this->IsInitialized() && this->isStartedAction) {
            this->UpdateBase();
        }
        // The frame count is the way out for a burst body whose death is not booked, such as one
        // not yet initialized: it leaves on the first frame after countFrameCheckDead.
        if (this->isDeadAlready || this->countFrameCheckDead < engine::Time::frameCount()) {
            this->Despawn();
        }
        return;
    }
    if (!Resting() && this->IsInitialized() && this->isStartedAction) {
        this->UpdateBase();
    }
}

// The header declares both instantiations extern, so a new Base needs a line here as well as
// there.
template class ZombieStandIn<ZombieBase>;
template class ZombieStandIn<ZombieWalkingStandInBase>;

}  // namespace holdout
