/*
 * Indexes the loaded rows by id and by name and answers lookups from those indexes.
 */
#include "game/config/tables/StateData.h"

namespace holdout {

template class GConfigDataTable<StateDataRecord>;

void StateData::OnDataLoaded() {
    RebuildIndexField<int32_t>("id");
    RebuildIndexField<std::string>("name");
}

StateDataRecord* StateData::GetConfigGunByID(int32_t ID) const {
    return isEmpty() ? nullptr : FindRecordByIndex("id", ID);
}

StateDataRecord* StateData::GetConfigGunByName(std::string_view name) const {
    return isEmpty() ? nullptr : FindRecordByIndex("name", name);
}

// The list is new but its pointers refer to the table's rows, so a change made through them
// changes the table.
std::vector<StateDataRecord*> StateData::GetListRecord() const {
    std::vector<StateDataRecord*> rows;
    rows.reserve(records().size());
    for (StateDataRecord& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace holdout
