#include "game/config/tables/ConfigRateGroupZombie.h"

namespace holdout {

template class GConfigDataTable<RateGroupZombie>;

void ConfigRateGroupZombie::OnDataLoaded() { RebuildIndexField<int32_t>("modeId"); }

RateGroupZombie* ConfigRateGroupZombie::GetRateGroupZombie(int32_t modeId) const {
    return isEmpty() ? nullptr : FindRecordByIndex("modeId", modeId);
}

}  // namespace holdout
