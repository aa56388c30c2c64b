// The rules of the mission, quest, level, map, zombie, battle, combo and position tables, on
// small tables written here.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigCombo.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/config/tables/ConfigInfoZB.h"
#include "game/config/tables/ConfigLevelUp.h"
#include "game/config/tables/ConfigLoadingTip.h"
#include "game/config/tables/ConfigLuckyMissionGift.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestMission.h"
#include "game/config/tables/ConfigRankIcon.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/config/tables/ConfigSwitchDirection.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/hub/KvSystem.h"

using namespace holdout;

namespace {

// Feeds small tab-separated texts to the campaign config tables and checks what their lookups give
// back, including derived rows, defaults, missing keys and logged errors. A test loads a table
// through Load, then queries it by key. Results that depend on the player or on chance are steered
// beforehand through the shared Hub object or engine::Random. Battle tests use a derived fixture
// that first registers position and environment tables in ConfigManager, because loading battles
// looks up places there.
class CampaignTablesTest : public enginetest::EngineTest {
protected:
    // The base fixture comes up first, then the preferences open in memory, so tests have no
    // preference file to prepare or clean up.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
    }
    // The base fixture is torn down while the preferences are still open; they close last.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    // The caller owns the table and must keep it alive while using record pointers obtained from
    // it. The text needs to last just for this call: LoadBattles passes a local string that is
    // gone before its table is queried, so a table must copy whatever it keeps.
    template <class Table>
    static std::unique_ptr<Table> Load(std::string_view text) {
        auto table = std::make_unique<Table>();
        table->LoadFromString(text);
        return table;
    }

    // Tables read the quest round counts and the random source from this same object, so a test
    // has to set them here before calling the getter that uses them. It is dereferenced unchecked,
    // so the instance must already exist.
    static KvSystem& Hub() { return *KvSystem::instance(); }
};

// ---- missions ----------------------------------------------------------------------------

constexpr std::string_view kMissions =
    "ID\tMission\tWave\tAlert\tIDZombie\tNumber\tPosition\tSpeed\ttimeWaitingSpawn\tmaxZombies\n"
    "1\t7\t1\t0\t1\t4\t0\t1\t0\t4\n"
    "2\t7\t1\t0\t2\t2\t1\t1\t2\t4\n"
    "3\t8\t1\t0\t1\t3\t0\t1\t0\t3\n"
    "4\t7\t2\t1\t1\t6\t2\t1.2\t1\t6\n"
    "5\t7\t3\t0\t3\t1\t0\t0.8\t0\t6\n";

// Mission 8 has a row between those of mission 7, so grouping cannot rely on a mission's rows
// being adjacent. Mission 7 keeps rows 1, 2, 4 and 5 with waves 1, 1, 2 and 3, and the last of
// them gives 3 waves. Index 2 is therefore row 4, the one with speed 1.2 and the alert set.
TEST_F(CampaignTablesTest, AMissionListsItsRowsInFileOrderAndCountsItsWavesByItsLastRow) {
    const auto missions = Load<ConfigMission>(kMissions);
    const ConfigMission::RecordRefs* rows = missions->GetConfigByMission(7);
    ASSERT_NE(rows, nullptr);
    std::vector<uint16_t> ids;
    for (const ConfigMissionRecord* row : *rows) {
        ids.push_back(row->ID);
    }
    EXPECT_EQ(ids, (std::vector<uint16_t>{1, 2, 4, 5}));
    EXPECT_EQ(missions->GetNumberWaveByMission(7), 3);
    EXPECT_EQ(missions->GetNumberWaveByMission(8), 1);
    EXPECT_FLOAT_EQ((*rows)[2]->Speed, 1.2f);
    EXPECT_EQ((*rows)[2]->Alert, 1);
}

// An unknown mission gives a null row list but a wave count of 0, so callers must check the
// pointer before iterating while the count can be used directly.
TEST_F(CampaignTablesTest, AMissionWithoutRowsGivesNothingAndNoWaves) {
    const auto missions = Load<ConfigMission>(kMissions);
    EXPECT_EQ(missions->GetConfigByMission(9), nullptr);
    EXPECT_EQ(missions->GetNumberWaveByMission(9), 0);
    // A table that was never given any text must also answer a lookup with null.
    const ConfigMission unloaded;
    EXPECT_EQ(unloaded.GetConfigByMission(7), nullptr);
}

// ---- loop-row tables ---------------------------------------------------------------------

TEST_F(CampaignTablesTest, ALevelPastTheLastListedRowGrowsItsMoneyByTheLoopRowAndIsKept) {
    std::string text = "level\tidNameRank\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n";
    // Level 0 is the loop row, not a real level: its gameMoney of 250 is the amount added for each
    // level past the end of the list.
    text += "0\t0\t250\t0\t0\t\t0\n";
    for (int level = 1; level <= 50; ++level) {
        text += std::to_string(level) + "\t" + std::to_string(100 + level) + "\t" + std::to_string(level * 1000) +
                "\t3\t12\t50Dam\t1\n";
    }
    const auto levels = Load<ConfigLevelUp>(text);
    // The highest listed level is 50; the loop row is held apart from the levels and reached
    // through configLoop.
    EXPECT_EQ(levels->maxLevelConfig(), 50);
    ASSERT_NE(levels->configLoop(), nullptr);
    EXPECT_EQ(levels->GetConfigByLevel(50)->gameMoney, 50000);

    // Level 53 lies three steps past the list, so its money is 50000 + 3 * 250 = 50750. The other
    // checked fields are copied from row 50, which is why idNameRank stays at 100 + 50 = 150
    // instead of following the level.
    const LevelUpConfig* derived = levels->GetConfigByLevel(53);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->level, 53);
    EXPECT_EQ(derived->gameMoney, 50000 + 3 * 250);
    EXPECT_EQ(derived->idNameRank, 150);
    EXPECT_EQ(derived->payMoney, 3);
    EXPECT_EQ(derived->iconName, "50Dam");
    // Asking again gives the same pointer, so the derived record is stored in the table and not
    // rebuilt per call.
    EXPECT_EQ(levels->GetConfigByLevel(53), derived);
}

// Row 0 is the growth step and row 1 the last listed rank. Rank 2 adds it once: 230 skulls and a
// reward of 2147483500, which still fits. Rank 4 adds it three times: 290 skulls wrap in eight
// bits to 34, while the reward of 2147484500 would exceed the 32-bit maximum and is held there.
// The two fields overflow differently on purpose of the rule under test, so they cannot share one
// addition.
TEST_F(CampaignTablesTest, QuestRanksPastTheListWrapTheirSkullsAndSaturateTheirReward) {
    const auto ranks = Load<ConfigQuestMission>(
        "missionId\tnumberOfSkull\ttotalReward\n"
        "1\t200\t2147483000\n"
        "0\t30\t500\n");
    const QuestMissionRecord* next = ranks->GetMissionRecord(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->numberOfSkull, (200 + 30) % 256);
    EXPECT_EQ(next->totalReward, 2147483500);
    const QuestMissionRecord* later = ranks->GetMissionRecord(4);
    EXPECT_EQ(later->numberOfSkull, (200 + 3 * 30) % 256);
    EXPECT_EQ(later->totalReward, std::numeric_limits<int32_t>::max());
}

// With no row 0 there is nothing to add, so rank 9 is row 2 with its missionId replaced by 9.
TEST_F(CampaignTablesTest, WithoutALoopRowALaterLevelCopiesTheLastRowAndWithoutRowsThereIsNone) {
    const auto ranks = Load<ConfigQuestMission>(
        "missionId\tnumberOfSkull\ttotalReward\n"
        "1\t5\t100\n"
        "2\t6\t200\n");
    const QuestMissionRecord* copy = ranks->GetMissionRecord(9);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->missionId, 9);
    EXPECT_EQ(copy->numberOfSkull, 6);
    EXPECT_EQ(copy->totalReward, 200);

    // A loop row alone gives no starting values to grow from, so even rank 1 is null.
    const auto loopOnly = Load<ConfigQuestMission>("missionId\tnumberOfSkull\ttotalReward\n0\t1\t10\n");
    EXPECT_EQ(loopOnly->GetMissionRecord(1), nullptr);
}

// ---- quests ------------------------------------------------------------------------------

TEST_F(CampaignTablesTest, ARepeatingQuestGrowsItsObjectiveByTheRoundsThePlayerCompleted) {
    const auto quests = Load<ConfigQuest>(
        "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\tcostSkip\t"
        "idBoost\ticonBoost\tnumBoost\n"
        "1\t6001\t12\t10\t\t\t\t3\t5\t10\t\t\t\n"
        "2\t6002\t13\t10\t\t\t\t0\t5\t10\t\t\t\n"
        "3\t6003\t12\t2\t\t\t\t-5\t5\t10\t\t\t\n");
    QuestRecord* repeating = quests->GetQuest(1);
    QuestRecord* once = quests->GetQuest(2);
    ASSERT_NE(repeating, nullptr);
    ASSERT_NE(once, nullptr);
    // Row 1 leaves idObject and skull empty. An empty idObject becomes -1 and an empty skull
    // becomes 1; the 3 further along the row belongs to the loop column.
    EXPECT_EQ(repeating->idObject, -1);
    EXPECT_EQ(repeating->skull, 1);
    EXPECT_EQ(repeating->counter(), 10);

    // The count of completed rounds is keyed by quest ID and read when counter() is called, so
    // records loaded earlier see the change.
    Hub().userData.questLoopCount[1] = 2;
    Hub().userData.questLoopCount[2] = 2;
    Hub().userData.questLoopCount[3] = 2;
    // The objective is the base plus rounds times loop. Quest 1 gives 10 + 2 * 3 = 16, and quest 2
    // has loop 0 and stays at 10. Quest 3 would give 2 + 2 * -5 = -8 and is raised to 1, so a
    // shrinking quest still asks for something.
    EXPECT_EQ(repeating->counter(), 16);
    EXPECT_EQ(once->counter(), 10);
    EXPECT_EQ(quests->GetQuest(3)->counter(), 1);
    // SetCounter replaces the base, not the final objective: the growth of 6 is still added,
    // giving 26.
    repeating->SetCounter(20);
    EXPECT_EQ(repeating->counter(), 26);
    EXPECT_EQ(quests->GetQuest(4), nullptr);
}

// ---- lucky gifts, tips, ranks, looks -----------------------------------------------------

TEST_F(CampaignTablesTest, LuckyGiftsTakeAtMostOneOfEachKindAndNeverMoreThanFour) {
    // Chances of 0 and 100 percent leave nothing to luck. Row 2 repeats kind 0 and row 7 repeats
    // kind 2, so both lose to the earlier row of their kind; row 3 has no chance. That leaves rows
    // 1, 4, 5 and 6, one from each of four kinds.
    const auto gifts = Load<ConfigLuckyMissionGift>(
        "ID\tType\tvalue\tnumber\tpercent\n"
        "1\t0\t0\t500\t100\n"
        "2\t0\t0\t900\t100\n"
        "3\t4\t0\t1\t0\n"
        "4\t1\t0\t5\t100\n"
        "5\t2\t0\t2\t100\n"
        "6\t3\t12\t1\t100\n"
        "7\t2\t1\t2\t100\n");
    // The seed must not matter with these percentages, so twenty different generators have to give
    // the same list in the same order.
    for (int seed = 0; seed < 20; ++seed) {
        Hub().random = engine::SystemRandom(seed);
        const std::vector<ConfigLuckyMissionGiftRecord*> drawn = gifts->GetRandomListLuckyMissionGift();
        std::vector<uint8_t> ids;
        for (const ConfigLuckyMissionGiftRecord* gift : drawn) {
            ids.push_back(gift->ID);
        }
        EXPECT_EQ(ids, (std::vector<uint8_t>{1, 4, 5, 6})) << "seed " << seed;
    }
    // Index 5 is the row with ID 6. Copying the record must carry over its converted kind and its
    // value.
    ConfigLuckyMissionGiftRecord copy(*gifts->records()[5]);
    EXPECT_EQ(copy.typeGift, eTypeLuckyGift::Boost);
    EXPECT_EQ(copy.value, 12);
}

// GetRecord changes the table: the first three calls walk the file order and ignore the weights,
// so even tips of weight 0 are shown. From the fourth call on, the weights decide.
TEST_F(CampaignTablesTest, EveryLoadingTipShowsOnceInFileOrderBeforeTipsAreDrawnByWeight) {
    auto tips = Load<ConfigLoadingTip>("ID\tPercent\n3\t0\n1\t0\n2\t100\n");
    EXPECT_EQ(tips->GetRecord()->ID, 3);
    EXPECT_EQ(tips->GetRecord()->ID, 1);
    EXPECT_EQ(tips->GetRecord()->ID, 2);
    // The view holds the IDs already shown, in the order shown; with all three in it, the first
    // pass is over.
    EXPECT_EQ(tips->view(), (std::vector<uint8_t>{3, 1, 2}));
    // This test seeds the static engine::Random, whereas the gift and battle tests replace the
    // generator in Hub().
    engine::Random::InitState(4);
    std::set<uint8_t> later;
    for (int i = 0; i < 50; ++i) {
        const ConfigLoadingTipRecord* tip = tips->GetRecord();
        ASSERT_NE(tip, nullptr);
        later.insert(tip->ID);
    }
    // A draw of 0 is reached by the first weight already; any other only by the third.
    EXPECT_TRUE(later.count(2));
    // Tip 3 is left unchecked because whether a draw of 0 turns up among the fifty depends on the
    // generator.
    EXPECT_FALSE(later.count(1));
}

// Thirty ranks are listed, so rank 45 falls back to row 30 itself; nothing is derived as in the
// loop-row tables.
TEST_F(CampaignTablesTest, ARankPastTheListShowsTheLastBadge) {
    std::string text = "ID\tback1\tback2\ticon1\ticon2\ticon3\ticon4\ticon5\tobIndexNeo\tadjustY\n";
    for (int rank = 1; rank <= 30; ++rank) {
        text += std::to_string(rank) + "\tb\tE\tr" + std::to_string(rank) + "\tE\tE\tE\tE\t\t\n";
    }
    const auto badges = Load<ConfigRankIcon>(text);
    EXPECT_EQ(badges->GetConfigByLevel(7)->icon1, "r7");
    EXPECT_EQ(badges->GetConfigByLevel(45)->icon1, "r30");
}

// The key joins type, hat and shield without a separator, and an empty hat counts as 0, so row 1
// becomes "1201". Types 1 and 11 collide: 1, 10, 0 and 11, 0, 0 both read "1100". The earlier row
// keeps the key, so reordering such rows changes the look that is found.
TEST_F(CampaignTablesTest, ZombieLooksAreFoundByTheirJoinedDigitsAndTheFirstOfAKeyWins) {
    const auto looks = Load<ConfigInfoZB>(
        "TypeZombie\tHaveHat\tHaveShield\tIdString\tdes\n"
        "12\t\t1\t40\ta\n"
        "1\t10\t0\t41\tb\n"
        "11\t0\t0\t42\tc\n");
    EXPECT_EQ(looks->GetConfigByKeyFind("1201")->IdString, 40);
    EXPECT_EQ(looks->GetConfigByKeyFind("1100")->IdString, 41);
    EXPECT_EQ(looks->GetConfigByKeyFind("1300"), nullptr);
}

// The lookup is by type and file order, with no draw: rows 2 and 3 are both H, and 2 is the
// answer. No row has the medium type, which gives 0 and not an error.
TEST_F(CampaignTablesTest, TheMapIconOfADifficultyIsTheFirstOfItsType) {
    const auto icons = Load<ConfigIconOnMapUI>(
        "iconID\tfuncAction\ttype\ticonName\n"
        "1\tOnClickMission\tE\te\n"
        "2\tOnClickMission\tH\th1\n"
        "3\tOnClickMission\tH\th2\n");
    EXPECT_EQ(icons->GetRandomIDEasy(), 1);
    EXPECT_EQ(icons->GetRandomIDHard(), 2);
    EXPECT_EQ(icons->GetRandomIDMedium(), 0);
    EXPECT_EQ(icons->GetConfigByID(3)->iconName, "h2");
}

// ---- zombies and combos ------------------------------------------------------------------

TEST_F(CampaignTablesTest, AZombieScaleNeedsAllThreeParts) {
    const std::string header =
        "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
        "hatId\tshieldId\tstrLocalScale\tgiftPercent\tendurance\tarmor\tspeedRegenArmor\trightAimBoss\n";
    const auto zombies = Load<ConfigZombie>(header +
                                            "1\t1\tA\t100\t40\t100\t30\t30\t40\t40\t5\t1500\t0\t0\t1.1;0.9;1.2\t5\t1\t0\t0\t0\n"
                                            "2\t1\tB\t100\t40\t100\t30\t30\t40\t40\t5\t1500\t0\t0\t1;1\t5\t1\t0\t0\t0\n");
    const ZombieRecord* whole = zombies->GetZombieRecord(1);
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole->localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(whole->localScale.y, 0.9f);
    EXPECT_FLOAT_EQ(whole->localScale.z, 1.2f);
    // The second row has just two parts, "1;1". The scale is then zero as a whole; the parts that
    // could be read are not kept.
    const ZombieRecord* partial = zombies->GetZombieRecord(2);
    EXPECT_EQ(partial->localScale.x, 0.0f);
    EXPECT_EQ(partial->localScale.z, 0.0f);
    EXPECT_EQ(zombies->GetZombieRecord(3), nullptr);
}

// The "from" column holds the thresholds 2, 5 and 10. A combo of 7 has passed 5 but not 10 and
// gets row 2; 1 is below the first threshold and gets null; 200 stays on the last row.
TEST_F(CampaignTablesTest, AComboStepIsTheLastOneReachedAndComesAsACopy) {
    const auto combos = Load<ConfigCombo>(
        "ID\tfrom\tDescription\tgold\tsound\n"
        "1\t2\tMULTI KILL\t1\t87\n"
        "2\t5\t\t3\t88\n"
        "3\t10\tMASSACRE\t8\t93\n");
    const std::unique_ptr<ConfigComboRecord> step = combos->GetGoldAtCombo(7);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ID, 2);
    EXPECT_EQ(step->eSound, EffectID::MegaKill);
    // The returned record belongs to the caller and is distinct from the one in the table, so
    // changing it leaves the table alone.
    EXPECT_NE(step.get(), combos->GetAll()[1].get());
    EXPECT_EQ(combos->GetGoldAtCombo(1), nullptr);
    EXPECT_EQ(combos->GetGoldAtCombo(200)->ID, 3);
}

// ---- positions and scenes ----------------------------------------------------------------

TEST_F(CampaignTablesTest, APositionNamesItsSceneAndTheSceneItsViewLimits) {
    const auto positions = Load<ConfigPosition>(
        "idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\n"
        "4\t14\tE\t3\t120\tpic_bridge_\n");
    const auto rotations = Load<ConfigSceneRotate>("IDScene\tminX\tmaxX\tminY\tmaxY\n3\t300\t60\t-15\t25\n");
    const PositionConfig* position = positions->GetConfigByID(4);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Pos, 14);
    // The scene ID read from the position is the key into the rotation table, so the two tables
    // must agree on it.
    const ConfigSceneRotateRecord* limits = rotations->GetConfigSceneRotateRecordByIDScene(position->idScene);
    ASSERT_NE(limits, nullptr);
    // A minimum of 300 above a maximum of 60 is kept as written, neither swapped nor rejected, so
    // readers of these limits cannot assume minX is below maxX.
    EXPECT_FLOAT_EQ(limits->minX, 300.0f);
    EXPECT_FLOAT_EQ(limits->maxX, 60.0f);
    EXPECT_FLOAT_EQ(limits->minY, -15.0f);
    EXPECT_FLOAT_EQ(limits->maxY, 25.0f);
    EXPECT_EQ(positions->GetConfigByID(5), nullptr);
    EXPECT_EQ(rotations->GetConfigSceneRotateRecordByIDScene(2), nullptr);
}

// With the middle at 120, a value of 150 goes to the left angle 60 and 90 goes to the right angle
// 180. Exactly 120 yields an empty optional, so callers must check for a target before turning.
TEST_F(CampaignTablesTest, TheSwitchButtonTurnsLeftPastTheMiddleRightShortOfItAndNotAtIt) {
    const auto directions = Load<ConfigSwitchDirection>("IDMap\tL\tM\tR\n3\t60\t120\t180\n");
    const SwitchDirectionConfig* row = directions->GetConfigByMapID(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SwitchTarget(150.0f), 60.0f);
    EXPECT_EQ(row->SwitchTarget(90.0f), 180.0f);
    EXPECT_FALSE(row->SwitchTarget(120.0f).has_value());
    EXPECT_EQ(directions->GetConfigByMapID(4), nullptr);
}

// Scene 2 has three places and scene 3 has one. The battle fixture loads this text too, and its
// caps on environment objects depend on these counts.
constexpr std::string_view kEnvironment =
    "ID\tIDScene\tpX\tpY\tpZ\tiTypeEnviroment\n"
    "1\t2\t1\t0\t5\t0\n"
    "2\t2\t2\t0\t6\t1\n"
    "3\t2\t3\t0\t7\t0\n"
    "4\t3\t4\t0\t8\t7\n";

// Places are handed out in rounds without repeats. In scene 2 the place listed last, ID 3, must
// not open the first round of a freshly loaded table.
TEST_F(CampaignTablesTest, EnvironmentPositionsGoRoundTheSceneAndTheLastIsNeverFirst) {
    auto places = Load<ConfigEnvironmentPosition>(kEnvironment);
    EXPECT_EQ(places->GetMaxNumberEnvironmentInScence(2), 3);
    EXPECT_EQ(places->records()[1]->typeEnviroment, eEnvironment::LiquidNitrogen);
    EXPECT_EQ(places->records()[3]->typeEnviroment, eEnvironment::FuelTank);
    EXPECT_FLOAT_EQ(places->records()[2]->position.z, 7.0f);
    for (int seed = 0; seed < 12; ++seed) {
        Hub().random = engine::SystemRandom(seed);
        // The round is remembered inside the table. Each pass draws four times, so without
        // reloading, the next seed would start in the middle of a round and the checks on the
        // first pick and on three distinct places would not hold.
        places = Load<ConfigEnvironmentPosition>(kEnvironment);
        std::vector<uint16_t> round;
        for (int i = 0; i < 3; ++i) {
            round.push_back(places->GetRadomPosition(2)->ID);
        }
        EXPECT_NE(round.front(), 3) << "seed " << seed;
        EXPECT_EQ(std::set<uint16_t>(round.begin(), round.end()).size(), 3u) << "seed " << seed;
        // The fourth draw comes after all three places were used and must begin another round
        // instead of running dry.
        EXPECT_NE(places->GetRadomPosition(2), nullptr);
    }
    // A scene with a single place has to return it each time, although that place is also the last
    // of its scene.
    EXPECT_EQ(places->GetRadomPosition(3)->ID, 4);
    EXPECT_EQ(places->GetRadomPosition(3)->ID, 4);
    EXPECT_EQ(places->GetRadomPosition(6), nullptr);
    EXPECT_FALSE(places->GetConfigByIDScene(6).has_value());
}

// ---- battles -----------------------------------------------------------------------------

constexpr std::string_view kBattleHeader =
    "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\tgamemoney\tpaymoney\t"
    "type\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\ttimeRelaxPerWave\tgiftInWave\t"
    "numberGiftInWave\tpowDamageReceived\tnumberEnvironment\tbiasReward\tbiasHealthZombie\tlightmap\t"
    "minbattleonmap\tHealthStone\tFuelDamage\tIDZombiePreview\n";

// An aggregate with working defaults, so a test names just the fields it cares about. Designated
// initializers must follow the order of declaration here, so moving a field breaks the tests that
// name it.
struct BattleRow {
    int id = 1;
    int difficulty = 1;
    int tier = 1;
    int position = 1;
    int gamemoney = 1000;
    // Written to the biasReward column. The difficulty draws below skip rows with 2 or 3, and the
    // bonus draw finds the row with 3.
    int bias = 1;
    // Wave numbers separated by semicolons; giftCounts is the matching list, paired by position.
    std::string gifts = "1";
    std::string giftCounts = "1";
    int environment = 0;
    float health = 1.0f;

    // The cells must follow the column order of kBattleHeader, empty ones included, because a
    // missing tab shifts all later values. The mission ID repeats the battle ID.
    std::string Line() const {
        return std::to_string(id) + "\t" + std::to_string(difficulty) + "\t" + std::to_string(tier) + "\t1\t\t" +
               std::to_string(position) + "\t" + std::to_string(gamemoney) + "\t0\t\t0\t0\t0\t\t" +
               std::to_string(id) + "\t5\t" + gifts + "\t" + giftCounts + "\t0\t" + std::to_string(environment) +
               "\t" + std::to_string(bias) + "\t" + engine::text::FormatFloat(health) + "\t0\t3\t0\t100\t0\n";
    }
};

class BattleTableTest : public CampaignTablesTest {
protected:
    // Both tables must be registered before LoadBattles runs, since a battle's position leads to
    // its scene and the scene to its number of places. Positions 1 and 2 lie in scene 2, positions
    // 3 and 4 in scene 3. Setting them anew here keeps one test's registry from deciding the next.
    void SetUp() override {
        CampaignTablesTest::SetUp();
        ConfigManager& registry = ConfigManager::instance();
        registry.configPosition = Load<ConfigPosition>(
            "idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\n"
            "1\t1\tE\t2\t0\tp\n2\t2\tE\t2\t0\tp\n3\t3\tE\t3\t0\tp\n4\t4\tE\t3\t0\tp\n");
        registry.configEnvironmentPosition = Load<ConfigEnvironmentPosition>(kEnvironment);
    }

    static std::unique_ptr<ConfigBattle> LoadBattles(const std::vector<BattleRow>& rows) {
        std::string text(kBattleHeader);
        for (const BattleRow& row : rows) {
            text += row.Line();
        }
        return Load<ConfigBattle>(text);
    }
};

// Waves "2;5" with the single count "3" pair up as 2 to 3, and wave 5 gets 0. For the repeated
// wave in "1;1" the later count 4 replaces 2. Two empty cells give an empty map, and none of these
// cases is logged as an error.
TEST_F(BattleTableTest, GiftWavesMapEachWaveToItsCountAndAWaveWithoutACountToNone) {
    const auto battles = LoadBattles({{.id = 1, .gifts = "2;5", .giftCounts = "3"},
                                      {.id = 2, .gifts = "1;1", .giftCounts = "2;4"},
                                      {.id = 3, .gifts = "", .giftCounts = ""}});
    EXPECT_EQ(battles->GetConfigByID(1)->dicNumberGiftInWave, (std::map<int32_t, int32_t>{{2, 3}, {5, 0}}));
    EXPECT_EQ(battles->GetConfigByID(2)->dicNumberGiftInWave, (std::map<int32_t, int32_t>{{1, 4}}));
    EXPECT_TRUE(battles->GetConfigByID(3)->dicNumberGiftInWave.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Battle 1 asks for 5 objects, but position 1 is in scene 2 with three places, so it gets 3.
// Battle 2 asks for 2 and keeps them. Battle 3 is in scene 3, where 4 is cut to 1.
TEST_F(BattleTableTest, EnvironmentObjectsAreCappedByThePlacesOfTheBattlesScene) {
    const auto battles = LoadBattles({{.id = 1, .position = 1, .environment = 5},
                                      {.id = 2, .position = 2, .environment = 2},
                                      {.id = 3, .position = 3, .environment = 4}});
    EXPECT_EQ(battles->GetConfigByID(1)->numberEnvironment, 3);
    EXPECT_EQ(battles->GetConfigByID(2)->numberEnvironment, 2);
    EXPECT_EQ(battles->GetConfigByID(3)->numberEnvironment, 1);
}

// An error stays within its battle. Battle 2 loses its whole gift map, even the readable wave 1,
// and battle 3 gets no environment objects because position 9 is unknown. Both still count as
// rows, battle 4 after them is complete, and the highest tier is still worked out as 4.
TEST_F(BattleTableTest, ABadBattleRowLogsItsOwnErrorAndTheOtherRowsAndTheTiersStillLoad) {
    const auto battles = LoadBattles({{.id = 1, .tier = 1, .gifts = "2"},
                                      {.id = 2, .tier = 2, .gifts = "1;x", .giftCounts = "1;1"},
                                      {.id = 3, .tier = 3, .position = 9, .environment = 2},
                                      {.id = 4, .tier = 4, .gifts = "3", .giftCounts = "2"}});
    ASSERT_TRUE(battles->isLoaded());
    EXPECT_EQ(battles->count(), 4);
    EXPECT_TRUE(battles->GetConfigByID(2)->dicNumberGiftInWave.empty());
    EXPECT_EQ(battles->GetConfigByID(3)->numberEnvironment, 0);
    EXPECT_EQ(battles->GetConfigByID(4)->dicNumberGiftInWave, (std::map<int32_t, int32_t>{{3, 2}}));
    EXPECT_EQ(battles->maxDifficuleByLevel(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Load Config ConfigBattle Error = battle 2: gift wave \"x\" is not an integer"));
    EXPECT_TRUE(log.Contains("Load Config ConfigBattle Error = battle 3: position 9 has no row"));
}

TEST_F(BattleTableTest, TheRandomBattleOfADifficultyComesFromTheTierAwayFromTakenPositions) {
    // Candidates for tier 2, medium, away from position 2: ids 4 and 6.
    const std::vector<BattleRow> rows{
        {.id = 1, .difficulty = 2, .tier = 1, .position = 1}, {.id = 2, .difficulty = 2, .tier = 2, .position = 2},
        {.id = 3, .difficulty = 1, .tier = 2, .position = 3}, {.id = 4, .difficulty = 2, .tier = 2, .position = 3},
        {.id = 5, .difficulty = 2, .tier = 2, .position = 4, .bias = 2}, {.id = 6, .difficulty = 2, .tier = 2, .position = 4},
    };
    const auto battles = LoadBattles(rows);
    const std::vector<int> taken{2};
    std::set<int32_t> chosen;
    for (int seed = 0; seed < 40; ++seed) {
        Hub().random = engine::SystemRandom(seed);
        // A second generator with the same seed predicts the choice. This ties the getter to
        // exactly one Next call, bounded by the number of candidates, with the candidates in file
        // order; an extra draw or another order would break the match.
        engine::SystemRandom twin(seed);
        const int32_t expected = twin.Next(2) == 0 ? 4 : 6;
        // The position is an output argument: the starting -1 must be replaced by that of the
        // chosen battle.
        int position = -1;
        const int32_t id = battles->GetRandomIDMedium(2, position, taken);
        EXPECT_EQ(id, expected) << "seed " << seed;
        EXPECT_EQ(position, battles->GetConfigByID(id)->idPosition);
        chosen.insert(id);
    }
    // Both candidates must come up across the seeds, so the comparison above has covered both
    // outcomes.
    EXPECT_EQ(chosen, (std::set<int32_t>{4, 6}));
}

// Level 40 is lowered to the highest tier, 2, where battle 2 is the one hard candidate. Battle 3
// is found as a bonus through its bias of 3.
TEST_F(BattleTableTest, ALevelAboveEveryTierDrawsFromTheHighestAndAMissingDifficultyLogsAndGivesZero) {
    const auto battles = LoadBattles({{.id = 1, .difficulty = 3, .tier = 1, .position = 1},
                                      {.id = 2, .difficulty = 3, .tier = 2, .position = 2},
                                      {.id = 3, .difficulty = 1, .tier = 2, .position = 3, .bias = 3}});
    int position = -1;
    EXPECT_EQ(battles->GetRandomIDHard(40, position, {}), 2);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(battles->GetRandomIDBonus(40, position, {}), 3);
    EXPECT_EQ(position, 3);

    // Battle 3 has difficulty 1 and tier 2, yet its bias keeps it out of the easy draw. With no
    // candidate, the result is 0 and the position from the previous call is overwritten with 0.
    EXPECT_EQ(battles->GetRandomIDEasy(2, position, {}), 0);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(log.Contains("Thieu config : level 2 difficult 1"));
    // Taking position 3 removes the single bonus battle. The log reports a bonus draw as
    // difficulty 0.
    EXPECT_EQ(battles->GetRandomIDBonus(2, position, {3}), 0);
    EXPECT_TRUE(log.Contains("Thieu config : level 2 difficult 0"));
}

// The row with ID -1 is the template and does not count as listed. Battle 5 is therefore two past
// the three listed ones: the money grows by two steps and the health bias goes from 4.0 to 6.0,
// while the position comes from the template.
TEST_F(BattleTableTest, AnEndlessBattleIsATemplateWithMoneyAndHealthRaisedPerBattleBeyondTheList) {
    const auto battles = LoadBattles({{.id = 1}, {.id = 2}, {.id = 3},
                                      {.id = -1, .position = 4, .gamemoney = 20000, .health = 4.0f}});
    BattleConfig* endless = battles->GetConfigByID(5);
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->battleInfoID, 5);
    EXPECT_EQ(endless->gamemoney, 20000 + 2 * DataPlayerDefault::GOLD_BATTLE_LOOP);
    EXPECT_FLOAT_EQ(endless->biasHealthZombie, 6.0f);
    EXPECT_EQ(endless->idPosition, 4);
    // Asking for an endless battle also sets the reward limit in the hub, a side effect of the
    // lookup.
    EXPECT_EQ(Hub().moneyGameRewardLimit(), DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE);
    // The derived battle is kept and returned again, while the template still holds its 20000, so
    // growth is applied to a copy and does not pile up.
    EXPECT_EQ(battles->GetConfigByID(5), endless);
    EXPECT_EQ(battles->GetConfigByID(-1)->gamemoney, 20000);
    EXPECT_EQ(battles->GetAutoInitBattle(), battles->GetConfigByID(-1));
}

TEST_F(BattleTableTest, AnEndlessRewardStopsAtTheLimitAndIdsInsideTheListAreNoBattles) {
    const auto battles = LoadBattles({{.id = 1}, {.id = 2}, {.id = -1, .gamemoney = 290000}});
    // The first endless battle sets the limit: its own reward, raised to the least limit.
    EXPECT_EQ(battles->GetConfigByID(3)->gamemoney, 291000);
    EXPECT_EQ(Hub().moneyGameRewardLimit(), DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE);
    // Fifty steps past the list, at the 1000 per step seen for battle 3, would make 290000 + 50000
    // = 340000, so the reward is held at the limit.
    const BattleConfig* far = battles->GetConfigByID(2 + 50);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->gamemoney, DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE);
    // Neither 0 nor an unlisted negative ID lies past the end of the list, so no battle is derived
    // for them.
    EXPECT_EQ(battles->GetConfigByID(0), nullptr);
    EXPECT_EQ(battles->GetConfigByID(-7), nullptr);

    // Without a row of ID -1 there is nothing to derive from, so an ID past the list gives null,
    // as does asking for the template itself.
    const auto withoutTemplates = LoadBattles({{.id = 1}});
    EXPECT_EQ(withoutTemplates->GetConfigByID(9), nullptr);
    EXPECT_EQ(withoutTemplates->GetAutoInitBattle(), nullptr);
}

}  // namespace
