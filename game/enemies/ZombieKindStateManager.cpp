/*
 * Drives a zombie kind's animation state machine from its table row. Requests (attack, hit, death,
 * idle, move) first check the locks, then record the wanted state in nextState and call
 * UpdateState; attacks, hits and deaths also take a lock of their own. OnStateChanged is the other
 * half: given the states left and entered, it matches their names against the row, updates
 * currentState and clears what the entered state has used up.
 */
#include "game/enemies/ZombieKindStateManager.h"

#include <algorithm>

#include "game/enemies/ZombieBase.h"

namespace holdout {

namespace {

// Kept at namespace scope because the row's span only points at these names and does not own them.
constexpr std::array<std::string_view, 2> kCrawlAttacks{"CrawlAttack.LeftHand", "CrawlAttack.RightHand"};

constexpr std::array<KindMachineRow, 1> kKindMachines{{
    {StateManagerID::Crawl, AnimGlobalState::Crawl, AttackDraw::Crawl, "Crawl.Idle", "Crawl.Move", kCrawlAttacks,
     "BeHitCrawl.", "DeadCrawl."},
}};

int Number(auto value) { return static_cast<int>(value); }

}  // namespace

std::span<const KindMachineRow> KindMachineRows() { return kKindMachines; }

// An id without a row falls back to the first row, so the reference is valid as long as the table
// is not empty.
const KindMachineRow& KindMachineRowOf(StateManagerID id) {
    const auto found =
        std::find_if(kKindMachines.begin(), kKindMachines.end(), [id](const KindMachineRow& row) { return row.id == id; });
    return found != kKindMachines.end() ? *found : kKindMachines.front();
}

// The rest of the name must equal a suffix exactly: with the prefix "BeHitCrawl.",
// "BeHitCrawl.Head" passes, but the bare prefix and "BeHitCrawl.Heads" do not.
bool ZombieKindStateManager::HasPrefixAndSuffix(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return false;
    }
    const std::string_view rest = name.substr(prefix.size());
    return std::find(kReactionSuffixes.begin(), kReactionSuffixes.end(), rest) != kReactionSuffixes.end();
}

bool ZombieKindStateManager::IsAttackState(std::string_view name) const {
    const auto attacks = Row().attackStates;
    return std::find(attacks.begin(), attacks.end(), name) != attacks.end();
}

void ZombieKindStateManager::Attack(AnimAttackType atType) {
    if (IsLock()) {
        return;
    }
    nextState = ZombieState::Attack;
    attackType = atType;
    SetLock(AnimLock::Attacking);
    UpdateState();
}

void ZombieKindStateManager::BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool /*isExplode*/) {
    if (beHitSkill == AnimSkill::None && !IsZombiePart(beHitPart)) {
        return;
    }
    // Attacking is not in this list, so a hit interrupts an attack, while a hit during another hit
    // reaction or a death is dropped.
    for (AnimLock lock : {AnimLock::BeHitting, AnimLock::ChangingState, AnimLock::BeingDead, AnimLock::Disappear,
                          AnimLock::Appear}) {
        if (IsLock(lock)) {
            return;
        }
    }
    nextState = ZombieState::BeHit;
    actionPart = beHitPart;
    actionSkill = beHitSkill;
    // The return to idle from a hit state unlocks only BeHitting, so the interrupted attack's lock
    // has to be released here.
    UnLock(AnimLock::Attacking);
    SetLock(AnimLock::BeHitting);
    UpdateState();
}

void ZombieKindStateManager::Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) {
    const bool cause = beHitSkill != AnimSkill::None || IsZombiePart(beDeadPart);
    // A change of layout under way makes it a special-state death, as for the walker.
    if (cause && !IsLock(AnimLock::BeingDead) && !IsLock(AnimLock::ChangingState) && !IsLock(AnimLock::Disappear) &&
        !IsLock(AnimLock::Appear)) {
        nextState = ZombieState::Dead;
        actionPart = beDeadPart;
        actionSkill = beHitSkill;
        actionStrength = beHitStrength;
        UnLock(AnimLock::Attacking);
        UnLock(AnimLock::BeHitting);
    } else if (IsLock(AnimLock::ChangingState) || IsLock(AnimLock::Disappear) || IsLock(AnimLock::Appear)) {
        // This branch needs no cause and does not look at BeingDead. The part is dropped and
        // SpecState replaces the skill; only the strength is kept from the request.
        nextState = ZombieState::Dead;
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::SpecState;
        actionStrength = beHitStrength;
        UnLock(AnimLock::ChangingState);
        UnLock(AnimLock::Disappear);
        UnLock(AnimLock::Appear);
    } else {
        // Reached by a death without a cause, or by a repeated one while BeingDead is held, so the
        // repeat does not overwrite the first death's part and skill.
        return;
    }
    SetLock(AnimLock::BeingDead);
    UpdateState();
}

void ZombieKindStateManager::Idle() {
    // A request still waiting in nextState wins over idling, so a recorded hit or death is not
    // overwritten. Move follows the same rule.
    if (!IsLock() && nextState == ZombieState::None) {
        nextState = ZombieState::Idle;
        UpdateState();
    }
}

void ZombieKindStateManager::Move() {
    if (!IsLock() && nextState == ZombieState::None) {
        nextState = ZombieState::Move;
        UpdateState();
    }
}

void ZombieKindStateManager::InitCurrentLayer() {
    currentStateManager = Row().id;
    nextStateManager = StateManagerID::None;
    PushLayerVariables();
    if (zombie) {
        SetMoveSpeed(zombie->moveSpeed);
    }
}

void ZombieKindStateManager::SetMoveSpeed(float speed) {
    if (AnimationManager* machine = animManager()) {
        machine->SetFloat("Speed", speed);
    }
}

void ZombieKindStateManager::OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) {
    currentAnimationInfo = current;
    const KindMachineRow& row = Row();
    AnimationManager* machine = animManager();
    const auto set = [machine](std::string_view name, int value) {
        if (machine) {
            machine->SetInteger(name, value);
        }
    };
    const auto enter = [this](ZombieState state) {
        prevState = currentState;
        currentState = state;
    };
    if (current.IsName(row.idleState)) {
        enter(ZombieState::Idle);
        // The state being left tells what has just ended: an attack goes through
        // WaitForAttackDone, while a hit reaction frees its lock at once.
        if (IsAttackState(previous.stateName)) {
            WaitForAttackDone();
        } else if (HasPrefixAndSuffix(previous.stateName, row.hitPrefix)) {
            UnLock(AnimLock::BeHitting);
        }
    } else if (current.IsName(row.moveState)) {
        enter(ZombieState::Move);
    } else if (IsAttackState(current.stateName)) {
        enter(ZombieState::Attack);
        set("AttackType", 0);
    } else if (HasPrefixAndSuffix(current.stateName, row.hitPrefix)) {
        enter(ZombieState::BeHit);
        actionSkill = AnimSkill::None;
        // A death may have been requested before this hit state was entered. actionPart and the
        // machine's two integers then stay set, and the death branch below clears them.
        if (IsLock(AnimLock::BeingDead)) {
            return;
        }
        actionPart = ZombiePart::None;
        set("ActionPart", 0);
        set("ActionSkill", 0);
    } else if (HasPrefixAndSuffix(current.stateName, row.deathPrefix)) {
        enter(ZombieState::Dead);
        actionPart = ZombiePart::None;
        actionSkill = AnimSkill::None;
        set("ActionPart", 0);
        set("ActionSkill", 0);
    }
}

}  // namespace holdout
