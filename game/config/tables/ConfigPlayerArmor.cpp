/*
 * Computes armour points, repair cost and upgrade affordability by joining an armour row with the
 * level's row in the shared upgrade table. All of these go through GetConfig, which gives null
 * while that table is absent, so its callers handle a missing row.
 */
#include "game/config/tables/ConfigPlayerArmor.h"

#include <algorithm>
#include <memory>

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeArmor.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

template class GConfigDataTable<ConfigPlayerArmorRecord>;

const ConfigUpgradeArmorRecord* ConfigPlayerArmorRecord::GetConfig(int32_t curentlevel) const {
    const std::unique_ptr<ConfigUpgradeArmor>& upgrades = ConfigManager::instance().configUpgradeArmor;
    return upgrades ? upgrades->GetConfig(curentlevel) : nullptr;
}

int32_t ConfigPlayerArmorRecord::GetTotalArmor(int32_t level) const {
    const ConfigUpgradeArmorRecord* upgrade = GetConfig(level);
    // Adding as unsigned makes an overflowing sum wrap, where signed overflow would be undefined.
    return upgrade ? static_cast<int32_t>(static_cast<uint32_t>(upgrade->valueArmor) + static_cast<uint32_t>(armor))
                   : armor;
}

int32_t ConfigPlayerArmorRecord::GoldRepair(int32_t currentDurability, int32_t level) const {
    // 64-bit arithmetic keeps the product from overflowing before the clamp. With 100 full points
    // and 40 left, 60 points are charged; a durability above the full points gives a negative
    // price.
    const int64_t price =
        int64_t{DataPlayerDefault::GOLD_REPAIR_ARMOR} * (int64_t{GetTotalArmor(level)} - currentDurability);
    return static_cast<int32_t>(std::clamp<int64_t>(price, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool ConfigPlayerArmorRecord::CanUpgrade(int32_t level) const {
    if (level == GetMaxLevelUpgrade()) {
        return false;
    }
    const ConfigUpgradeArmorRecord* upgrade = GetConfig(level);
    KvSystem* hub = KvSystem::instance();
    if (!upgrade || !hub) {
        return false;
    }
    // 1 is gold and 0 cash here, unlike the weapon tables.
    switch (upgrade->priceType) {
        case 1: return hub->payMoney() >= upgrade->price;
        case 0: return hub->gameMoney() >= upgrade->price;
        default: return false;
    }
}

void ConfigPlayerArmor::OnDataLoaded() {
    RebuildIndexField<int32_t>("ID");
    for (std::unique_ptr<ConfigPlayerArmorRecord>& row : editableRecords()) {
        row->ParseData();
    }
}

const ConfigPlayerArmorRecord* ConfigPlayerArmor::GetConfigPlayerRecordByID(int32_t ID) const {
    // A table that failed to load has no index, so that is checked before the lookup.
    return IsFieldIndexed("ID") ? FindRecordByIndex("ID", ID) : nullptr;
}

}  // namespace holdout
