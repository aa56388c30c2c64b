#pragma once
// Counts the player's deeds into the achievements.
//
// Until the achievements exist the counts are only recorded, and the current achievement of a
// kind is whatever was put in currentAchievements.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/progression/quests/AchievementType.h"

namespace holdout {

class KvAchievementManager : public engine::Behaviour {
public:
    // The hub's achievement manager's current achievement of that kind; none without one.
    static const AchievementRecord* GetCurrAchievementByType(AchievementType type);
    void Counter(AchievementType type, int countAdd = 1) { counted.push_back({type, countAdd}); }
    // A property of the player reached that value.
    void CheckProperty(AchievementType type, int value) { checked.push_back({type, value}); }
    // Prepares the achievements from the tables and the player's record; only counted for now.
    void Init() { ++inits; }

    struct Count {
        AchievementType type;
        int countAdd;
        bool operator==(const Count&) const = default;
    };
    std::map<AchievementType, AchievementRecord> currentAchievements;
    // What was counted, oldest first.
    std::vector<Count> counted;
    // The properties checked, oldest first, each with its value.
    std::vector<Count> checked;
    int inits = 0;
};

}  // namespace holdout
