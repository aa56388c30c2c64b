#pragma once
// Counts the player's actions into the active quests.
//
// Until the quests themselves exist the counts are only recorded.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/progression/quests/QuestType.h"

namespace holdout {

class QuestManager : public engine::Behaviour {
public:
    // An action of that kind, on an object (-1 for none), counted `counter` times.
    void Counter(QuestType type, int32_t idObject = -1, int32_t counter = 1) {
        counted.push_back({type, idObject, counter});
    }
    // A new battle: the per-battle quest counters start again.
    void ResetQuestBattle() { ++battlesReset; }
    // One more battle in which every one-time offer was shown.
    void ProcessOneTimeOffer() { ++oneTimeOffersProcessed; }

    struct Count {
        QuestType type;
        int32_t idObject;
        int32_t counter;
        bool operator==(const Count&) const = default;
    };
    // What was reported, oldest first.
    std::vector<Count> counted;
    int battlesReset = 0;
    int oneTimeOffersProcessed = 0;
};

}  // namespace holdout
