// Weapon heat: bullets fired in a battle push on the moment a weapon is cool again, capped at
// a full cool-down from now; while hot the weapon deals the damage share of its stage.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

namespace {
constexpr int kCoolDamagePercent = 100;

// The weapon's row at its level, when it can heat at all.
const UpgradeWeaponRecord* HeatRow(const KvSystem& hub, int idGun) {
    ConfigManager& config = ConfigManager::instance();
    ConfigUpgradeWeapon* table = config.Filled(config.configUpgradeItem);
    const UpgradeWeaponRecord* row = table ? table->GetConfigByIdLevel(idGun, hub.GetLevelItem(idGun)) : nullptr;
    return row && row->HasOverheat() ? row : nullptr;
}

// A stored moment that does not read is taken as cool.
int64_t CoolMoment(const UserData& record, int idGun) {
    const std::string* stored = record.inventoryOverHeat.Find(idGun);
    if (!stored) {
        return 0;
    }
    int64_t moment = 0;
    return engine::text::TryParseInt64(*stored, moment) ? moment : 0;
}
}  // namespace

void KvSystem::IncreaseOverheat(const std::map<int, int>& bulletsByWeapon) {
    for (const auto& [idGun, bullets] : bulletsByWeapon) {
        const UpgradeWeaponRecord* row = HeatRow(*this, idGun);
        if (!row) {
            continue;
        }
        const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
        const int64_t coolAt = userData.inventoryOverHeat.ContainsKey(idGun) ? CoolMoment(userData, idGun) : now;
        userData.inventoryOverHeat.Set(idGun, std::to_string(CoolMomentAfterShots(coolAt, now, bullets, *row)));
    }
}

int64_t KvSystem::CoolMomentAfterShots(int64_t coolAt, int64_t now, int bullets, const UpgradeWeaponRecord& row) {
    coolAt = std::max(coolAt, now);
    coolAt += static_cast<int64_t>(static_cast<float>(bullets) / static_cast<float>(row.SoLuongDanTangOH100) *
                                   static_cast<float>(row.ThoiGianNguoiOH100));
    return std::min<int64_t>(coolAt, now + row.ThoiGianNguoiOH100);
}

int KvSystem::GetOverHeatLevel(int idGun, int& damagePercent) {
    damagePercent = kCoolDamagePercent;
    const UpgradeWeaponRecord* row = HeatRow(*this, idGun);
    if (!row) {
        return 0;
    }
    const int64_t left = CoolMoment(userData, idGun) - KvUtil::GetNumberOfSecondsFromMilestone();
    const auto heat = static_cast<int>(static_cast<float>(left) / static_cast<float>(row->ThoiGianNguoiOH100) * 100.0f);
    return GetOverHeatLevel(idGun, damagePercent, static_cast<float>(heat));
}

int KvSystem::GetOverHeatLevel(int idGun, int& damagePercent, float heatPercent) {
    damagePercent = kCoolDamagePercent;
    const UpgradeWeaponRecord* row = HeatRow(*this, idGun);
    if (!row) {
        return 0;
    }
    const std::vector<OverheatStage> stages = row->OverheatStages();
    for (size_t i = 0; i < stages.size(); ++i) {
        if (static_cast<float>(stages[i].heatLimitPercent) >= heatPercent) {
            damagePercent = stages[i].damagePercent;
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace holdout
