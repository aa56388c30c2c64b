#pragma once
// The three view directions the switch button turns the player between.

#include <cstdint>
#include <string>
#include <tuple>
#include <optional>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// Directions in degrees about the vertical axis.
struct SwitchDirectionConfig {
    int32_t IDMap = 0;  // scene id
    float L = 0.0f;
    float M = 0.0f;
    float R = 0.0f;

    // Where the switch button turns a player looking at the direction (degrees, 0 to 360):
    // left when beyond the middle, right when short of it; none when exactly at the middle.
    std::optional<float> SwitchTarget(float currentDegrees) const;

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

// The table reader is compiled once, in ConfigSwitchDirection.cpp, not in every user.
extern template class GConfigDataTable<SwitchDirectionConfig>;

// A scene without a row shows no direction switch button.
class ConfigSwitchDirection : public GConfigDataTable<SwitchDirectionConfig> {
public:
    ConfigSwitchDirection() : GConfigDataTable("ConfigSwitchDirection") {}

    // Null for a scene without a row.
    const SwitchDirectionConfig* GetConfigByMapID(int32_t IDMap) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
