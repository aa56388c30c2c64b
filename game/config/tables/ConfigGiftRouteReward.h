#pragma once
// What the gifts travelling along routes give, drawn by weight.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ConfigGiftReward.h"

namespace holdout {

struct ConfigGiftRouteRewardRecord {
    int32_t ID = 0;
    int32_t Type = 0;
    int32_t value = 0;
    float percent = 0.0f;
    eTypeGiftReward typeGiftReward{};
    engine::Vector3 position;

    static constexpr auto Columns() {
        using R = ConfigGiftRouteRewardRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("Type", &R::Type),
            Column("value", &R::value),
            Column("percent", &R::percent),
            NotRead("typeGiftReward", &R::typeGiftReward),
            NotRead("position", &R::position),
        };
    }
};

class ConfigGiftRouteReward : public GConfigDataTable<ConfigGiftRouteRewardRecord> {
public:
    ConfigGiftRouteReward() : GConfigDataTable("ConfigGiftRouteReward") {}
};

}  // namespace holdout
