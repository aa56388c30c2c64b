/*
 * Finds a quest type's row by questType, answering null before the lookup when loading left no
 * index.
 */
#include "game/config/tables/ConfigQuestType.h"

namespace holdout {

template class GConfigDataTable<QuestTypeRecord>;

void ConfigQuestType::OnDataLoaded() { RebuildIndexField<uint8_t>("questType"); }

const QuestTypeRecord* ConfigQuestType::GetQuest(uint8_t questType) const {
    return IsFieldIndexed("questType") ? FindRecordByIndex("questType", questType) : nullptr;
}

}  // namespace holdout
