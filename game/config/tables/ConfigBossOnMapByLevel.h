#pragma once
// The sequence of boss missions.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct BossOnMapByLevelConfig {
    uint8_t level = 0;  // step of the boss sequence
    uint8_t levelPlayer = 0;  // player level from which it is offered
    uint8_t battleInfoID = 0;

    static constexpr auto Columns() {
        using R = BossOnMapByLevelConfig;
        return std::tuple{
            Column("level", &R::level),
            Column("levelPlayer", &R::levelPlayer),
            Column("battleInfoID", &R::battleInfoID),
        };
    }
};

// The table reader is compiled once, in ConfigBossOnMapByLevel.cpp, not in every user.
extern template class GConfigDataTable<BossOnMapByLevelConfig>;

class ConfigBossOnMapByLevel : public GConfigDataTable<BossOnMapByLevelConfig> {
public:
    ConfigBossOnMapByLevel() : GConfigDataTable("ConfigMapIconByXP") {}

    // Null for a step without a row.
    const BossOnMapByLevelConfig* GetConfigByLevel(uint8_t level) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
