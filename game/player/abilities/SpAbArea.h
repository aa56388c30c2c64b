#pragma once
// An area ability of the player: fire, the bosses' fire, an exploding scene object, the
// mini-grenade. Until the abilities exist it holds only its kind and its numbers, taken from
// the hub's skill total of its kind.

#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/SkillType.h"

namespace holdout {

class SpAbArea {
public:
    void Initialize(Skill_Type aniSkill) {
        skilltype = aniSkill;
        Initialize();
    }
    // Takes the total of its kind; another kind keeps the numbers it has.
    void Initialize();
    void OnUpdate(float seconds) {}

    Skill_Type skilltype = Skill_Type::None;
    SkillSpAbConfig fireSpABConfig;
};

}  // namespace holdout
