/*
 * Drives a walker from set-up to death. Each physics step FixedUpdate retries a pending start,
 * then either advances set-up by one step or runs ZombieUpdate, which acts on the state machine's
 * current state. There the explorer, not the body, is measured against the target's circle:
 * outside it the walker moves or waits, inside it OnPlayerReached stops it and attacks. moveDelay
 * and stopDelay carry the waits between steps, and prevState marks one-time work as done. Update
 * runs the base and the animation machine each frame.
 */
#include "game/enemies/ZombieWalk.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieRagdoll.h"
#include "game/enemies/ZombieWalkStateManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout {

namespace {

const engine::Vector3 kStanding{1.0f, 2.0f, 1.0f};
const engine::Vector3 kLying{1.0f, 2.0f, 2.0f};
// The falling box is 9 high against 2 for the others; ZombieUpdate puts the standing size back
// once the appearance is over.
const engine::Vector3 kFalling{1.0f, 9.0f, 1.0f};

}  // namespace

WalkerAppearance ZombieWalk::AppearanceOf(AppearanceType appType) {
    using A = AppearanceType;
    using N = AnimAppearType;
    switch (appType) {
        case A::Normal:
            return {kStanding, N::None, std::nullopt};
        case A::ClimbUp:
            return {kLying, N::ClimbUp, std::nullopt};
        case A::Falldown:
            return {kFalling, N::FallDown, std::nullopt};
        case A::JumpLeft:
            return {kStanding, N::JumpLeft, std::nullopt};
        case A::JumpRight:
            return {kStanding, N::JumpRight, std::nullopt};
        case A::CreepOutTop:
            return {kLying, N::CreepOut, 0.0f};
        case A::CreepOutButtom:
            return {kLying, N::CreepOut, -180.0f};
        case A::CreepOutLeft:
            return {kLying, N::CreepOut, -90.0f};
        case A::CreepOutRight:
            return {kLying, N::CreepOut, 90.0f};
        case A::ClimbUpRightLeft:
            return {kLying, N::ClimbUp, 90.0f};
        case A::FalldownLeft:
            return {kFalling, N::FallDown, 90.0f};
    }
    return {kStanding, N::None, std::nullopt};
}

float ZombieWalk::AGENT_RADIUS() const {
    // A speed of exactly 2.5 still gives 0.3. The agent's speed is read only when AgentOn holds.
    return AgentOn() && navAgent->speed() > kFastAgentSpeed ? 0.4f : 0.3f;
}

void ZombieWalk::CacheStateManager() { SetStateManager<ZombieWalkStateManager>(); }

void ZombieWalk::ChooseDestination() {
    if (navAgent) {
        navAgent->SetDestination(ShuffledDestination());
    }
}

void ZombieWalk::SetColliderSize(const engine::Vector3& size) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) {
        box->SetSize(size);
    }
}

void ZombieWalk::UpdateInit() {
    switch (initZombieState) {
        case InitState::INIT_STEP_SUB_1:
            misspart = 0;
            isDeadImmediate = false;
            moveSpeed = 1.0f;
            numOfDeadPart = 0;
            initZombieState = InitState::INIT_STEP_SUB_2;
            break;
        case InitState::INIT_STEP_SUB_2:
            CacheStateManager();
            // Without a start request, set-up parks here, since FixedUpdate skips a pending
            // walker. The step moves on all the same, so set-up resumes with the model once
            // livingState leaves pending.
            if (!willStartAction) {
                livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
            }
            initZombieState = InitState::INIT_STEP_SUB_3;
            break;
        case InitState::INIT_STEP_SUB_3:
            ZombieModelData::instance().ActivateModel(ZOMBIE_TYPE(), ModelStatus::Full, this);
            livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
            initZombieState = InitState::INIT_END;
            break;
        default:
            ZombieBase::UpdateInit();
            break;
    }
}

bool ZombieWalk::StartAction(AppearanceType appType, const engine::Vector3& pos) {
    if (!ZombieBase::StartAction(appType, pos)) {
        return false;
    }
    transform().SetPosition(pos);
    const WalkerAppearance appearance = AppearanceOf(appType);
    SetColliderSize(appearance.colliderSize);
    Appear(appearance.animation);
    if (appearance.turn) {
        transform().Rotate({0.0f, *appearance.turn, 0.0f});
    }
    InitNavigation();
    SetMoveSpeed(originalSpeed);
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    willStartAction = false;
    moveDelay = 0.0f;
    stopDelay = std::numeric_limits<float>::lowest();
    return true;
}

bool ZombieWalk::Resting() const {
    return livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING;
}

void ZombieWalk::FixedUpdate() {
    ReleaseRetiredStateManagers();
    // Has to precede the resting check: a pending walker returns there, and its start would not be
    // repeated.
    if (willStartAction) {
        StartAction(zombieAppType, zombieStartPos);
    }
    if (Resting()) {
        return;
    }
    if (!IsInitialized()) {
        UpdateInit();
    } else if (isStartedAction) {
        ZombieUpdate(engine::Time::fixedDeltaTime(), true);
    }
}

void ZombieWalk::Update() {
    if (Resting() || !IsInitialized() || !isStartedAction) {
        return;
    }
    UpdateBase();
    if (animManager) {
        animManager->Update();
    }
}

void ZombieWalk::ZombieUpdate(float deltaTime, bool useRigidbody) {
    ZombieStateManager* machine = stateManager();
    if (!machine || !explorer) {
        return;
    }
    const TargetPositionZombie* target = TargetPositionZombie::instance();
    const float distance = engine::Vector3::Distance(explorer->position(), target->transform().position());
    const float radius = target->radius;
    switch (machine->currentState) {
        case ZombieState::Idle:
            // First step of standing after an appearance: the standing box replaces the climbing
            // or falling one, and the navigation paused during Appear resumes. Changing prevState
            // keeps this to one run.
            if (machine->prevState == ZombieState::Appear) {
                SetColliderSize(kStanding);
                ResumeNavigation();
                machine->prevState = ZombieState::Idle;
            }
            // Tested before moveDelay, so a walker that is still waiting can attack once the
            // circle is reached.
            if (distance < radius) {
                OnPlayerReached(deltaTime, useRigidbody);
            } else if (moveDelay > 0.0f) {
                moveDelay -= deltaTime;
                RotateTowardsPlayer(deltaTime, useRigidbody);
            } else if (IsSafeToChangeState()) {
                ResumeNavigation();
                if (IsMovable()) {
                    Move();
                    // Unarms the stop timer. After a stop it is left at zero or just below, which
                    // IsStopable would take as a finished countdown and so stop the walker again
                    // at once.
                    stopDelay = -std::numeric_limits<float>::infinity();
                }
            }
            break;
        case ZombieState::Move:
            SetNavigationMaxSpeed(isAnimPause ? 0.0f : moveSpeed);
            if (distance < radius) {
                OnPlayerReached(deltaTime, useRigidbody);
            } else if (IsSafeToChangeState() && IsStopable(deltaTime, false)) {
                // IsStopable is skipped while a state change is not safe, so its timer stands
                // still then. A stop leaves the walker turning on the spot for 0.5 s before it
                // tries to move again.
                Idle();
                PauseNavigation();
                moveDelay = MOVE_DELAY_PERIOD;
            } else {
                UpdateNavigation(false, deltaTime, useRigidbody);
            }
            break;
        case ZombieState::Attack:
            RotateTowardsPlayer(deltaTime, useRigidbody);
            break;
        case ZombieState::BeHit:
        case ZombieState::Appear:
            PauseNavigation();
            // Renewed in each step of these states, so the full 0.2 s is still ahead when standing
            // begins.
            moveDelay = kHitPause;
            break;
        case ZombieState::Dead:
            // prevState becomes Dead at the end of this case, so the steps below run once. Until
            // then it still tells DiesAsRagdoll which state the death interrupted.
            if (machine->prevState == ZombieState::Dead) {
                break;
            }
            StopNavigation();
            if (DiesAsRagdoll(*machine)) {
                ApplyRagdoll(RagdollBoneType::HumanBone);
            }
            // Ice wins over a burst: with both flags set the body goes without explosion effect or
            // sound. With neither, it is not removed here.
            if (isDeadByIceExplosion) {
                Despawn();
            } else if (isDeadImmediate) {
                ZombieEffect::instance().PlayEffectExplosionZombie(posEffexplore);
                SoundManager::instance()->ZombieExplosivePart(partDead);
                Despawn();
            }
            // The despawn may have dropped the machine.
            if (ZombieStateManager* still = stateManager()) {
                still->prevState = ZombieState::Dead;
            }
            break;
        case ZombieState::ChangeState:
            if (machine->currentStateManager == StateManagerID::Crawl) {
                SetColliderSize(kLying);
            }
            PauseNavigation();
            break;
        default:
            break;
    }
}

// A death while appearing, changing layout or in the special state has no clip of its own and
// always falls as a ragdoll. Any other plays its death clip on a Low device, and on every device
// while the ragdoll builds no bodies: its stand-in would hold the pose until the removal.
bool ZombieWalk::DiesAsRagdoll(const ZombieStateManager& machine) const {
    if (machine.prevState == ZombieState::Appear || machine.prevState == ZombieState::ChangeState ||
        isSpecicalState()) {
        return true;
    }
    return ZombieRagdoll::kBuildsBodies && DeviceInfo::instance().performanceLevel() != PerformanceLevel::Low;
}

// Any lock ends the call before navigation is touched. If the state may not change yet, the walker
// is stopped all the same and the attack is left to a later step.
void ZombieWalk::OnPlayerReached(float deltaTime, bool useRigidbody) {
    ZombieStateManager* machine = stateManager();
    if (!machine || machine->IsLock()) {
        return;
    }
    StopNavigation();
    if (!IsSafeToChangeState()) {
        return;
    }
    UpdateNavigation(true, deltaTime, false);
    RotateTowardsPlayer(deltaTime, useRigidbody);
    // Copied so that the explorer faces the way the body has just turned.
    if (explorer) {
        explorer->SetRotation(transform().rotation());
    }
    PlayerController* player = KvSystem::instance()->player.Get();
    Attack(player ? &player->gameObject() : nullptr);
}

// Counts how long the explorer stays within STOPPING_DISTANCE of one spot. With steps of 0.125 s,
// the first near call arms 0.5 and stores the marker, four more bring it to 0, and the sixth
// returns true. Reaching that distance unarms the timer.
bool ZombieWalk::IsStopable(float deltaTime, bool /*useRigidbody*/) {
    if (!AgentOn()) {
        // Neither running nor unarmed: with the agent back on and the explorer near, the next call
        // returns true without a countdown.
        stopDelay = kSwitchedOffStopDelay;
        return false;
    }
    // While the timer runs, the distance is taken from where it was armed, so the body's own
    // movement does not reset it.
    const engine::Vector3 reference = stopDelay > 0.0f ? stopMarker : transform().position();
    if (engine::Vector3::Distance(explorer->position(), reference) >= STOPPING_DISTANCE()) {
        stopDelay = std::numeric_limits<float>::lowest();
        return false;
    }
    if (stopDelay < kUnarmedBelow) {
        stopDelay = STOP_DELAY_PERIOD;
        stopMarker = transform().position();
        return false;
    }
    if (stopDelay <= 0.0f) {
        return true;
    }
    stopDelay -= deltaTime;
    return false;
}

}  // namespace holdout
