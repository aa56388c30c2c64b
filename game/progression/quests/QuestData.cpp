/*
 * Builds quests from their table rows, brings saved ones up to date and prices their rewards. A
 * fresh quest takes its objective and object from the quest row, and its reward from the rank row
 * through RewardAtRank. A table that is not loaded counts the same as a missing row.
 */
#include "game/progression/quests/QuestData.h"

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestMission.h"
#include "game/core/framework/PlayerRecord.h"

namespace holdout {

std::optional<int32_t> QuestData::RewardAtRank(int32_t rank, uint8_t skull) {
    ConfigQuestMission* ranks = ConfigManager::instance().configQuestMission.get();
    const QuestMissionRecord* row = ranks ? ranks->GetMissionRecord(rank) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    // In single precision, in this order, cut toward zero.
    const float perSkull = static_cast<float>(row->totalReward) / static_cast<float>(row->numberOfSkull);
    // With 1000 money over 3 skulls, a quest of 2 skulls pays 333.33 * 2 = 666.67, cut to 666.
    return static_cast<int32_t>(perSkull * static_cast<float>(skull));
}

std::optional<QuestData> QuestData::createQuestData(int32_t questId) {
    ConfigQuest* quests = ConfigManager::instance().configQuest.get();
    const QuestRecord* record = quests ? quests->GetQuest(questId) : nullptr;
    if (!record) {
        return std::nullopt;
    }
    // The reward is fixed at the rank held now; QuestManager prices it again when the rank rises.
    // Without a rank row the quest is still made, with a reward of 0.
    const int32_t rank = PlayerRecord::Get().levelQuestMission;
    return createQuestData(questId, static_cast<QuestType>(record->questType), record->counter(), 0, 0,
                           record->idObject, RewardAtRank(rank, record->skull).value_or(0), false, 0);
}

QuestData QuestData::createQuestData(int32_t questId, QuestType questType, int32_t counterObjective,
                                     int32_t currCounter, int32_t oldCounter, int32_t idObject,
                                     int32_t rewardPaymentMoney, bool rewarded, int32_t oneTimeOffer) {
    return QuestData{questId,  questType,          counterObjective, currCounter, oldCounter,
                     idObject, rewardPaymentMoney, rewarded,         oneTimeOffer};
}

// The progress and the reward stay as saved, so a changed objective can complete a quest: 8 of 10
// becomes complete when the row now asks for 5.
bool QuestData::checkQuestData(int32_t id) {
    ConfigQuest* quests = ConfigManager::instance().configQuest.get();
    const QuestRecord* record = quests ? quests->GetQuest(id) : nullptr;
    if (!record) {
        return false;
    }
    questType = static_cast<QuestType>(record->questType);
    counterObjective = record->counter();
    idObject = record->idObject;
    return true;
}

}  // namespace holdout
