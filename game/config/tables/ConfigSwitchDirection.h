#pragma once
// The three view directions the switch button turns the player between.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// Directions in degrees about the vertical axis.
struct SwitchDirectionConfig {
    int32_t IDMap = 0;  // scene id
    float L = 0.0f;
    float M = 0.0f;
    float R = 0.0f;

    static constexpr auto Columns() {
        using R = SwitchDirectionConfig;
        return std::tuple{
            Column("IDMap", &R::IDMap),
            Column("L", &R::L),
            Column("M", &R::M),
            Column("R", &R::R),
        };
    }
};

class ConfigSwitchDirection : public GConfigDataTable<SwitchDirectionConfig> {
public:
    ConfigSwitchDirection() : GConfigDataTable("ConfigSwitchDirection") {}
};

}  // namespace holdout
