// The hub's mission selection: the battle record cache, boss battles, the tutorial's battle,
// the appearance delays, the stored current mission and the clock texts.

#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/tables/ConfigBattle.h"

namespace holdout::testing {
namespace {

using MissionSelectionTest = BattleTest;

// The ids -5, 40 and 1 to 9 fill the cache with eleven entries. The size is tested before the
// search, so even a repeated id empties a full cache: asking for 1 again leaves that single entry.
TEST_F(MissionSelectionTest, TheBattleCacheHoldsElevenAndEmptiesItselfBeforeTheTwelfthLookup) {
    EXPECT_EQ(hub->GetConfigByID(-5), nullptr);
    EXPECT_TRUE(hub->dicBattleConfig.contains(-5)) << "an id without a battle is cached as none";
    // An id past the table still gets a record carrying the id asked for, unlike -5, which gets
    // none.
    EXPECT_EQ(hub->GetConfigByID(40)->battleInfoID, 40) << "past the listed battles: an endless one";
    for (int id = 1; id <= 9; ++id) {
        hub->GetConfigByID(id);
    }
    EXPECT_EQ(hub->dicBattleConfig.size(), 11u);

    EXPECT_EQ(hub->GetConfigByID(1)->battleInfoID, 1);
    EXPECT_EQ(hub->dicBattleConfig.size(), 1u) << "emptied first, then the repeated one looked up again";
    EXPECT_FALSE(hub->dicBattleConfig.contains(-5));
}

TEST_F(MissionSelectionTest, ABattleIsABossBattleByItsTypeOrItsBoss) {
    struct Case {
        int battle;
        bool boss;
    };
    // Either sign is enough: a boss named in the row or the boss type alone. A battle without a
    // record counts as an ordinary one.
    const Case cases[] = {{kThreeWaveBattle, false}, {kRockyBattle, true}, {kTrollBattle, true},
                          {kBossTypeOnlyBattle, true}, {-5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(hub->IsBossMission(MisssionInfo::ForBattle(c.battle)), c.boss) << c.battle;
    }
    // The variant without an argument works from the selected battle's id, so that is set first.
    hub->curMissionSelect = kRockyBattle;
    EXPECT_TRUE(hub->IsBossMissionCur());
}

TEST_F(MissionSelectionTest, AMissionTakesItsBattlesPosition) {
    // The three values are the battle id, the icon and the position. The position 2 comes from the
    // battle's record.
    EXPECT_EQ(MisssionInfo::ForBattle(kTrollBattle), (MisssionInfo{kTrollBattle, 0, 2}));
    EXPECT_EQ(MisssionInfo::ForBattle(-5), (MisssionInfo{-5, 0, 0})) << "no record, no position";
    // The position passed in, 7, gives way to the record's 2. In the next check there is no
    // record, so the 7 is kept.
    EXPECT_EQ(MisssionInfo::Make(kTrollBattle, 5, 7), (MisssionInfo{kTrollBattle, 5, 2}));
    EXPECT_EQ(MisssionInfo::Make(-5, 5, 7), (MisssionInfo{-5, 5, 7}));
    hub->curMissionSelect = kTrollBattle;
    EXPECT_EQ(hub->GetCurMissionSelect(), (MisssionInfo{kTrollBattle, 0, 2}));
}

// One plain battle on the map is enough to return the current mission, whatever its icon.
// Otherwise the answer is the first offer's key, or 0 on an empty map. A battle without a record
// does not count as plain, which is why the last case gives 8.
TEST_F(MissionSelectionTest, TheTutorialPlaysTheCurrentMissionWhenTheMapOffersAPlainBattle) {
    struct Entry {
        int key;
        int battle;
        uint8_t icon;
    };
    struct Case {
        const char* what;
        std::vector<Entry> map;
        int expected;
    };
    // No case uses 7 as a key, so a result of 7 can only be the current mission.
    const int curMis = 7;
    const Case cases[] = {
        {"an empty map", {}, 0},
        {"an easy plain battle", {{4, kRockyBattle, 1}, {5, kThreeWaveBattle, 1}}, curMis},
        {"only a hard plain battle", {{4, kRockyBattle, 1}, {6, kThreeWaveBattle, 3}}, curMis},
        {"only boss battles", {{4, kRockyBattle, 1}, {6, kTrollBattle, 2}}, 4},
        {"a battle without a record", {{8, -5, 1}, {9, kRockyBattle, 3}}, 8},
    };
    hub->SetCurMis(curMis);
    for (const Case& c : cases) {
        hub->userData.dicMission.Clear();
        for (const Entry& entry : c.map) {
            hub->userData.dicMission.Set(entry.key, MisssionInfo{entry.battle, entry.icon, static_cast<uint8_t>(entry.key)});
        }
        EXPECT_EQ(hub->GetIDBattleTutorial(), c.expected) << c.what;
    }
}

TEST_F(MissionSelectionTest, TheCurrentMissionIsStoredAndIsOneBeforeAnyIs) {
    engine::PlayerPrefs::DeleteKey("CurMis");
    EXPECT_EQ(hub->CurMis(), 1);
    hub->SetCurMis(12);
    // Reading the store directly shows that the setter writes the value through at once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurMis"), 12);
    EXPECT_EQ(hub->CurMis(), 12);
}

TEST_F(MissionSelectionTest, AZombieShowsUpAfterItsAppearancesDelayAndUpToASecondMore) {
    struct Case {
        AppearanceType type;
        float base;
    };
    const Case cases[] = {{AppearanceType::Normal, 1.0f},         {AppearanceType::ClimbUp, 4.0f},
                          {AppearanceType::Falldown, 4.0f},       {AppearanceType::ClimbUpRightLeft, 4.0f},
                          {AppearanceType::FalldownLeft, 4.0f},   {AppearanceType::JumpLeft, 3.5f},
                          {AppearanceType::JumpRight, 3.5f},      {AppearanceType::CreepOutTop, 3.5f},
                          {AppearanceType::CreepOutButtom, 3.5f}, {AppearanceType::CreepOutLeft, 3.5f},
                          {AppearanceType::CreepOutRight, 3.5f},  {static_cast<AppearanceType>(42), 0.0f}};
    for (const Case& c : cases) {
        // Both starting values lie outside the possible delays, which run from 0 to 5 seconds, so
        // the first draw replaces them.
        float lowest = 99.0f;
        float highest = -1.0f;
        for (int i = 0; i < 200; ++i) {
            const float delay = hub->TimePlayZombieAppear(c.type);
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
        }
        // The delay is the type's base plus a random part of up to one second: climbing up gives 4
        // to 5 seconds. The unknown type 42 has no base and gives 0 to 1.
        EXPECT_GE(lowest, c.base) << static_cast<int>(c.type);
        EXPECT_LE(highest, c.base + 1.0f) << static_cast<int>(c.type);
        EXPECT_GT(highest - lowest, 0.5f) << "the chance spreads the delays";
    }
}

TEST_F(MissionSelectionTest, SecondsReadAsClockTexts) {
    struct Case {
        float seconds;
        const char* minute;
        const char* second;
        const char* hundredths;
        const char* joined;
    };
    // Fractions are cut, not rounded: 3.05 as a float lies just below that value, so its
    // hundredths read 4, without a leading zero. At -60 the minute is -1, and the zero put before
    // numbers below ten gives "0-1".
    const Case cases[] = {
        {600.0f, "10", "00", "00", "10:00:0"},  {59.9f, "00", "59", "90", "00:59:90"},
        {65.0f, "01", "05", "00", "01:05:0"},   {65.5f, "01", "05", "50", "01:05:50"},
        {119.5f, "01", "59", "50", "01:59:50"}, {3.25f, "00", "03", "25", "00:03:25"},
        {3.05f, "00", "03", "4", "00:03:4"},    {-60.0f, "0-1", "00", "00", "0-1:00:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KvSystem::ParseMinute(c.seconds), c.minute) << c.seconds;
        EXPECT_EQ(KvSystem::ParseSecond(c.seconds), c.second) << c.seconds;
        EXPECT_EQ(KvSystem::ParseMilisecond(c.seconds), c.hundredths) << c.seconds;
        // The joined text does not pad the hundredths, so 65 seconds ends in ":0" although the
        // separate text for them is "00".
        EXPECT_EQ(KvSystem::ParseToMSMS(c.seconds), c.joined) << c.seconds;
    }
}

}  // namespace
}  // namespace holdout::testing
