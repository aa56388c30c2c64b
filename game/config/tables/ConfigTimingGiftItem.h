#pragma once
// The items of the timed gift wheel.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigTGItemData {
    uint8_t idItem = 0;
    uint8_t spinPanelID = 0;
    std::string iconName;
    int32_t amount = 0;
    uint8_t colorID = 0;
    std::string giftType;
    uint8_t giftTypeId = 0;
    float spinRate = 0.0f;  // weight in its panel's spin

    static constexpr auto Columns() {
        using R = ConfigTGItemData;
        return std::tuple{
            Column("idItem", &R::idItem),
            Column("spinPanelID", &R::spinPanelID),
            Column("iconName", &R::iconName),
            Column("amount", &R::amount),
            Column("colorID", &R::colorID),
            Column("giftType", &R::giftType),
            Column("giftTypeId", &R::giftTypeId),
            Column("spinRate", &R::spinRate),
        };
    }
};

// The table reader is compiled once, in ConfigTimingGiftItem.cpp, not in every user.
extern template class GConfigDataTable<ConfigTGItemData>;

class ConfigTimingGiftItem : public GConfigDataTable<ConfigTGItemData> {
public:
    ConfigTimingGiftItem() : GConfigDataTable("ConfigTimingGiftItem") {}

    std::vector<ConfigTGItemData*> GetAllConfig() const;
    ConfigTGItemData* GetConfigByID(uint8_t idItem) const;
    // The prizes of one wheel panel, in file order.
    std::vector<ConfigTGItemData*> GetAllItemOfSpin(uint8_t spinPanelID) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
