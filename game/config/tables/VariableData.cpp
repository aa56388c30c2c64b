/*
 * Indexes the loaded variables by name, the only key they have.
 */
#include "game/config/tables/VariableData.h"

namespace holdout {

template class GConfigDataTable<VariableDataRecord>;

void VariableData::OnDataLoaded() {
    RebuildIndexField<std::string>("name");
}

// An empty table answers null before the index is consulted, so callers must check the result.
VariableDataRecord* VariableData::GetConfigGunByName(std::string_view name) const {
    return isEmpty() ? nullptr : FindRecordByIndex("name", name);
}

std::vector<VariableDataRecord*> VariableData::GetListRecord() const {
    std::vector<VariableDataRecord*> rows;
    rows.reserve(records().size());
    for (VariableDataRecord& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace holdout
