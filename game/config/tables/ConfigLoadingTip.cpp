/*
 * Picks the loading tip to show, first going through the unseen ones and then drawing by weight.
 * The ids in shown decide which of the two happens, and a reload clears them.
 */
#include "game/config/tables/ConfigLoadingTip.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace holdout {

template class GConfigDataTable<ConfigLoadingTipRecord>;

void ConfigLoadingTip::OnDataLoaded() {
    RebuildIndexField<uint8_t>("ID");
    shown.clear();
}

const ConfigLoadingTipRecord* ConfigLoadingTip::GetConfigLoadingTipByID(uint8_t ID) const {
    return IsFieldIndexed("ID") ? FindRecordByIndex("ID", ID) : nullptr;
}

const ConfigLoadingTipRecord* ConfigLoadingTip::GetRecord() {
    // Drawn first, also when an unseen tip is returned, so the draws follow one sequence.
    const int draw = engine::Random::Range(0, 100);
    for (const ConfigLoadingTipRecord& row : *this) {
        // Compared by ID, so rows sharing an ID count as one tip.
        if (std::find(shown.begin(), shown.end(), row.ID) == shown.end()) {
            shown.push_back(row.ID);
            return &row;
        }
    }
    int weight = 0;
    for (const ConfigLoadingTipRecord& row : *this) {
        weight += row.Percent;
        // With weights 30 and 70, a draw of 30 takes the first row and 31 the second.
        if (weight >= draw) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace holdout
