/*
 * Finds pack items singly by index, or gathers all items of a pack.
 */
#include "game/config/tables/ConfigPromoPackItem.h"

namespace holdout {

template class GConfigDataTable<PromoPackItemRecord>;

void ConfigPromoPackItem::OnDataLoaded() { RebuildIndexField<uint8_t>("index"); }

PromoPackItemRecord* ConfigPromoPackItem::GetConfigByIndex(uint8_t index) const {
    return isEmpty() ? nullptr : FindRecordByIndex("index", index);
}

std::vector<PromoPackItemRecord*> ConfigPromoPackItem::GetListItemByPackID(int32_t packID) const {
    std::vector<PromoPackItemRecord*> items;
    // A full scan, because packID has no index. The pointers refer to the table's own rows and
    // last only as long as they do.
    for (PromoPackItemRecord& item : *this) {
        if (item.packID == packID) {
            items.push_back(&item);
        }
    }
    return items;
}

}  // namespace holdout
