#pragma once
// The bonus gold per head shot, by player rank.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// Rows are listed in ascending order of fromRank.
struct ConfigMoneyHeadShotRecord {
    uint8_t ID = 0;
    uint8_t fromRank = 0;
    uint8_t gold = 0;

    static constexpr auto Columns() {
        using R = ConfigMoneyHeadShotRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("fromRank", &R::fromRank),
            Column("gold", &R::gold),
        };
    }
};

// The table reader is compiled once, in ConfigMoneyHeadShot.cpp, not in every user.
extern template class GConfigDataTable<ConfigMoneyHeadShotRecord>;

class ConfigMoneyHeadShot : public GConfigDataTable<ConfigMoneyHeadShotRecord> {
public:
    ConfigMoneyHeadShot() : GConfigDataTable("ConfigMoneyHeadShot") {}

    // The gold of the last row whose fromRank is not above the rank; 1 when none is.
    uint8_t GetGoldAtCombo(int32_t rank) const;
};

}  // namespace holdout
