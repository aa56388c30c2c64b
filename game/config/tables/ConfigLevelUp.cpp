/*
 * Serves listed levels from the index, and derives and keeps a row for a level that is not listed.
 */
#include "game/config/tables/ConfigLevelUp.h"

#include "game/config/tables/LoopRows.h"

namespace holdout {

template class GConfigDataTable<LevelUpConfig>;

void ConfigLevelUp::OnDataLoaded() {
    // Taken out before indexing and counting, so neither includes the loop row.
    loopRow = looprows::TakeLoopRow(editableRecords(), &LevelUpConfig::level);
    dicConfigLoop.clear();
    RebuildIndexField<uint8_t>("level");
    // Also serves as the number of the last level, so the listed levels must run from 1 without
    // gaps.
    maxLevel = static_cast<uint8_t>(count());
}

const LevelUpConfig* ConfigLevelUp::GetConfigByLevel(uint8_t level) {
    if (!IsFieldIndexed("level")) {
        return nullptr;
    }
    if (const LevelUpConfig* listed = FindRecordByIndex("level", level)) {
        return listed;
    }
    if (const auto derived = dicConfigLoop.find(level); derived != dicConfigLoop.end()) {
        return derived->second.get();
    }
    const LevelUpConfig* base = FindRecordByIndex("level", maxLevel);
    if (!base) {
        return nullptr;
    }
    auto row = std::make_unique<LevelUpConfig>(*base);
    row->level = level;
    if (loopRow) {
        // With 10 listed levels, a base of 500 and a loop amount of 40, level 13 gets 500 + 3 * 40
        // = 620.
        row->gameMoney = looprows::GrowSaturated(base->gameMoney, loopRow->gameMoney, int64_t{level} - maxLevel);
    }
    return dicConfigLoop.emplace(level, std::move(row)).first->second.get();
}

}  // namespace holdout
