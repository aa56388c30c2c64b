#pragma once
// One active quest of the player: its record, its objective and progress, and its reward.

#include <cstdint>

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

    bool operator==(const QuestData&) const = default;
};

}  // namespace holdout
