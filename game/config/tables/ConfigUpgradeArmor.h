#pragma once
// The armour upgrade levels shared by all armours, and a loop row (level 0) for the levels past the last.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigUpgradeArmorRecord {
    int32_t level = 0;  // from 1; 0 marks the loop row
    uint8_t treeUpgrade = 0;
    int32_t valueArmor = 0;  // armour points added
    int32_t percentReduce = 0;
    uint8_t priceType = 0;  // 0 gameMoney, 1 payMoney
    int32_t price = 0;

    static constexpr auto Columns() {
        using R = ConfigUpgradeArmorRecord;
        return std::tuple{
            Column("level", &R::level),
            Column("treeUpgrade", &R::treeUpgrade),
            Column("valueArmor", &R::valueArmor),
            Column("percentReduce", &R::percentReduce),
            Column("priceType", &R::priceType),
            Column("price", &R::price),
        };
    }
};

class ConfigUpgradeArmor : public GConfigDataTable<ConfigUpgradeArmorRecord> {
public:
    ConfigUpgradeArmor() : GConfigDataTable("ConfigUpgradeArmor") {}
};

}  // namespace holdout
