/*
 * Finds a rank's badge row, with a fallback for unlisted ranks.
 */
#include "game/config/tables/ConfigRankIcon.h"

namespace holdout {

template class GConfigDataTable<RankIconConfig>;

void ConfigRankIcon::OnDataLoaded() { RebuildIndexField<uint8_t>("ID"); }

const RankIconConfig* ConfigRankIcon::GetConfigByLevel(uint8_t id) const {
    if (!IsFieldIndexed("ID")) {
        return nullptr;
    }
    if (const RankIconConfig* row = FindRecordByIndex("ID", id)) {
        return row;
    }
    // Relies on IDs running from 1 without gaps: with 30 rows, rank 35 gets row 30.
    return FindRecordByIndex("ID", static_cast<uint8_t>(count()));
}

}  // namespace holdout
