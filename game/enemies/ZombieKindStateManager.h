#pragma once
// The kind state machine, written once: the crawler, the ceiling crawler, the flyer and the dog
// differ only in their row of kKindMachines (the machine's identity, family and attack draw,
// and the names of its idle, move, attack, hit and death states). A kind adds its row and a
// class that names it.

#include <array>
#include <span>
#include <string_view>

#include "game/enemies/ZombieStateManager.h"

namespace holdout {

struct KindMachineRow {
    StateManagerID id = StateManagerID::None;
    AnimGlobalState family = AnimGlobalState::Walk;
    AttackDraw attackDraw = AttackDraw::LeftHand;
    std::string_view idleState;
    std::string_view moveState;
    std::span<const std::string_view> attackStates;
    // Followed by one of kReactionSuffixes.
    std::string_view hitPrefix;
    std::string_view deathPrefix;
};

// The 14 endings of the hit and death states.
inline constexpr std::array<std::string_view, 14> kReactionSuffixes{
    "Head",          "BodyUpper",     "BodyBelow",     "LeftArmUpper", "LeftArmBelow",
    "RightArmUpper", "RightArmBelow", "LeftLegUpper",  "LeftLegBelow", "RightLegUpper",
    "RightLegBelow", "Fire",          "Ice",           "Lightning"};

class ZombieKindStateManager : public ZombieStateManager {
public:
    virtual const KindMachineRow& Row() const = 0;

    std::optional<AnimGlobalState> Family() const override { return Row().family; }
    AttackDraw AttackRow() const override { return Row().attackDraw; }

    void Attack(AnimAttackType atType) override;
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override;
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override;
    void Idle() override;
    void InitCurrentLayer() override;
    void Move() override;
    void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override;
    void SetMoveSpeed(float speed) override;

    static bool HasPrefixAndSuffix(std::string_view name, std::string_view prefix);

private:
    bool IsAttackState(std::string_view name) const;
};

// Every member's row; a kind's class finds its own by id.
std::span<const KindMachineRow> KindMachineRows();
const KindMachineRow& KindMachineRowOf(StateManagerID id);

// A walker that lost a leg crawls on.
class ZombieCrawlStateManager : public ZombieKindStateManager {
public:
    const KindMachineRow& Row() const override { return KindMachineRowOf(StateManagerID::Crawl); }
};

}  // namespace holdout
