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

class ConfigDailyBonus : public GConfigDataTable<DailyBonusConfig> {
public:
    ConfigDailyBonus() : GConfigDataTable("ConfigDailyBonus") {}

    DailyBonusConfig* GetConfigByDay(uint8_t day) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
