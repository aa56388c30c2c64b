#pragma once
// What a mission spawns: one row per kind of zombie in one wave of one mission.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigMissionRecord {
    uint16_t ID = 0;
    int32_t Mission = 0;
    uint8_t Wave = 0;  // from 1
    uint8_t Alert = 0;  // 1: an alert wave
    uint16_t IDZombie = 0;  // a row of ConfigZombie
    uint8_t Number = 0;
    uint8_t Position = 0;  // spawn point index
    float Speed = 0.0f;  // speed factor
    float timeWaitingSpawn = 0.0f;  // seconds before the first zombie
    uint8_t maxZombies = 0;  // most zombies in the scene while the wave releases

    static constexpr auto Columns() {
        using R = ConfigMissionRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("Mission", &R::Mission).EmptyAs(0),
            Column("Wave", &R::Wave).EmptyAs(0),
            Column("Alert", &R::Alert).EmptyAs(0),
            Column("IDZombie", &R::IDZombie).EmptyAs(0),
            Column("Number", &R::Number).EmptyAs(0),
            Column("Position", &R::Position).EmptyAs(0),
            Column("Speed", &R::Speed).EmptyAs(0),
            Column("timeWaitingSpawn", &R::timeWaitingSpawn).EmptyAs(0),
            Column("maxZombies", &R::maxZombies).EmptyAs(0),
        };
    }
};

// The table reader is compiled once, in ConfigMission.cpp, not in every user.
extern template class GConfigDataTable<ConfigMissionRecord>;

// The rows of one mission stand in ascending wave order, so its last row names its wave count.
class ConfigMission : public GConfigDataTable<ConfigMissionRecord> {
public:
    using RecordRefs = std::vector<ConfigMissionRecord*>;

    ConfigMission() : GConfigDataTable("ConfigMission") {}

    // The mission's rows in file order; null (not an empty list) when it has none.
    const RecordRefs* GetConfigByMission(int32_t missionID) const;
    // The Wave of the mission's last row; 0 for a mission without rows.
    int GetNumberWaveByMission(int32_t missionID) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
