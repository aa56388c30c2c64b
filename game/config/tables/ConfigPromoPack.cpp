/*
 * Finds packs by index; the empty check answers null before the index is consulted for a rowless
 * table.
 */
#include "game/config/tables/ConfigPromoPack.h"

namespace holdout {

template class GConfigDataTable<PromoPackRecord>;

void ConfigPromoPack::OnDataLoaded() { RebuildIndexField<uint8_t>("index"); }

PromoPackRecord* ConfigPromoPack::GetConfigByIndex(uint8_t index) const {
    return isEmpty() ? nullptr : FindRecordByIndex("index", index);
}

}  // namespace holdout
