#include "game/config/tables/ConfigTimingGiftItem.h"

namespace holdout {

template class GConfigDataTable<ConfigTGItemData>;

void ConfigTimingGiftItem::OnDataLoaded() { RebuildIndexField<uint8_t>("idItem"); }

std::vector<ConfigTGItemData*> ConfigTimingGiftItem::GetAllConfig() const {
    std::vector<ConfigTGItemData*> rows;
    rows.reserve(records().size());
    for (ConfigTGItemData& row : *this) {
        rows.push_back(&row);
    }
    return rows;
}

ConfigTGItemData* ConfigTimingGiftItem::GetConfigByID(uint8_t idItem) const {
    return isEmpty() ? nullptr : FindRecordByIndex("idItem", idItem);
}

std::vector<ConfigTGItemData*> ConfigTimingGiftItem::GetAllItemOfSpin(uint8_t spinPanelID) const {
    std::vector<ConfigTGItemData*> rows;
    for (ConfigTGItemData& row : *this) {
        if (row.spinPanelID == spinPanelID) {
            rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace holdout
