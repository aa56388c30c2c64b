#include "game/config/tables/ConfigFence.h"

namespace holdout {

void ConfigFence::OnDataLoaded() { RebuildIndexField<int32_t>("idFence"); }

const FenceConfig* ConfigFence::GetFenceBygId(int32_t idFence) const {
    return IsFieldIndexed("idFence") ? FindRecordByIndex("idFence", idFence) : nullptr;
}

}  // namespace holdout
