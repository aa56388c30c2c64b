#pragma once
// What falls out of a dying zombie, drawn by weight.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

enum class eTypeGiftReward : uint8_t {
    GameMoney = 0,
    PayMoney = 1,
    Grenades = 2,
    AidKit = 3,
    Event = 4,
};

struct ConfigGiftRewardRecord {
    uint8_t ID = 0;
    uint8_t Type = 0;
    uint16_t value = 0;
    float percent = 0.0f;  // weight in the draw
    eTypeGiftReward typeGiftReward{};  // Type as the enumeration
    engine::Vector3 position;  // set by the gift's user

    static constexpr auto Columns() {
        using R = ConfigGiftRewardRecord;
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

class ConfigGiftReward : public GConfigDataTable<ConfigGiftRewardRecord> {
public:
    ConfigGiftReward() : GConfigDataTable("ConfigGiftReward") {}
};

}  // namespace holdout
