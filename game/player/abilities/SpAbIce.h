#pragma once
// The freezing ability of the player. Until the abilities exist it holds only its numbers, the
// hub's ice total.

#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/SkillType.h"

namespace holdout {

class SpAbIce {
public:
    // Always an ice ability, whatever kind it is given.
    void Initialize(Skill_Type aniSkill) { Initialize(); }
    void Initialize();
    void OnUpdate(float seconds) {}

    Skill_Type skilltype = Skill_Type::Ice;
    SkillSpAbConfig fireSpABConfig;
};

}  // namespace holdout
