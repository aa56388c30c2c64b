// The hub's inventory operations.

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/map/UnlockItemUI.h"

namespace holdout {

void KvSystem::AutoUnlockInventory() {
    ConfigManager& config = ConfigManager::instance();
    if (!config.configItem) {
        config.Init();
    }
    if (!config.configItem) {
        return;
    }
    for (const ItemConfig& weapon : *config.configItem) {
        // A weapon already held is skipped, so calling this again neither overwrites the level
        // stored at its unlock nor lists it twice. At level 5, a weapon with levelUnlock 5 is
        // unlocked and one with 6 waits.
        if (weapon.levelUnlock > userData.level || userData.unlockinventory.ContainsKey(weapon.idItem)) {
            continue;
        }
        userData.unlockinventory.Set(weapon.idItem, userData.level);
        UnlockItemUI::listIDGun.push_back(weapon.idItem);
        // A sale on a weapon the player now owns is ended by setting the sale id to 0.
        if (weapon.idItem == userData.idGunSale) {
            SetIdGunSale(0);
        }
    }
}

}  // namespace holdout
