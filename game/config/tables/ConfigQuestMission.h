#pragma once
// The quest-mission track: one row per level, and a loop row (missionId 0) for the levels past the last.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct QuestMissionRecord {
    int32_t missionId = 0;  // level from 1; 0 marks the loop row
    uint8_t numberOfSkull = 0;
    int32_t totalReward = 0;

    static constexpr auto Columns() {
        using R = QuestMissionRecord;
        return std::tuple{
            Column("missionId", &R::missionId),
            Column("numberOfSkull", &R::numberOfSkull),
            Column("totalReward", &R::totalReward),
        };
    }
};

// The table reader is compiled once, in ConfigQuestMission.cpp, not in every user.
extern template class GConfigDataTable<QuestMissionRecord>;

// Levels past the last listed one are derived from that row and the loop row: numberOfSkull
// (kept modulo 256) and totalReward grow by the loop row's values per level. A derived row is
// made once per level.
class ConfigQuestMission : public GConfigDataTable<QuestMissionRecord> {
public:
    ConfigQuestMission() : GConfigDataTable("ConfigQuestMission") {}

    // The listed row, else the derived one; null when the table has no row to derive from.
    const QuestMissionRecord* GetMissionRecord(int32_t missionId);

    const QuestMissionRecord* configLoop() const { return loopRow.get(); }

protected:
    void OnDataLoaded() override;

private:
    std::unique_ptr<QuestMissionRecord> loopRow;
    std::map<int32_t, std::unique_ptr<QuestMissionRecord>> dicConfigLoop;
};

}  // namespace holdout
