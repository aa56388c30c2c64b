/*
 * Indexes the equipment rows by EquipmentId after loading and looks them up there; an empty table
 * gives null.
 */
#include "game/config/tables/ConfigEquipment.h"

namespace holdout {

template class GConfigDataTable<EquipmentItem>;

void ConfigEquipment::OnDataLoaded() { RebuildIndexField<uint16_t>("EquipmentId"); }

const EquipmentItem* ConfigEquipment::GetEquipmentItem(uint16_t equipId) const {
    return isEmpty() ? nullptr : FindRecordByIndex("EquipmentId", equipId);
}

}  // namespace holdout
