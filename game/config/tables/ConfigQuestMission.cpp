/*
 * Serves listed levels from the index and builds later ones on demand, keeping them in
 * dicConfigLoop for repeated requests.
 */
#include "game/config/tables/ConfigQuestMission.h"

#include "game/config/tables/LoopRows.h"

namespace holdout {

template class GConfigDataTable<QuestMissionRecord>;

void ConfigQuestMission::OnDataLoaded() {
    loopRow = looprows::TakeLoopRow(editableRecords(), &QuestMissionRecord::missionId);
    // Derived rows were computed from the previous load's rows, so they are dropped with them.
    dicConfigLoop.clear();
    RebuildIndexField<int32_t>("missionId");
}

const QuestMissionRecord* ConfigQuestMission::GetMissionRecord(int32_t missionId) {
    if (!IsFieldIndexed("missionId")) {
        return nullptr;
    }
    if (const QuestMissionRecord* listed = FindRecordByIndex("missionId", missionId)) {
        return listed;
    }
    if (const auto derived = dicConfigLoop.find(missionId); derived != dicConfigLoop.end()) {
        return derived->second.get();
    }
    // The row count stands for the last listed level, which holds only while levels run from 1
    // without gaps and the loop row is not among the records.
    const int32_t lastListed = count();
    const QuestMissionRecord* base = FindRecordByIndex("missionId", lastListed);
    if (!base) {
        return nullptr;
    }
    auto row = std::make_unique<QuestMissionRecord>(*base);
    row->missionId = missionId;
    if (loopRow) {
        // With 10 listed levels, level 13 lies 3 steps past the base row.
        const int64_t distance = int64_t{missionId} - lastListed;
        row->numberOfSkull = looprows::GrowWrapped(base->numberOfSkull, loopRow->numberOfSkull, distance);
        row->totalReward = looprows::GrowSaturated(base->totalReward, loopRow->totalReward, distance);
    }
    return dicConfigLoop.emplace(missionId, std::move(row)).first->second.get();
}

}  // namespace holdout
