/*
 * Indexes animation clips by id and by name after each load, for the lookups below.
 */
#include "game/config/tables/AnimationData.h"

namespace holdout {

template class GConfigDataTable<AnimationDataRecord>;

void AnimationData::OnDataLoaded() {
    RebuildIndexField<int32_t>("id");
    RebuildIndexField<std::string>("name");
}

AnimationDataRecord* AnimationData::GetConfigGunByID(int32_t ID) const {
    // An empty table may have no index, and searching a missing index throws; this test turns that
    // case into null.
    return isEmpty() ? nullptr : FindRecordByIndex("id", ID);
}

AnimationDataRecord* AnimationData::GetConfigGunByName(std::string_view name) const {
    return isEmpty() ? nullptr : FindRecordByIndex("name", name);
}

// The list is new, but its pointers lead to the table's own records.
std::vector<AnimationDataRecord*> AnimationData::GetListRecord() const {
    std::vector<AnimationDataRecord*> rows;
    rows.reserve(records().size());
    for (AnimationDataRecord& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace holdout
