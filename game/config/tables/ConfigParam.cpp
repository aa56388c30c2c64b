/*
 * Looks parameters up by paramId; a result of 0 may be a stored value or a missing row.
 */
#include "game/config/tables/ConfigParam.h"

namespace holdout {

template class GConfigDataTable<Param>;

void ConfigParam::OnDataLoaded() { RebuildIndexField<int32_t>("paramId"); }

float ConfigParam::GetValue(int32_t paramId) const {
    const Param* row = FindRecordByIndex("paramId", paramId);
    return row ? row->value : 0.0f;
}

}  // namespace holdout
