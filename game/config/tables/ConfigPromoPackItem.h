#pragma once
// The items of the promotion packs.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct PromoPackItemRecord {
    uint8_t index = 0;
    uint8_t packID = 0;
    std::string item;  // the boost of a boost row
    std::string type;  // "GUN", "GOLD", "CASH", "GRENADE", "AIDKID" or a boost
    std::string icon;
    int32_t amount = 0;
    int32_t totalGold = 0;
    float scale = 0.0f;

    static constexpr auto Columns() {
        using R = PromoPackItemRecord;
        return std::tuple{
            Column("index", &R::index),
            Column("packID", &R::packID),
            Column("item", &R::item),
            Column("type", &R::type),
            Column("icon", &R::icon),
            Column("amount", &R::amount),
            Column("totalGold", &R::totalGold),
            Column("scale", &R::scale),
        };
    }
};

// The table reader is compiled once, in ConfigPromoPackItem.cpp, not in every user.
extern template class GConfigDataTable<PromoPackItemRecord>;

class ConfigPromoPackItem : public GConfigDataTable<PromoPackItemRecord> {
public:
    ConfigPromoPackItem() : GConfigDataTable("ConfigPromoPack") {}

    PromoPackItemRecord* GetConfigByIndex(uint8_t index) const;
    // The items of one pack in file order; empty when it has none.
    std::vector<PromoPackItemRecord*> GetListItemByPackID(int32_t packID) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
