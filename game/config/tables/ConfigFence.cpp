/*
 * Indexes the fence rows by idFence after loading; until that index exists, a lookup gives null.
 */
#include "game/config/tables/ConfigFence.h"

namespace holdout {

template class GConfigDataTable<FenceConfig>;

void ConfigFence::OnDataLoaded() { RebuildIndexField<int32_t>("idFence"); }

const FenceConfig* ConfigFence::GetFenceBygId(int32_t idFence) const {
    return IsFieldIndexed("idFence") ? FindRecordByIndex("idFence", idFence) : nullptr;
}

}  // namespace holdout
