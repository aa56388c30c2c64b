#pragma once
// The rewards of each player level, and a loop row (level 0) for the levels past the last.

#include <cstdint>
#include <map>
#include <memory>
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

// The table reader is compiled once, in ConfigLevelUp.cpp, not in every user.
extern template class GConfigDataTable<LevelUpConfig>;

// Levels past the last listed one are derived from that row and the loop row: gameMoney grows by
// the loop row's gameMoney per level, the other rewards stay. A derived row is made once per level.
class ConfigLevelUp : public GConfigDataTable<LevelUpConfig> {
public:
    ConfigLevelUp() : GConfigDataTable("ConfigLevelUp") {}

    // The listed row, else the derived one; null when the table has no row to derive from.
    const LevelUpConfig* GetConfigByLevel(uint8_t level);

    const LevelUpConfig* configLoop() const { return loopRow.get(); }
    // The number of listed rows, the loop row not counted.
    uint8_t maxLevelConfig() const { return maxLevel; }

protected:
    void OnDataLoaded() override;

private:
    std::unique_ptr<LevelUpConfig> loopRow;
    uint8_t maxLevel = 0;
    std::map<uint8_t, std::unique_ptr<LevelUpConfig>> dicConfigLoop;
};

}  // namespace holdout
