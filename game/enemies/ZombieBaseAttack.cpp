// How a zombie attacks and what state it is in: the attack drawn by its arms left, the blow on
// the player, throws and buffs, and whether it may change state.

#include "game/enemies/ZombieBase.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

namespace {

// The drawn integer is cast straight to the attack, so the ranges below depend on the numeric
// values of AnimAttackType; renumbering that enum changes which attacks come out.
AnimAttackType Drawn(int lowest, int bound) { return static_cast<AnimAttackType>(engine::Random::Range(lowest, bound)); }

// Integer draws exclude their upper bound.
AnimAttackType DrawAttack(AttackDraw row, bool leftArm, bool rightArm) {
    switch (row) {
        case AttackDraw::Walk:
            if (leftArm && rightArm) {
                // With both arms the draw gives 1, 2 or 3. The right arm alone leaves just 3 and
                // the left alone just 1, so a lost arm takes its attacks out of the draw.
                return Drawn(1, 4);
            }
            if (rightArm) {
                return Drawn(3, 4);
            }
            if (leftArm) {
                return Drawn(1, 2);
            }
            return AnimAttackType::Head;
        case AttackDraw::Crawl:
            if (!leftArm) {
                return AnimAttackType::LeftHandUp;
            }
            if (!rightArm) {
                return AnimAttackType::LeftHandDown;
            }
            return Drawn(1, 2);
        case AttackDraw::Boss:
            return Drawn(1, 3);
        case AttackDraw::Head:
            return AnimAttackType::Head;
        // Leaves the switch for the shared return below, which also answers for a row outside the
        // cases.
        case AttackDraw::LeftHand:
            break;
    }
    return AnimAttackType::LeftHandDown;
}

}  // namespace

void ZombieBase::Appear(AnimAppearType apType) {
    if (stateManager_) {
        stateManager_->Appear(apType);
        // Uses the position StartAction stored, so StartAction must come first. Without a machine
        // the zombie is not moved.
        transform().SetPosition(zombieStartPos);
    }
}

void ZombieBase::Buff() {
    if (stateManager_) {
        stateManager_->Buff(AnimAttackType::LeftHandDown);
    }
}

void ZombieBase::Throw() {
    if (stateManager_) {
        stateManager_->Throw(AnimAttackType::LeftHandDown);
    }
}

void ZombieBase::UnlockBeHit() {
    if (stateManager_) {
        stateManager_->UnLock(AnimLock::BeHitting);
    }
}

void ZombieBase::Attack(engine::GameObject* obstacleObject) {
    // Without a machine the row falls back to LeftHand; the attack is still chosen, but just the
    // sound follows.
    const AttackDraw row = stateManager_ ? stateManager_->AttackRow() : AttackDraw::LeftHand;
    const AnimAttackType attack = DrawAttack(row, curLArmHP >= kLimbAlive, curRArmHP >= kLimbAlive);
    if (stateManager_) {
        stateManager_->Attack(attack);
    }
    SoundManager::instance()->ZombieAttack(obstacleObject);
}

void ZombieBase::AttackDone() {
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->player) {
        // No reach is tested at this point: once the clip event fires and a player exists, the
        // blow is delivered.
        hub->player->BeHit(damage, ZombieModel::None, this);
    }
}

bool ZombieBase::CanThrow() const {
    if (!CanBuff()) {
        return false;
    }
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->player) {
        return false;
    }
    const engine::Vector3 apart = transform().position() - hub->player->transform().position();
    // Squares are compared, which saves the root: a reach of 10 gives a limit of 100, and a player
    // at exactly 10 is out of reach.
    return apart.sqrMagnitude() < kThrowReach * kThrowReach;
}

bool ZombieBase::CanBuff() const {
    return curLArmHP >= kLimbAlive && curRArmHP >= kLimbAlive && curLLegHP >= kLimbAlive && curRLegHP >= kLimbAlive;
}

bool ZombieBase::isBehindWall() const {
    const KvSystem* hub = KvSystem::FindInstance();
    const engine::Camera* camera =
        hub && hub->player && hub->player->mainCamera ? hub->player->mainCamera.Get() : engine::Camera::main();
    if (!camera || !headCollider) {
        return false;
    }
    const engine::Vector3 from = camera->transform().position();
    const engine::Vector3 toHead = headCollider->transform().position() - from;
    const int ground = 1 << static_cast<int>(KvLayer::Ground);
    // The ray ends at the head, so ground behind the zombie does not count, and the mask leaves
    // other layers out.
    return engine::Physics::Raycast(from, toHead.normalized(), toHead.magnitude(), ground);
}

bool ZombieBase::IsSafeToChangeState() const {
    // True when none of the three holds; a single one refuses the change.
    return !(beingFrozen || static_cast<bool>(KvTutorialManager::isSlowMotion) || beingSlow);
}

bool ZombieBase::isSpecicalState() const {
    if (!stateManager_) {
        return false;
    }
    // The state and the locks are both asked, and either is enough. BeHit uses the answer to keep
    // a struck part from reaching 0.
    const ZombieState state = stateManager_->currentState;
    return state == ZombieState::ChangeState || state == ZombieState::Appear ||
           stateManager_->IsLock(AnimLock::ChangingState) || stateManager_->IsLock(AnimLock::Appear);
}

}  // namespace holdout
