#pragma once
// The upright walker's state machine: its requests become the Walk family's variables, and the
// states the animation enters (named as in the Walk family's states file) become its logical
// state and release its locks. A leg shot off hands the zombie over to the crawling machine.

#include "game/enemies/ZombieStateManager.h"

namespace holdout {

class ZombieWalkStateManager : public ZombieStateManager {
public:
    std::optional<AnimGlobalState> Family() const override { return AnimGlobalState::Walk; }
    AttackDraw AttackRow() const override { return AttackDraw::Walk; }

    void Appear(AnimAppearType apType) override;
    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override;
    void Buff(AnimAttackType atType) override;
    void ClimbDown() override;
    void ClimbUp() override;
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override;
    void Idle() override;
    void InitCurrentLayer() override;
    void Jump() override;
    void Move() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;
    void SetMoveType() override;
    void Throw(AnimAttackType atType) override;

    // The walk style a speed draws from, both ends included: walk, fast walk, run.
    static std::pair<AnimMoveType, AnimMoveType> MoveTypesFor(float speed);

private:
    void RequestAttack(ZombieState state, AnimAttackType atType);
    // A plain request: refused while any lock is held or a request is pending.
    bool RequestFree(ZombieState state);
    void Enter(ZombieState state);
};

}  // namespace holdout
