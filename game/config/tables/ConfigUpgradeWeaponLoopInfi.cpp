/*
 * Rebuilds the idItem index on each load and answers lookups from it, giving null as long as no
 * index exists.
 */
#include "game/config/tables/ConfigUpgradeWeaponLoopInfi.h"

namespace holdout {

template class GConfigDataTable<UpgradeWeaponLoopInfiRecord>;

void ConfigUpgradeWeaponLoopInfi::OnDataLoaded() { RebuildIndexField<uint8_t>("idItem"); }

const UpgradeWeaponLoopInfiRecord* ConfigUpgradeWeaponLoopInfi::GetConfigByID(uint8_t idItem) const {
    return IsFieldIndexed("idItem") ? FindRecordByIndex("idItem", idItem) : nullptr;
}

}  // namespace holdout
