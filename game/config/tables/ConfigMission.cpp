#include "game/config/tables/ConfigMission.h"

namespace holdout {

template class GConfigDataTable<ConfigMissionRecord>;

void ConfigMission::OnDataLoaded() {
    RebuildIndexField<uint16_t>("ID");
    RebuildIndexField<int32_t>("Mission");
}

const ConfigMission::RecordRefs* ConfigMission::GetConfigByMission(int32_t missionID) const {
    // A table that failed to load has no index: it has no missions either.
    if (!IsFieldIndexed("Mission")) {
        return nullptr;
    }
    return FindRecordsByIndex("Mission", missionID);
}

int ConfigMission::GetNumberWaveByMission(int32_t missionID) const {
    const RecordRefs* rows = GetConfigByMission(missionID);
    return rows ? rows->back()->Wave : 0;
}

}  // namespace holdout
