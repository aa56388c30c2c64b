#pragma once
// The competency of each wave by level.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct WaveBattle {
    int32_t level = 0;
    int32_t wave = 0;
    float competency = 0.0f;

    static constexpr auto Columns() {
        using R = WaveBattle;
        return std::tuple{
            Column("level", &R::level),
            Column("wave", &R::wave),
            Column("competency", &R::competency),
        };
    }
};

// The table reader is compiled once, in ConfigWaveBattle.cpp, not in every user.
extern template class GConfigDataTable<WaveBattle>;

// Declared for completeness: no resource ships its rows and nothing reads it.
class ConfigWaveBattle : public GConfigDataTable<WaveBattle> {
public:
    ConfigWaveBattle() : GConfigDataTable("ConfigWaveBattle") {}

    // The rows of the level in file order; null when it has none.
    const std::vector<WaveBattle*>* GetWaveBattle(int32_t level) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
