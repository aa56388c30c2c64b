#pragma once
// The armours, one row each.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigPlayerArmorRecord {
    int32_t ID = 0;
    std::string name;
    int32_t price = 0;
    int32_t iTypePrice = 0;
    int32_t armor = 0;  // base armour points
    std::string image;
    int32_t treeUpgrade = 0;

    static constexpr auto Columns() {
        using R = ConfigPlayerArmorRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("name", &R::name),
            Column("price", &R::price),
            Column("iTypePrice", &R::iTypePrice),
            Column("armor", &R::armor),
            Column("image", &R::image),
            Column("treeUpgrade", &R::treeUpgrade),
        };
    }
};

class ConfigPlayerArmor : public GConfigDataTable<ConfigPlayerArmorRecord> {
public:
    ConfigPlayerArmor() : GConfigDataTable("ConfigPlayerArmor") {}
};

}  // namespace holdout
