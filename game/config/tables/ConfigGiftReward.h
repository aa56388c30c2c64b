#pragma once
// What falls out of a dying zombie, drawn by weight.

#include <cstdint>
#include <optional>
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

namespace giftdraw {

// The row whose band of weight holds `roll`; none when no band does.
template <class Table>
typename Table::Record* RowAtRoll(const Table& table, int roll) {
    const float at = static_cast<float>(roll);
    float before = 0.0f;
    for (typename Table::Record& row : table) {
        if (before <= at && at < before + row.percent) {
            return &row;
        }
        before += row.percent;
    }
    return nullptr;
}

// Types every row and sums the weights.
template <class Table>
float PrepareRows(Table& table) {
    float sum = 0.0f;
    for (auto& row : table) {
        row.typeGiftReward = static_cast<eTypeGiftReward>(row.Type);
        sum += row.percent;
    }
    return sum;
}

// A draw over [0, sum truncated) with the hub's generator.
int RollBelowSum(float sumPercent);

}  // namespace giftdraw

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

// The table reader is compiled once, in ConfigGiftReward.cpp, not in every user.
extern template class GConfigDataTable<ConfigGiftRewardRecord>;

class ConfigGiftReward : public GConfigDataTable<ConfigGiftRewardRecord> {
public:
    ConfigGiftReward() : GConfigDataTable("ConfigGiftReward") {}

    // A row drawn by weight with the hub's generator; none for an empty table.
    ConfigGiftRewardRecord* GetRadomReward() const;
    // The gift of a dying zombie whose chance of a gift is `percent` (0 to 100): an event item
    // when the running event drops one, else a table row with that chance, else none.
    std::optional<ConfigGiftRewardRecord> GetRadomZombieGiftReward(float percent) const;
    // One event item.
    static ConfigGiftRewardRecord GetEventReward();

    // The row whose band of weight holds `roll`: the bands follow each other from 0 in file
    // order, so a roll at or past the sum finds none.
    ConfigGiftRewardRecord* GetRewardAtRoll(int roll) const { return giftdraw::RowAtRoll(*this, roll); }

    float sumPercent = 0.0f;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
