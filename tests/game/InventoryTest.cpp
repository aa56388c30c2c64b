// The player's weapons, reserve ammunition, weapon slots, boosts and the weapon on sale, kept
// by the hub with the change events the shop and the loadout listen to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HubStartFixture.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/NoticeControl.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {
namespace {

using Events = std::vector<std::string>;
using Ints = std::vector<std::pair<int32_t, int32_t>>;

// Copies the map in its iteration order, so a comparison also covers the order of the entries and
// not just their values.
Ints Entries(const engine::OrderedMap<int32_t, int32_t>& map) {
    Ints entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

// A level row of the upgrade table with the given magazine and ammunition price.
std::string UpgradeRow(int id, int level, int clipSize, int ammoPrice, int ammoPriceType) {
    // The cells must follow the column order of the header in ProvideTables: clipSize is the 5th,
    // ammoPrice the 18th and ammoPriceType the 19th. A cell added or left out here shifts the ones
    // after it.
    return std::to_string(id) + "\t" + std::to_string(level) + "\t1\t30\t" + std::to_string(clipSize) +
           "\t0\t2\t260\t4\t0.03\t1\t5\t0\t1\t30\t8\t2:0:8;\t" + std::to_string(ammoPrice) + "\t" +
           std::to_string(ammoPriceType) + "\t90\t110\tfalse\t1\tfalse\t0.02\t0\t0\t0\t0\t1\t14\t2\t12\t600\t600\t1800\t" +
           "50:100;100:60";
}

// Starts the hub over small weapon tables and records the names of its change events, so a test
// can check what an action changed and also which listeners it told, in which order.
class InventoryTest : public testing::HubStartTest {
protected:
    // Weapon 11 buys ammunition for cash, 12 for gold; 1 is everybody's fallback weapon. No
    // extension rows: a level that is not listed has no row.
    void ProvideTables() override {
        // Keeps the base's weapon rows 11 to 15. Of these, 13 and 15 get no level row below and 14
        // gets one for level 1 alone; several tests rely on these gaps.
        HubStartTest::ProvideTables();
        testing::ProvideTable(
            "Config/AllItem/ConfigUpgradeWeapon",
            {"idItem\tlevel\tlockUpByRank\tdamage\tclipSize\tprice\tpriceType\tfireRate\tradius\tradiusCast\tgunType\t"
             "gunEffect\tangle\tbulletCount\tdame_taken\tfatalPercent\tprogressShow\tammoPrice\tammoPriceType\t"
             "alphaUpRadius\talphaDownRadius\tcanHoldBtnToFire\tpenetrateLimit\tarmorPiercing\ttrailSize\t"
             "ragdollDistance\tragdollForce\ttypeTarget\tspriteCenter\tspriteUp\tupLocalY\tspriteUpRight\t"
             "upRightLocalY\tSoLuongDanTangOH100\tGiaSuaSungOH100\tThoiGianNguoiOH100\tDamageDesOH",
             UpgradeRow(1, 1, 8, 40, 2), UpgradeRow(11, 0, 30, 50, 2), UpgradeRow(11, 1, 32, 60, 2),
             UpgradeRow(12, 0, 8, 5, 1), UpgradeRow(12, 1, 9, 6, 1), UpgradeRow(14, 1, 12, 70, 2)});
        testing::ProvideTable("Config/AllItem/ConfigUpgradeWeaponLoopInfi",
                              {"idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuongDanTangOH100\t"
                               "GiaSuaSungOH100"});
    }

    void SetUp() override {
        // Must come first, because it sets the hub whose events are listened to below.
        HubStartTest::SetUp();
        const std::pair<const char*, engine::Event<>*> all[] = {
            {"AmmoChange", &hub->AmmoChange},
            {"EquipedItemsChange", &hub->EquipedItemsChange},
            {"GamemoneyChange", &hub->GamemoneyChange},
            {"PaymoneyChange", &hub->PaymoneyChange},
            {"idGunSaleChange", &hub->idGunSaleChange},
            {"InventoryBoostItemChange", &hub->InventoryBoostItemChange},
            {"InventoryChange", &hub->InventoryChange},
        };
        for (const auto& [name, event] : all) {
            // Each listener holds its own copy of the name and appends it to one shared list,
            // which therefore shows the order in which the events were raised.
            event->Add(this, [this, name = std::string(name)] { raised.push_back(name); });
        }
        // The purchase test compares the whole map, so entries from before the test would make it
        // fail.
        hub->trackingManager->ammoPurchases.clear();
        // Ammunition quests for the first two weapons.
        for (const int weapon : {11, 12}) {
            // Gives the quests the ids 911 and 912, under which the purchase test looks up their
            // counters.
            hub->userData.questMissionData.Set(
                900 + weapon, QuestData::createQuestData(900 + weapon, QuestType::AmmoGun, 5, 0, 0, weapon, 0, false, 0));
        }
    }

    // Empties the list before the action and returns a copy after it, so events from the
    // preparation do not count. An empty result means that the action raised none of the seven
    // events.
    Events Raised(const std::function<void()>& action) {
        raised.clear();
        action();
        return raised;
    }

    // Gives -1 for a kind without an entry, which keeps it apart from a kind stored with a count
    // of 0.
    int32_t Boosts(BoostItems kind) const {
        const int32_t* count = hub->userData.inventoryBoostItem.Find(static_cast<int32_t>(kind));
        return count ? *count : -1;
    }

    UserData& data() { return hub->userData; }

    Events raised;
};

// ---- weapons and slots -------------------------------------------------------------------

TEST_F(InventoryTest, OwningAWeaponIsHavingALevelForIt) {
    EXPECT_FALSE(hub->CheckHaveGun(14));
    EXPECT_EQ(hub->GetLevelItem(14), 1) << "an unowned weapon is priced at level 1";
    // Level 0 is an owned level, so the reported level drops from 1 to 0 here. A level of 1 can
    // thus mean unowned or owned at 1, and only CheckHaveGun tells which.
    EXPECT_EQ(Raised([&] { hub->InventoryUpdate(14, 0); }), Events{"InventoryChange"});
    EXPECT_TRUE(hub->CheckHaveGun(14));
    EXPECT_EQ(hub->GetLevelItem(14), 0);
    hub->InventoryUpdate(14, 3);
    EXPECT_EQ(hub->GetLevelItem(14), 3);
}

TEST_F(InventoryTest, TheEquippedWeaponIsItsRowAtTheOwnedLevel) {
    // The defaults put 12 in slot 0 and 11 in slot 1, both at level 0.
    const UpgradeWeaponRecord* first = hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->idItem, 12);
    EXPECT_EQ(first->level, 0);
    // The weapon in slot 1 is raised without being equipped again: a slot holds just the id, and
    // the level is looked up in the inventory when the row is asked for.
    hub->InventoryUpdate(11, 1);
    const UpgradeWeaponRecord* second = hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->level, 1);

    EXPECT_EQ(hub->GetCurEquipedGun(5), nullptr) << "an empty slot";
    hub->EquipedItems(2, 14);
    EXPECT_EQ(hub->GetCurEquipedGun(2), nullptr) << "a weapon not owned";
    hub->EquipedItems(3, 99);
    data().inventory.Set(99, 0);
    EXPECT_EQ(hub->GetCurEquipedGun(3), nullptr) << "a weapon the weapon table does not know";
    // Weapon 14 is now both owned and equipped, but its one row is for level 1. There is no
    // falling back to the nearest lower level.
    hub->InventoryUpdate(14, 4);
    EXPECT_EQ(hub->GetCurEquipedGun(2), nullptr) << "a level without a row";

    // Weapon 1 is in the upgrade table but not among the weapon rows, and its one row is for level
    // 1, so the fallback cannot go through the same weapon lookup as a slot.
    const UpgradeWeaponRecord* fallback = hub->GetDefaultGun();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->idItem, 1);
    EXPECT_EQ(fallback->level, 1);
}

TEST_F(InventoryTest, TheSlotsSwapOnlyWhenBothHoldAWeapon) {
    // The defaults are 12 in slot 0 and 11 in slot 1. The swap exchanges the weapons under the
    // same two keys and raises one event, not one for each slot.
    EXPECT_EQ(Raised([&] { hub->SwitchItemsEquiped(); }), Events{"EquipedItemsChange"});
    EXPECT_EQ(Entries(data().equipedItems), (Ints{{1, 12}, {0, 11}}));
    // With slot 1 empty the swap neither moves the other weapon nor raises an event. Equipping 13
    // then puts key 1 back in front of key 0, although it was added last.
    data().equipedItems.Remove(1);
    EXPECT_EQ(Raised([&] { hub->SwitchItemsEquiped(); }), Events{});
    EXPECT_EQ(Raised([&] { hub->EquipedItems(1, 13); }), Events{"EquipedItemsChange"});
    EXPECT_EQ(Entries(data().equipedItems), (Ints{{1, 13}, {0, 11}})) << "the slot takes its old place";
}

// ---- ammunition --------------------------------------------------------------------------

TEST_F(InventoryTest, AReloadRefillsTheMagazineFromTheReserve) {
    struct Case {
        int inMagazine;
        int magazine;
        int reserve;
        int loaded;
        int left;
    };
    // The reload takes the smaller of the free room and the reserve. With 3 of 30 loaded, a
    // reserve of 10 is used up and gives 13, while a reserve of 45 gives 27 and keeps 18. A full
    // magazine takes nothing, but the event is raised all the same.
    for (const Case c : {Case{3, 30, 10, 13, 0}, Case{3, 30, 45, 30, 18}, Case{0, 30, 30, 30, 0}, Case{30, 30, 5, 30, 5}}) {
        data().ammoInventory.Set(11, c.reserve);
        EXPECT_EQ(Raised([&] { EXPECT_EQ(hub->ReloadAmmo(c.inMagazine, c.magazine, 11), c.loaded); }),
                  Events{"AmmoChange"});
        EXPECT_EQ(hub->GetCurBulletGun(11), c.left) << c.inMagazine << " + " << c.reserve;
    }
    // The result is 0 and not the 7 bullets still loaded, so here it does not describe the
    // magazine. Neither the reload nor the later reading of the count creates an entry.
    EXPECT_EQ(Raised([&] { EXPECT_EQ(hub->ReloadAmmo(7, 30, 14), 0) << "no reserve entry"; }), Events{});
    EXPECT_EQ(hub->GetCurBulletGun(14), 0);
    EXPECT_FALSE(data().ammoInventory.ContainsKey(14));
}

TEST_F(InventoryTest, ReserveBulletsAddUpFromNothing) {
    EXPECT_EQ(Raised([&] { hub->AddBulletGun(14, 25); }), Events{"AmmoChange"});
    hub->AddBulletGun(14, 5);
    EXPECT_EQ(hub->GetCurBulletGun(14), 30);
    // 30 plus the largest int32_t would overflow, which is undefined for signed numbers, so the
    // sum has to be limited before it is stored.
    hub->AddBulletGun(14, INT32_MAX);
    EXPECT_EQ(hub->GetCurBulletGun(14), INT32_MAX) << "stops at the largest count";
}

TEST_F(InventoryTest, AMagazineIsBoughtInTheCurrencyOfTheWeaponsLevelRow) {
    // At level 0, weapon 11 sells 30 bullets for 50 cash and weapon 12 sells 8 for 5 gold. The
    // gold is exactly enough, which shows that a price equal to the balance can be paid.
    data().gameMoney = 100;
    data().payMoney = 5;
    data().ammoInventory.Set(11, 10);
    data().ammoInventory.Set(12, 0);
    EXPECT_TRUE(hub->CheckCanBuySomeBullet(11));
    EXPECT_TRUE(hub->CheckCanBuySomeBullet(12));
    EXPECT_FALSE(hub->CheckCanBuySomeBullet(13)) << "no level row";

    // The money event comes before the ammunition event. 100 - 50 leaves 50 cash, and the reserve
    // grows from 10 to 40.
    EXPECT_EQ(Raised([&] { hub->BuySomeBullet(11); }), (Events{"GamemoneyChange", "AmmoChange"}));
    EXPECT_EQ(data().gameMoney, 50);
    EXPECT_EQ(hub->GetCurBulletGun(11), 40);
    EXPECT_EQ(Raised([&] { hub->BuySomeBullet(12); }), (Events{"PaymoneyChange", "AmmoChange"}));
    EXPECT_EQ(data().payMoney, 0);
    EXPECT_EQ(hub->GetCurBulletGun(12), 8);
    EXPECT_EQ(hub->trackingManager->ammoPurchases, (std::map<int, int>{{11, 1}, {12, 1}}));
    // Cash and gold spent are kept apart, while the count of magazines covers both currencies. The
    // quest counters rise by one per purchase, not per bullet.
    EXPECT_EQ(hub->ammoCashSpent, 50);
    EXPECT_EQ(hub->ammoGoldSpent, 5);
    EXPECT_EQ(hub->ammoClipsBought, 2);
    EXPECT_EQ(hub->userData.questMissionData.at(911).currCounter, 1);
    EXPECT_EQ(hub->userData.questMissionData.at(912).currCounter, 1);

    // Short of money: the notice, and nothing else.
    EXPECT_FALSE(hub->CheckCanBuySomeBullet(12));
    EXPECT_EQ(Raised([&] { hub->BuySomeBullet(12); }), Events{});
    const engine::Ref<NoticeControl>& notice = GuiManager::noticeControl.get();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    // Must be an ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(NoticeLog::All().empty());
    EXPECT_EQ(NoticeLog::All().back(), NoticeControl::kInfoText) << "the run report lists it";
    EXPECT_EQ(hub->GetCurBulletGun(12), 8);
    EXPECT_EQ(hub->trackingManager->ammoPurchases, (std::map<int, int>{{11, 1}, {12, 1}}));
    EXPECT_EQ(hub->ammoClipsBought, 2) << "nothing bought, nothing counted";
    EXPECT_EQ(hub->ammoGoldSpent, 5);
}

TEST_F(InventoryTest, AnUnownedWeaponsAmmunitionIsPricedAtLevelOne) {
    // Weapon 14 is not owned, so its level 1 row applies: 12 bullets for 70 cash. 69 is one short
    // and 70 is just enough. Owning the weapon is no condition for buying its ammunition.
    data().gameMoney = 69;
    EXPECT_FALSE(hub->CheckCanBuySomeBullet(14));
    data().gameMoney = 70;
    hub->BuySomeBullet(14);
    EXPECT_EQ(hub->GetCurBulletGun(14), 12);
    EXPECT_EQ(data().gameMoney, 0);
}

// ---- boosts ------------------------------------------------------------------------------

TEST_F(InventoryTest, PermanentBoostsAreNeitherAddedToNorUsedUpOnceOwned) {
    // For these two kinds a count of 1 means owned for good. Adding one more changes nothing, and
    // using one reports success but leaves the count at 1, both without an event.
    data().inventoryBoostItem.Set(static_cast<int32_t>(BoostItems::NeverReload), 1);
    data().inventoryBoostItem.Set(static_cast<int32_t>(BoostItems::NoLimitBullet), 1);
    EXPECT_EQ(Raised([&] { hub->AddBoostItems(BoostItems::NeverReload, 1); }), Events{});
    EXPECT_EQ(Boosts(BoostItems::NeverReload), 1);
    EXPECT_EQ(Raised([&] { EXPECT_TRUE(hub->SubBoostItems(BoostItems::NoLimitBullet, 1)); }), Events{});
    EXPECT_EQ(Boosts(BoostItems::NoLimitBullet), 1);
    // From 0 the same call does add the boost and raises the event, so it is the count and not the
    // kind alone that blocks an addition.
    data().inventoryBoostItem.Set(static_cast<int32_t>(BoostItems::NeverReload), 0);
    EXPECT_EQ(Raised([&] { hub->AddBoostItems(BoostItems::NeverReload, 1); }), Events{"InventoryBoostItemChange"});
    EXPECT_EQ(Boosts(BoostItems::NeverReload), 1);
}

TEST_F(InventoryTest, OtherBoostsAreCountedAndNeverGoBelowZero) {
    EXPECT_EQ(Raised([&] { hub->AddBoostItems(BoostItems::DoubleGold, 2); }), Events{"InventoryBoostItemChange"});
    EXPECT_EQ(Boosts(BoostItems::DoubleGold), 2);
    EXPECT_TRUE(hub->CheckHaveBoostItems(BoostItems::DoubleGold));
    EXPECT_FALSE(hub->CheckHaveBoostItems(BoostItems::DoubleXP));
    // Using more than there is fails as a whole: the result is false, the count stays at 0 instead
    // of going to -1, and no event is raised.
    EXPECT_EQ(Raised([&] { EXPECT_FALSE(hub->SubBoostItems(BoostItems::DoubleXP, 1)); }), Events{});
    EXPECT_EQ(Boosts(BoostItems::DoubleXP), 0);
    EXPECT_EQ(Raised([&] { EXPECT_TRUE(hub->SubBoostItems(BoostItems::DoubleGold, 2)); }),
              Events{"InventoryBoostItemChange"});
    EXPECT_EQ(Boosts(BoostItems::DoubleGold), 0);
    // Removes the entries themselves, so the helper would now give -1. Using 0 of an absent kind
    // succeeds and leaves a stored 0, which still does not count as having the boost.
    data().inventoryBoostItem.Clear();
    EXPECT_TRUE(hub->SubBoostItems(BoostItems::IncreaseDamage50, 0));
    EXPECT_EQ(Boosts(BoostItems::IncreaseDamage50), 0) << "an absent kind used 0 times is stored as 0";
    EXPECT_FALSE(hub->CheckHaveBoostItems(BoostItems::IncreaseDamage50));
}

TEST_F(InventoryTest, TheShopsItemIdsTenToSixteenAreTheBoostKinds) {
    // A plain int is taken as a shop item id, not as the number of a boost kind, so 14 adds to
    // DoubleGold. Casting a BoostItems value to int before the call would pick the wrong meaning.
    hub->AddBoostItems(14, 3);
    EXPECT_EQ(Boosts(BoostItems::DoubleGold), 3);
    hub->AddBoostItems(16, 1);
    EXPECT_EQ(Boosts(BoostItems::DoubleFatalRate), 1);
    // 9 and 17 lie just outside the accepted range. Such ids are ignored without an event.
    for (const int itemID : {9, 17, 20, 21}) {
        EXPECT_EQ(Raised([&] { hub->AddBoostItems(itemID, 1); }), Events{}) << itemID;
    }
    // One entry for each of the ids 10 to 16. Two kinds were added here, so the other five were
    // there from the start, and the refused ids left no entry behind.
    EXPECT_EQ(data().inventoryBoostItem.size(), 7u);
}

// ---- unlocks and the sale ----------------------------------------------------------------

TEST_F(InventoryTest, UnlockingTheWeaponOnSaleEndsTheSale) {
    // Called outside Raised, so an event from starting the sale is not mistaken for the one that
    // ends it.
    hub->SetIdGunSale(14);
    EXPECT_EQ(Raised([&] { hub->UnlockItemGun(14); }), Events{"idGunSaleChange"});
    EXPECT_EQ(data().idGunSale, 0);
    // The stored value is the player's level at the time of unlocking: 1 here, although the
    // weapon's row names level 3.
    EXPECT_EQ(data().unlockinventory.Find(14) ? *data().unlockinventory.Find(14) : -1, 1);
    // Sets the level directly, so SetLevel does not unlock anything on the way. The second unlock
    // has to keep the old 1 and not replace it with 4.
    data().level = 4;
    EXPECT_EQ(Raised([&] { hub->UnlockItemGun(14); }), Events{}) << "already unlocked";
    EXPECT_EQ(*data().unlockinventory.Find(14), 1);
}

TEST_F(InventoryTest, ReachingAWeaponsUnlockLevelEndsItsSale) {
    hub->SetIdGunSale(15);
    const Events events = Raised([&] { hub->SetLevel(5); });
    // Looks for the one event instead of comparing the whole list, since a change of level may
    // raise others as well.
    EXPECT_NE(std::find(events.begin(), events.end(), "idGunSaleChange"), events.end());
    EXPECT_EQ(data().idGunSale, 0);
    EXPECT_EQ(*data().unlockinventory.Find(15), 5);
}

TEST_F(InventoryTest, TheSaleLastsUntilItsEndAndAskingAfterwardsEndsItOnce) {
    const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
    hub->SetIdGunSale(14);
    // Set after the sale is started, so that this end holds. A minute on either side of now keeps
    // the outcome independent of how long the test takes.
    data().timeSaleEnd = now + 60;
    EXPECT_TRUE(hub->IsGunSale(14));
    EXPECT_FALSE(hub->IsGunSale(13)) << "another weapon";
    // Owning the weapon, even at level 0, hides the sale without ending it. The sale is still
    // stored, as the event raised after the removal below shows.
    data().inventory.Set(14, 0);
    EXPECT_FALSE(hub->IsGunSale(14)) << "an owned weapon";
    data().inventory.Remove(14);
    data().timeSaleEnd = now - 60;
    // The question itself changes state: past the end it sets the id to 0 and raises the event.
    // The second call finds no sale and stays silent, so a listener that asks again does not start
    // a loop.
    EXPECT_EQ(Raised([&] { EXPECT_FALSE(hub->IsGunSale(14)); }), Events{"idGunSaleChange"});
    EXPECT_EQ(data().idGunSale, 0);
    EXPECT_EQ(Raised([&] { EXPECT_FALSE(hub->IsGunSale(14)); }), Events{});
}

}  // namespace
}  // namespace holdout
