// The missions on the map and the redeemed gift codes, kept in the player's record by the hub.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HubStartFixture.h"

namespace holdout {
namespace {

using Missions = std::vector<std::pair<int32_t, MisssionInfo>>;

// Copies the map into a vector in iteration order, so a comparison checks the order of the
// missions as well as their keys and values.
Missions Entries(const SaveEncoding::MissionMap& map) {
    Missions entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

// The tests drive the hub's mission and gift code methods and then read the same player record
// through `data()`, together with the hub's own `listCurPosMission` and `isShowRate`.
class ProgressRecordsTest : public testing::HubStartTest {
protected:
    // Battle 1 is a regular battle, 2 a boss mission by its type, 3 by its boss.
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        const std::string header =
            "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\tgamemoney\t"
            "paymoney\ttype\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\ttimeRelaxPerWave\tgiftInWave\t"
            "numberGiftInWave\tpowDamageReceived\tnumberEnvironment\tbiasReward\tbiasHealthZombie\tlightmap\t"
            "minbattleonmap\tHealthStone\tFuelDamage\tIDZombiePreview";
        // The cells must stay in the order of the header's 26 columns, including the two empty
        // ones for `suggestGunLevel` and `strSetZombie`. Only the id, position, type and boss
        // differ between rows.
        const auto row = [](int id, int position, const std::string& type, int bossID) {
            return std::to_string(id) + "\t1\t1\t1\t\t" + std::to_string(position) + "\t500\t0\t" + type + "\t41\t51\t" +
                   std::to_string(bossID) + "\t\t1\t5\t1\t1\t0\t2\t1\t1\t0\t1\t0\t100\t1";
        };
        testing::ProvideTable("Config/Map/ConfigBattle", {header, row(1, 4, "", 0), row(2, 7, "B", 0), row(3, 4, "", 9)});
    }

    UserData& data() { return hub->userData; }
};

// The arguments are the battle, a second number and the position, and the position is the key of
// the map.
TEST_F(ProgressRecordsTest, AMissionTakesItsPositionReplacingTheOneThereAndBattleZeroAddsNothing) {
    hub->AddMissionToData(0, 3, 5);
    EXPECT_TRUE(data().dicMission.empty());
    EXPECT_TRUE(hub->listCurPosMission.empty());
    hub->AddMissionToData(12, 3, 5);
    // Battle 14 goes to position 5, which battle 12 already holds. The entry is overwritten where
    // it stands, so 5 still comes before 4 below and is listed once in `listCurPosMission`.
    hub->AddMissionToData(14, 2, 5);
    hub->AddMissionToData(1, 4, 4);
    EXPECT_EQ(Entries(data().dicMission), (Missions{{5, {14, 2, 5}}, {4, {1, 4, 4}}}));
    EXPECT_EQ(hub->listCurPosMission, (std::vector<int>{5, 4}));
}

TEST_F(ProgressRecordsTest, TheRatingBattlesAskForARatingUntilThePlayerHasRated) {
    struct Case {
        int battle;
        bool rated;
        bool asked;
    };
    // Battles 13 and 19 raise the flag while the player has not rated. Battle 8 leaves it down for
    // a player who has, and battle 12 leaves it down even though no rating was given.
    for (const Case c : {Case{13, false, true}, Case{8, true, false}, Case{19, false, true}, Case{12, false, false}}) {
        // The flag is lowered before each case, or the request raised by battle 13 would carry
        // over into the next one.
        hub->isShowRate = false;
        data().isRate5OK = c.rated;
        hub->AddMissionToData(c.battle, 1, 3);
        EXPECT_EQ(hub->isShowRate, c.asked) << c.battle;
    }
}

// Each pass adds a mission at position 6 and removes it again, so the next pass starts with an
// empty map.
TEST_F(ProgressRecordsTest, RemovingAMissionFreesItsPlaceKeepsItsZombiesAndCountsABoss) {
    struct Case {
        int battle;
        int bossMissionsAdded;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
        SCOPED_TRACE(c.battle);
        hub->AddMissionToData(c.battle, 1, 6);
        // Both texts are set anew in each pass because removal appends the pending one to the kept
        // one: "[1]" and "[4]" give "[1][4]".
        data().dataPreviewZombie = "[1]";
        data().dataPreviewZombieTemp = "[4]";
        // The boss count carries on from pass to pass, so the check compares the growth in this
        // pass, not a fixed total.
        const int bossMissions = data().curLevelBossMission;
        hub->RemoveMission(6);
        EXPECT_TRUE(data().dicMission.empty());
        EXPECT_TRUE(hub->listCurPosMission.empty());
        EXPECT_EQ(data().dataPreviewZombie, "[1][4]");
        EXPECT_EQ(data().dataPreviewZombieTemp, "[4]") << "the pending kinds are not emptied";
        EXPECT_EQ(data().curLevelBossMission, bossMissions + c.bossMissionsAdded);
    }
    // The pending text is still "[4]" here, so a removal that did not look for a mission first
    // would leave "[1][4][4]".
    hub->RemoveMission(6);
    EXPECT_EQ(data().dataPreviewZombie, "[1][4]") << "no mission there: nothing happens";
}

// Ending the mission at position 5 changes its second number from 3 to 255 and leaves the entry in
// the map. Position 6 holds no mission, and the call for it must not create one.
TEST_F(ProgressRecordsTest, APlayedBonusMissionIsMarkedAndKeepsTheRest) {
    hub->AddMissionToData(12, 3, 5);
    hub->RemoveAfterEndMission(5);
    hub->RemoveAfterEndMission(6);
    EXPECT_EQ(Entries(data().dicMission), (Missions{{5, {12, 255, 5}}}));
}

TEST_F(ProgressRecordsTest, TheCompactMissionFormCarriesTheMissionsBothWays) {
    hub->AddMissionToData(12, 3, 5);
    hub->AddMissionToData(1, 4, 4);
    // The old text shows that writing replaces the string instead of appending to it.
    std::string compact = "stale";
    KvSystem::FillDataMissionToString(compact, data().dicMission);
    // Each mission is written as its three numbers joined by colons and closed by a semicolon, the
    // last one included. The third number is the position, from which the reading side has to
    // restore the key.
    EXPECT_EQ(compact, "12:3:5;1:4:4;");
    SaveEncoding::MissionMap copy;
    KvSystem::FillDataMissionToDic(compact, copy);
    EXPECT_EQ(Entries(copy), Entries(data().dicMission));
}

TEST_F(ProgressRecordsTest, TheLastHundredGiftCodesAreKeptAndComparedExactly) {
    // One code more than the limit of 100 is added, so the oldest, CODE1, drops off the front and
    // counts as unused again.
    for (int i = 1; i <= 101; ++i) {
        hub->AddUsedGiftCode("CODE" + std::to_string(i));
    }
    ASSERT_EQ(data().usedGiftCode.size(), 100u);
    EXPECT_EQ(data().usedGiftCode.front(), "CODE2");
    EXPECT_EQ(data().usedGiftCode.back(), "CODE101");
    EXPECT_FALSE(hub->CheckUsedGiftCode("CODE1"));
    EXPECT_TRUE(hub->CheckUsedGiftCode("CODE2"));
    EXPECT_FALSE(hub->CheckUsedGiftCode("code2")) << "letter case counts";
    // The list is filled directly, past the limit that `AddUsedGiftCode` keeps. With the new code
    // that makes 151 entries, so a single call has to drop 51 of them, not just one.
    data().usedGiftCode.assign(150, "OLD");
    hub->AddUsedGiftCode("NEW");
    EXPECT_EQ(data().usedGiftCode.size(), 100u) << "an overlong list from elsewhere is cut back too";
    EXPECT_EQ(data().usedGiftCode.back(), "NEW");
}

}  // namespace
}  // namespace holdout
