// The shipped campaign: every mission of the map, the daily-bonus missions, the endless battles,
// the boss sequence and the progression tables resolve and hold the promises the battle flow,
// the map and the quest manager rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigBossOnMapByLevel.h"
#include "game/config/tables/ConfigDefaultIcon.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/config/tables/ConfigLevelUp.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestMission.h"
#include "game/config/tables/ConfigQuestType.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieKinds.h"

using namespace holdout;

namespace {

// Battles 1 to 200 are the map's missions. Battle IDs and mission IDs are separate numbers: a
// battle names its mission in missionID.
constexpr int kCampaignMissions = 200;
// The missions the starting kit plays, before the first boss.
constexpr int kStarterMissions = 9;
// First and last are both included, so there are nine daily missions.
constexpr int kFirstDailyMission = 1000;
constexpr int kLastDailyMission = 1008;
// The two boss kinds, numbered as in the zombie table's zombieType. They have templates but must
// not appear in the waves.
constexpr uint16_t kRocky = 9;
constexpr uint16_t kTroll = 19;
constexpr uint16_t kPrison = 4;
// The kinds the enemy pool has templates for; a spawn of any other gives nothing.
const std::set<uint16_t> kTemplateKinds{1, 14, 16, 17, 13, 18, 15, 6, 20, kRocky, kTroll};

// The tests read the real shipped tables through the one ConfigManager, so a failure here usually
// means that a table row has to change and not code. Two helpers carry the shared checks: one goes
// through a mission's waves, the other checks where a battle takes place. Both record failures
// without stopping the test, and name the row, mission or battle at fault.
class CampaignContentTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The preferences live in memory, so a run neither reads nor changes a stored game. They
        // are opened before the tables are initialised.
        engine::PlayerPrefs::OpenInMemory();
        ConfigManager::instance().Init();
    }
    void TearDown() override {
        // The preferences are closed last, so they are still open while the base class tears down.
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    static ConfigManager& Tables() { return ConfigManager::instance(); }

    // Checks the mission's rows: waves from 1 without gaps in file order, moving zombies the
    // pool can spawn. Returns the kinds it sends.
    static std::set<uint16_t> ExpectPlayableMission(int32_t missionID) {
        std::set<uint16_t> kinds;
        // A mission without rows is recorded with ADD_FAILURE, because the ASSERT macros work only
        // in functions that return void. The caller then gets an empty set and its loop over the
        // kinds does nothing.
        const ConfigMission::RecordRefs* rows = Tables().configMission->GetConfigByMission(missionID);
        if (!rows) {
            ADD_FAILURE() << "mission " << missionID << " has no rows";
            return kinds;
        }
        int wave = 1;
        for (const ConfigMissionRecord* row : *rows) {
            // A row belongs to the wave of the row before it or to the next one: 1, 1, 2, 3
            // passes, while in 1, 3 the second row fails. The wave then follows the row, so one
            // gap is reported once and not again for the rows after it.
            EXPECT_TRUE(row->Wave == wave || row->Wave == wave + 1) << "mission " << missionID << " row " << row->ID;
            wave = row->Wave;
            EXPECT_GT(row->Speed, 0.0f) << "row " << row->ID;
            EXPECT_GT(row->Number, 0) << "row " << row->ID;
            EXPECT_GT(row->maxZombies, 0) << "row " << row->ID;
            const ZombieRecord* zombie = Tables().configZombie->GetZombieRecord(row->IDZombie);
            // An unknown zombie is reported and the row left there, because the checks below need
            // the record.
            if (!zombie) {
                ADD_FAILURE() << "row " << row->ID << " names zombie " << row->IDZombie;
                continue;
            }
            EXPECT_TRUE(kTemplateKinds.count(zombie->zombieType)) << "row " << row->ID;
            EXPECT_NE(zombie->zombieType, kRocky) << "bosses come from the battle, not the waves";
            EXPECT_NE(zombie->zombieType, kTroll) << "bosses come from the battle, not the waves";
            kinds.insert(zombie->zombieType);
        }
        // After the loop this is the wave of the last row, which has to agree with the number of
        // waves the table reports.
        EXPECT_EQ(Tables().configMission->GetNumberWaveByMission(missionID), wave);
        EXPECT_GE(wave, 1);
        return kinds;
    }

    // The battle's position resolves to a battle scene that has view limits.
    static uint16_t ExpectPlacedBattle(const BattleConfig& battle) {
        const PositionConfig* position = Tables().configPosition->GetConfigByID(battle.idPosition);
        if (!position) {
            ADD_FAILURE() << "battle " << battle.battleInfoID << " stands at unknown position " << int(battle.idPosition);
            // An unknown position gives scene 0, which is outside the range of battle scenes, so a
            // caller that collects scenes notices it too.
            return 0;
        }
        EXPECT_GE(position->idScene, 2) << "battle " << battle.battleInfoID;
        EXPECT_LE(position->idScene, 6) << "battle " << battle.battleInfoID;
        EXPECT_NE(Tables().configSceneRotate->GetConfigSceneRotateRecordByIDScene(position->idScene), nullptr);
        // A battle may not ask for more environment places than its scene has positions for.
        EXPECT_LE(battle.numberEnvironment,
                  Tables().configEnvironmentPosition->GetMaxNumberEnvironmentInScence(position->idScene));
        return position->idScene;
    }
};

TEST_F(CampaignContentTest, EveryMissionOfTheMapResolvesToABattleWithWavesAPositionAndAScene) {
    ConfigBattle& battles = *Tables().configBattle;
    std::set<uint16_t> kindsUsed;
    std::set<uint16_t> scenesUsed;
    std::map<int, long> moneyByTier;
    for (int id = 1; id <= kCampaignMissions; ++id) {
        SCOPED_TRACE("battle " + std::to_string(id));
        const BattleConfig* battle = battles.GetConfigByID(id);
        ASSERT_NE(battle, nullptr);
        // A reward bias of 1 and a mission of its own set a map battle apart from the bonus
        // battles, which have neither.
        EXPECT_EQ(battle->biasReward, 1);
        EXPECT_NE(battle->missionID, 0);
        EXPECT_GT(battle->biasHealthZombie, 0.0f);
        EXPECT_GT(battle->gamemoney, 0);
        const uint16_t scene = ExpectPlacedBattle(*battle);
        scenesUsed.insert(scene);
        for (const uint16_t kind : ExpectPlayableMission(battle->missionID)) {
            kindsUsed.insert(kind);
        }
        // The boss is named by the battle and is missing from the wave rows, so its kind is added
        // here. Without this the comparison with all template kinds at the end could not hold.
        if (battle->bossID != 0) {
            EXPECT_EQ(battle->type, "B");
            const ZombieRecord* boss = Tables().configZombie->GetZombieRecord(battle->bossID);
            ASSERT_NE(boss, nullptr);
            EXPECT_TRUE(boss->zombieType == kRocky || boss->zombieType == kTroll);
            kindsUsed.insert(boss->zombieType);
            // The troll's routes are laid in the prison only.
            if (boss->zombieType == kTroll) {
                EXPECT_EQ(scene, kPrison);
            }
        } else {
            EXPECT_GE(battle->difficultInfo, 1);
            EXPECT_LE(battle->difficultInfo, 3);
            // Boss battles are left out of the sums, so the comparison of tiers covers the
            // ordinary battles alone.
            moneyByTier[battle->difficultByLevel] += battle->gamemoney;
        }
    }
    // The campaign pays more tier by tier.
    for (auto tier = std::next(moneyByTier.begin()); tier != moneyByTier.end(); ++tier) {
        // The map is sorted by tier, so each tier is compared with the next lower one present. The
        // rise has to be strict: sums of 100, 150, 150 fail at the third tier.
        EXPECT_GT(tier->second, std::prev(tier)->second) << "tier " << tier->first;
    }
    // Equality works both ways: no battle uses a kind without a template, and no template goes
    // unused in the campaign. The scenes are compared in the same way.
    EXPECT_EQ(kindsUsed, kTemplateKinds);
    EXPECT_EQ(scenesUsed, (std::set<uint16_t>{2, 3, 4, 5, 6}));
    // The last battle has to give its zombies more than three times the health bias of the first.
    EXPECT_GT(battles.GetConfigByID(kCampaignMissions)->biasHealthZombie, 3.0f * battles.GetConfigByID(1)->biasHealthZombie);
}

// Missions 1 to 9 send only kinds with bodies, the first battle two of them; the hub lets in
// exactly the missions whose rows and boss need no stand-in template. The refused ones are
// printed as ranges.
TEST_F(CampaignContentTest, TheStarterMissionsArePlayableAndTheHubRefusesEveryMissionNeedingAStandIn) {
    const std::set<ZombieModel> bodied{ZombieModel::Homeless, ZombieModel::Policeman, ZombieModel::Machinist};
    KvSystem* hub = KvSystem::instance();
    std::vector<int> refused;
    for (int id = 1; id <= kCampaignMissions; ++id) {
        SCOPED_TRACE("mission " + std::to_string(id));
        const BattleConfig* battle = Tables().configBattle->GetConfigByID(id);
        ASSERT_NE(battle, nullptr);
        // Wave kinds and the boss go into one set, because a single kind without a body of its own
        // is enough to close the mission.
        std::set<ZombieModel> kinds;
        for (const ConfigMissionRecord* row : *Tables().configMission->GetConfigByMission(battle->missionID)) {
            kinds.insert(static_cast<ZombieModel>(Tables().configZombie->GetZombieRecord(row->IDZombie)->zombieType));
        }
        if (battle->bossID != 0) {
            kinds.insert(static_cast<ZombieModel>(Tables().configZombie->GetZombieRecord(battle->bossID)->zombieType));
        }
        const bool needsStandIn = std::any_of(kinds.begin(), kinds.end(),
                                              [](ZombieModel kind) { return ZombieKinds::Of(kind).isStandIn; });
        // An empty answer means that the mission may be played; otherwise the text is the reason
        // for the refusal.
        const std::string why = hub->WhyMissionCannotBePlayed(MisssionInfo::ForBattle(id));
        // Checks both directions: a mission refused without need fails just like one let in by
        // mistake. The reason is printed on failure.
        EXPECT_EQ(!why.empty(), needsStandIn) << why;
        if (!why.empty()) {
            refused.push_back(id);
        }
        // For these missions the tables are held to more than the hub's answer: it has to be
        // empty, and the kinds have to be among the three listed above.
        if (id <= kStarterMissions) {
            EXPECT_EQ(why, "");
            for (const ZombieModel kind : kinds) {
                EXPECT_TRUE(bodied.count(kind)) << "kind " << static_cast<int>(kind);
            }
        }
    }
    // Groups the rows by wave. A wave that does not exist yields an empty set through the index
    // operator, so the comparison below fails in the ordinary way.
    std::map<int, std::set<ZombieModel>> firstBattle;
    for (const ConfigMissionRecord* row : *Tables().configMission->GetConfigByMission(1)) {
        firstBattle[row->Wave].insert(static_cast<ZombieModel>(Tables().configZombie->GetZombieRecord(row->IDZombie)->zombieType));
    }
    EXPECT_EQ(firstBattle[1], std::set<ZombieModel>{ZombieModel::Homeless});
    EXPECT_EQ(firstBattle[2], (std::set<ZombieModel>{ZombieModel::Homeless, ZombieModel::Machinist}));

    std::string ranges;
    // Joins neighbouring numbers into ranges: 10, 12, 13, 14 becomes "10, 12-14". The loop header
    // has no step, because the index jumps past the whole range at the end of the body.
    for (size_t i = 0; i < refused.size();) {
        size_t last = i;
        // The bound is tested before the next element is read, so the search stops at the end of
        // the list.
        while (last + 1 < refused.size() && refused[last + 1] == refused[last] + 1) {
            ++last;
        }
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(refused[i]) +
                  (last > i ? "-" + std::to_string(refused[last]) : "");
        i = last + 1;
    }
    std::cout << "Refused missions (" << refused.size() << "): " << ranges << std::endl;
    // Puts the ranges into GoogleTest's report file too, where they can be found without the
    // console output.
    RecordProperty("refusedMissions", ranges);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.front(), kStarterMissions + 1) << "the first boss battle";
}

TEST_F(CampaignContentTest, DailyBonusBattlesPlayTheMissionsDrawnForThem) {
    ConfigBattle& battles = *Tables().configBattle;
    int bonusBattles = 0;
    for (const BattleConfig& battle : battles) {
        // A mission of 0 marks a bonus battle: its waves come from a daily mission and not from
        // the battle's own row. So the battle is checked just for its place here, and the waves
        // are checked by mission number below.
        if (battle.missionID == 0) {
            ++bonusBattles;
            EXPECT_NE(battle.biasReward, 1) << "battle " << battle.battleInfoID;
            ExpectPlacedBattle(battle);
        }
    }
    // Without a single bonus battle the loop above would pass with nothing checked.
    EXPECT_GT(bonusBattles, 0);
    for (int mission = kFirstDailyMission; mission <= kLastDailyMission; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        ExpectPlayableMission(mission);
    }
}

TEST_F(CampaignContentTest, BattleIdsRunFromOneWithoutGapsAndEndlessBattlesFollowThem) {
    ConfigBattle& battles = *Tables().configBattle;
    std::vector<int32_t> listed;
    int templates = 0;
    for (const BattleConfig& battle : battles) {
        // Negative IDs mark the templates of the endless battles, which are kept out of the gap
        // check below.
        if (battle.battleInfoID < 0) {
            ++templates;
            EXPECT_EQ(battle.difficultByLevel, 0) << "templates stay out of the random draws";
            ExpectPlayableMission(battle.missionID);
        } else {
            listed.push_back(battle.battleInfoID);
        }
    }
    // Sorted first, so the order of the rows in the table does not matter.
    std::sort(listed.begin(), listed.end());
    for (size_t i = 0; i < listed.size(); ++i) {
        // Catches gaps and doubles alike: 1, 2, 2 fails at the third place, where 3 is due. It
        // stops at the first mismatch, since a gap would shift all the entries after it.
        ASSERT_EQ(listed[i], static_cast<int32_t>(i + 1));
    }
    EXPECT_GT(templates, 0);

    // The first number after the listed battles: with 200 of them it would be 201.
    const int32_t firstEndless = static_cast<int32_t>(listed.size()) + 1;
    // These IDs have no row in the table. Two neighbours and one far beyond are asked for, and
    // each battle returned has to carry the ID that was asked for and be playable like a listed
    // one.
    for (const int32_t id : {firstEndless, firstEndless + 1, firstEndless + 40}) {
        const BattleConfig* endless = battles.GetConfigByID(id);
        ASSERT_NE(endless, nullptr) << id;
        EXPECT_EQ(endless->battleInfoID, id);
        ExpectPlacedBattle(*endless);
        ExpectPlayableMission(endless->missionID);
    }
}

TEST_F(CampaignContentTest, EveryTierOffersEachDifficultyAtThreePlacesAndABonusBattle) {
    ConfigBattle& battles = *Tables().configBattle;
    const int tiers = battles.maxDifficuleByLevel();
    EXPECT_GE(tiers, 10);
    for (int tier = 1; tier <= tiers; ++tier) {
        for (int difficulty = 1; difficulty <= 3; ++difficulty) {
            // A set, because what counts is different places: five battles at two positions offer
            // just two.
            std::set<int> places;
            for (const BattleConfig* battle : battles.GetListDifficultByLevel(tier, difficulty, {})) {
                places.insert(battle->idPosition);
            }
            // Two offers on the map never use up a difficulty of the tier.
            EXPECT_GE(places.size(), 3u) << "tier " << tier << " difficulty " << difficulty;
        }
        // Bonus battles are asked for with difficulty 0, and one per tier is enough.
        EXPECT_FALSE(battles.GetListDifficultByLevelBonus(tier, 0, {}).empty()) << "tier " << tier;
    }
    for (int seed = 0; seed < 5; ++seed) {
        // Fixed seeds make the draws repeatable, and five of them test more than one lucky draw.
        KvSystem::instance()->random = engine::SystemRandom(seed);
        int position = 0;
        // The tier asked for lies five past the last one, so a draw beyond the end of the tiers
        // must still find a battle.
        EXPECT_NE(battles.GetRandomIDHard(tiers + 5, position, {}), 0);
        EXPECT_NE(battles.GetRandomIDBonus(1, position, {}), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CampaignContentTest, TheBossSequenceRunsFromOneThroughTheBossMissions) {
    const ConfigBossOnMapByLevel& sequence = *Tables().configBossOnMapByLevel;
    // Fatal, because with an empty sequence the loop below would check nothing.
    ASSERT_GT(sequence.count(), 0);
    int previousBattle = 0;
    for (int step = 1; step <= sequence.count(); ++step) {
        const BossOnMapByLevelConfig* boss = sequence.GetConfigByLevel(static_cast<uint8_t>(step));
        ASSERT_NE(boss, nullptr) << step;
        const BattleConfig* battle = Tables().configBattle->GetConfigByID(boss->battleInfoID);
        ASSERT_NE(battle, nullptr) << step;
        EXPECT_NE(battle->bossID, 0) << step;
        // Strictly rising battle numbers mean that no boss battle comes twice and the sequence
        // does not lead back. The 0 it starts from lets any first battle pass.
        EXPECT_GT(boss->battleInfoID, previousBattle) << step;
        previousBattle = boss->battleInfoID;
    }
}

// Offers are kept under their position and picker missions under their number in one map:
// no position may share a number with the picker's missions 1 to 200.
TEST_F(CampaignContentTest, NoMapPositionSharesANumberWithThePickersMissions) {
    // Guards the loop: an empty position table would otherwise pass.
    ASSERT_FALSE(Tables().configPosition->records().empty());
    for (const auto& position : Tables().configPosition->records()) {
        // 201 is the lowest number that is still free. A position numbered 200 would share its key
        // with the picker's last mission.
        EXPECT_GT(position->idPosition, 200) << int(position->idPosition);
    }
}

TEST_F(CampaignContentTest, AMissionOfEachDifficultyHasAnIconAndTheMapsPointsResolve) {
    const ConfigIconOnMapUI& icons = *Tables().configIconOnMapUI;
    // A draw of 0 means that no icon was found for the difficulty.
    EXPECT_NE(icons.GetRandomIDEasy(), 0);
    EXPECT_NE(icons.GetRandomIDMedium(), 0);
    EXPECT_NE(icons.GetRandomIDHard(), 0);
    for (const auto& icon : Tables().configDefaultIcon->GetAllConfig()) {
        // The default icons refer to two other tables, by icon and by position, and both
        // references have to lead to a row.
        EXPECT_NE(icons.GetConfigByID(icon->iconID), nullptr) << int(icon->id);
        EXPECT_NE(Tables().configPosition->GetConfigByID(icon->idPosition), nullptr) << int(icon->id);
    }
}

TEST_F(CampaignContentTest, QuestsStartThreeAtOnceRepeatForeverAndRanksAndLevelsGoOn) {
    const ConfigQuest& quests = *Tables().configQuest;
    std::set<std::pair<int, int>> firstThree;
    int repeating = 0;
    for (const QuestRecord& quest : quests) {
        // The type and the counter are checked for all quests in the table, not just for those at
        // the start.
        EXPECT_NE(Tables().configQuestType->GetQuest(quest.questType), nullptr) << quest.questId;
        EXPECT_GT(quest.counter(), 0) << quest.questId;
        if (firstThree.size() < 3) {
            firstThree.insert({quest.questType, quest.idObject});
        }
        // Counts the quests marked as repeating; more than three are required, so three can still
        // run at once when the others are done.
        repeating += quest.loop != 0 ? 1 : 0;
    }
    EXPECT_EQ(firstThree.size(), 3u);
    EXPECT_GT(repeating, 3);

    ConfigQuestMission& ranks = *Tables().configQuestMission;
    ConfigLevelUp& levels = *Tables().configLevelUp;
    // Both tables need a looping record, which the high ranks and levels below may depend on.
    EXPECT_NE(ranks.configLoop(), nullptr);
    EXPECT_NE(levels.configLoop(), nullptr);
    int previousReward = 0;
    // The upper end stays below 256 because the number is cast to uint8_t for the level lookup; a
    // larger one would wrap around and test a low level again.
    for (int rank = 1; rank <= 250; ++rank) {
        const QuestMissionRecord* row = ranks.GetMissionRecord(rank);
        ASSERT_NE(row, nullptr) << rank;
        EXPECT_GT(row->numberOfSkull, 0) << rank;
        // The total reward may stay the same from one rank to the next but must not fall.
        EXPECT_GE(row->totalReward, previousReward) << rank;
        previousReward = row->totalReward;
        ASSERT_NE(levels.GetConfigByLevel(static_cast<uint8_t>(rank)), nullptr) << rank;
    }
}

}  // namespace
