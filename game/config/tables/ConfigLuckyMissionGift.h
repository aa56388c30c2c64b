#pragma once
// The lucky gifts that may be offered around a mission.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

enum class eTypeLuckyGift : uint8_t {
    GameMoney = 0,
    PayMoney = 1,
    Consumable = 2,
    Boost = 3,
    Event = 4,
};

struct ConfigLuckyMissionGiftRecord {
    uint8_t ID = 0;
    uint8_t Type = 0;
    eTypeLuckyGift typeGift{};  // Type as the enumeration
    uint8_t value = 0;  // the boost or item id
    int32_t number = 0;
    float percent = 0.0f;  // chance in percent

    ConfigLuckyMissionGiftRecord() = default;
    // A copy of all six fields, its kind taken from Type.
    ConfigLuckyMissionGiftRecord(const ConfigLuckyMissionGiftRecord& other);
    ConfigLuckyMissionGiftRecord& operator=(const ConfigLuckyMissionGiftRecord& other) = default;

    // Sets typeGift from Type.
    void ParseData() { typeGift = static_cast<eTypeLuckyGift>(Type); }

    static constexpr auto Columns() {
        using R = ConfigLuckyMissionGiftRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("Type", &R::Type),
            NotRead("typeGift", &R::typeGift),
            Column("value", &R::value),
            Column("number", &R::number),
            Column("percent", &R::percent),
        };
    }
};

// The table reader is compiled once, in ConfigLuckyMissionGift.cpp, not in every user.
extern template class GConfigDataTable<ConfigLuckyMissionGiftRecord>;

class ConfigLuckyMissionGift : public GConfigDataTable<ConfigLuckyMissionGiftRecord> {
public:
    static constexpr size_t maxGiftsDrawn = 4;

    ConfigLuckyMissionGift() : GConfigDataTable("ConfigLuckyMissionGift") {}

    // Up to four of the table's rows, at most one of each kind: each row in file order is taken
    // when its percent beats a draw of the hub's generator modulo 100. One number is drawn for
    // every row visited.
    std::vector<ConfigLuckyMissionGiftRecord*> GetRandomListLuckyMissionGift() const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
