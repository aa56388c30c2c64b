/*
 * Indexes the rows by paramId after loading and hands out copies of their key texts, not the rows.
 */
#include "game/config/tables/ConfigKey.h"

namespace holdout {

template class GConfigDataTable<KeyParam>;

void ConfigKey::OnDataLoaded() { RebuildIndexField<uint8_t>("paramId"); }

std::string ConfigKey::GetValue(uint8_t paramId) const {
    const KeyParam* row = FindRecordByIndex("paramId", paramId);
    return row ? row->key : std::string();
}

}  // namespace holdout
