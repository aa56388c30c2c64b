/*
 * Loads the worn armour from the player's record and the armour tables, then lets it absorb part
 * of each hit. Init must run before ReduceDame, which works on the numbers loaded there and writes
 * the remaining points back after each hit it handles.
 */
#include "game/player/controller/ArmorController.h"

#include <string>

#include "engine/core/Log.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigUpgradeArmor.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

namespace {
constexpr int32_t kPercent = 100;
}

// A totalArmor of 0 makes ReduceDame return before it writes, so a failed load does not overwrite
// the stored durability with 0. IDArmor is left as it was.
void ArmorController::WearNothing() {
    configPlayerArmorRecord = nullptr;
    upgradeArmorInfo = nullptr;
    baseArmor = 0;
    totalArmor = 0;
    currentArmor = 0;
}

void ArmorController::Init() {
    const UserData& record = KvSystem::instance()->userData;
    IDArmor = record.curArmor;
    if (IDArmor == 0) {
        WearNothing();
        return;
    }
    ConfigManager& registry = ConfigManager::instance();
    if (!registry.configPlayerArmor) {
        registry.Init();
    }
    const InfoArmor* info = record.armor.Find(IDArmor);
    const ConfigPlayerArmorRecord* row =
        registry.configPlayerArmor ? registry.configPlayerArmor->GetConfigPlayerRecordByID(IDArmor) : nullptr;
    if (!info || !row) {
        WearNothing();
        engine::Log::Warning("The worn armour " + std::to_string(IDArmor) +
                             (info ? " has no armour row" : " is not among the armours owned") +
                             "; no armour this battle");
        return;
    }
    configPlayerArmorRecord = row;
    baseArmor = row->armor;
    // Without an upgrade row for this level the base armour still counts, but the percentage is 0
    // and nothing is absorbed.
    upgradeArmorInfo = row->GetInfoUpgradeArmor(info->level);
    totalArmor = baseArmor + (upgradeArmorInfo ? upgradeArmorInfo->valueArmor : 0);
    currentArmor = info->durability;
}

int32_t ArmorController::ReduceDame(int32_t dame) {
    if (totalArmor < 1) {
        return 0;
    }
    const int32_t percentReduce = upgradeArmorInfo ? upgradeArmorInfo->percentReduce : 0;
    // Whole-number division rounds down: a hit of 50 at 30 percent absorbs 15. With 40 points
    // left, 25 remain and 15 is returned; with exactly 15 left, the armour drops to 0 and absorbs
    // nothing.
    const int32_t absorbed = dame * percentReduce / kPercent;
    if (currentArmor - absorbed > 0) {
        currentArmor -= absorbed;
        WriteDurability();
        return absorbed;
    }
    // The hit that uses the last points up passes whole.
    currentArmor = 0;
    WriteDurability();
    return 0;
}

void ArmorController::WriteDurability() const {
    if (InfoArmor* info = KvSystem::instance()->userData.armor.Find(IDArmor)) {
        info->durability = currentArmor;
    }
}

}  // namespace holdout
