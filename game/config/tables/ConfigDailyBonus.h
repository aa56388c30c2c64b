#pragma once
// The daily login bonus, one row per day from 1.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct DailyBonusConfig {
    uint8_t day = 0;
    uint8_t type = 0;  // reward kind
    std::string icon;
    uint8_t num = 0;

    static constexpr auto Columns() {
        using R = DailyBonusConfig;
        return std::tuple{
            Column("day", &R::day),
            Column("type", &R::type),
            Column("icon", &R::icon),
            Column("num", &R::num),
        };
    }
};

// The table reader is compiled once, in ConfigDailyBonus.cpp, not in every user.
extern template class GConfigDataTable<DailyBonusConfig>;

class ConfigDailyBonus : public GConfigDataTable<DailyBonusConfig> {
public:
    ConfigDailyBonus() : GConfigDataTable("ConfigDailyBonus") {}

    DailyBonusConfig* GetConfigByDay(uint8_t day) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
