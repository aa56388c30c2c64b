#include "game/config/tables/ConfigPlayerArmor.h"

#include <memory>

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeArmor.h"

namespace holdout {

const ConfigUpgradeArmorRecord* ConfigPlayerArmorRecord::GetConfig(int32_t curentlevel) const {
    const std::unique_ptr<ConfigUpgradeArmor>& upgrades = ConfigManager::instance().configUpgradeArmor;
    return upgrades ? upgrades->GetConfig(curentlevel) : nullptr;
}

int32_t ConfigPlayerArmorRecord::GetTotalArmor(int32_t level) const {
    const ConfigUpgradeArmorRecord* upgrade = GetConfig(level);
    return upgrade ? static_cast<int32_t>(static_cast<uint32_t>(upgrade->valueArmor) + static_cast<uint32_t>(armor))
                   : armor;
}

void ConfigPlayerArmor::OnDataLoaded() {
    RebuildIndexField<int32_t>("ID");
    for (std::unique_ptr<ConfigPlayerArmorRecord>& row : editableRecords()) {
        row->ParseData();
    }
}

const ConfigPlayerArmorRecord* ConfigPlayerArmor::GetConfigPlayerRecordByID(int32_t ID) const {
    return IsFieldIndexed("ID") ? FindRecordByIndex("ID", ID) : nullptr;
}

}  // namespace holdout
