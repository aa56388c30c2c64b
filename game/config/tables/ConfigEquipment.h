#pragma once
// The hats and shields that zombies wear.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct EquipmentItem {
    uint16_t EquipmentId = 0;
    uint8_t EquipmentType = 0;  // 0 none, 1 hat, 4 shield
    std::string SourceName;  // model name
    uint16_t Hp = 0;
    uint16_t Damage = 0;

    static constexpr auto Columns() {
        using R = EquipmentItem;
        return std::tuple{
            Column("EquipmentId", &R::EquipmentId),
            Column("EquipmentType", &R::EquipmentType),
            Column("SourceName", &R::SourceName),
            Column("Hp", &R::Hp),
            Column("Damage", &R::Damage),
        };
    }
};

// The table reader is compiled once, in ConfigEquipment.cpp, not in every user.
extern template class GConfigDataTable<EquipmentItem>;

class ConfigEquipment : public GConfigDataTable<EquipmentItem> {
public:
    ConfigEquipment() : GConfigDataTable("ConfigEquipment") {}

    const EquipmentItem* GetEquipmentItem(uint16_t equipId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
