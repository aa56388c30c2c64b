/*
 * Finds map points by idPosition; a table that failed to load has no index, so the lookup checks
 * first.
 */
#include "game/config/tables/ConfigPosition.h"

namespace holdout {

template class GConfigDataTable<PositionConfig>;

void ConfigPosition::OnDataLoaded() { RebuildIndexField<uint8_t>("idPosition"); }

const PositionConfig* ConfigPosition::GetConfigByID(uint8_t idPosition) const {
    return IsFieldIndexed("idPosition") ? FindRecordByIndex("idPosition", idPosition) : nullptr;
}

}  // namespace holdout
