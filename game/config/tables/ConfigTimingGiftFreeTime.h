#pragma once
// The waiting times before free spins of the gift wheel.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigTGFreeTimeData {
    int32_t id = 0;
    int32_t timeToSpin = 0;

    static constexpr auto Columns() {
        using R = ConfigTGFreeTimeData;
        return std::tuple{
            Column("id", &R::id),
            Column("timeToSpin", &R::timeToSpin),
        };
    }
};

class ConfigTimingGiftFreeTime : public GConfigDataTable<ConfigTGFreeTimeData> {
public:
    ConfigTimingGiftFreeTime() : GConfigDataTable("ConfigTimingGiftFreeTime") {}
};

}  // namespace holdout
