#pragma once
// Per weapon, the increments that derive every upgrade level past the last listed one.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct UpgradeWeaponLoopInfiRecord {
    uint8_t idItem = 0;
    int32_t price = 0;  // added per extra level
    int32_t damage = 0;  // added per extra level
    int32_t param1 = 0;  // rank requirement added per step of the rank rule
    int32_t param2 = 0;  // extra levels per step
    uint8_t param3 = 0;  // non-zero: the rank rule starts after param4 extra levels
    uint8_t param4 = 0;
    int32_t SoLuongDanTangOH100 = 0;
    int32_t GiaSuaSungOH100 = 0;

    static constexpr auto Columns() {
        using R = UpgradeWeaponLoopInfiRecord;
        return std::tuple{
            Column("idItem", &R::idItem),
            Column("price", &R::price),
            Column("damage", &R::damage),
            Column("param1", &R::param1),
            Column("param2", &R::param2),
            Column("param3", &R::param3),
            Column("param4", &R::param4),
            Column("SoLuongDanTangOH100", &R::SoLuongDanTangOH100),
            Column("GiaSuaSungOH100", &R::GiaSuaSungOH100),
        };
    }
};

// The table reader is compiled once, in ConfigUpgradeWeaponLoopInfi.cpp, not in every user.
extern template class GConfigDataTable<UpgradeWeaponLoopInfiRecord>;

// Indexed by idItem.
class ConfigUpgradeWeaponLoopInfi : public GConfigDataTable<UpgradeWeaponLoopInfiRecord> {
public:
    ConfigUpgradeWeaponLoopInfi() : GConfigDataTable("ConfigUpgradeWeaponLoopInfi") {}

    const UpgradeWeaponLoopInfiRecord* GetConfigByID(uint8_t idItem) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
