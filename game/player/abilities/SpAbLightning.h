#pragma once
// The lightning ability of the player. Until the abilities exist it holds only its numbers,
// the hub's lightning total.

#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/config/tables/SkillType.h"

namespace holdout {

class SpAbLightning {
public:
    void Initialize();
    void OnUpdate(float seconds) {}

    Skill_Type skilltype = Skill_Type::Lightning;
    SkillSpAbConfig fireSpABConfig;
};

}  // namespace holdout
