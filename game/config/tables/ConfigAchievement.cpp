/*
 * Finds achievements by id or objective type and works out a count that can change with each
 * repetition. The repeat numbers live in the player record, not in the table.
 * GetNextAchievementById raises them and counter reads them back.
 */
#include "game/config/tables/ConfigAchievement.h"

#include <algorithm>
#include <limits>

#include "game/core/framework/PlayerRecord.h"

namespace holdout {

template class GConfigDataTable<AchievementRecord>;

int32_t AchievementRecord::counter() const {
    if (loop == 0) {
        return _counter;
    }
    const int32_t* repeats = PlayerRecord::Get().achievementLoopCount.Find(achievementId);
    // Summed wide, so many repetitions of a large step stop at the largest count instead of wrapping.
    const int64_t grown = int64_t{_counter} + int64_t{repeats ? *repeats : 0} * loop;
    // With _counter 10, loop 5 and 3 repeats the result is 10 + 3 * 5 = 25. An id without an entry
    // has 0 repeats, and the lower bound is 1.
    return static_cast<int32_t>(std::clamp<int64_t>(grown, 1, std::numeric_limits<int32_t>::max()));
}

void ConfigAchievement::OnDataLoaded() { RebuildIndexField<int32_t>("achievementId"); }

const AchievementRecord* ConfigAchievement::GetAchievement(int32_t achievementId) const {
    return isEmpty() ? nullptr : FindRecordByIndex("achievementId", achievementId);
}

int ConfigAchievement::CountAchievementByType(int32_t type) const {
    return static_cast<int>(std::count_if(begin(), end(), [type](const AchievementRecord& row) {
        return row.objectiveType == type;
    }));
}

const AchievementRecord* ConfigAchievement::GetFirsttAchievementByType(int32_t type) const {
    const auto found =
        std::find_if(begin(), end(), [type](const AchievementRecord& row) { return row.objectiveType == type; });
    return found == end() ? nullptr : &*found;
}

std::vector<int32_t> ConfigAchievement::ListOfAchievementType() const {
    std::vector<int32_t> types;
    for (const AchievementRecord& row : *this) {
        // Types keep the order of their first row: 2, 1, 2 gives 2, 1.
        if (std::find(types.begin(), types.end(), row.objectiveType) == types.end()) {
            types.push_back(row.objectiveType);
        }
    }
    return types;
}

const AchievementRecord* ConfigAchievement::GetNextAchievementById(int32_t achievementId) const {
    const AchievementRecord* reached = GetAchievement(achievementId);
    if (!reached) {
        return nullptr;
    }
    // File order decides, not the nearest id: after id 1, rows 3 and then 2 of the same type yield
    // 3.
    for (const AchievementRecord& row : *this) {
        if (row.objectiveType == reached->objectiveType && row.achievementId > reached->achievementId) {
            return &row;
        }
    }
    if (reached->loop == 0) {
        return nullptr;
    }
    UserData& player = PlayerRecord::Get();
    // Reached only when no later row of the type exists and the row repeats. This changes the
    // player record, so each such call counts one more repetition; asking twice for one completion
    // would count two.
    player.achievementLoopCount[achievementId] += 1;
    std::erase(player.listAchievedId, achievementId);
    return reached;
}

}  // namespace holdout
