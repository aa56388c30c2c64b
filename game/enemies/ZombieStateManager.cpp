/*
 * Turns a zombie's requests into variables of its animation machine. The zombie owns that machine
 * and this object reaches it through animManager(), so callers have to allow for null. Binding
 * runs in a fixed order: machine, subscription, ResetState, then InitCurrentLayer, which pushes
 * the values just reset. After that a request sets nextState and UpdateState sends it once;
 * Deactive undoes the binding.
 */
#include "game/enemies/ZombieStateManager.h"

#include <bit>

#include "engine/core/Random.h"
#include "game/enemies/ZombieBase.h"

namespace holdout {

namespace {

// The walk styles a machine draws from, upper bound excluded.
constexpr int kFirstMoveType = static_cast<int>(AnimMoveType::MoveWalk1);
// One past MoveRun3, so the draw gives 1 to 9.
constexpr int kMoveTypeBound = static_cast<int>(AnimMoveType::MoveRun3) + 1;

// Runs on the zombie, so it ends with it; clears the lock on the machine the zombie has then.
engine::Routine AttackPause(engine::Ref<ZombieBase> zombie, float seconds) {
    // Zombie and machine are looked up after the wait, as either may have gone or been replaced
    // meanwhile.
    co_await engine::WaitSeconds(seconds);
    if (zombie && zombie->stateManager()) {
        zombie->stateManager()->UnLock(AnimLock::Attacking);
    }
}

int Number(auto value) { return static_cast<int>(value); }

}  // namespace

AnimationManager* ZombieStateManager::animManager() const { return zombie ? zombie->animManager.get() : nullptr; }

void ZombieStateManager::Appear(AnimAppearType apType) {
    if (AnimationManager* machine = animManager()) {
        machine->InitAppearState(apType);
    }
}

void ZombieStateManager::SetHandler(ZombieBase* owner) {
    zombie = owner;
    // The old machine is handed to Retire rather than destroyed here. The move leaves the pointer
    // null, so a class without a family ends up with no machine.
    if (owner->animManager) {
        owner->animManager->Deactive();
        AnimationManager::Retire(std::move(owner->animManager));
    }
    if (const std::optional<AnimGlobalState> family = Family()) {
        owner->animManager = std::make_unique<AnimationManager>(*family, &owner->gameObject());
    }
    Subscribe();
    ResetState();
    InitCurrentLayer();
}

// Keeps the animation machine and resets it in place. No new subscription is made, so the one from
// SetHandler has to hold.
void ZombieStateManager::ReuseHandler(ZombieBase* owner) {
    zombie = owner;
    const std::optional<AnimGlobalState> family = Family();
    if (family && owner->animManager) {
        owner->animManager->Reset(*family, &owner->gameObject());
    }
    ResetState();
    InitCurrentLayer();
}

void ZombieStateManager::Deactive() {
    if (!zombie) {
        return;
    }
    zombie->StopRoutine(kWaitForAttackDone);
    if (zombie->animManager) {
        // Has to come before the move: Unsubscribe finds the machine through the zombie and would
        // do nothing once the pointer is null.
        Unsubscribe();
        zombie->animManager->Deactive();
        AnimationManager::Retire(std::move(zombie->animManager));
    }
}

void ZombieStateManager::ResetState() {
    // A pause of the earlier binding would otherwise clear a lock of this one.
    if (zombie) {
        zombie->StopRoutine(kWaitForAttackDone);
    }
    prevState = ZombieState::None;
    nextState = ZombieState::None;
    curLock = 0;
    appearType = AnimAppearType::None;
    attackType = AnimAttackType::None;
    currentState = ZombieState::Idle;
    actionSkill = AnimSkill::None;
    actionStrength = AnimStrength::Normal;
    deadType = AnimDeadType::None;
    moveType = static_cast<AnimMoveType>(engine::Random::Range(kFirstMoveType, kMoveTypeBound));
}

void ZombieStateManager::Subscribe() {
    if (AnimationManager* machine = animManager()) {
        // Removing first keeps a repeated call from adding a second handler.
        machine->OnStateChanged.Remove(this, &ZombieStateManager::OnStateChanged);
        machine->OnStateChanged.Add(this, &ZombieStateManager::OnStateChanged);
    }
}

void ZombieStateManager::Unsubscribe() {
    if (AnimationManager* machine = animManager()) {
        machine->OnStateChanged.Remove(this, &ZombieStateManager::OnStateChanged);
    }
}

int ZombieStateManager::GetPartNum(ZombiePart part) {
    const int bits = static_cast<int>(part);
    // The highest bit set decides: 1 gives 1, 4 gives 3, 16384 gives 15, and a mask such as 5
    // gives 3, the same as 4.
    return bits < 1 ? 0 : std::bit_width(static_cast<unsigned>(bits));
}

void ZombieStateManager::SetAnimationSpeed(float animSp) {
    if (AnimationManager* machine = animManager()) {
        machine->SetAnimationSpeed(animSp);
    }
}

void ZombieStateManager::WaitForAttackDone() {
    if (!zombie) {
        return;
    }
    constexpr float kMillisecondsPerSecond = 1000.0f;
    // A second attack within the pause restarts the wait in full; without this stop the earlier
    // routine would clear Attacking too soon. An attackSpeed of 1500 waits 1.5 s.
    zombie->StopRoutine(kWaitForAttackDone);
    zombie->StartRoutine(AttackPause(zombie, static_cast<float>(zombie->attackSpeed) / kMillisecondsPerSecond),
                         kWaitForAttackDone);
}

// Sends the stored values whatever request is pending and leaves nextState alone. AttackType and
// DeadType go out with their requests in UpdateState.
void ZombieStateManager::PushLayerVariables() {
    AnimationManager* machine = animManager();
    if (!machine) {
        return;
    }
    machine->SetInteger("CurrentStatus", Number(currentState));
    machine->SetInteger("ActionPart", GetPartNum(actionPart));
    machine->SetInteger("ActionSkill", Number(actionSkill));
    machine->SetFloat("ActionStrength", static_cast<float>(Number(actionStrength)));
    machine->SetInteger("CurrentState", Number(currentStateManager));
    machine->SetInteger("NextState", Number(nextStateManager));
    machine->SetInteger("AppearType", Number(appearType));
    machine->SetInteger("MoveType", Number(moveType));
}

void ZombieStateManager::UpdateState() {
    if (nextState == ZombieState::None) {
        return;
    }
    AnimationManager* machine = animManager();
    const int state = Number(nextState);
    // Cleared before the machine is checked, so a request made without one is dropped instead of
    // reaching a later machine.
    nextState = ZombieState::None;
    if (!machine) {
        return;
    }
    const auto status = [&] { machine->SetInteger("CurrentStatus", state); };
    const auto action = [&] {
        machine->SetInteger("ActionPart", GetPartNum(actionPart));
        machine->SetInteger("ActionSkill", Number(actionSkill));
    };
    // The status sent is the requested state; currentState is not changed here. A hit on a part of
    // value 4 sends CurrentStatus 4 and ActionPart 3, then skill and strength.
    switch (static_cast<ZombieState>(state)) {
        case ZombieState::Idle:
        case ZombieState::Move:
        case ZombieState::Jump:
        case ZombieState::ClimbUp:
        case ZombieState::ClimbDown:
        case ZombieState::Howl:
        case ZombieState::Run:
        case ZombieState::Increase:
        case ZombieState::PowHit:
        case ZombieState::MoveBack:
        case ZombieState::PowFail:
        case ZombieState::HowlBack:
        case ZombieState::WaitingToAttack:
            status();
            break;
        case ZombieState::Attack:
        case ZombieState::Throw:
        case ZombieState::Buff:
            status();
            machine->SetInteger("AttackType", Number(attackType));
            break;
        case ZombieState::BeHit:
            status();
            action();
            machine->SetFloat("ActionStrength", static_cast<float>(Number(actionStrength)));
            break;
        case ZombieState::Dead:
            status();
            action();
            machine->SetInteger("DeadType", Number(deadType));
            machine->SetFloat("ActionStrength", static_cast<float>(Number(actionStrength)));
            break;
        case ZombieState::ChangeState:
            status();
            machine->SetInteger("NextState", Number(nextStateManager));
            break;
        case ZombieState::Appear:
            status();
            machine->SetInteger("AppearType", Number(appearType));
            break;
        // Stand and Landing end here: the request is used up and nothing is pushed.
        default:
            break;
    }
}

}  // namespace holdout
