#pragma once
// The skill tree of the special abilities: one row per node and level.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct SkillSpAbConfig {
    uint8_t skillId = 0;
    uint8_t tree = 0;
    uint8_t branch = 0;  // for tree 1 the Skill_Type it feeds
    uint8_t leaf = 0;
    uint8_t level = 0;
    int32_t totalDam = 0;  // 0: the ability cannot be used
    uint16_t areaOfEffect = 0;  // radius in world units
    uint8_t numChain = 0;
    uint8_t timeAlive = 0;  // seconds
    uint8_t damPerSecond = 0;
    uint8_t specialEff = 0;
    uint16_t HP = 0;  // hit points added to the player
    int32_t isDefault = 0;  // 1: part of the starting skills
    std::string des;

    static constexpr auto Columns() {
        using R = SkillSpAbConfig;
        return std::tuple{
            Column("skillId", &R::skillId),
            Column("tree", &R::tree),
            Column("branch", &R::branch),
            Column("leaf", &R::leaf),
            Column("level", &R::level),
            Column("totalDam", &R::totalDam),
            Column("areaOfEffect", &R::areaOfEffect),
            Column("numChain", &R::numChain),
            Column("timeAlive", &R::timeAlive),
            Column("damPerSecond", &R::damPerSecond),
            Column("specialEff", &R::specialEff),
            Column("HP", &R::HP),
            Column("isDefault", &R::isDefault).EmptyAs(0),
            Column("des", &R::des),
        };
    }
};

class ConfigSkillSpAb : public GConfigDataTable<SkillSpAbConfig> {
public:
    ConfigSkillSpAb() : GConfigDataTable("ConfigSkillSpAb") {}
};

}  // namespace holdout
