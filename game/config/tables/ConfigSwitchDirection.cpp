#include "game/config/tables/ConfigSwitchDirection.h"

namespace holdout {

template class GConfigDataTable<SwitchDirectionConfig>;

std::optional<float> SwitchDirectionConfig::SwitchTarget(float currentDegrees) const {
    if (currentDegrees > M) {
        return L;
    }
    if (currentDegrees < M) {
        return R;
    }
    return std::nullopt;
}

void ConfigSwitchDirection::OnDataLoaded() { RebuildIndexField<int32_t>("IDMap"); }

const SwitchDirectionConfig* ConfigSwitchDirection::GetConfigByMapID(int32_t IDMap) const {
    return IsFieldIndexed("IDMap") ? FindRecordByIndex("IDMap", IDMap) : nullptr;
}

}  // namespace holdout
