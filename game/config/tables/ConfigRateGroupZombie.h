#pragma once
// Shares of weak, normal and strong zombies by mode.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct RateGroupZombie {
    int32_t modeId = 0;
    std::string modeName;
    int32_t weakZombie = 0;
    int32_t normalZombie = 0;
    int32_t strongZombie = 0;

    static constexpr auto Columns() {
        using R = RateGroupZombie;
        return std::tuple{
            Column("modeId", &R::modeId),
            Column("modeName", &R::modeName),
            Column("weakZombie", &R::weakZombie),
            Column("normalZombie", &R::normalZombie),
            Column("strongZombie", &R::strongZombie),
        };
    }
};

// The table reader is compiled once, in ConfigRateGroupZombie.cpp, not in every user.
extern template class GConfigDataTable<RateGroupZombie>;

class ConfigRateGroupZombie : public GConfigDataTable<RateGroupZombie> {
public:
    ConfigRateGroupZombie() : GConfigDataTable("ConfigRateGroupZombie") {}

    RateGroupZombie* GetRateGroupZombie(int32_t modeId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
