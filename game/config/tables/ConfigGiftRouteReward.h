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

// The table reader is compiled once, in ConfigGiftRouteReward.cpp, not in every user.
extern template class GConfigDataTable<ConfigGiftRouteRewardRecord>;

class ConfigGiftRouteReward : public GConfigDataTable<ConfigGiftRouteRewardRecord> {
public:
    ConfigGiftRouteReward() : GConfigDataTable("ConfigGiftRouteReward") {}

    // A row drawn by weight with the hub's generator; none for an empty table.
    ConfigGiftRouteRewardRecord* GetRadomReward() const;
    // A row by weight when a roll of the hub's generator in [0, 100) is at most `percent`.
    ConfigGiftRouteRewardRecord* GetRadomZombieGiftReward(int percent) const;
    ConfigGiftRouteRewardRecord* GetRewardAtRoll(int roll) const { return giftdraw::RowAtRoll(*this, roll); }

    float sumPercent = 0.0f;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
