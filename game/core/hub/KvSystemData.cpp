// The hub's operations on the player's record: the starting values, the two currencies, XP,
// skulls and the level with their change events.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigMoneyHeadShot.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/data/BoostItems.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/DialogNotEnough.h"

namespace holdout {

namespace {
// Above these balances a player is no longer tracked.
constexpr int kGameMoneyTrackingLimit = 25'000'000;
constexpr int kPayMoneyTrackingLimit = 50'000;

// Sums are taken in 64 bits and stop at the ends of the 32-bit range, so no gain can wrap.
int ClampedSum(int balance, int value) {
    // For example, 2,147,483,000 + 1,000 gives 2,147,484,000, which is cut to 2,147,483,647
    // instead of turning negative.
    const int64_t sum = static_cast<int64_t>(balance) + value;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// Value is negative for a spend. A balance of 100 covers -100, leaving 0, but not -101.
bool Covers(int balance, int value) { return static_cast<int64_t>(balance) + value >= 0; }

// The order the local save writes the boost kinds in.
constexpr BoostItems kStartingBoostOrder[] = {
    BoostItems::DoubleFatalRate, BoostItems::DoubleGold,          BoostItems::DoubleXP,      BoostItems::IncreaseDamage50,
    BoostItems::IncreaseFireSpeed30, BoostItems::NeverReload, BoostItems::NoLimitBullet,
};
}  // namespace

// ---- the starting record -----------------------------------------------------------------

void KvSystem::InitDataPlayerDefault() {
    userData.udid = KvUtil::UDID::deviceUniqueID();
    userData.fbid.clear();
    userData.twid.clear();
    // Without the service the id is left empty.
    userData.ggid = gPGSManager ? gPGSManager->GetUserID() : std::string();
    if (trackingManager) {
        trackingManager->SetUserId(userData.udid);
    }
    userData.isSynchonized = false;
    // The level's side effects run here, before the collections below start afresh: a new
    // player owns no armour until the level is written again.
    SetLevel(DataPlayerDefault::Default_Level);
    // The setters are used instead of the fields so that the change events reach their listeners
    // for the starting values too.
    SetGameMoney(DataPlayerDefault::Default_GameMoney);
    SetPayMoney(DataPlayerDefault::Default_PayMoney);
    SetXP(DataPlayerDefault::Default_XP);
    SetGrenadesCount(DataPlayerDefault::Default_Grenades_Count);
    SetAidKitCount(DataPlayerDefault::Default_AidKit_Count);
    userData.curLevelBossMission = DataPlayerDefault::Default_LevelBossMission;
    userData.countBattleInit = DataPlayerDefault::Default_CountBattleInit;
    userData.curIndexMission = 0;

    ConfigManager& config = ConfigManager::instance();
    config.Filled(config.configSkillSpAb);
    userData.armor.Clear();
    userData.inventory.Clear();
    userData.unlockinventory.Clear();
    userData.ammoInventory.Clear();
    userData.equipedItems.Clear();
    userData.dicMission.Clear();
    userData.inventoryBoostItem.Clear();
    userData.dataEvent.clear();
    userData.eventItems.Clear();

    if (config.configItem) {
        for (const ItemConfig& weapon : *config.configItem) {
            // Zero marks a weapon the player does not start with. Any other value grants it with
            // its gun level and ammo, and the two Default_AldreadyEqui values also put it into an
            // equipment slot.
            if (weapon.isDefault == 0) {
                continue;
            }
            userData.inventory.Set(weapon.idItem, DataPlayerDefault::Default_LevelGun);
            // Relies on SetLevel above having written the starting level already.
            userData.unlockinventory.Set(weapon.idItem, userData.level);
            userData.ammoInventory.Set(weapon.idItem, DataPlayerDefault::Default_Ammo);
            if (weapon.isDefault == DataPlayerDefault::Default_AldreadyEqui1) {
                userData.equipedItems.Set(DataPlayerDefault::Default_SlotEqui1, weapon.idItem);
            }
            if (weapon.isDefault == DataPlayerDefault::Default_AldreadyEqui2) {
                userData.equipedItems.Set(DataPlayerDefault::Default_SlotEqui2, weapon.idItem);
            }
        }
    }
    for (const BoostItems kind : kStartingBoostOrder) {
        // Each kind gets an entry with a count of 0, so the collection holds all the listed kinds
        // in save order from the start.
        userData.inventoryBoostItem.Set(static_cast<int32_t>(kind), 0);
    }

    userData.sensitivity = 1.0f;
    userData.lastTimeFreeSpin.assign(3, 0);
    lastRealTimeFreeSpin = {};
    userData.remainFreeSpinTime.assign(3, 0.0f);
    userData.lastTimeOpenStarterPack = 0;
    userData.isEnableSoundBG = true;
    userData.isEnableSoundEffect = true;
    userData.isAutoBuyAmmo = true;
    userData.showDamageType = 0;
    userData.playBatleTime = 0;
    userData.isShowedStarterPack = false;
    userData.isBoughtStarterPack = false;
    userData.playFreeSpinTime = 0;
    userData.isRate5OK = false;
    userData.dataPreviewZombie.clear();
    userData.inventoryOverHeat.Clear();
    // With this cleared, ShowCloudButtons offers the load button again.
    isAskedLoadData = false;
    // Needed a second time: the run inside SetLevel came before unlockinventory and the other
    // collections were cleared, so its unlocks are gone.
    AutoUnlockInventory();
}

// ---- currencies --------------------------------------------------------------------------

int KvSystem::gameMoney() {
    // Reading the balance can stop the tracking, so this getter is not free of side effects. The
    // limit itself still passes: 25,000,000 is tracked, 25,000,001 is not.
    if (userData.gameMoney > kGameMoneyTrackingLimit && trackingManager) {
        trackingManager->StopTracking(StopTrackingReason::GAMEMONEY_OVER_25M);
    }
    return userData.gameMoney;
}

// Negative values are stored as 0. The event is raised even when the balance stays the same.
void KvSystem::SetGameMoney(int value) {
    userData.gameMoney = std::max(value, 0);
    GamemoneyChange.Raise();
}

int KvSystem::payMoney() {
    if (userData.payMoney > kPayMoneyTrackingLimit && trackingManager) {
        trackingManager->StopTracking(StopTrackingReason::PAYMONEY_OVER_50K);
    }
    return userData.payMoney;
}

// Unlike SetGameMoney, this stores the value as given, without a floor at zero.
void KvSystem::SetPayMoney(int value) {
    userData.payMoney = value;
    PaymoneyChange.Raise();
}

// A gain stops at the top of the range and counts towards quests. A spend is taken whole or not at
// all: with 300 held, -500 opens the not-enough dialog and leaves 300. Nothing is returned, so a
// caller that must know whether the spend went through compares the balance first, as
// UpgradeCurrentArmorOK does. Zero does nothing and raises no event.
void KvSystem::AddGameMoney(int value) {
    if (value > 0) {
        SetGameMoney(ClampedSum(gameMoney(), value));
        if (questManager) {
            questManager->Counter(QuestType::GameMoney, -1, value);
        }
    } else if (value < 0) {
        const int balance = gameMoney();
        if (!Covers(balance, value)) {
            ShowNotEnoughMoney(static_cast<int>(DialogNotEnough::eTypeMoney::GameMoney));
            return;
        }
        // A plain sum cannot overflow here: Covers has shown it is not negative, and a negative
        // value keeps it below the balance.
        SetGameMoney(balance + value);
    }
}

// Follows the same all-or-nothing rule as AddGameMoney, but gains of pay money are not counted for
// quests.
void KvSystem::AddPayMoney(int value) {
    if (value == 0) {
        return;
    }
    const int balance = payMoney();
    if (value < 0 && !Covers(balance, value)) {
        ShowNotEnoughMoney(static_cast<int>(DialogNotEnough::eTypeMoney::PayMoney));
        return;
    }
    SetPayMoney(ClampedSum(balance, value));
}

// Writes the field directly and raises GamemoneyChangeInvi in place of GamemoneyChange, so
// listeners of the ordinary event are not told. It neither checks whether a spend is covered nor
// opens the dialog. Gains still count for quests.
void KvSystem::AddGameMoneyInvi(int value) {
    userData.gameMoney = ClampedSum(userData.gameMoney, value);
    GamemoneyChangeInvi.Raise();
    if (value > 0 && questManager) {
        questManager->Counter(QuestType::GameMoney, -1, value);
    }
}

// The pay money counterpart, again with its own event and without a cover check.
void KvSystem::AddPayMoneyInvi(int value) {
    userData.payMoney = ClampedSum(userData.payMoney, value);
    PaymoneyChangeInvi.Raise();
}

// While the dialog is open, a further refusal does not open it again, so the currency it was first
// shown for stays.
void KvSystem::ShowNotEnoughMoney(int kind) {
    GuiManager* gui = GuiManager::instance();
    if (!gui->IsShowing(DialogNotEnough::controllerName)) {
        gui->Show(DialogNotEnough::controllerName, {kind});
    }
}

// Announces the two currencies and the level without changing them, for listeners that must read
// them again. XP, skulls and the item counts are not announced.
void KvSystem::OnChangeAllData() {
    GamemoneyChange.Raise();
    PaymoneyChange.Raise();
    LevelChange.Raise();
}

// ---- level, XP, skulls and counts --------------------------------------------------------

void KvSystem::SetLevel(int value) {
    // Must be written first, because AddArmor compares userData.level with the level that earns
    // the armour.
    userData.level = value;
    AddArmor();
    AutoUnlockInventory();
    const ConfigMoneyHeadShot* headShotGold = ConfigManager::instance().configMoneyHeadShot.get();
    // If the table is not loaded, headShotPlusGold keeps its earlier value.
    if (headShotGold && headShotGold->isLoaded()) {
        headShotPlusGold = headShotGold->GetGoldAtCombo(value);
    }
    // Raised last, so listeners find the armour, the unlocks and the head-shot gold already
    // brought up to the new level.
    LevelChange.Raise();
}

// The quest level is stored before SetLevel, so listeners of LevelChange see both values in step.
void KvSystem::SetLevelQuestMission(int value) {
    userData.levelQuestMission = value;
    SetLevel(value);
}

// Stores the total as given; no level is worked out from it here, so raising the level is up to
// the caller.
void KvSystem::SetXP(int value) {
    userData.XP = value;
    XPChange.Raise();
}

void KvSystem::SetCurrSkull(int value) {
    userData.currSkull = value;
    CurrSkullChange.Raise();
}

// Replaces the count rather than adding to it, and sets no lower or upper limit.
void KvSystem::SetGrenadesCount(int value) {
    userData.grenadesCount = value;
    GrenadesCountChange.Raise();
}

void KvSystem::SetAidKitCount(int value) {
    userData.aidKitCount = value;
    AidKitCountChange.Raise();
}

void KvSystem::SetIdGunSale(int value) {
    userData.idGunSale = value;
    idGunSaleChange.Raise();
}

}  // namespace holdout
