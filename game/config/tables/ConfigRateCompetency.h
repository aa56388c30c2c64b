#pragma once
// Rates of competency by mode.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct RateCompetency {
    int32_t modeId = 0;
    std::string modeName;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float T = 0.0f;

    static constexpr auto Columns() {
        using R = RateCompetency;
        return std::tuple{
            Column("modeId", &R::modeId),
            Column("modeName", &R::modeName),
            Column("X", &R::X),
            Column("Y", &R::Y),
            Column("Z", &R::Z),
            Column("T", &R::T),
        };
    }
};

// The table reader is compiled once, in ConfigRateCompetency.cpp, not in every user.
extern template class GConfigDataTable<RateCompetency>;

class ConfigRateCompetency : public GConfigDataTable<RateCompetency> {
public:
    ConfigRateCompetency() : GConfigDataTable("ConfigRateCompetency") {}

    RateCompetency* GetRateCompetency(int32_t modeId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
