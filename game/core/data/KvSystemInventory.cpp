// The hub's inventory: owned weapons and their reserve ammunition, the two weapon slots, the
// boosts and the weapon on sale, with the change events the shop and the loadout listen to.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"

namespace holdout {

namespace {
// The level an unowned weapon's prices are read at.
constexpr int kUnownedWeaponLevel = 1;
// The weapon every player can fall back to.
constexpr int kDefaultGunId = 1;
// GetDefaultGun reads the fallback weapon's row at this level, whether or not the player owns it.
constexpr int kDefaultGunLevel = 1;
// The shop sells the boost kinds under these item ids, kind 0 first.
constexpr int kFirstBoostItemId = 10;
// An ammunition price of this type is paid in cash; any other in gold.
constexpr uint8_t kAmmoPriceCash = 2;

// Counts are summed in 64 bits and kept within the 32-bit range, so no gain can wrap.
int32_t ClampedSum(int64_t a, int64_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the clamp sees the true total: 2147483000
    // plus 1000 gives 2147484000, which is stored as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

// For these kinds AddBoostItems ignores a second gain and SubBoostItems succeeds without taking
// anything away.
bool IsPermanent(BoostItems kind) { return kind == BoostItems::NoLimitBullet || kind == BoostItems::NeverReload; }

ConfigUpgradeWeapon* UpgradeTable() {
    ConfigManager& config = ConfigManager::instance();
    return config.Filled(config.configUpgradeItem);
}

// A table that is not there gives null here, so callers need one null check for both a missing
// table and a missing row.
const UpgradeWeaponRecord* LevelRow(int itemID, int level) {
    ConfigUpgradeWeapon* table = UpgradeTable();
    return table ? table->GetConfigByIdLevel(itemID, level) : nullptr;
}
}  // namespace

// ---- weapons -----------------------------------------------------------------------------

void KvSystem::InventoryUpdate(int itemID, int level) {
    // The same call adds a new weapon and changes the level of an owned one. Being a key in this
    // map is what CheckHaveGun takes as owning it.
    userData.inventory.Set(itemID, level);
    InventoryChange.Raise();
}

bool KvSystem::CheckHaveGun(int itemID) const { return userData.inventory.ContainsKey(itemID); }

int KvSystem::GetLevelItem(int itemID) const {
    const int32_t* level = userData.inventory.Find(itemID);
    // Callers cannot tell an unowned weapon from one owned at level 1; CheckHaveGun answers that.
    return level ? *level : kUnownedWeaponLevel;
}

// The row needs a filled slot, a weapon known to the weapon table and an owned level. If one of
// them is missing the result is null, so callers must check it.
const UpgradeWeaponRecord* KvSystem::GetCurEquipedGun(int slot) {
    const int32_t* itemID = userData.equipedItems.Find(slot);
    if (!itemID) {
        return nullptr;
    }
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* weapons = config.Filled(config.configItem);
    const int32_t* level = userData.inventory.Find(*itemID);
    if (!weapons || !weapons->GetConfigByID(*itemID) || !level) {
        return nullptr;
    }
    return LevelRow(*itemID, *level);
}

const UpgradeWeaponRecord* KvSystem::GetDefaultGun() { return LevelRow(kDefaultGunId, kDefaultGunLevel); }

void KvSystem::EquipedItems(int slot, int itemID) {
    userData.equipedItems.Set(slot, itemID);
    EquipedItemsChange.Raise();
}

void KvSystem::SwitchItemsEquiped() {
    engine::Log::Info("Switch the weapons of the two slots");
    int32_t* first = userData.equipedItems.Find(DataPlayerDefault::Default_SlotEqui1);
    int32_t* second = userData.equipedItems.Find(DataPlayerDefault::Default_SlotEqui2);
    // Both slots must be filled. A swap with an empty slot is dropped without an event.
    if (!first || !second) {
        return;
    }
    // The pointers lead into the map, so the swap changes the slots in place and listeners get one
    // event for both.
    std::swap(*first, *second);
    EquipedItemsChange.Raise();
}

// ---- ammunition --------------------------------------------------------------------------

int KvSystem::GetCurBulletGun(int itemID) const {
    const int32_t* reserve = userData.ammoInventory.Find(itemID);
    return reserve ? *reserve : 0;
}

void KvSystem::AddBulletGun(int itemID, int bullets) {
    // A weapon without an entry counts as 0 rounds, so the first gain also creates its entry.
    userData.ammoInventory.Set(itemID, ClampedSum(GetCurBulletGun(itemID), bullets));
    AmmoChange.Raise();
}

int KvSystem::ReloadAmmo(int bulletsInMagazine, int magazineSize, int itemID) {
    int32_t* reserve = userData.ammoInventory.Find(itemID);
    if (!reserve) {
        return 0;
    }
    // Rounds still in the magazine are pooled with the reserve before it is refilled. With 5 in a
    // magazine of 30 and 90 in reserve the total is 95: the reserve drops to 65 and 30 is
    // returned. With 5 and 10 the reserve drops to 0 and 15 is returned.
    const int32_t total = ClampedSum(bulletsInMagazine, *reserve);
    *reserve = total < magazineSize ? 0 : total - magazineSize;
    AmmoChange.Raise();
    return std::min(total, magazineSize);
}

bool KvSystem::CheckCanBuySomeBullet(int itemID) {
    const UpgradeWeaponRecord* row = LevelRow(itemID, GetLevelItem(itemID));
    if (!row) {
        return false;
    }
    // The currency is chosen as in BuySomeBullet, and the two must stay in step, or the shop would
    // offer a purchase that is then refused. A balance equal to the price is enough.
    const int balance = row->ammoPriceType == kAmmoPriceCash ? gameMoney() : payMoney();
    return balance >= row->ammoPrice;
}

void KvSystem::BuySomeBullet(int itemID) {
    const UpgradeWeaponRecord* row = LevelRow(itemID, GetLevelItem(itemID));
    if (!row) {
        return;
    }
    const bool inCash = row->ammoPriceType == kAmmoPriceCash;
    // The balance is checked before anything changes, so a refused purchase leaves money, counters
    // and rounds as they were.
    if ((inCash ? gameMoney() : payMoney()) < row->ammoPrice) {
        ShowNotice();
        return;
    }
    if (inCash) {
        AddGameMoney(-row->ammoPrice);
        // Spending is totalled per currency beside the balance itself.
        ammoCashSpent += row->ammoPrice;
    } else {
        AddPayMoney(-row->ammoPrice);
        ammoGoldSpent += row->ammoPrice;
    }
    ++ammoClipsBought;
    // One purchase adds one clip of the row's size, through AddBulletGun, which also raises the
    // ammunition event.
    AddBulletGun(itemID, row->clipSize);
    if (trackingManager) {
        trackingManager->AmmoPurchased(*row);
    }
    // The quest counter moves once per clip bought, not once per round.
    if (questManager) {
        questManager->Counter(QuestType::AmmoGun, itemID);
    }
}

// ---- boosts ------------------------------------------------------------------------------

void KvSystem::AddBoostItems(BoostItems kind, int amount) {
    const int32_t key = static_cast<int32_t>(kind);
    const int32_t current = userData.inventoryBoostItem.Find(key) ? *userData.inventoryBoostItem.Find(key) : 0;
    // An owned permanent boost keeps its count, and no event is raised.
    if (IsPermanent(kind) && current > 0) {
        return;
    }
    userData.inventoryBoostItem.Set(key, ClampedSum(current, amount));
    InventoryBoostItemChange.Raise();
}

void KvSystem::AddBoostItems(int itemID, int amount) {
    // Item 10 becomes kind 0 and item 16 kind 6. Item 17 would be 7, which is Count, so it is
    // ignored like other ids outside the range.
    const int kind = itemID - kFirstBoostItemId;
    if (kind >= static_cast<int>(BoostItems::NoLimitBullet) && kind < static_cast<int>(BoostItems::Count)) {
        AddBoostItems(static_cast<BoostItems>(kind), amount);
    }
}

bool KvSystem::SubBoostItems(BoostItems kind, int amount) {
    const int32_t key = static_cast<int32_t>(kind);
    const int32_t current = userData.inventoryBoostItem.Find(key) ? *userData.inventoryBoostItem.Find(key) : 0;
    // Using an owned permanent boost succeeds and costs nothing.
    if (IsPermanent(kind) && current > 0) {
        return true;
    }
    // With 2 in stock, taking 3 leaves -1, so the call fails and the stock stays at 2. Taking 2
    // leaves 0 and succeeds.
    const int64_t left = static_cast<int64_t>(current) - amount;
    if (left < 0) {
        return false;
    }
    userData.inventoryBoostItem.Set(key, ClampedSum(left, 0));
    InventoryBoostItemChange.Raise();
    return true;
}

bool KvSystem::CheckHaveBoostItems(BoostItems kind) const {
    const int32_t* count = userData.inventoryBoostItem.Find(static_cast<int32_t>(kind));
    return count && *count > 0;
}

// ---- unlocks and the sale ----------------------------------------------------------------

void KvSystem::UnlockItemGun(int itemID) {
    // A repeated unlock keeps the player level recorded by the first one.
    if (userData.unlockinventory.ContainsKey(itemID)) {
        return;
    }
    userData.unlockinventory.Set(itemID, userData.level);
    // An unlocked weapon leaves the sale; id 0 stands for no sale.
    if (itemID == userData.idGunSale) {
        SetIdGunSale(0);
    }
}

void KvSystem::AutoUnlockInventory() {
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* weapons = config.Filled(config.configItem);
    if (!weapons) {
        return;
    }
    for (const ItemConfig& weapon : *weapons) {
        // Weapons above the player's level and those already unlocked are passed over, so each
        // weapon is announced once and repeated calls do no harm.
        if (weapon.levelUnlock > userData.level || userData.unlockinventory.ContainsKey(weapon.idItem)) {
            continue;
        }
        userData.unlockinventory.Set(weapon.idItem, userData.level);
        AnnounceUnlockedWeapon(weapon.idItem);
        if (weapon.idItem == userData.idGunSale) {
            SetIdGunSale(0);
        }
    }
}

bool KvSystem::IsGunSale(int itemID) {
    // Owning the weapon ends the offer for this player even while its time still runs.
    if (itemID != userData.idGunSale || CheckHaveGun(itemID)) {
        return false;
    }
    // The end second itself still counts: with 0 seconds left the weapon is on sale, at -1 it is
    // not.
    if (userData.timeSaleEnd - KvUtil::GetNumberOfSecondsFromMilestone() >= 0) {
        return true;
    }
    // This query also tidies up: the first call after the time has run out clears the sale.
    if (userData.idGunSale != 0) {
        SetIdGunSale(0);
    }
    return false;
}

}  // namespace holdout
