// The player's record through the hub: a new player's starting values, the two currencies,
// XP, skulls and level, and the change events each operation raises.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HubStartFixture.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "engine/platform/Platform.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/UnlockItemUI.h"
#include "game/ui/screens/DialogNotEnough.h"
#include "game/ui/screens/DialogNotEnoughController.h"

namespace holdout {
namespace {

using Events = std::vector<std::string>;

// Runs the hub's operations on a player's record and checks two results side by side: the fields
// stored and the events raised, in order. SetUp attaches a recorder to the hub's events, and
// Raised empties its list, runs one action and returns what was heard. A cash quest with a goal of
// INT_MAX serves as a meter, since its counter shows how much was booked as gained. Many tests are
// tables of cases that name a field by member pointer, so one loop covers both currencies or
// several counts. The default record, with 12500 cash and no gold, is where a test begins.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const engine::OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> entries;
    // Entries come out in the map's own order, which is not sorted by key: the equipped slots read
    // 1, then 0. Comparing these lists therefore checks order as well as content.
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

class PlayerRecordTest : public testing::HubStartTest {
protected:
    // The base fixture starts the hub, so the managers exist before they are fetched. The recorder
    // is attached last, after the quest has been put in place.
    void SetUp() override {
        HubStartTest::SetUp();
        quests = hub->questManager.Get();
        ASSERT_NE(quests, nullptr);
        // A cash quest that no gain can finish shows what was counted as gained.
        hub->userData.questMissionData.Set(
            950, QuestData::createQuestData(950, QuestType::GameMoney, INT_MAX, 0, 0, -1, 0, false, 0));
        tracking = hub->trackingManager.Get();
        ASSERT_NE(tracking, nullptr);
        // Each name is the text that the tests expect in their event lists, so a new event must be
        // added here under the same spelling to be seen.
        const std::pair<const char*, engine::Event<>*> all[] = {
            {"AchievementComplete", &hub->AchievementComplete},
            {"AidKitCountChange", &hub->AidKitCountChange},
            {"AmmoChange", &hub->AmmoChange},
            {"ArmorItemChange", &hub->ArmorItemChange},
            {"CurrSkullChange", &hub->CurrSkullChange},
            {"DicMissionChange", &hub->DicMissionChange},
            {"EquipedItemsChange", &hub->EquipedItemsChange},
            {"GamemoneyChange", &hub->GamemoneyChange},
            {"GamemoneyChangeInvi", &hub->GamemoneyChangeInvi},
            {"GrenadesCountChange", &hub->GrenadesCountChange},
            {"idGunSaleChange", &hub->idGunSaleChange},
            {"InventoryBoostItemChange", &hub->InventoryBoostItemChange},
            {"InventoryChange", &hub->InventoryChange},
            {"LevelChange", &hub->LevelChange},
            {"OnZombieQualityChanged", &hub->OnZombieQualityChanged},
            {"PaymoneyChange", &hub->PaymoneyChange},
            {"PaymoneyChangeInvi", &hub->PaymoneyChangeInvi},
            {"QuestComplete", &hub->QuestComplete},
            {"XPChange", &hub->XPChange},
        };
        for (const auto& [name, event] : all) {
            // The handler keeps its own copy of the name because the table is gone when SetUp
            // returns, while the events come later.
            event->Add(this, [this, name = std::string(name)] { raised.push_back(name); });
        }
    }

    // Events raised by the action, in order.
    Events Raised(const std::function<void()>& action) {
        // Clearing first drops whatever earlier preparation raised. The list is returned as a
        // copy, so a later call does not alter a result already taken.
        raised.clear();
        action();
        return raised;
    }

    int NotEnoughShows() const {
        const DialogNotEnoughController* controller = GuiManager::instance()->dialogNotEnoughController.Get();
        // The controller or its dialog may not exist before the first opening. Both cases count as
        // 0, so a baseline can be taken at any time.
        return controller && controller->dialogNotEnough ? controller->dialogNotEnough->shows : 0;
    }

    // Quest 950 must be in the record. SetUp adds it, and tests that clear the quests have to add
    // it again.
    int32_t CashCounted() const { return hub->userData.questMissionData.at(950).currCounter; }

    Events raised;
    QuestManager* quests = nullptr;
    TrackingManager* tracking = nullptr;
};

TEST_F(PlayerRecordTest, ANewPlayerStartsWithTheCompleteStartingRecord) {
    const UserData& data = hub->userData;
    EXPECT_EQ(data.udid, KvUtil::UDID::deviceUniqueID());
    EXPECT_EQ(data.udid.size(), 32u);
    EXPECT_EQ(data.fbid, "");
    EXPECT_EQ(data.twid, "");
    EXPECT_EQ(data.ggid, "") << "nobody is signed in to the game services";
    EXPECT_EQ(data.userType, 0);
    EXPECT_FALSE(data.isSynchonized);
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.gameMoney, 12500);
    EXPECT_EQ(data.payMoney, 0);
    EXPECT_EQ(data.XP, 0);
    EXPECT_EQ(data.grenadesCount, 4);
    EXPECT_EQ(data.aidKitCount, 4);
    EXPECT_EQ(data.curLevelBossMission, 1);
    EXPECT_EQ(data.countBattleInit, 1);
    EXPECT_EQ(data.curIndexMission, 0);
    EXPECT_EQ(data.lastTimeFreeSpin, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(data.remainFreeSpinTime, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(data.lastTimeOpenStarterPack, 0);
    EXPECT_TRUE(data.armor.empty()) << "the level's armour grant ran before the collections started afresh";
    // Every default weapon in table order; the isDefault marks 3 and 2 choose the slots.
    using Ints = std::vector<std::pair<int32_t, int32_t>>;
    // Owned weapons carry 0, unlocked ones the level 1 at which they came, and the ammunition is
    // 90 for each of the three.
    EXPECT_EQ(Entries(data.inventory), (Ints{{11, 0}, {12, 0}, {13, 0}}));
    EXPECT_EQ(Entries(data.unlockinventory), (Ints{{11, 1}, {12, 1}, {13, 1}}));
    EXPECT_EQ(Entries(data.ammoInventory), (Ints{{11, 90}, {12, 90}, {13, 90}}));
    // Slot 1 is filled before slot 0, and the list keeps that order.
    EXPECT_EQ(Entries(data.equipedItems), (Ints{{1, 11}, {0, 12}}));
    EXPECT_EQ(Entries(data.inventoryBoostItem), (Ints{{6, 0}, {4, 0}, {5, 0}, {2, 0}, {3, 0}, {1, 0}, {0, 0}}));
    EXPECT_TRUE(data.inventoryOverHeat.empty());
    EXPECT_TRUE(data.dicMission.empty());
    EXPECT_TRUE(data.eventItems.empty());
    EXPECT_FLOAT_EQ(data.sensitivity, 1.0f);
    EXPECT_TRUE(data.isEnableSoundBG);
    EXPECT_TRUE(data.isEnableSoundEffect);
    EXPECT_TRUE(data.isAutoBuyAmmo);
    EXPECT_EQ(data.showDamageType, 0);
    EXPECT_EQ(data.dataEvent, "");
    EXPECT_EQ(data.tutorialStep, 1);
    EXPECT_EQ(data.langUse, 1);
    EXPECT_EQ(data.playBatleTime, 0);
    EXPECT_EQ(data.playFreeSpinTime, 0);
    EXPECT_FALSE(data.isShowedStarterPack);
    EXPECT_FALSE(data.isBoughtStarterPack);
    EXPECT_FALSE(data.isRate5OK);
    EXPECT_TRUE(data.isFirstIAPSession);
    EXPECT_EQ(data.numberOf100Pack, 0);
    EXPECT_EQ(data.numberOf50Pack, 0);
    EXPECT_FALSE(data.skipTracking);
    EXPECT_EQ(hub->headShotPlusGold, 2) << "the head-shot row of rank 1";
    EXPECT_TRUE(UnlockItemUI::listIDGun->empty()) << "weapons owned from the start are not announced";
    EXPECT_FALSE(hub->isAskedLoadData);
}

TEST_F(PlayerRecordTest, TheDefaultsKeepTheFieldsOnlyOtherStepsChangeAndTheDeviceIdentifier) {
    UserData& data = hub->userData;
    const std::string udid = data.udid;
    // The fields from userType to countryCode get values that the defaults must leave alone. Those
    // after them, the sensitivity, the cash and weapon 99, must be put back.
    data.userType = 3;
    data.tutorialStep = 9;
    data.levelQuestMission = 7;
    data.countryCode = "DE";
    data.sensitivity = 2.5f;
    data.gameMoney = 99;
    // 99 is none of the default weapons 11, 12 and 13, so it survives only if the inventory were
    // added to instead of started afresh.
    data.inventory.Set(99, 4);
    // With the stored identifier gone, the defaults must still arrive at the same one.
    engine::PlayerPrefs::DeleteKey("udid");
    hub->InitDataPlayerDefault();
    EXPECT_EQ(data.udid, udid);
    EXPECT_EQ(data.userType, 3);
    EXPECT_EQ(data.tutorialStep, 9);
    EXPECT_EQ(data.levelQuestMission, 7);
    EXPECT_EQ(data.countryCode, "DE");
    EXPECT_FLOAT_EQ(data.sensitivity, 1.0f);
    EXPECT_EQ(data.gameMoney, 12500);
    EXPECT_FALSE(data.inventory.ContainsKey(99));
}

TEST_F(PlayerRecordTest, ASpendBeyondTheBalanceChangesNothingRaisesNothingAndOpensTheDialogOnce) {
    const struct {
        const char* name;
        std::function<void(int)> add;
        std::function<int()> balance;
        DialogNotEnough::eTypeMoney kind;
    } cases[] = {
        {"cash", [&](int v) { hub->AddGameMoney(v); }, [&] { return hub->userData.gameMoney; },
         DialogNotEnough::eTypeMoney::GameMoney},
        {"gold", [&](int v) { hub->AddPayMoney(v); }, [&] { return hub->userData.payMoney; },
         DialogNotEnough::eTypeMoney::PayMoney},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuiManager* gui = GuiManager::instance();
        // The dialog left open by the previous case would keep this one from counting a new
        // showing.
        gui->Hide(DialogNotEnough::controllerName);
        // Both balances are set to 30, so the same spend of 50 is too large whichever currency the
        // case uses.
        hub->userData.gameMoney = 30;
        hub->userData.payMoney = 30;
        const int showsBefore = NotEnoughShows();
        EXPECT_EQ(Raised([&] { c.add(-50); }), Events{});
        EXPECT_EQ(c.balance(), 30);
        EXPECT_TRUE(gui->IsShowing(DialogNotEnough::controllerName));
        EXPECT_EQ(gui->dialogNotEnoughController->dialogNotEnough->lastKind, c.kind);
        // INT_MIN has no positive counterpart in an int, so a check that negated the amount would
        // overflow. This spend must be refused like any other.
        EXPECT_EQ(Raised([&] { c.add(INT_MIN); }), Events{});
        EXPECT_EQ(c.balance(), 30);
        // Two spends were refused, but the dialog was still open at the second, so the count rises
        // by one.
        EXPECT_EQ(NotEnoughShows(), showsBefore + 1) << "an open dialog is not shown again";
    }
    // Refused spends must not reach the cash quest either.
    EXPECT_EQ(CashCounted(), 0);
}

TEST_F(PlayerRecordTest, ASpendTheBalanceCoversRaisesTheMoneyEventOnly) {
    hub->userData.gameMoney = 30;
    hub->userData.payMoney = 5;
    // Spending exactly the balance is allowed, 30 - 30 = 0. Only a larger amount is refused.
    EXPECT_EQ(Raised([&] { hub->AddGameMoney(-30); }), Events{"GamemoneyChange"});
    EXPECT_EQ(hub->userData.gameMoney, 0);
    EXPECT_EQ(Raised([&] { hub->AddPayMoney(-5); }), Events{"PaymoneyChange"});
    EXPECT_EQ(hub->userData.payMoney, 0);
    EXPECT_EQ(CashCounted(), 0) << "spends are no gains";
    EXPECT_FALSE(GuiManager::instance()->IsShowing(DialogNotEnough::controllerName));
}

TEST_F(PlayerRecordTest, GainsOfBothCurrenciesStopAtTheLargest32BitValue) {
    const struct {
        const char* name;
        std::function<void(int)> add;
        int32_t UserData::*field;
        Events events;
        bool countsForQuests;
    } cases[] = {
        {"AddGameMoney", [&](int v) { hub->AddGameMoney(v); }, &UserData::gameMoney, {"GamemoneyChange"}, true},
        {"AddPayMoney", [&](int v) { hub->AddPayMoney(v); }, &UserData::payMoney, {"PaymoneyChange"}, false},
        {"AddGameMoneyInvi", [&](int v) { hub->AddGameMoneyInvi(v); }, &UserData::gameMoney, {"GamemoneyChangeInvi"},
         true},
        {"AddPayMoneyInvi", [&](int v) { hub->AddPayMoneyInvi(v); }, &UserData::payMoney, {"PaymoneyChangeInvi"},
         false},
    };
    // The quest is made anew in each pass, so its counter starts at 0 and the rows for gold can
    // prove that it stays there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A cash quest that no gain can finish.
        hub->userData.questMissionData.Clear();
        hub->userData.questMissionData.Set(
            950, QuestData::createQuestData(950, QuestType::GameMoney, INT_MAX, 0, 0, -1, 0, false, 0));
        // 47 below INT_MAX. Adding 100 would pass the limit by 53, so the balance stops at
        // 2147483647 while the quest still counts the full 100.
        hub->userData.*c.field = 2'147'483'600;
        EXPECT_EQ(Raised([&] { c.add(100); }), c.events);
        EXPECT_EQ(hub->userData.*c.field, INT_MAX);
        const int32_t afterFirst = hub->userData.questMissionData.at(950).currCounter;
        EXPECT_EQ(afterFirst, c.countsForQuests ? 100 : 0);
        // Set back to 0, because the 100 already counted plus INT_MAX - 1 would go beyond the
        // range of the counter.
        hub->userData.questMissionData.at(950).currCounter = 0;
        // The balance is already full, so nothing can be added to it, yet the event is raised and
        // the quest counts the gain.
        EXPECT_EQ(Raised([&] { c.add(INT_MAX - 1); }), c.events);
        EXPECT_EQ(hub->userData.*c.field, INT_MAX);
        EXPECT_EQ(hub->userData.questMissionData.at(950).currCounter, c.countsForQuests ? INT_MAX - 1 : 0)
            << "the whole gain counts, not what fitted under the cap";
    }
}

TEST_F(PlayerRecordTest, NothingToAddChangesAndRaisesNothing) {
    // Zero is neither a gain nor a spend: even with no gold in the record it raises no event.
    EXPECT_EQ(Raised([&] {
                  hub->AddGameMoney(0);
                  hub->AddPayMoney(0);
              }),
              Events{});
    EXPECT_EQ(hub->userData.gameMoney, 12500);
}

TEST_F(PlayerRecordTest, TheCashWriterStoresNoNegativeBalanceAndTheGoldWriterStoresAny) {
    // The stored value is 0, not -7, and the event is raised all the same.
    EXPECT_EQ(Raised([&] { hub->SetGameMoney(-7); }), Events{"GamemoneyChange"});
    EXPECT_EQ(hub->userData.gameMoney, 0);
    EXPECT_EQ(Raised([&] { hub->SetPayMoney(-7); }), Events{"PaymoneyChange"});
    EXPECT_EQ(hub->userData.payMoney, -7);
    EXPECT_EQ(Raised([&] { hub->SetPayMoney(-7); }), Events{"PaymoneyChange"}) << "an equal value still raises";
}

TEST_F(PlayerRecordTest, ReadingABalanceAboveItsLimitStopsTheTracking) {
    const struct {
        int32_t UserData::*field;
        std::function<int()> read;
        int balance;
        bool stops;
    } cases[] = {
        {&UserData::gameMoney, [&] { return hub->gameMoney(); }, 25'000'000, false},
        {&UserData::gameMoney, [&] { return hub->gameMoney(); }, 25'000'001, true},
        {&UserData::payMoney, [&] { return hub->payMoney(); }, 50'000, false},
        {&UserData::payMoney, [&] { return hub->payMoney(); }, 50'001, true},
    };
    // The limits themselves are still allowed: 25,000,000 cash and 50,000 gold keep the tracking
    // on, and one more of either stops it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // A tracking that has not been stopped yet.
        hub->userData.skipTracking = false;
        // Each pass works with an empty recorder, so the event counts below belong to this read
        // alone.
        auto& analytics = engine::Platform::Use<engine::RecordingAnalytics>();
        hub->userData.*c.field = c.balance;
        EXPECT_EQ(c.read(), c.balance);
        EXPECT_EQ(hub->userData.skipTracking, c.stops);
        const std::string reason = c.field == &UserData::gameMoney ? "GAMEMONEY_OVER_25M" : "PAYMONEY_OVER_50K";
        // Asserted rather than expected, because the lines below index the first event and need it
        // to be there.
        ASSERT_EQ(analytics.events.size(), c.stops ? 1u : 0u);
        if (c.stops) {
            EXPECT_EQ(analytics.events[0].first, "StopTracking");
            EXPECT_EQ(analytics.events[0].second["Reason"], reason);
        }
        EXPECT_EQ(hub->userData.*c.field, c.balance) << "a read changes nothing";
    }
}

TEST_F(PlayerRecordTest, WritingTheQuestLevelSetsTheLevelUnlocksItsWeaponsAndRaisesLevelChangeOnce) {
    // Weapon 15 is unlocked at level 5, so putting it on sale lets the same call show that the
    // unlocking ends the sale.
    hub->userData.idGunSale = 15;
    // The list of announced weapons is shared, so it is emptied to hold just what this call
    // unlocks.
    UnlockItemUI::listIDGun->clear();
    EXPECT_EQ(Raised([&] { hub->SetLevelQuestMission(5); }),
              (Events{"ArmorItemChange", "idGunSaleChange", "LevelChange"}))
        << "the first armour comes at level 5; unlocking the weapon on sale ends the sale";
    EXPECT_EQ(hub->userData.levelQuestMission, 5);
    EXPECT_EQ(hub->level(), 5);
    EXPECT_EQ(hub->userData.unlockinventory.at(14), 5);
    EXPECT_EQ(hub->userData.unlockinventory.at(15), 5);
    EXPECT_EQ(hub->userData.unlockinventory.at(11), 1) << "earlier unlocks keep their level";
    EXPECT_EQ(UnlockItemUI::listIDGun.get(), (std::vector<int>{14, 15}));
    EXPECT_EQ(hub->idGunSale(), 0);
    EXPECT_EQ(hub->headShotPlusGold, 4) << "the last head-shot row whose rank is reached";
    // Going down from 5 to 3 raises a single event and works the head-shot gold out again. The row
    // that gave 4 is no longer reached, so it falls back to 2.
    EXPECT_EQ(Raised([&] { hub->SetLevel(3); }), Events{"LevelChange"});
    EXPECT_EQ(hub->headShotPlusGold, 2);
}

TEST_F(PlayerRecordTest, EachCountWriterStoresItsValueAndRaisesItsEvent) {
    const struct {
        const char* event;
        std::function<void(int)> write;
        int32_t UserData::*field;
    } cases[] = {
        {"XPChange", [&](int v) { hub->SetXP(v); }, &UserData::XP},
        {"CurrSkullChange", [&](int v) { hub->SetCurrSkull(v); }, &UserData::currSkull},
        {"GrenadesCountChange", [&](int v) { hub->SetGrenadesCount(v); }, &UserData::grenadesCount},
        {"AidKitCountChange", [&](int v) { hub->SetAidKitCount(v); }, &UserData::aidKitCount},
        {"idGunSaleChange", [&](int v) { hub->SetIdGunSale(v); }, &UserData::idGunSale},
    };
    // The event name serves both as the trace label and as the expected list. -3 is written to
    // show that negative values are stored unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(Raised([&] { c.write(-3); }), Events{c.event}) << "no writer checks its value";
        EXPECT_EQ(hub->userData.*c.field, -3);
    }
}

TEST_F(PlayerRecordTest, OnChangeAllDataRaisesCashGoldAndLevelInThatOrderAndChangesNothing) {
    // Listeners are told to redraw without any change to the record. The order of the three events
    // is part of the check.
    EXPECT_EQ(Raised([&] { hub->OnChangeAllData(); }), (Events{"GamemoneyChange", "PaymoneyChange", "LevelChange"}));
    EXPECT_EQ(hub->userData.gameMoney, 12500);
    EXPECT_EQ(Raised([&] {
                  hub->CallAchievementComplete();
                  hub->CallQuestComplete();
              }),
              (Events{"AchievementComplete", "QuestComplete"}));
}

TEST_F(PlayerRecordTest, ADestroyedListenerIsNoLongerCalled) {
    engine::GameObject* label = engine::GameObject::Create("MoneyLabel");
    struct Label : engine::Behaviour {
        int redraws = 0;
        void Redraw() { ++redraws; }
    };
    Label* listener = label->AddComponent<Label>();
    // The component is given as the owner, which ties the subscription to its lifetime.
    hub->GamemoneyChange.Add(listener, &Label::Redraw);
    hub->AddGameMoney(5);
    EXPECT_EQ(listener->redraws, 1);
    // Destroys the object at once and not at the end of a frame, so the listener is gone before
    // the next event. From here on the pointer must not be read.
    engine::Object::DestroyImmediate(label);
    // The fixture's own recorder is still attached and hears the event once, so the raise goes on
    // past the destroyed listener.
    EXPECT_EQ(Raised([&] { hub->AddGameMoney(5); }), Events{"GamemoneyChange"});
}

}  // namespace
}  // namespace holdout
