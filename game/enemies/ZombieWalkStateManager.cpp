/*
 * Turns requests such as attack, move, hit or death into a pending state plus the locks that guard
 * it, then follows the animation's reported state changes to settle them. A request method checks
 * the locks, records what it wants in nextState and the action fields, and calls UpdateState.
 * OnStateChanged closes the loop: it matches state names, updates currentState, clears the values
 * that led there and releases locks once the right clip has ended. Locks taken by a request
 * therefore stay held until a later animation change, so each new request needs a matching
 * release. Death and a blown-off leg are the requests that may cut through locks held by others.
 */
#include "game/enemies/ZombieWalkStateManager.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Random.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKindStateManager.h"

namespace holdout {

namespace {

using Names = std::span<const std::string_view>;

// Compares against full state names, so a list entry has to match the animation's name exactly.
bool IsOneOf(const AnimationInfo& info, Names names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return info.IsName(name); });
}

// These lists drive OnStateChanged. An attack state missing from this one would neither enter
// ZombieState::Attack nor reset AttackType, and the return to Normal.Idle would not reach
// WaitForAttackDone.
constexpr std::string_view kAttacksList[] = {"Attack.LeftHandDown", "Attack.LeftHandUp", "Attack.RightHandDown", "Attack.RightHandUp",
                            "Attack.Head"};
constexpr std::string_view kAppearancesList[] = {"Appear.CreepOut", "Appear.ClimbUp", "Appear.FallDown", "Appear.JumpLeft",
                                "Appear.JumpRight"};
constexpr std::string_view kMovesList[] = {"Move.MoveWalk1",     "Move.MoveWalk2",     "Move.MoveWalk3",
                          "Move.MoveWalkFast1", "Move.MoveWalkFast2", "Move.MoveWalkFast3",
                          "Move.MoveRun1",      "Move.MoveRun2",      "Move.MoveRun3"};
constexpr std::string_view kDeathsList[] = {"Dead.Head1",         "Dead.Head2",          "Dead.Head3",         "Dead.BodyUpper1",
                           "Dead.BodyUpper2",    "Dead.BodyUpper3",     "Dead.BodyBelow",     "Dead.LeftArmUpper",
                           "Dead.LeftArmBelow",  "Dead.RightArmUpper",  "Dead.RightArmBelow", "Dead.LeftLegUpper",
                           "Dead.LeftLegBelow",  "Dead.RightLegUpper",  "Dead.RightLegBelow", "Dead.Fire",
                           "Dead.Ice",           "Dead.Lightning",      "Dead.SpecState"};

// Hit reactions are recognised by their prefix instead of a list, so they need no table here.
bool IsHitReaction(const AnimationInfo& info) {
    return ZombieKindStateManager::HasPrefixAndSuffix(info.stateName, "BeHit.");
}

bool IsLegHalf(ZombiePart part) {
    return part == ZombiePart::LeftLegUpper || part == ZombiePart::LeftLegBelow || part == ZombiePart::RightLegUpper ||
           part == ZombiePart::RightLegBelow;
}

// Clears the shield bits from the part, so a hit on the shield alone compares equal to None while
// Shield combined with Head still leaves Head.
ZombiePart WithoutShield(ZombiePart part) {
    return static_cast<ZombiePart>(static_cast<int>(part) & ~static_cast<int>(ZombiePart::Shield));
}

int Number(auto value) { return static_cast<int>(value); }

// Both ends included.
template <class Enum>
Enum Draw(Enum low, Enum high) {
    // Range leaves out its upper end for integers, hence the + 1; without it the last style or
    // death type would never be drawn.
    return static_cast<Enum>(engine::Random::Range(Number(low), Number(high) + 1));
}

// While one of these is held the normal death clips are not used: Dead takes its special branch
// and drops all three.
constexpr AnimLock kTransitionLocks[] = {AnimLock::ChangingState, AnimLock::Disappear, AnimLock::Appear};

}  // namespace

// The limits belong to the slower style: 1.1 still walks, 1.5 and 2.0 walk fast, and 2.1 runs.
std::pair<AnimMoveType, AnimMoveType> ZombieWalkStateManager::MoveTypesFor(float speed) {
    if (speed <= 1.1f) {
        return {AnimMoveType::MoveWalk1, AnimMoveType::MoveWalk3};
    }
    if (speed <= 2.0f) {
        return {AnimMoveType::MoveWalkFast1, AnimMoveType::MoveWalkFast3};
    }
    return {AnimMoveType::MoveRun1, AnimMoveType::MoveRun3};
}

// Unlike RequestFree this does not look at nextState, so an attack, buff or throw replaces a
// request that is still pending. The lock is taken before UpdateState, and writing curLock
// directly loses nothing because no lock was held.
void ZombieWalkStateManager::RequestAttack(ZombieState state, AnimAttackType atType) {
    if (IsLock()) {
        return;
    }
    attackType = atType;
    curLock = static_cast<int>(AnimLock::Attacking);
    nextState = state;
    UpdateState();
}

// Returns false when refused, leaving the earlier request untouched. It takes no lock itself.
bool ZombieWalkStateManager::RequestFree(ZombieState state) {
    if (IsLock() || nextState != ZombieState::None) {
        return false;
    }
    nextState = state;
    UpdateState();
    return true;
}

void ZombieWalkStateManager::Attack(AnimAttackType atType) { RequestAttack(ZombieState::Attack, atType); }
void ZombieWalkStateManager::Buff(AnimAttackType atType) { RequestAttack(ZombieState::Buff, atType); }
void ZombieWalkStateManager::Throw(AnimAttackType atType) { RequestAttack(ZombieState::Throw, atType); }
void ZombieWalkStateManager::Idle() { RequestFree(ZombieState::Idle); }
void ZombieWalkStateManager::Move() { RequestFree(ZombieState::Move); }
void ZombieWalkStateManager::Jump() { RequestFree(ZombieState::Jump); }

// The Disappear lock is held for the whole climb and released when Normal.Idle follows
// Normal.ClimbUp.
void ZombieWalkStateManager::ClimbUp() {
    if (IsLock() || nextState != ZombieState::None) {
        return;
    }
    curLock = static_cast<int>(AnimLock::Disappear);
    nextState = ZombieState::ClimbUp;
    UpdateState();
}

// Shares the Disappear lock with ClimbUp, but here it is released on reaching Normal.Waiting,
// which leaves currentState at ClimbDown.
void ZombieWalkStateManager::ClimbDown() {
    if (IsLock() || nextState != ZombieState::None) {
        return;
    }
    curLock = static_cast<int>(AnimLock::Disappear);
    nextState = ZombieState::ClimbDown;
    UpdateState();
}

// With None the base call is all that happens. Otherwise currentState is set at once, without
// Enter, so prevState keeps its value; Enter runs later, when the appearance clip is reported.
void ZombieWalkStateManager::Appear(AnimAppearType apType) {
    ZombieStateManager::Appear(apType);
    if (apType != AnimAppearType::None) {
        currentState = ZombieState::Appear;
        SetLock(AnimLock::Appear);
    }
}

void ZombieWalkStateManager::BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) {
    // An explosion on a leg hands over to the crawling machine even during an attack or a hit
    // reaction, but not during death or a transition. The ChangingState lock then keeps further
    // hits out until Normal.CrawlIdle.
    if (IsLegHalf(beHitPart) && isExplode && !IsLock(AnimLock::BeingDead) && !IsLock(AnimLock::ChangingState) &&
        !IsLock(AnimLock::Disappear) && !IsLock(AnimLock::Appear)) {
        nextState = ZombieState::ChangeState;
        nextStateManager = StateManagerID::Crawl;
        UnLock(AnimLock::Attacking);
        SetLock(AnimLock::ChangingState);
        UpdateState();
        return;
    }
    // Neither a body part nor a skill is left once the shield is taken out, so there is nothing to
    // react to.
    if (WithoutShield(beHitPart) == ZombiePart::None && beHitSkill == AnimSkill::None) {
        return;
    }
    // Attacking is not in this list: a hit may break into an attack, and its lock is given up
    // below. BeHitting is, so a second hit during a reaction is ignored.
    for (AnimLock lock : {AnimLock::BeHitting, AnimLock::BeingDead, AnimLock::ChangingState, AnimLock::Disappear,
                          AnimLock::Appear}) {
        if (IsLock(lock)) {
            return;
        }
    }
    actionPart = beHitPart;
    actionSkill = beHitSkill;
    nextState = ZombieState::BeHit;
    UpdateState();
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
}

void ZombieWalkStateManager::Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) {
    // A transition outranks the other tests: during a climb, an appearance or a change of layout,
    // death goes ahead even without a cause. Outside a transition, a causeless or repeated death
    // is ignored.
    const bool inTransition = std::any_of(std::begin(kTransitionLocks), std::end(kTransitionLocks),
                                          [this](AnimLock lock) { return IsLock(lock); });
    const bool noCause = WithoutShield(beDeadPart) == ZombiePart::None && beHitSkill == AnimSkill::None;
    if (noCause || inTransition || IsLock(AnimLock::BeingDead)) {
        if (!inTransition) {
            return;
        }
        // A death out of a climb, an appearance or a change of layout.
        deadType = AnimDeadType::None;
        actionPart = ZombiePart::None;
        // SpecState with no part and no death type marks a death that does not depend on where the
        // zombie was hit.
        actionSkill = AnimSkill::SpecState;
        actionStrength = beHitStrength;
        for (AnimLock lock : kTransitionLocks) {
            UnLock(lock);
        }
    } else {
        actionPart = beDeadPart;
        actionSkill = beHitSkill;
        actionStrength = beHitStrength;
        // Only the head and upper body have numbered variants. A head death draws one of
        // DeadHeadType1 to 3, while a leg death keeps None and is told apart by actionPart.
        if (beDeadPart == ZombiePart::BodyUpper) {
            deadType = Draw(AnimDeadType::DeadBodyUpperType1, AnimDeadType::DeadBodyUpperType3);
        } else if (beDeadPart == ZombiePart::Head) {
            deadType = Draw(AnimDeadType::DeadHeadType1, AnimDeadType::DeadHeadType3);
        } else {
            deadType = AnimDeadType::None;
        }
        UnLock(AnimLock::Attacking);
        UnLock(AnimLock::BeHitting);
    }
    nextState = ZombieState::Dead;
    UpdateState();
    SetLock(AnimLock::BeingDead);
}

void ZombieWalkStateManager::InitCurrentLayer() {
    currentStateManager = StateManagerID::Normal;
    nextStateManager = StateManagerID::None;
    PushLayerVariables();
    if (AnimationManager* machine = animManager()) {
        machine->SetInteger("DeadType", Number(deadType));
    }
    if (zombie) {
        SetMoveSpeed(zombie->moveSpeed);
    }
}

// Draws a new style on every call, even for an unchanged speed. At 1.5 the draw is among
// MoveWalkFast1 to 3. Nothing is stored without an animation manager.
void ZombieWalkStateManager::SetMoveSpeed(float speed) {
    AnimationManager* machine = animManager();
    if (!machine) {
        return;
    }
    const auto [low, high] = MoveTypesFor(speed);
    moveType = Draw(low, high);
    machine->SetFloat("Speed", speed);
    machine->SetInteger("MoveType", Number(moveType));
}

// Changes the style and leaves the Speed variable alone; the next SetMoveSpeed draws over it.
void ZombieWalkStateManager::SetMoveType() {
    if (AnimationManager* machine = animManager()) {
        moveType = static_cast<AnimMoveType>(engine::Random::Range(10, 12));
        machine->SetInteger("MoveType", Number(moveType));
    }
}

// Entering the same state twice makes prevState equal to currentState, as when Normal.JumpEnd and
// then Normal.Idle both enter Idle.
void ZombieWalkStateManager::Enter(ZombieState state) {
    prevState = currentState;
    currentState = state;
}

void ZombieWalkStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
    currentAnimationInfo = current;
    AnimationManager* machine = animManager();
    const auto set = [machine](std::string_view name, int value) {
        if (machine) {
            machine->SetInteger(name, value);
        }
    };
    // Idle is where actions end, so the previous state tells which lock to release. Coming from a
    // move matches no branch and leaves the locks as they are.
    if (current.IsName("Normal.Idle")) {
        Enter(ZombieState::Idle);
        if (IsOneOf(previous, kAttacksList) || previous.IsName("Normal.Throw") || previous.IsName("Normal.Buff")) {
            WaitForAttackDone();
        } else if (IsHitReaction(previous)) {
            UnLock(AnimLock::BeHitting);
        } else if (previous.IsName("Normal.ClimbUp")) {
            UnLock(AnimLock::Disappear);
        } else if (IsOneOf(previous, kAppearancesList)) {
            UnLock(AnimLock::Appear);
        } else if (previous.IsName("Normal.JumpEnd")) {
            UnLock(AnimLock::Jumping);
        }
    } else if (IsOneOf(current, kMovesList)) {
        Enter(ZombieState::Move);
    } else if (current.IsName("Normal.JumpBegin")) {
        Enter(ZombieState::Jump);
    } else if (current.IsName("Normal.JumpEnd")) {
        // The landing already counts as Idle, but the Jumping lock waits for Normal.Idle.
        Enter(ZombieState::Idle);
    } else if (IsOneOf(current, kAttacksList) || current.IsName("Normal.Throw") || current.IsName("Normal.Buff")) {
        Enter(current.IsName("Normal.Throw")  ? ZombieState::Throw
              : current.IsName("Normal.Buff") ? ZombieState::Buff
                                              : ZombieState::Attack);
        set("AttackType", 0);
    } else if (IsHitReaction(current)) {
        Enter(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // Once death is requested, the part and skill variables belong to it. A hit clip that
        // starts in between must not zero them before the death state is reached.
        if (!IsLock(AnimLock::BeingDead)) {
            actionPart = ZombiePart::None;
            set("ActionPart", 0);
            set("ActionSkill", 0);
        }
    } else if (IsOneOf(current, kDeathsList)) {
        Enter(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        deadType = AnimDeadType::None;
        set("ActionPart", 0);
        set("ActionSkill", 0);
        set("DeadType", 0);
    } else if (IsOneOf(current, kAppearancesList)) {
        Enter(ZombieState::Appear);
        appearType = AnimAppearType::None;
        set("AppearType", 0);
    } else if (current.IsName("Normal.ClimbDown")) {
        Enter(ZombieState::ClimbDown);
    } else if (current.IsName("Normal.Waiting")) {
        UnLock(AnimLock::Disappear);
    } else if (current.IsName("Normal.ClimbUp")) {
        Enter(ZombieState::ClimbUp);
    } else if (current.IsName("Normal.BeforeCrawl")) {
        Enter(ZombieState::ChangeState);
        currentStateManager = StateManagerID::Crawl;
        nextStateManager = StateManagerID::None;
        set("NextState", 0);
    } else if (current.IsName("Normal.CrawlIdle")) {
        // A zombie that dies during the change stays with this machine, so its death is not handed
        // to the crawling one halfway.
        if (IsLock(AnimLock::BeingDead)) {
            return;
        }
        UnLock(AnimLock::ChangingState);
        // The zombie keeps this machine until its next frame, so the rest still runs here.
        ZombieBase* owner = zombie.Get();
        ChangeStateManager<ZombieCrawlStateManager>();
        if (owner) {
            owner->SlowDown();
        }
    }
}

}  // namespace holdout
