// The map's offered missions over a small battle table: battles taken in order and held back
// while their position is taken, easy ones first, the end of the table, the easy replacement
// after losses, the bonus draw kept off the boss's place, and the sale after five losses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Text.h"
#include "engine/resources/Templates.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/screens/SaleUI.h"
#include "game/ui/screens/SaleUIController.h"

namespace holdout::testing {
namespace {

// Icons of the test table.
constexpr int kEasyIcon = 1;
// The tests pair this icon with battle 2, whose row has difficulty 2.
constexpr int kMediumIcon = 2;

// Builds the map screen over a table of seven battles and then empties the offers, so that each
// test sets up its own situation. The state lives in the hub's user data: dicMission holds the
// offers by position, listBattleWaitInit the battles held back, and curIndexMission how far the
// table has been taken. The tests change these directly, call one of the map's methods and compare
// what is left.
class MissionOffersTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hub->SetLevel(1);
        engine::GameObject* screen = engine::Templates::Instantiate("Prefab/UI/BigMap");
        Frames(1);
        map = screen->GetComponent<ControlMap2D>();
        // The map's first refresh has offered what a new player is offered: start afresh.
        hub->userData.dicMission.Clear();
        hub->userData.listBattleWaitInit.clear();
        // Zero means that no battle has been taken from the table yet, so the next one is battle
        // 1.
        hub->userData.curIndexMission = 0;
        hub->userData.curLevelBossMission = 0;
        hub->userData.countBattleInit = 0;
    }

    void ProvideTables() override {
        BattleTest::ProvideTables();
        // 1 easy at 1, 2 medium at 1, 3 easy at 2, 4 easy at 3, 5 the troll's boss battle at
        // 4, 6 and 7 easy bonus battles at 4 and 5.
        ProvideTable("Config/Map/ConfigBattle",
                     {kBattleHeader, Row(1, 1, 1, "", 0, 1), Row(2, 2, 1, "", 0, 1), Row(3, 1, 2, "", 0, 1),
                      Row(4, 1, 3, "", 0, 1), Row(5, 3, 4, "B", kTrollBoss, 1), Row(6, 1, 4, "", 0, 2),
                      Row(7, 1, 5, "", 0, 2)});
        // The boss battle for player level 1 is battle 5, which makes position 4 the boss's place.
        // The fixture sets the player to that level.
        ProvideTable("Config/Map/ConfigBossOnMapByLevel", {"level\tlevelPlayer\tbattleInfoID", "0\t1\t5"});
    }

    // Takes the shared battle row apart, replaces the difficulty in column 1 and the bias in
    // column 19, counted from zero, and joins it again. The shared row must have at least twenty
    // columns, or the second write runs past the end.
    static std::string Row(int id, int difficulty, int position, const std::string& type, int boss, int bias) {
        std::vector<std::string> cells = engine::text::Split(BattleRow(id, position, type, boss, 101, 5.0f), '\t');
        cells[1] = std::to_string(difficulty);
        cells[19] = std::to_string(bias);
        std::string row;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The tab goes before each cell but the first, since a leading one would shift all
            // columns by one.
            row += (i ? "\t" : "") + cells[i];
        }
        return row;
    }

    // Battle ids by position.
    std::map<int, int> Offers() const {
        // The copy is an ordered map of plain ids, which compares directly with the expected
        // offers. Icons are left out and have to be checked separately.
        std::map<int, int> offers;
        for (const auto& [key, mission] : hub->userData.dicMission) {
            offers[key] = mission.battleInfoID;
        }
        return offers;
    }

    ControlMap2D* map = nullptr;
};

TEST_F(MissionOffersTest, ABattleWhosePlaceIsTakenIsHeldBackAndOfferedFirstOnceThePlaceIsFree) {
    ControlMap2D::AddMissionToData(2, kMediumIcon, 1);
    // Position 1 is taken by battle 2, so battles 1 and 2 both go to the waiting list. Battle 3
    // belongs at position 2, which is free, and becomes the one new offer, leaving the index at 3.
    map->InitNewMissionV2(1);
    EXPECT_EQ(Offers(), (std::map<int, int>{{1, 2}, {2, 3}}));
    EXPECT_EQ(hub->userData.listBattleWaitInit, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(hub->userData.curIndexMission, 3);

    // With position 1 free, battle 1 leaves the waiting list and fills it. Battle 2 goes on
    // waiting, and the index stays at 3 because no further table row was needed.
    hub->RemoveMission(1);
    map->InitNewMissionV2(1);
    EXPECT_EQ(Offers(), (std::map<int, int>{{1, 1}, {2, 3}})) << "the held-back battle comes before a new one";
    EXPECT_EQ(hub->userData.listBattleWaitInit, (std::vector<int32_t>{2}));
    EXPECT_EQ(hub->userData.curIndexMission, 3);
}

TEST_F(MissionOffersTest, TheOffersFollowTheirRules) {
    struct Case {
        const char* what;
        std::vector<int32_t> waiting;
        int curIndexMission;
        bool easyPriority;
        int count;
        std::map<int, int> offers;
        std::vector<int32_t> waitingAfter;
        int curIndexAfter;
    };
    const Case cases[] = {
        {"easy first keeps a medium battle waiting", {2}, 3, true, 1, {{3, 4}}, {2}, 4},
        {"without the priority the medium battle is taken", {2}, 3, false, 1, {{1, 2}}, {}, 3},
        {"past the last battle nothing is offered", {}, 7, false, 2, {}, {}, 7},
        {"the table runs out part way", {}, 6, false, 3, {{5, 7}}, {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub->userData.dicMission.Clear();
        hub->userData.listBattleWaitInit = c.waiting;
        hub->userData.curIndexMission = c.curIndexMission;
        map->isEasyPriority = c.easyPriority;
        // In the last case the index is 6 and three offers are wanted, but only battle 7 is left,
        // so one offer appears at position 5 and the index stops at 7.
        map->InitNewMissionV2(c.count);
        EXPECT_EQ(Offers(), c.offers);
        EXPECT_EQ(hub->userData.listBattleWaitInit, c.waitingAfter);
        EXPECT_EQ(hub->userData.curIndexMission, c.curIndexAfter);
        // The priority lasts for one call: it is off afterwards even in the case that switched it
        // on.
        EXPECT_FALSE(map->isEasyPriority);
    }
}

TEST_F(MissionOffersTest, TwoLossesReplaceTheFirstHardOfferByAnEasyOneAtItsPlace) {
    // The boss offer is added first but sits at the later position, 4, so the medium battle at
    // position 1 is the one to be replaced.
    ControlMap2D::AddMissionToData(5, 3, 4);
    ControlMap2D::AddMissionToData(2, kMediumIcon, 1);
    hub->countLose = 1;
    map->CheckFixToEasyMission();
    EXPECT_EQ(Offers(), (std::map<int, int>{{1, 2}, {4, 5}})) << "one loss changes nothing";
    hub->countLose = 2;
    map->CheckFixToEasyMission();
    const std::map<int, int> offers = Offers();
    EXPECT_EQ(offers.at(4), 5) << "the boss battle stays";
    const int easy = offers.at(1);
    // The draw may pick any of the ordinary easy battles. Battles 3 and 4 have positions 2 and 3
    // in the table, but the replacement still takes position 1. The easy bonus battles 6 and 7 are
    // not accepted.
    EXPECT_TRUE(easy == 3 || easy == 4 || easy == 1) << easy;
    EXPECT_EQ(hub->userData.dicMission.Find(1)->iconID, kEasyIcon);
    // The count starts again, so the same two losses cannot replace another offer.
    EXPECT_EQ(hub->countLose, 0);
}

TEST_F(MissionOffersTest, ABonusBattleIsNeverDrawnOnTheBossesPlace) {
    // Battle 6 shares position 4 with the boss and battle 7 has position 5. A single wrong draw in
    // the twenty calls would leave an entry at 4, and repeated calls must not add to the one valid
    // offer.
    for (int i = 0; i < 20; ++i) {
        map->InitNewBonusMission(1);
        EXPECT_EQ(map->listCurPosBoss, (std::vector<int>{4}));
    }
    EXPECT_EQ(Offers(), (std::map<int, int>{{5, 7}}));
    EXPECT_TRUE(map->CheckHaveBonusMission());
    map->InitNewBossMission(0);
    EXPECT_TRUE(map->CheckHaveBossMission());
}

TEST_F(MissionOffersTest, FiveLossesStartASaleOrEndTheRunningOne) {
    SaleUIController* controller = GuiManager::instance()->saleUIController.Get();
    // The test stops here without a controller, because the lines below read through the pointer.
    ASSERT_NE(controller, nullptr);
    hub->userData.countBattleInit = 1;
    hub->countLoseToSale = 5;
    // Zero stands for no running sale, so the fifth loss may open one.
    hub->SetIdGunSale(0);
    map->Refresh();
    ASSERT_NE(controller->saleUI.Get(), nullptr);
    EXPECT_EQ(controller->saleUI->shows, 1);
    EXPECT_FALSE(hub->CheckHaveGun(controller->saleUI->lastGun));
    EXPECT_EQ(hub->countLoseToSale, 0);

    // A gun id other than zero marks a sale as running. The fifth loss then clears it, and the
    // number of times the sale screen was shown stays at 1.
    hub->SetIdGunSale(14);
    hub->countLoseToSale = 5;
    map->Refresh();
    EXPECT_EQ(hub->idGunSale(), 0) << "a running sale ends instead";
    EXPECT_EQ(controller->saleUI->shows, 1);
    EXPECT_EQ(hub->countLoseToSale, 0);
}

TEST_F(MissionOffersTest, ARefreshTopsTheOffersUpToTheWantedCount) {
    hub->userData.countBattleInit = 3;
    ControlMap2D::AddMissionToData(2, kMediumIcon, 1);
    ControlMap2D::AddMissionToData(3, kEasyIcon, 2);
    // Battles 1 to 3 count as taken, and two of the three wanted offers exist. The refresh
    // therefore adds just one, battle 4 at position 3.
    hub->userData.curIndexMission = 3;
    map->Refresh();
    EXPECT_EQ(Offers(), (std::map<int, int>{{1, 2}, {2, 3}, {3, 4}}));
}

}  // namespace
}  // namespace holdout::testing
