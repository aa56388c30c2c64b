#pragma once
// The promotion packs of the starter-pack screen.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct PromoPackRecord {
    uint8_t index = 0;
    std::string name;
    float price = 0.0f;
    int32_t discount = 0;
    int32_t sum = 0;

    static constexpr auto Columns() {
        using R = PromoPackRecord;
        return std::tuple{
            Column("index", &R::index),
            Column("name", &R::name),
            Column("price", &R::price),
            Column("discount", &R::discount),
            Column("sum", &R::sum),
        };
    }
};

// The table reader is compiled once, in ConfigPromoPack.cpp, not in every user.
extern template class GConfigDataTable<PromoPackRecord>;

class ConfigPromoPack : public GConfigDataTable<PromoPackRecord> {
public:
    ConfigPromoPack() : GConfigDataTable("ConfigPromoPack") {}

    PromoPackRecord* GetConfigByIndex(uint8_t index) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
