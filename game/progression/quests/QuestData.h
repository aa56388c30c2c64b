#pragma once
// One active quest of the player: its record, its objective and progress, and its reward.

#include <cstdint>
#include <optional>

#include "game/progression/quests/QuestType.h"

namespace holdout {

struct QuestData {
    int32_t questId = 0;
    QuestType questType{};
    int32_t counterObjective = 0;
    int32_t currCounter = 0;
    // Carried through the save and the cloud copy; the map's badge compares it.
    int32_t oldCounter = 0;
    // -1 for any object.
    int32_t idObject = 0;
    // Paid in game money, whatever the name says.
    int32_t rewardPaymentMoney = 0;
    bool rewarded = false;
    // Battles started since the quest was handed out or last offered for skipping.
    int32_t oneTimeOffer = 0;

    bool isComplete() const { return currCounter >= counterObjective; }

    // A fresh quest of that record for the player's current rank; none without the record.
    // Its reward is the rank's money shared out over the rank's skulls, times the quest's skulls.
    static std::optional<QuestData> createQuestData(int32_t questId);
    // A quest with exactly these values, as the save and the cloud copy hold it.
    static QuestData createQuestData(int32_t questId, QuestType questType, int32_t counterObjective,
                                     int32_t currCounter, int32_t oldCounter, int32_t idObject,
                                     int32_t rewardPaymentMoney, bool rewarded, int32_t oneTimeOffer);
    // Takes the type, the objective and the object afresh from the record; false, changing
    // nothing, when the record has left the table.
    bool checkQuestData(int32_t questId);
    // The money reward of a quest worth that many skulls at the rank; none without a rank row.
    static std::optional<int32_t> RewardAtRank(int32_t rank, uint8_t skull);

    bool operator==(const QuestData&) const = default;
};

}  // namespace holdout
