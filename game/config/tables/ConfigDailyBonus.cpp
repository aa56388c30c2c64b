/*
 * Indexes the bonus rows by day at load; a lookup in an empty table gives null.
 */
#include "game/config/tables/ConfigDailyBonus.h"

namespace holdout {

template class GConfigDataTable<DailyBonusConfig>;

void ConfigDailyBonus::OnDataLoaded() { RebuildIndexField<uint8_t>("day"); }

DailyBonusConfig* ConfigDailyBonus::GetConfigByDay(uint8_t day) const {
    return isEmpty() ? nullptr : FindRecordByIndex("day", day);
}

}  // namespace holdout
