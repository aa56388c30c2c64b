/*
 * Indexes the loaded transitions by id and hands out single rows or a list of them.
 */
#include "game/config/tables/TransitionData.h"

namespace holdout {

template class GConfigDataTable<TransitionDataRecord>;

void TransitionData::OnDataLoaded() {
    RebuildIndexField<int32_t>("id");
}

TransitionDataRecord* TransitionData::GetConfigGunByID(int32_t ID) const {
    return isEmpty() ? nullptr : FindRecordByIndex("id", ID);
}

// Only the list is a copy; its pointers lead to the table's own rows.
std::vector<TransitionDataRecord*> TransitionData::GetListRecord() const {
    std::vector<TransitionDataRecord*> rows;
    rows.reserve(records().size());
    for (TransitionDataRecord& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace holdout
