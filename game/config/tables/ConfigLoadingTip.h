#pragma once
// The loading-screen tips and their weights.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigLoadingTipRecord {
    uint8_t ID = 0;
    uint8_t Percent = 0;  // weight in the random pick

    static constexpr auto Columns() {
        using R = ConfigLoadingTipRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("Percent", &R::Percent),
        };
    }
};

class ConfigLoadingTip : public GConfigDataTable<ConfigLoadingTipRecord> {
public:
    ConfigLoadingTip() : GConfigDataTable("ConfigLoadingTip") {}
};

}  // namespace holdout
