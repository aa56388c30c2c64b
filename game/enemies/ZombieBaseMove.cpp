// How a zombie moves: the walk, idle and jump requests, its turn toward a direction, and its
// speed under slow motion and freezing.

#include "game/enemies/ZombieBase.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/core/battle/Gameplay.h"

namespace holdout {

namespace {

constexpr float kSlowDownFactor = 0.3f;
constexpr float kFrozenAnimationSpeed = 0.01f;
// Of the fixed step, per physics step.
constexpr float kTurnRate = 0.2f;

}  // namespace

void ZombieBase::Idle() {
    if (stateManager_) {
        stateManager_->Idle();
    }
}

void ZombieBase::Move() {
    if (stateManager_) {
        stateManager_->Move();
    }
}

void ZombieBase::Jump() {
    if (stateManager_) {
        stateManager_->Jump();
    }
}

// Turns about the vertical axis alone. The slerp covers a fraction of the remaining angle, so the
// turn eases out near dir: with a fixed step of 0.02 s the fraction is 0.004, and a level turn of
// 90 degrees advances 0.36 degrees.
void ZombieBase::RotateTowards(const engine::Vector3& dir) {
    const engine::Quaternion toward = engine::Quaternion::LookRotation(dir);
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(transform().rotation(), toward, engine::Time::fixedDeltaTime() * kTurnRate);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, turned.eulerAngles().y, 0.0f));
}

void ZombieBase::SetAnimationSpeed(float animSp) {
    if (!stateManager_) {
        return;
    }
    // Scaled from originalSpeed, so repeated calls don't compound. This write holds even when
    // SetMoveSpeed returns early for a despawned or uninitialised zombie.
    moveSpeed = originalSpeed * animSp;
    SetMoveSpeed(originalSpeed * animSp);
    stateManager_->SetAnimationSpeed(animSp);
}

void ZombieBase::SetMoveSpeed(float newSpeed) {
    if (isDespawned || initZombieState != InitState::INIT_END) {
        return;
    }
    moveSpeed = newSpeed;
    if (stateManager_) {
        stateManager_->SetMoveSpeed(newSpeed);
    }
}

void ZombieBase::SlowDown() { SetMoveSpeed(originalSpeed * kSlowDownFactor); }

void ZombieBase::SetSlowMotion(float animSp) {
    beingSlow = true;
    SetAnimationSpeed(animSp);
    // A destruction already under way is started again with timePow added to its time, or with
    // nothing added when there is no Gameplay instance.
    if (isDestroying) {
        const float slowMotion = Gameplay::IsInstanceValid() ? Gameplay::instance()->timePow : 0.0f;
        StartDestroyedMe(timeDestroying + slowMotion);
    }
}

void ZombieBase::ResumeSlowMotion() {
    if (!beingFrozen) {
        SetAnimationSpeed(1.0f);
    }
    beingSlow = false;
}

void ZombieBase::FreezeZombie() {
    // Slow motion takes precedence: a slowed zombie keeps its speed and only the flag is set.
    if (!beingSlow) {
        SetAnimationSpeed(kFrozenAnimationSpeed);
    }
    beingFrozen = true;
}

void ZombieBase::UnfreezeZombie() {
    beingFrozen = false;
    // Still slowed, the zombie keeps that speed until ResumeSlowMotion restores 1.0.
    if (!beingSlow) {
        SetAnimationSpeed(1.0f);
    }
}

}  // namespace holdout
