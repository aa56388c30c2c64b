/*
 * Finds map icons by id through the index built after loading, or by type through a scan of the
 * rows.
 */
#include "game/config/tables/ConfigIconOnMapUI.h"

namespace holdout {

template class GConfigDataTable<IconOnMapUIConfig>;

void ConfigIconOnMapUI::OnDataLoaded() { RebuildIndexField<uint8_t>("iconID"); }

const IconOnMapUIConfig* ConfigIconOnMapUI::GetConfigByID(uint8_t iconID) const {
    return IsFieldIndexed("iconID") ? FindRecordByIndex("iconID", iconID) : nullptr;
}

uint8_t ConfigIconOnMapUI::GetRandomID(std::string_view type) const {
    for (const IconOnMapUIConfig& row : *this) {
        if (row.type == type) {
            return row.iconID;
        }
    }
    // Callers can't tell this from a matching row whose iconID is 0.
    return 0;
}

}  // namespace holdout
