/*
 * Looks up the current achievement of a kind; the pointer leads into the manager's own map, so it
 * lasts only as long as that entry.
 */
#include "game/progression/quests/KvAchievementManager.h"

#include "game/core/hub/KvSystem.h"

namespace holdout {

const AchievementRecord* KvAchievementManager::GetCurrAchievementByType(AchievementType type) {
    KvAchievementManager* manager = KvSystem::instance()->achievementManager.Get();
    if (!manager) {
        return nullptr;
    }
    const auto found = manager->currentAchievements.find(type);
    return found == manager->currentAchievements.end() ? nullptr : &found->second;
}

}  // namespace holdout
