#pragma once
// The shop and inventory row of each weapon.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ItemConfig {
    int32_t idItem = 0;
    uint16_t idName = 0;  // text id of the name
    uint8_t levelUnlock = 0;
    std::string picName;  // picture name; second key
    uint16_t maxDMG = 0;
    uint16_t maxACC = 0;
    uint16_t maxCLIP = 0;
    int32_t price = 0;
    uint8_t priceType = 0;  // 2 gameMoney, else payMoney
    uint16_t priceSale = 0;
    uint8_t isDefault = 0;  // non-zero: owned at the start
    uint16_t idDes = 0;
    uint16_t priceUnlock = 0;
    uint8_t priceTypeUnlock = 0;

    static constexpr auto Columns() {
        using R = ItemConfig;
        return std::tuple{
            Column("idItem", &R::idItem),
            Column("idName", &R::idName),
            Column("levelUnlock", &R::levelUnlock),
            Column("picName", &R::picName),
            Column("maxDMG", &R::maxDMG),
            Column("maxACC", &R::maxACC),
            Column("maxCLIP", &R::maxCLIP),
            Column("price", &R::price),
            Column("priceType", &R::priceType),
            Column("priceSale", &R::priceSale),
            Column("isDefault", &R::isDefault),
            Column("idDes", &R::idDes),
            Column("priceUnlock", &R::priceUnlock),
            Column("priceTypeUnlock", &R::priceTypeUnlock),
        };
    }
};

// The table reader is compiled once, in ConfigWeapon.cpp, not in every user.
extern template class GConfigDataTable<ItemConfig>;

// Indexed by idItem and by picName.
class ConfigWeapon : public GConfigDataTable<ItemConfig> {
public:
    ConfigWeapon() : GConfigDataTable("ConfigItem") {}

    // The table's own rows, in file order.
    const RecordList& GetAllConfig() const { return records(); }
    // The starting kit: the rows whose isDefault is not 0, in file order.
    std::vector<const ItemConfig*> GetAllConfigDefault() const;
    // The first row of the id in file order, or null.
    const ItemConfig* GetConfigByID(int32_t idItem) const;
    const ItemConfig* GetConfigByName(std::string_view name) const;
    // The largest levelUnlock; 0 for an empty table.
    int GetMaxLevelUnlock() const;
    // The weapon to recommend for the player's next level: the first row unlocked at level + 1,
    // searching upwards through levels that unlock nothing and, past the top, asking for the
    // top level's weapon. An empty text and id 0 when there is none.
    std::string GetNextNameGunpicGunRecommend(int level, int& idGunRecommend) const;
    // The first row unlocked at exactly level + 1, without searching; an empty text and id 0
    // when there is none.
    std::string GetNextNameGunpicGunUnlock(int level, int& idGunRecommend) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
