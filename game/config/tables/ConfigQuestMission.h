#pragma once
// The quest-mission track: one row per level, and a loop row (missionId 0) for the levels past the last.

#include <cstdint>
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

class ConfigQuestMission : public GConfigDataTable<QuestMissionRecord> {
public:
    ConfigQuestMission() : GConfigDataTable("ConfigQuestMission") {}
};

}  // namespace holdout
