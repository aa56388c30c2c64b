/*
 * Looks quests up by questId and works out objectives that grow with completed rounds, the round
 * count coming from the player record.
 */
#include "game/config/tables/ConfigQuest.h"

#include <algorithm>
#include <limits>

#include "game/core/framework/PlayerRecord.h"

namespace holdout {

template class GConfigDataTable<QuestRecord>;

int32_t QuestRecord::CounterAfterRounds(int32_t rounds) const {
    if (loop == 0) {
        return _counter;
    }
    // Widened to 64 bits so the product cannot overflow before the clamp: _counter 10, loop 5 and
    // 3 rounds give 25.
    const int64_t grown = int64_t{_counter} + int64_t{rounds} * loop;
    return static_cast<int32_t>(std::clamp<int64_t>(grown, 1, std::numeric_limits<int32_t>::max()));
}

int32_t QuestRecord::counter() const {
    if (loop == 0) {
        return _counter;
    }
    const int32_t* rounds = PlayerRecord::Get().questLoopCount.Find(questId);
    return CounterAfterRounds(rounds ? *rounds : 0);
}

void ConfigQuest::OnDataLoaded() { RebuildIndexField<int32_t>("questId"); }

QuestRecord* ConfigQuest::GetQuest(int32_t questId) const {
    return IsFieldIndexed("questId") ? FindRecordByIndex("questId", questId) : nullptr;
}

}  // namespace holdout
