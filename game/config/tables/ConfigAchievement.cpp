#include "game/config/tables/ConfigAchievement.h"

#include <algorithm>

namespace holdout {

void ConfigAchievement::OnDataLoaded() { RebuildIndexField<int32_t>("achievementId"); }

const AchievementRecord* ConfigAchievement::GetAchievement(int32_t achievementId) const {
    return isEmpty() ? nullptr : FindRecordByIndex("achievementId", achievementId);
}

int ConfigAchievement::CountAchievementByType(int32_t type) const {
    return static_cast<int>(std::count_if(begin(), end(), [type](const AchievementRecord& row) {
        return row.objectiveType == type;
    }));
}

}  // namespace holdout
