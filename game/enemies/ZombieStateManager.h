#pragma once
// A zombie's state machine object: turns the zombie's requests (stand, walk, attack, react to a
// hit, die, appear, change body layout) into the variables of its animation machine, keeps the
// logical state (current, previous, requested), and holds the locks that refuse requests while
// an action plays. Each kind's class reacts to the states the animation machine enters.

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/enemies/ZombieModel.h"
#include "game/enemies/animation/AnimationManager.h"

namespace holdout {

class ZombieBase;

enum class ZombieState : int32_t {
    None = 0,
    Idle = 1,
    Move = 2,
    Attack = 3,
    BeHit = 4,
    Dead = 5,
    ChangeState = 6,
    Appear = 7,
    ClimbUp = 8,
    ClimbDown = 9,
    Jump = 10,
    Throw = 11,
    Buff = 12,
    Howl = 13,
    Run = 14,
    Increase = 15,
    PowHit = 16,
    MoveBack = 17,
    PowFail = 18,
    HowlBack = 19,
    WaitingToAttack = 20,
    Stand = 21,
    Landing = 22,
};

// Which body layout a machine drives.
enum class StateManagerID : int32_t {
    None = 0,
    Normal = 1,
    Crawl = 2,
    BringShield = 3,
    Fly = 4,
    CrawlCeiling = 5,
    Boss = 6,
    Dog = 7,
    Desmodus = 8,
    Boomer = 9,
    Troll = 10,
    Toad = 11,
};

// Lock bits; Howl and HowlBack are unions of single bits, All is every bit.
enum class AnimLock : int32_t {
    None = 0,
    BeHitting = 1,
    BeingDead = 2,
    Attacking = 4,
    ChangingState = 8,
    Disappear = 16,
    Appear = 32,
    Jumping = 64,
    Howl = 96,
    HowlBack = 112,
    All = 127,
};

enum class AnimAttackType : int32_t {
    None = 0,
    LeftHandDown = 1,
    LeftHandUp = 2,
    RightHandDown = 3,
    RightHandUp = 4,
    Head = 5,
};

enum class AnimDeadType : int32_t {
    None = 0,
    DeadHeadType1 = 1,
    DeadHeadType2 = 2,
    DeadHeadType3 = 3,
    DeadBodyUpperType1 = 4,
    DeadBodyUpperType2 = 5,
    DeadBodyUpperType3 = 6,
};

enum class AnimMoveType : int32_t {
    None = 0,
    MoveWalk1 = 1,
    MoveWalk2 = 2,
    MoveWalk3 = 3,
    MoveWalkFast1 = 4,
    MoveWalkFast2 = 5,
    MoveWalkFast3 = 6,
    MoveRun1 = 7,
    MoveRun2 = 8,
    MoveRun3 = 9,
};

// How a zombie's attack is drawn, by the body its machine drives and the arms it has left.
enum class AttackDraw {
    // Always LeftHandDown.
    LeftHand,
    // Either hand that is left, else the head.
    Walk,
    // The hand opposite a lost arm, else either.
    Crawl,
    // LeftHandDown or LeftHandUp.
    Boss,
    // Always the head.
    Head,
};

class ZombieStateManager {
public:
    virtual ~ZombieStateManager() = default;

    // The animation family of the class; a class without one drives no animation machine.
    virtual std::optional<AnimGlobalState> Family() const { return std::nullopt; }
    // How the class's zombies draw their attacks.
    virtual AttackDraw AttackRow() const { return AttackDraw::LeftHand; }

    // Requests, in the order of the slots. A request sets nextState and calls UpdateState.
    virtual void Appear(AnimAppearType apType);
    virtual void Attack(AnimAttackType atType) = 0;
    virtual void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) = 0;
    virtual void Buff(AnimAttackType atType) {}
    virtual void ClimbDown() {}
    virtual void ClimbUp() {}
    virtual void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) = 0;
    virtual void Howl() {}
    virtual void HowlBack() {}
    virtual void Idle() = 0;
    virtual void Increase() {}
    // Sets the machine's identity and pushes all its variables.
    virtual void InitCurrentLayer() = 0;
    virtual void Jump() {}
    virtual void Move() = 0;
    virtual void MoveBack() {}
    // The animation machine entered a state.
    virtual void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) = 0;
    virtual void PowFail() {}
    virtual void PowHit() {}
    virtual void ResetRoute() {}
    virtual void Run() {}
    virtual void SetMoveSpeed(float speed) = 0;
    virtual void SetMoveType() {}
    virtual void Throw(AnimAttackType atType) {}
    // Pushes the pending request into the animation machine and clears it.
    virtual void UpdateState();
    virtual void WaitingToAttack() {}

    // Hands the zombie over to a machine of class T (a template cannot be a virtual slot);
    // defined with ZombieBase.
    template <class T>
    void ChangeStateManager();

    // Binds a new machine to the zombie.
    void SetHandler(ZombieBase* owner);
    // Binds this machine again to its zombie set up anew with the same class.
    void ReuseHandler(ZombieBase* owner);
    // Drops the zombie's animation machine.
    void Deactive();

    bool IsLock() const { return curLock != 0; }
    bool IsLock(AnimLock lock) const { return (curLock & static_cast<int>(lock)) != 0; }
    void SetLock(AnimLock lock) { curLock |= static_cast<int>(lock); }
    void UnLock(AnimLock lock) { curLock &= static_cast<int>(AnimLock::All) & ~static_cast<int>(lock); }
    void LockAll() { curLock = static_cast<int>(AnimLock::All); }
    void UnLockAll() { curLock = 0; }

    static bool IsZombiePart(ZombiePart part) { return part != ZombiePart::None && part != ZombiePart::Shield; }
    // The bit's position counted from 1 (Head 1 ... Hat 15); 0 for a part below 1.
    static int GetPartNum(ZombiePart part);

    void SetAnimationSpeed(float animSp);
    // Ends an attack's pause: clears Attacking after the zombie's attackSpeed in ms of game time.
    void WaitForAttackDone();

    // The zombie's animation machine, shared with it; none without one.
    AnimationManager* animManager() const;

    ZombiePart actionPart = ZombiePart::None;
    AnimSkill actionSkill = AnimSkill::None;
    AnimStrength actionStrength = AnimStrength::Normal;
    AnimAppearType appearType = AnimAppearType::None;
    AnimAttackType attackType = AnimAttackType::None;
    int curLock = 0;
    // The animation state entered last; none before the first.
    std::optional<AnimationInfo> currentAnimationInfo;
    ZombieState currentState = ZombieState::Idle;
    StateManagerID currentStateManager = StateManagerID::None;
    AnimDeadType deadType = AnimDeadType::None;
    AnimMoveType moveType = AnimMoveType::None;
    ZombieState nextState = ZombieState::None;
    StateManagerID nextStateManager = StateManagerID::None;
    ZombieState prevState = ZombieState::None;
    engine::Ref<ZombieBase> zombie;

    // The name the attack pause runs under on the zombie.
    static constexpr const char* kWaitForAttackDone = "WaitForAttackDone";

protected:
    // Pushes the variables every body layout shares (state, action, identity, appearance, walk
    // style) into the animation machine, if there is one; for a layer's InitCurrentLayer.
    void PushLayerVariables();

private:
    void ResetState();
    void Subscribe();
    void Unsubscribe();
};

}  // namespace holdout
