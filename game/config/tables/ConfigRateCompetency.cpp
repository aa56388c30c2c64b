#include "game/config/tables/ConfigRateCompetency.h"

namespace holdout {

template class GConfigDataTable<RateCompetency>;

void ConfigRateCompetency::OnDataLoaded() { RebuildIndexField<int32_t>("modeId"); }

RateCompetency* ConfigRateCompetency::GetRateCompetency(int32_t modeId) const {
    return isEmpty() ? nullptr : FindRecordByIndex("modeId", modeId);
}

}  // namespace holdout
