// Gift drops, route gifts, the timed gift wheel, the daily bonus and the promotion packs:
// their lookups and draws, and the rules the shipped rows keep.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigDailyBonus.h"
#include "game/config/tables/ConfigGiftReward.h"
#include "game/config/tables/ConfigGiftRoute.h"
#include "game/config/tables/ConfigGiftRouteReward.h"
#include "game/config/tables/ConfigPromoPack.h"
#include "game/config/tables/ConfigPromoPackItem.h"
#include "game/config/tables/ConfigTimingGiftFreeTime.h"
#include "game/config/tables/ConfigTimingGiftItem.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/rewards/EventController.h"
#include "game/ui/framework/GuiManager.h"

using namespace holdout;

namespace {

// Checks the gift, wheel, bonus and promotion tables in two layers. The first tests load small
// tab-separated tables from literal text, so each expected row can be worked out by hand; those on
// ShippedGiftRowsTest load the real configuration and check rules over its rows. Random draws
// start from fixed seeds and are compared with loose bounds, not exact counts. Most lookups report
// a missing row as null or as an empty result, which the tests pin down beside the successful
// ones.
constexpr int kDraws = 2000;
// The paid spin's price in gold, the same on every panel.
constexpr float kGoldSpinCost = 3.0f;
// The length of the daily-bonus cycle.
constexpr int kBonusDays = 5;

class GiftTablesTest : public enginetest::EngineTest {
protected:
    // The base sets up the engine first; the preferences then open in memory, so no test reads or
    // leaves a file of stored values.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        // The hub's generator and the engine's shared one are both seeded, so a test that counts
        // draws gives the same result on every run.
        KvSystem::instance()->random = engine::SystemRandom(7);
        engine::Random::InitState(7);
    }
    // The store closes last, so whatever the base teardown ends can still reach the preferences.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    // Works for any table whose GetRadomReward returns a pointer to a row with an ID. A null draw
    // is counted under -1, so the counts always add up to kDraws and a lost draw shows.
    template <class Table>
    static std::map<int, int> DrawCounts(const Table& table) {
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            const auto* row = table.GetRadomReward();
            counts[row ? static_cast<int>(row->ID) : -1] += 1;
        }
        return counts;
    }
};

// The weights stack up in row order: 30, 0 and 70 give row 1 the band [0, 30), row 2 an empty band
// and row 3 [30, 100). Roll 30 therefore passes over row 2, and rolls outside [0, 100) find no
// row.
TEST_F(GiftTablesTest, TheRollFindsTheRowWhoseBandHoldsIt) {
    ConfigGiftReward gifts;
    gifts.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t30\n2\t1\t5\t0\n3\t3\t1\t70\n");
    EXPECT_FLOAT_EQ(gifts.sumPercent, 100.0f);
    const struct {
        int roll;
        int id;
    } cases[] = {{0, 1}, {29, 1}, {30, 3}, {99, 3}, {100, -1}, {-1, -1}};
    for (const auto& c : cases) {
        const ConfigGiftRewardRecord* row = gifts.GetRewardAtRoll(c.roll);
        EXPECT_EQ(row ? row->ID : -1, c.id) << "roll " << c.roll;
    }
    EXPECT_EQ(gifts.GetRewardAtRoll(50)->typeGiftReward, eTypeGiftReward::AidKit);
}

TEST_F(GiftTablesTest, DrawsNeverReachAZeroWeightOrThePartAboveTheWholeSum) {
    ConfigGiftReward gifts;
    gifts.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t30\n2\t1\t5\t0\n3\t3\t1\t70\n");
    std::map<int, int> counts = DrawCounts(gifts);
    // count() looks without inserting, where counts[2] would add the key it asks about.
    EXPECT_EQ(counts.count(2), 0u);
    EXPECT_EQ(counts.count(-1), 0u);
    // About 600 draws of row 1 and 1400 of row 3 are expected; the bounds of 400 and 1000 leave
    // ample room for chance.
    EXPECT_GT(counts[1], kDraws / 5);
    EXPECT_GT(counts[3], kDraws / 2);

    // 99.5 in all: the draws run over [0, 99), so the band [99, 99.5) is never met.
    ConfigGiftRouteReward routes;
    routes.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t50\n2\t1\t2\t49\n3\t2\t1\t0.5\n");
    counts = DrawCounts(routes);
    EXPECT_EQ(counts.count(3), 0u);
    // The two reachable rows take every draw, so none came back null either.
    EXPECT_EQ(counts[1] + counts[2], kDraws);
}

// The weights add up to 100, so a draw that passes the chance finds a row, and the counts below
// measure the chance alone.
TEST_F(GiftTablesTest, AZombieGiftComesWithItsChance) {
    ConfigGiftReward gifts;
    gifts.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t60\n2\t2\t1\t40\n");
    int withNone = 0;
    int withAll = 0;
    int withHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        withNone += gifts.GetRadomZombieGiftReward(0.0f).has_value() ? 1 : 0;
        withAll += gifts.GetRadomZombieGiftReward(100.0f).has_value() ? 1 : 0;
        withHalf += gifts.GetRadomZombieGiftReward(50.0f).has_value() ? 1 : 0;
    }
    EXPECT_EQ(withNone, 0);
    EXPECT_EQ(withAll, kDraws);
    // A chance of 50 should give about 1000 of 2000; anything from 667 to 1332 passes.
    EXPECT_GT(withHalf, kDraws / 3);
    EXPECT_LT(withHalf, kDraws * 2 / 3);

    // Route gifts come back as a pointer to a row, where gift drops come back as an optional
    // record, so a miss here is null.
    ConfigGiftRouteReward routes;
    routes.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t100\n");
    for (int i = 0; i < kDraws / 10; ++i) {
        ASSERT_NE(routes.GetRadomZombieGiftReward(100), nullptr);
        ASSERT_EQ(routes.GetRadomZombieGiftReward(-1), nullptr);
    }
}

// An event controller is in place but no event is started on it. The chance of 100 and the single
// row make the result certain, so an Event kind could come only from a replacement.
TEST_F(GiftTablesTest, WithoutARunningEventNoGiftTurnsIntoAnEventItem) {
    engine::GameObject* screen = engine::GameObject::Create("EventScreen");
    GuiManager::instance()->eventController = screen->AddComponent<EventController>();
    ConfigGiftReward gifts;
    gifts.LoadFromString("ID\tType\tvalue\tpercent\n1\t0\t100\t100\n");
    const std::optional<ConfigGiftRewardRecord> gift = gifts.GetRadomZombieGiftReward(100.0f);
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->typeGiftReward, eTypeGiftReward::GameMoney);

    // The event item is made apart from any table row, which is why it carries ID 0 and can be had
    // without loading a table.
    const ConfigGiftRewardRecord eventItem = ConfigGiftReward::GetEventReward();
    EXPECT_EQ(eventItem.typeGiftReward, eTypeGiftReward::Event);
    EXPECT_EQ(eventItem.value, 1);
    EXPECT_EQ(eventItem.ID, 0);
}

// A header alone is a valid table of no rows. Even a chance of 100 then gives no gift, and the
// routes give an empty optional, not an empty map.
TEST_F(GiftTablesTest, EmptyTablesGiveNothing) {
    ConfigGiftReward gifts;
    gifts.LoadFromString("ID\tType\tvalue\tpercent\n");
    EXPECT_EQ(gifts.GetRadomReward(), nullptr);
    EXPECT_FALSE(gifts.GetRadomZombieGiftReward(100.0f).has_value());
    ConfigGiftRoute routes;
    routes.LoadFromString("index\tspeed\talphaSpeed\ttimeSpawn\talphaTimeSpawn\n");
    EXPECT_FALSE(routes.GetDicRecord().has_value());
}

// Rows are keyed by their index column, not by position: three rows make two entries, and route 2
// takes speed 4 from the last row in place of 1 from the first.
TEST_F(GiftTablesTest, ALaterRouteRowOfTheSameNumberWins) {
    ConfigGiftRoute routes;
    routes.LoadFromString(
        "index\tspeed\talphaSpeed\ttimeSpawn\talphaTimeSpawn\n2\t1\t0\t5\t1\n0\t3\t0.5\t8\t2\n2\t4\t1\t6\t1\n");
    const auto byRoute = routes.GetDicRecord();
    ASSERT_TRUE(byRoute.has_value());
    ASSERT_EQ(byRoute->size(), 2u);
    EXPECT_FLOAT_EQ(byRoute->at(2)->speed, 4.0f);
    EXPECT_FLOAT_EQ(byRoute->at(0)->timeSpawn, 8.0f);
}

TEST_F(GiftTablesTest, WheelPrizesByPanelAndWaitsByPosition) {
    ConfigTimingGiftItem prizes;
    prizes.LoadFromString(
        "idItem\tspinPanelID\ticonName\tamount\tcolorID\tgiftType\tgiftTypeId\tspinRate\n"
        "5\t1\tjinbi2\t2\t1\tAddPayMoney\t1\t50\n"
        "1\t0\tchaopiao2\t100\t0\tAddGameMoney\t0\t90\n"
        "3\t1\tjinbi2\t5\t1\tAddPayMoney\t1\t30\n");
    std::vector<int> panelOne;
    for (const ConfigTGItemData* prize : prizes.GetAllItemOfSpin(1)) {
        panelOne.push_back(prize->idItem);
    }
    // The panel's prizes keep the order of the rows, 5 before 3, with the row of the other panel
    // left out.
    EXPECT_EQ(panelOne, (std::vector<int>{5, 3}));
    EXPECT_TRUE(prizes.GetAllItemOfSpin(2).empty());
    EXPECT_EQ(prizes.GetConfigByID(3)->amount, 5);
    EXPECT_EQ(prizes.GetConfigByID(2), nullptr);
    EXPECT_EQ(prizes.GetAllConfig().size(), 3u);

    ConfigTimingGiftFreeTime waits;
    waits.LoadFromString("id\ttimeToSpin\n1\t120\n2\t300\n3\t600\n");
    EXPECT_EQ(waits.getCount(), 3);
    // GetTimeToSpin counts positions from zero while GetConfigByID takes the id column: position 2
    // is the row with id 3 and waits 600, id 2 waits 300.
    EXPECT_EQ(waits.GetTimeToSpin(0), 120);
    EXPECT_EQ(waits.GetTimeToSpin(2), 600);
    EXPECT_EQ(waits.GetTimeToSpin(7), 600) << "past the end: the last row";
    EXPECT_EQ(waits.GetConfigByID(2)->timeToSpin, 300);
    // Only the upper end is clamped; a negative position throws.
    EXPECT_THROW(waits.GetTimeToSpin(-1), std::out_of_range);
    ConfigTimingGiftFreeTime none;
    none.LoadFromString("id\ttimeToSpin\n");
    // With no rows there is no last row to fall back on, so even position 0 throws.
    EXPECT_THROW(none.GetTimeToSpin(0), std::out_of_range);
}

TEST_F(GiftTablesTest, BonusDaysAndPackItemsAreFoundByTheirNumbers) {
    ConfigDailyBonus bonus;
    bonus.LoadFromString("day\ttype\ticon\tnum\n1\t20\tItemGra\t2\n2\t1\tjinbi2\t5\n4\t21\tItemAID\t1\n");
    EXPECT_EQ(bonus.GetConfigByDay(2)->num, 5);
    // A day left out of the table gives null, not the nearest day.
    EXPECT_EQ(bonus.GetConfigByDay(3), nullptr);
    EXPECT_EQ(bonus.GetConfigByDay(4)->type, 21);

    ConfigPromoPackItem items;
    // The first two rows have an empty item between two tabs. It must stay a column of its own, or
    // the type, icon and amount after it would each move one place to the left.
    items.LoadFromString(
        "index\tpackID\titem\ttype\ticon\tamount\ttotalGold\tscale\n"
        "1\t0\t\tGOLD\tjinbi2\t100\t100\t1\n2\t1\t\tCASH\tchaopiao2\t900\t0\t1\n3\t0\tDOUBLEXP\tBOOST\tDoubleXP\t2\t0\t1\n");
    // Rows 1 and 3 belong to pack 0 and come in table order, although row 2 of pack 1 stands
    // between them.
    const std::vector<PromoPackItemRecord*> first = items.GetListItemByPackID(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->index, 1);
    EXPECT_EQ(first[1]->item, "DOUBLEXP");
    EXPECT_TRUE(items.GetListItemByPackID(2).empty());
    EXPECT_EQ(items.GetConfigByIndex(2)->amount, 900);
}

// ---- the shipped rows ------------------------------------------------------------------

class ShippedGiftRowsTest : public GiftTablesTest {
protected:
    // The tables load after the base setup has the engine ready. The registry is the shared
    // instance, borrowed here and not owned.
    void SetUp() override {
        GiftTablesTest::SetUp();
        ConfigManager::instance().Init();
        registry = &ConfigManager::instance();
    }
    ConfigManager* registry = nullptr;
};

TEST_F(ShippedGiftRowsTest, GiftDropsAndRouteGiftsAreKnownKindsWithFullWeights) {
    ASSERT_NE(registry->configGiftReward, nullptr);
    ASSERT_NE(registry->configGiftRouteReward, nullptr);
    // With a sum of 100 each weight reads directly as a percentage, and no fraction is left above
    // the last whole roll.
    EXPECT_FLOAT_EQ(registry->configGiftReward->sumPercent, 100.0f);
    EXPECT_FLOAT_EQ(registry->configGiftRouteReward->sumPercent, 100.0f);
    for (const ConfigGiftRewardRecord& row : *registry->configGiftReward) {
        // Event items come from GetEventReward, so a shipped row must name a kind below Event.
        EXPECT_LT(row.typeGiftReward, eTypeGiftReward::Event) << int(row.ID);
        EXPECT_GT(row.value, 0) << int(row.ID);
    }
    for (const ConfigGiftRouteRewardRecord& row : *registry->configGiftRouteReward) {
        EXPECT_LT(row.typeGiftReward, eTypeGiftReward::Event) << row.ID;
        EXPECT_GT(row.value, 0) << row.ID;
    }
    const auto routes = registry->configGiftRoute->GetDicRecord();
    ASSERT_TRUE(routes.has_value());
    for (const auto& [index, route] : *routes) {
        // Checks the lowest value the variation allows: a speed of 3 varying by 0.5 still leaves
        // 2.5. At zero or below, a route gift would stand still or fly backwards.
        EXPECT_GT(route->speed - route->alphaSpeed, 0.0f) << index;
        EXPECT_GT(route->timeSpawn - route->alphaTimeSpawn, 0.0f) << index;
    }
}

TEST_F(ShippedGiftRowsTest, EveryWheelPanelFillsItsStripAndAPaidGoldSpinCostsMoreThanItGives) {
    // The messages cast the panel to int, because a uint8_t would be printed as a character.
    for (uint8_t panel = 0; panel < 3; ++panel) {
        const std::vector<ConfigTGItemData*> prizes = registry->configTGItem->GetAllItemOfSpin(panel);
        // The strip repeats its first three prizes at its end.
        ASSERT_GE(prizes.size(), 3u) << int(panel);
        float weights = 0.0f;
        float goldGiven = 0.0f;
        for (const ConfigTGItemData* prize : prizes) {
            EXPECT_LE(prize->colorID, 2) << int(prize->idItem);
            EXPECT_GT(prize->amount, 0) << int(prize->idItem);
            weights += prize->spinRate;
            // Adds up the gold an average spin returns. A 50% prize of 2 and a 30% prize of 5 give
            // 1 + 1.5 = 2.5, below the price of 3; prizes of other kinds count as nothing.
            goldGiven += prize->giftType == "AddPayMoney" ? prize->spinRate / 100.0f * prize->amount : 0.0f;
        }
        // The weights may stay below 100 but not exceed it, since each is read as a percentage
        // above.
        EXPECT_LE(weights, 100.0f) << int(panel);
        EXPECT_LT(goldGiven, kGoldSpinCost) << int(panel);
    }
    EXPECT_GT(registry->configTGFreeTime->GetTimeToSpin(0), 0);
}

// Exactly five rows, with each of the days 1 to 5 found, leaves no room for a gap, a duplicate or
// a day outside the cycle.
TEST_F(ShippedGiftRowsTest, TheBonusCycleRunsFromDayOneWithoutGaps) {
    const std::set<int> grantable{1, 10, 11, 12, 13, 14, 15, 16, 20, 21};
    ASSERT_EQ(registry->configDailyBonus->count(), kBonusDays);
    for (int day = 1; day <= kBonusDays; ++day) {
        const DailyBonusConfig* gift = registry->configDailyBonus->GetConfigByDay(static_cast<uint8_t>(day));
        ASSERT_NE(gift, nullptr) << day;
        EXPECT_TRUE(grantable.contains(gift->type)) << day;
        EXPECT_GT(gift->num, 0) << day;
    }
}

TEST_F(ShippedGiftRowsTest, ThePacksOfTheStarterDialogExistAndTheirWeaponsToo) {
    const std::set<std::string> boosts{"NOLIMITBULLET", "NEVERRELOAD", "50DAMAGE", "30FIRERATE",
                                       "DOUBLECASH",    "DOUBLEXP",    "DOUBLECRIT"};
    const std::set<std::string> counted{"GUN", "GOLD", "CASH", "GRENADE", "AIDKID"};
    std::set<std::string> weaponPictures;
    // A pack names its weapon by picture, not by id, so the pictures of all weapons are gathered
    // first for the lookup below.
    for (const ItemConfig& weapon : *registry->configItem) {
        weaponPictures.insert(weapon.picName);
    }
    for (uint8_t pack = 0; pack < 3; ++pack) {
        ASSERT_NE(registry->configPromoPack->GetConfigByIndex(pack), nullptr) << int(pack);
        const std::vector<PromoPackItemRecord*> items = registry->configPromoPackItem->GetListItemByPackID(pack);
        // An empty pack would pass the loop below without a single check.
        EXPECT_FALSE(items.empty()) << int(pack);
        for (const PromoPackItemRecord* item : items) {
            if (item->type == "GUN") {
                EXPECT_TRUE(weaponPictures.contains(item->icon)) << item->icon;
            } else if (!counted.contains(item->type)) {
                // A type outside the counted ones is a boost, which is known by its item name.
                EXPECT_TRUE(boosts.contains(item->item)) << item->item;
            }
        }
    }
}

}  // namespace
