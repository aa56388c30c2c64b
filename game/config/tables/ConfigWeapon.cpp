/*
 * Answers shop and inventory queries over the weapon rows. Lookups by id and picture name use the
 * two indexes built on load, while the starting kit, the top unlock level and the next weapon are
 * found by scanning the rows in file order. The row pointers handed out belong to the table.
 */
#include "game/config/tables/ConfigWeapon.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace holdout {

template class GConfigDataTable<ItemConfig>;

void ConfigWeapon::OnDataLoaded() {
    // The field names must match those in the getters, which return null while their index does
    // not exist.
    RebuildIndexField<int32_t>("idItem");
    RebuildIndexField<std::string>("picName");
    for (const std::unique_ptr<ItemConfig>& row : records()) {
        // The shop shows a sale's discount as a share of the unlock price.
        if (row->priceUnlock == 0) {
            engine::Log::Warning(GetName() + ": weapon " + std::to_string(row->idItem) +
                                 " has priceUnlock 0, but the sale discount divides by it");
        }
    }
}

std::vector<const ItemConfig*> ConfigWeapon::GetAllConfigDefault() const {
    std::vector<const ItemConfig*> kit;
    for (const std::unique_ptr<ItemConfig>& row : records()) {
        if (row->isDefault != 0) {
            kit.push_back(row.get());
        }
    }
    return kit;
}

const ItemConfig* ConfigWeapon::GetConfigByID(int32_t idItem) const {
    return IsFieldIndexed("idItem") ? FindRecordByIndex("idItem", idItem) : nullptr;
}

const ItemConfig* ConfigWeapon::GetConfigByName(std::string_view name) const {
    return IsFieldIndexed("picName") ? FindRecordByIndex("picName", name) : nullptr;
}

int ConfigWeapon::GetMaxLevelUnlock() const {
    int top = 0;
    for (const std::unique_ptr<ItemConfig>& row : records()) {
        top = std::max<int>(top, row->levelUnlock);
    }
    return top;
}

std::string ConfigWeapon::GetNextNameGunpicGunRecommend(int level, int& idGunRecommend) const {
    idGunRecommend = 0;
    // Each pass either finds a weapon or moves the level towards the top unlock level minus
    // one, from where the next pass finds the top level's weapon or ends.
    while (level >= 1 && !isEmpty()) {
        // top is complete once the scan ends without a match. With unlock levels 1, 5 and 9, level
        // 2 climbs to 4 and finds the 5; level 12 drops to 8 and finds the 9. With a top of 1,
        // level becomes 0 and the loop ends.
        int top = 0;
        for (const std::unique_ptr<ItemConfig>& row : records()) {
            top = std::max<int>(top, row->levelUnlock);
            if (row->levelUnlock - 1 == level) {
                idGunRecommend = row->idItem;
                return row->picName;
            }
        }
        level = level < top ? level + 1 : top - 1;
    }
    return {};
}

std::string ConfigWeapon::GetNextNameGunpicGunUnlock(int level, int& idGunRecommend) const {
    idGunRecommend = 0;
    // Without this check level 0 would match weapons unlocked at level 1, and level -1 those with
    // levelUnlock 0.
    if (level <= 0) {
        return {};
    }
    for (const std::unique_ptr<ItemConfig>& row : records()) {
        if (row->levelUnlock - 1 == level) {
            idGunRecommend = row->idItem;
            return row->picName;
        }
    }
    return {};
}

}  // namespace holdout
