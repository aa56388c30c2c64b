#pragma once
// The rewards of each player level, and a loop row (level 0) for the levels past the last.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct LevelUpConfig {
    uint8_t level = 0;  // from 1; 0 marks the loop row
    uint8_t idNameRank = 0;
    int32_t gameMoney = 0;
    uint8_t payMoney = 0;
    uint8_t boostID = 0;
    std::string iconName;
    uint8_t boostNum = 0;

    static constexpr auto Columns() {
        using R = LevelUpConfig;
        return std::tuple{
            Column("level", &R::level),
            Column("idNameRank", &R::idNameRank),
            Column("gameMoney", &R::gameMoney),
            Column("payMoney", &R::payMoney),
            Column("boostID", &R::boostID),
            Column("iconName", &R::iconName),
            Column("boostNum", &R::boostNum),
        };
    }
};

class ConfigLevelUp : public GConfigDataTable<LevelUpConfig> {
public:
    ConfigLevelUp() : GConfigDataTable("ConfigLevelUp") {}
};

}  // namespace holdout
