// A battle from its preparation to the win: waves released by kind within their limits, the
// relax pauses and alerts, the pace at each spawn point, the win, the bosses, pausing and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/enemies/ZombieTroll.h"
#include "game/effects/Eff_BeShot_01.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/KvEnvironment.h"
#include "game/player/controller/PlayerController.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIEvent.h"

namespace holdout::testing {
namespace {

using engine::Time;

// One zombie's release as Observe noticed it: the wave is the one current in that step, and the
// time is the clock of that step.
struct Release {
    int wave;
    ZombieModel kind;
    float time;
    engine::Vector3 position;
};

// What a played battle showed: every release, the most zombies in the scene during each wave
// and the time each wave became the current one.
struct Played {
    // In the order the zombies were marked on the radar, which the time helpers below rely on.
    std::vector<Release> releases;
    // Keyed by the value of currWaveBattle, so the maps can also hold entries outside the real
    // waves: -1 before the first one, and 3 once a mission of three waves is over.
    std::map<int, int> mostInScene;
    std::map<int, float> waveBegan;
};

// Play drives a prepared battle and records it through Observe; the static helpers then turn that
// record into counts, first times and gaps. Play expects PrepareBattle and BeginBattle to have
// been called.
class BattleFlowTest : public BattleTest {
protected:
    // Plays until the result screen shows, killing the zombie longest in the scene every
    // killEveryFrames frames (never, with 0).
    Played Play(int killEveryFrames, int maxFrames = 20000) {
        Played played;
        // Zombies released before this call are skipped. The count doubles as the index of the
        // next entry to read in the radar's list.
        size_t seen = Released();
        int wave = gameplay->currWaveBattle;
        // Observe stamps a wave only when the number changes, so the wave already current has to
        // be stamped here or waveBegan would have no entry for it.
        played.waveBegan[wave] = Time::time();
        int frame = 0;
        // The outcome of RunUntil is dropped: Play returns the same way whether the result showed
        // or maxFrames ran out. A test that needs the battle finished must check ResultShown
        // itself.
        RunUntil(
            [&] {
                // Observed before the kill below, so the step's scene count and wave are taken
                // before that death can change anything.
                Observe(played, seen, wave);
                // With 0 the first condition ends the test before the modulo, so there is no
                // division by zero. With 60, a kill falls on the 60th, 120th and 180th check.
                if (killEveryFrames > 0 && ++frame % killEveryFrames == 0) {
                    const std::vector<ZombieBase*> alive = Alive();
                    if (!alive.empty()) {
                        // Only Dead is called, not Despawn: the body leaves in its own time, and
                        // the wave goes on holding its place until then.
                        alive.front()->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
                    }
                }
                return ResultShown();
            },
            maxFrames);
        return played;
    }

    // Takes seen and wave by reference because they carry its progress from one step to the next.
    void Observe(Played& played, size_t& seen, int& wave) {
        // The wave is brought up to date before the new releases are read, so a zombie released in
        // the same step as the change is booked to the new wave.
        if (gameplay->currWaveBattle != wave) {
            wave = gameplay->currWaveBattle;
            played.waveBegan[wave] = Time::time();
        }
        const auto& marked = Rada::instance()->marked;
        // Several zombies may be marked in one step; the loop takes them all, and they share one
        // time. It relies on the list only growing at its end while a battle is played.
        for (; seen < marked.size(); ++seen) {
            const ZombieBase* zombie = marked[seen]->GetComponent<ZombieBase>();
            // Where it was started: a walker still finishing its set-up stands there a step later.
            played.releases.push_back({wave, zombie->zombieModel(), Time::time(), zombie->zombieStartPos});
        }
        // A wave seen for the first time starts from the 0 that the map creates, so each observed
        // wave gets an entry even if nobody was in the scene.
        played.mostInScene[wave] = std::max(played.mostInScene[wave], InScene());
    }

    // A kind that never came in a wave has no entry rather than a 0. Comparing the whole map
    // therefore also fails on a kind that should not have come.
    static std::map<int, std::map<ZombieModel, int>> ByWaveAndKind(const Played& played) {
        std::map<int, std::map<ZombieModel, int>> counts;
        for (const Release& release : played.releases) {
            counts[release.wave][release.kind] += 1;
        }
        return counts;
    }

    static float FirstReleaseOf(const Played& played, int wave) {
        for (const Release& release : played.releases) {
            if (release.wave == wave) {
                return release.time;
            }
        }
        // A wave without a release gives -1, which makes the callers' difference negative and
        // fails their check instead of passing by chance.
        return -1.0f;
    }

    // Seconds between the releases of one kind, in order.
    static std::vector<float> GapsOf(const Played& played, ZombieModel kind) {
        std::vector<float> gaps;
        // Negative stands for no release yet, so a release at time 0 still counts as the first.
        // Releases at 5, 7.5 and 11 s give gaps of 2.5 and 3.5; fewer than two releases give an
        // empty list.
        float last = -1.0f;
        for (const Release& release : played.releases) {
            // Other kinds are passed over without touching last, so a gap runs between two zombies
            // of the same kind even when others came between them.
            if (release.kind != kind) {
                continue;
            }
            if (last >= 0.0f) {
                gaps.push_back(release.time - last);
            }
            last = release.time;
        }
        return gaps;
    }

    // Three frames of a sixtieth of a second, 0.05 s: releases are only noticed in whole steps, so
    // exact times cannot be expected.
    static constexpr float kFrameSlack = 3.0f / 60.0f;
};

TEST_F(BattleFlowTest, AThreeWaveMissionReleasesEachWaveByKindWithinItsLimitsAndPausesBetweenWaves) {
    PrepareBattle(kThreeWaveBattle);
    EXPECT_EQ(gameplay->numberWaveBattle, 3);
    // The sum over the waves listed below: 3 + 2, then 4, then 1 + 2.
    EXPECT_EQ(gameplay->totalZombie(), 12);
    // Walkers come three in the first wave and four in the second, so the answer is the larger, 4,
    // and not 7. Mechanics come two and then one, which gives 2.
    EXPECT_EQ(gameplay->MaxZombieSpawnInBattle(static_cast<int>(ZombieModel::Homeless)), 4)
        << "a kind's instances made in advance are its most in one wave, not the battle's total";
    EXPECT_EQ(gameplay->MaxZombieSpawnInBattle(static_cast<int>(ZombieModel::Machinist)), 2);
    EXPECT_EQ(gameplay->MaxZombieSpawnInBattle(static_cast<int>(ZombieModel::Rocky)), 0);
    EXPECT_TRUE(MainUIEvent::instance()->progressVisible);
    const float begun = Time::time();
    BeginBattle();

    // One kill every 60 frames keeps making room, so waves larger than their limit can still empty
    // out.
    const Played played = Play(60);

    ASSERT_TRUE(ResultShown());
    const std::map<int, std::map<ZombieModel, int>> expected{
        {0, {{ZombieModel::Homeless, 3}, {ZombieModel::Machinist, 2}}},
        {1, {{ZombieModel::Homeless, 4}}},
        {2, {{ZombieModel::Machinist, 1}, {ZombieModel::Policeman, 2}}}};
    EXPECT_EQ(ByWaveAndKind(played), expected);
    // The limits on zombies present at once are 4, 2 and 3. The second wave has four walkers for
    // two places, so it can only pass by releasing the rest as others leave.
    EXPECT_LE(played.mostInScene.at(0), 4);
    EXPECT_LE(played.mostInScene.at(1), 2);
    EXPECT_LE(played.mostInScene.at(2), 3);

    // The first wave waits the relax pause, its mechanics 2 s more; the alert wave 3 s more.
    EXPECT_NEAR(FirstReleaseOf(played, 0) - begun, 5.0f, kFrameSlack);
    // The first mechanic belongs to the first wave, so its 7 s are the 5 s pause plus its own 2 s,
    // measured from the same start.
    const auto firstMechanic = std::find_if(played.releases.begin(), played.releases.end(),
                                            [](const Release& r) { return r.kind == ZombieModel::Machinist; });
    EXPECT_NEAR(firstMechanic->time - begun, 7.0f, kFrameSlack);
    // Measured from the moment the wave became current: 5 s of pause plus 3 s of alert make 8. The
    // third wave has no alert and stays at 5.
    EXPECT_NEAR(FirstReleaseOf(played, 1) - played.waveBegan.at(1), 8.0f, kFrameSlack);
    EXPECT_NEAR(FirstReleaseOf(played, 2) - played.waveBegan.at(2), 5.0f, kFrameSlack);
    EXPECT_EQ(MainUIEvent::instance()->alertsShown, 1);
    EXPECT_EQ(MainUIEvent::instance()->dem, 0) << "the alert of three pulses ran them all";

    EXPECT_EQ(gameplay->currentZombieDestroyed(), 12);
    EXPECT_EQ(gameplay->currWaveBattle, 3) << "after the last wave";
    EXPECT_TRUE(hub->IsWin());
    EXPECT_EQ(InScene(), 0);
    // Each kill counts once, then the battle's end.
    std::vector<KvAchievementManager::Count> counted(12, {AchievementType::KillZombie, 1});
    counted.push_back({AchievementType::FinishMission, 1});
    EXPECT_EQ(achievements->counted, counted);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "EndMission");
    EXPECT_EQ(analytics->events.back().second["Result"], "WON");
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

// Follows the two steps of winning separately: Dead counts the kill and raises the flag, and the
// later removal from the scene brings up the result.
TEST_F(BattleFlowTest, TheLastKillRaisesTheWinFlagAndItsRemovalShowsTheResult) {
    PrepareBattle(kStillBattle);
    BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 2; }));
    Alive().front()->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    EXPECT_FALSE(hub->IsWin());
    // Alive leaves out the zombie just killed, so the front is now the other one.
    ZombieBase* last = Alive().front();
    last->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    EXPECT_TRUE(hub->IsWin()) << "at the death that brings the kills to the battle's total";
    EXPECT_EQ(MainUIEvent::instance()->lastHits, 1);
    EXPECT_FALSE(ResultShown()) << "the zombie is still in the scene";
    ASSERT_TRUE(RunUntil([&] { return last->isDespawned; }));
    // Checked with no frame in between, so the result has to come from the removal itself.
    EXPECT_TRUE(ResultShown()) << "no relax pause and no wave after the last";
    EXPECT_EQ(gameplay->currentZombieDestroyed(), 2);
}

TEST_F(BattleFlowTest, TheWaveLimitHoldsAcrossSpawnPointsUntilAZombieLeaves) {
    PrepareBattle(kThreeWaveBattle);
    BeginBattle();
    // The walkers reach the player and strike; it must outlive the count.
    hub->player->timeImmortal = 1000.0f;
    hub->player->Immortal();
    // Thirty seconds without a kill, long enough for the wave to fill up to its limit and then
    // stay there.
    Frames(60 * 30);
    EXPECT_EQ(InScene(), 4) << "three walkers and two mechanics, at most four at once";
    // Five zombies against a limit of four leave one waiting; the rest of the test watches when
    // that one is let in.
    EXPECT_EQ(gameplay->gamePlayWaves[0].remainZombie, 1);
    ZombieBase* first = Alive().front();
    first->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    // Half a second after the death the place is still taken: it is the removal that frees it, not
    // the kill.
    Frames(30);
    EXPECT_EQ(InScene(), 4) << "the dead one is still in the scene";
    ASSERT_TRUE(RunUntil([&] { return first->isDespawned; }));
    ASSERT_TRUE(RunUntil([&] { return gameplay->gamePlayWaves[0].remainZombie == 0; }, 600));
    // A walker released finishes its set-up in the next physics steps, then starts.
    Frames(3);
    EXPECT_EQ(InScene(), 4);
}

// The gap at a spawn point is one second divided by the speed, plus the appearance time, plus up
// to one second more.
TEST_F(BattleFlowTest, EachSpawnPointPacesItsZombiesByItsAppearanceAndTheirSpeed) {
    PrepareBattle(kPacedBattle);
    BeginBattle();
    // Nothing is killed, so the gaps depend only on the pace and not on places becoming free.
    const Played played = Play(0, 60 * 20);
    struct Case {
        ZombieModel kind;
        float appearance;
        float speed;
    };
    // Spawn points 0, 2 and 3 of the hospital: walking in, creeping out, climbing up.
    const Case cases[] = {{ZombieModel::Homeless, 1.0f, 1.0f}, {ZombieModel::Dog, 3.5f, 0.5f},
                          {ZombieModel::Policeman, 4.0f, 2.0f}};
    for (const Case& c : cases) {
        const std::vector<float> gaps = GapsOf(played, c.kind);
        // One gap means exactly two zombies of that kind were released.
        ASSERT_EQ(gaps.size(), 1u) << static_cast<int>(c.kind);
        // Taking off the share of the speed leaves the appearance time and the extra of up to 1 s.
        // The dog at speed 0.5 loses 2 s, so its whole gap lies between 5.5 and 6.5 s; the
        // policeman at speed 2 loses 0.5 s, giving 4.5 to 5.5 s.
        const float beyondSpeed = gaps[0] - 1.0f / c.speed;
        EXPECT_GE(beyondSpeed, c.appearance - kFrameSlack) << static_cast<int>(c.kind);
        EXPECT_LE(beyondSpeed, c.appearance + 1.0f + kFrameSlack) << static_cast<int>(c.kind);
    }
    // Spawn point 0's area is 4 by 1 round its centre.
    for (const Release& release : played.releases) {
        if (release.kind == ZombieModel::Homeless) {
            // Half of each side is allowed about the centre: x from -4.5 to -0.5 and z from -25.1
            // to -24.1, with a little room for rounding.
            EXPECT_LE(std::abs(release.position.x - -2.5f), 2.0f + 1e-4f);
            EXPECT_LE(std::abs(release.position.z - -24.6f), 0.5f + 1e-4f);
        }
    }
}

TEST_F(BattleFlowTest, ASpeedOfZeroIsTakenAsOneAndLogged) {
    PrepareBattle(kStillBattle);
    EXPECT_TRUE(log.Contains("Mission 104 row 9: speed 0")) << "logged once per row";
    // The value is replaced while the battle is prepared, so the pacing never divides by 0.
    EXPECT_EQ(gameplay->listZombieMoveSpeed, (std::vector<float>{1.0f, 1.0f}));
    BeginBattle();
    const Played played = Play(0, 60 * 10);
    const std::vector<float> gaps = GapsOf(played, ZombieModel::Homeless);
    ASSERT_EQ(gaps.size(), 1u) << "the second walker comes after a finite pause";
    // At speed 1 the gap is 1 s for the speed and 1 s for walking in, plus up to 1 s: between 2
    // and 3 s.
    EXPECT_GE(gaps[0], 2.0f - kFrameSlack);
    EXPECT_LE(gaps[0], 3.0f + kFrameSlack);
}

TEST_F(BattleFlowTest, ARockyBattleIsWonOnlyWhenTheBossIsDeadAndNoServantIsLeft) {
    PrepareBattle(kRockyBattle);
    EXPECT_FALSE(MainUIEvent::instance()->progressVisible) << "the boss bar";
    BeginBattle();
    Frames(1);
    std::vector<ZombieBase*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u) << "the boss starts at once, without the relax pause";
    ZombieBase* boss = alive.front();
    EXPECT_EQ(boss->zombieModel(), ZombieModel::Rocky);
    EXPECT_NEAR(boss->transform().position().z, -24.6f, 0.5f + 1e-4f) << "at spawn point 0";

    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 3; }, 60 * 10)) << "the servants follow";
    // The servants go; with the boss alone for a check, they come again.
    for (ZombieBase* zombie : Alive()) {
        if (zombie != boss) {
            zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
            // Removed at once rather than after the time a body stays, so the boss is alone from
            // this step on.
            zombie->Despawn();
        }
    }
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 3; }, 60 * 15)) << "released anew";

    boss->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    boss->Despawn();
    // The boss's death is remembered here while the result is still held back by the two servants.
    EXPECT_TRUE(gameplay->isKilledBoss);
    EXPECT_FALSE(ResultShown()) << "servants are still in the scene";
    std::vector<ZombieBase*> servants = Alive();
    ASSERT_EQ(servants.size(), 2u);
    servants[0]->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    servants[0]->Despawn();
    EXPECT_FALSE(ResultShown());
    servants[1]->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    servants[1]->Despawn();
    EXPECT_TRUE(ResultShown());
    // As long as the first servants were given to appear, so one still waiting to be released
    // would show up.
    Frames(60 * 10);
    EXPECT_TRUE(Alive().empty()) << "no servant comes after the boss's death";
    // Five zombies have died by now, the boss and two pairs of servants, and the counter has not
    // moved.
    EXPECT_EQ(gameplay->currentZombieDestroyed(), 0) << "a boss battle does not count kills";
}

TEST_F(BattleFlowTest, TheBossAchievementsCountOnceByTheWeaponsFired) {
    struct Case {
        std::vector<int> gunsFired;
        std::vector<KvAchievementManager::Count> counted;
    };
    // Gun 7 is the one the achievement asks for. No gun at all earns the other achievement; a
    // different gun, or gun 7 together with another, earns neither.
    const Case cases[] = {
        {{}, {{AchievementType::KillBossWithoutGun, 1}}},
        {{7}, {{AchievementType::KillBossWithGun, 1}}},
        {{8}, {}},
        {{7, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunsFired.size());
        // The cases share one achievement manager, so counts from the previous case would
        // otherwise be compared again.
        achievements->counted.clear();
        achievements->currentAchievements[AchievementType::KillBossWithGun].IdObject = 7;
        PrepareBattle(kRockyBattle);
        BeginBattle();
        // One step is enough for the boss to start but too short for servants to follow, so its
        // removal alone can end the battle.
        Frames(1);
        gameplay->listGunFireInBattle = c.gunsFired;
        ZombieBase* boss = Alive().front();
        boss->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
        boss->Despawn();
        // Counts of other types are filtered out, so the comparison speaks only about the two boss
        // achievements.
        std::vector<KvAchievementManager::Count> bossCounts;
        std::copy_if(achievements->counted.begin(), achievements->counted.end(), std::back_inserter(bossCounts),
                     [](const KvAchievementManager::Count& count) {
                         return count.type == AchievementType::KillBossWithGun ||
                                count.type == AchievementType::KillBossWithoutGun;
                     });
        EXPECT_EQ(bossCounts, c.counted) << "the removal after the death counts nothing more";
        EXPECT_TRUE(ResultShown()) << "the boss was alone";
    }
}

TEST_F(BattleFlowTest, TheTrollsServantsComeInGroupsOnlyWhenItCallsThem) {
    PrepareBattle(kTrollBattle, SceneID::Prison);
    BeginBattle();
    // Ten seconds, in which the other boss's servants come unasked; here nobody may.
    Frames(60 * 10);
    std::vector<ZombieBase*> alive = Alive();
    ASSERT_EQ(alive.size(), 1u) << "no servant before the troll calls";
    auto* troll = dynamic_cast<ZombieTroll*>(alive.front());
    ASSERT_NE(troll, nullptr);

    troll->CallServants();
    // The call is taken up in the next step, not inside CallServants, so the state is read one
    // frame later.
    Frames(1);
    EXPECT_EQ(gameplay->currentZombieServantState, ZombieServant::WaitingForZombieServantDead);
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 3; }, 60 * 10));
    EXPECT_EQ(gameplay->currWaveBattle, 0) << "from the last group to the first";
    for (ZombieBase* zombie : Alive()) {
        if (zombie != troll) {
            EXPECT_EQ(zombie->zombieModel(), ZombieModel::Homeless);
        }
    }

    // Called again while the first group still lives, which removes that group before the next one
    // is sent.
    troll->CallServants();
    Frames(1);
    EXPECT_EQ(Alive().size(), 1u) << "the started servants are removed at once";
    // Each servant's death bursts the place's resident servant effect once.
    const auto* servantDeath = dynamic_cast<const Eff_BeShot_01*>(
        engine::GameObject::Find("ParticleEffects")->GetComponent<ParticleEffects>()->effZombieServantDead.Get());
    ASSERT_NE(servantDeath, nullptr);
    // Two servants were removed, each adding bl01 particles.
    EXPECT_EQ(servantDeath->bloodSplatPlacer->particleCount(), 2 * servantDeath->bl01);
    // One second more is still inside the wait of 2 s.
    Frames(60);
    EXPECT_EQ(Alive().size(), 1u) << "the next group waits 2 s";
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 3; }, 60 * 10));
    EXPECT_EQ(gameplay->currWaveBattle, 1);
    for (ZombieBase* zombie : Alive()) {
        if (zombie != troll) {
            EXPECT_EQ(zombie->zombieModel(), ZombieModel::Dog);
        }
    }
}

TEST_F(BattleFlowTest, LeavingFromThePauseScreenStopsEveryRoutineWhileTheInGameMenuOnlyHoldsThem) {
    // Both rounds hold the battle in the menu the same way and differ only in how they go on,
    // which shows that stopped time alone merely delays the releases.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        PrepareBattle(kThreeWaveBattle);
        BeginBattle();
        // Current and next state are set alike, so the battle is in its action phase with no other
        // switch pending when the menu opens.
        hub->gameCurState = hub->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
        ASSERT_TRUE(RunUntil([&] { return Released() > 0; }, 60 * 10));
        const size_t before = Released();
        hub->SwitchState(GameState::GAME_STATE_IGM);
        Frames(1);
        ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
        Frames(60 * 20);
        EXPECT_EQ(Released(), before) << "time stands still in the menu";
        if (leave) {
            // What the pause screen's exit does; time runs again on the way to the map.
            hub->endBattle = true;
            // The routines must end before time runs again; one still waiting would otherwise
            // carry on and release zombies after the battle was left.
            gameplay->StopAllRoutines();
            hub->ResumeGame();
        } else {
            hub->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
        }
        Frames(60 * 30);
        if (leave) {
            EXPECT_EQ(Released(), before);
        } else {
            // Nothing is killed, so the first wave stops at its limit of four, with the fifth
            // zombie waiting.
            EXPECT_EQ(Released(), 4u) << "the release goes on up to the wave's limit";
        }
    }
}

TEST_F(BattleFlowTest, ADailyBonusBattlePlaysOneOfTheMissions1000To1008) {
    std::vector<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        // A fixed seed for each round makes the draws the same in every run.
        engine::Random::InitState(seed);
        PrepareBattle(kDailyBattle);
        drawn.push_back(gameplay->missionID);
        // The number of zombies follows from the drawn mission: 1000 leaves 1 when divided by 3
        // and has two, 1001 has three, 1002 has one. Rows taken from another mission would break
        // the match.
        EXPECT_EQ(gameplay->totalZombie(), 1 + gameplay->missionID % 3) << "its own rows";
    }
    for (const int mission : drawn) {
        EXPECT_GE(mission, 1000);
        EXPECT_LE(mission, 1008);
    }
    // At least four different missions in twelve draws, so the choice really varies.
    EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST_F(BattleFlowTest, AnEndlessBattlePastTheListedOnesPlaysItsTemplatesMission) {
    PrepareBattle(kListedBattles + 5);
    ASSERT_NE(gameplay->currBattle, nullptr);
    // The battle keeps the number it was asked for; only its mission comes from the template.
    EXPECT_EQ(gameplay->currBattle->battleInfoID, kListedBattles + 5);
    EXPECT_EQ(gameplay->missionID, 101);
    EXPECT_EQ(gameplay->numberWaveBattle, 3);
}

TEST_F(BattleFlowTest, OnALowDeviceAWaveHoldsAtMostEightAndAKindFiveInstancesInAdvance) {
    DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::Low);
    PrepareBattle(kCrowdBattle);
    // Set back straight after the preparation: the device information is shared with other tests,
    // and the limits checked below were already fixed by PrepareBattle.
    DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::High);
    EXPECT_EQ(gameplay->gamePlayWaves[0].maxZombies, 8);
    EXPECT_EQ(gameplay->MaxZombieSpawnInBattle(static_cast<int>(ZombieModel::Homeless)), 5);
    EXPECT_EQ(pool()->zombiesSpawned.size(), 5u) << "the other two are made at release";
    BeginBattle();
    // All seven walkers fit under the limit of eight, so they can stand in the scene together
    // without a kill, although only five were made in advance.
    ASSERT_TRUE(RunUntil([&] { return InScene() == 7; }, 60 * 60));
    EXPECT_EQ(gameplay->curSpawnedZombie.at(static_cast<int>(ZombieModel::Homeless)), 7);
}

TEST_F(BattleFlowTest, AReplayPreparesTheBattleAgainButStartsNoWave) {
    PrepareBattle(kThreeWaveBattle);
    BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return Released() > 0; }, 60 * 10));
    // What the replay dialog does.
    pool()->DeSpawnAll();
    // Prepares the battle as for a first start but leaves out BeginBattle, so any release after
    // this could only come from a routine of the first run.
    gameplay->InitBattleData();
    gameplay->InitZombieWaves();
    gameplay->StartInitBattle();
    gameplay->currZombieActive = 0;
    const size_t before = Released();
    Frames(60 * 30);
    EXPECT_EQ(Released(), before) << "the routines of the first run end with its waves";
    EXPECT_EQ(gameplay->currWaveBattle, -1);
    // Still 12 and not 24: preparing again replaces the old waves and does not add to them.
    EXPECT_EQ(gameplay->totalZombie(), 12);
}

TEST_F(BattleFlowTest, ARemovalWithNoCurrentWaveChangesNothing) {
    PrepareBattle(kStillBattle);
    ASSERT_EQ(gameplay->currWaveBattle, -1);
    // An instance made in advance and not yet released; reporting it must not push the number of
    // active zombies below 0.
    gameplay->ZombieDestroyed(pool()->zombiesSpawned.front().Get());
    EXPECT_EQ(gameplay->currZombieActive, 0) << "before the first wave";
    EXPECT_EQ(gameplay->currWaveBattle, -1);

    BeginBattle();
    ASSERT_TRUE(RunUntil([&] {
        for (ZombieBase* zombie : Alive()) {
            zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
        }
        return ResultShown();
    }));
    // Hidden so that the last check can tell whether the extra removal brings the result up again.
    GuiManager::instance()->Hide("uiResultControl");
    gameplay->ZombieDestroyed(nullptr);
    EXPECT_EQ(gameplay->currZombieActive, 0) << "after the last wave";
    EXPECT_EQ(gameplay->currWaveBattle, gameplay->numberWaveBattle);
    EXPECT_FALSE(ResultShown());
}

TEST_F(BattleFlowTest, ReleasesWaitWhileThePlayerIsDownAndStopOnceItsDeathIsSettled) {
    // Prepared step by step instead of through PrepareBattle, because the real player has to be in
    // place before StartInitBattle gives it the battle's fire damage.
    hub->curMissionSelect = kThreeWaveBattle;
    LoadBattlePlace();
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    hub->player = player;
    Frames(1);
    player->SetCurHP(100);
    gameplay->InitBattleData();
    gameplay->InitZombieWaves();
    pool()->LoadZombiePrefabs(true);
    gameplay->StartInitBattle();
    EXPECT_EQ(player->spAbFireEnvir->fireSpABConfig.totalDam, 156) << "the battle's fuel damage";
    BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return Released() == 1; }, 60 * 10));
    player->SetCurHP(0);
    // Twenty seconds at zero health: the releases are held back, not cancelled, as the return of
    // health shows next.
    Frames(60 * 20);
    EXPECT_EQ(Released(), 1u);
    player->SetCurHP(100);
    EXPECT_TRUE(RunUntil([&] { return Released() == 4; }, 60 * 20)) << "nothing was dropped";
    // Makes room for the fifth zombie of the wave, so only the player's state can be what keeps it
    // from coming.
    Alive().front()->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    player->currentPlayerState = PlayerController::ePlayerState::Dead;
    Frames(60 * 20);
    EXPECT_EQ(Released(), 4u);
}

TEST_F(BattleFlowTest, RewardsOfOneKindAndValueMergeIntoTheFirstRecord) {
    PrepareBattle(kThreeWaveBattle);
    auto record = [](eTypeLuckyGift kind, uint8_t value, int number) {
        auto made = std::make_shared<ConfigLuckyMissionGiftRecord>();
        made->typeGift = kind;
        made->value = value;
        made->number = number;
        return made;
    };
    // Kept so the test can see that the list holds this very record and that later amounts are
    // added to it: 100 + 50 = 150.
    const auto first = record(eTypeLuckyGift::GameMoney, 0, 100);
    gameplay->AddTotalReward(first);
    gameplay->AddTotalReward(record(eTypeLuckyGift::Boost, 12, 1));
    gameplay->AddTotalReward(record(eTypeLuckyGift::GameMoney, 0, 50));
    // The same kind with another value stays apart, which makes three records: money of value 0,
    // the boost, and money of value 1.
    gameplay->AddTotalReward(record(eTypeLuckyGift::GameMoney, 1, 5));
    ASSERT_EQ(gameplay->totalReward->size(), 3u);
    EXPECT_EQ(gameplay->totalReward->front(), first);
    EXPECT_EQ(first->number, 150);
    EXPECT_TRUE(gameplay->itemDrops->empty());

    // An absent list is different from an empty one: adding a reward does not create it.
    gameplay->totalReward.reset();
    gameplay->AddTotalReward(record(eTypeLuckyGift::GameMoney, 0, 100));
    EXPECT_FALSE(gameplay->totalReward.has_value()) << "outside a battle nothing is kept";
}

TEST_F(BattleFlowTest, StartingTheBattleSetsItsFireDamageEnvironmentAndCounters) {
    // A per-battle head-shot quest part done and a battles quest not begun.
    hub->userData.questMissionData.Set(901, QuestData::createQuestData(901, QuestType::HeadshotPerBattle, 5, 3, 0, -1,
                                                                       0, false, 0));
    hub->userData.questMissionData.Set(902, QuestData::createQuestData(902, QuestType::TakeBattle, 3, 0, 0, -1, 0,
                                                                       false, 0));
    PrepareBattle(kThreeWaveBattle);
    EXPECT_EQ(hub->userData.countBattleInit, 3);
    EXPECT_EQ(hub->userData.questMissionData.at(901).currCounter, 0) << "the per-battle count starts again";
    EXPECT_EQ(hub->userData.questMissionData.at(901).oneTimeOffer, 1);
    // The battle is counted when it starts, whatever its outcome.
    EXPECT_EQ(hub->userData.questMissionData.at(902).currCounter, 1);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "StartMission");
    EXPECT_EQ(analytics->events.back().second["BattleID"], "1");
    EXPECT_EQ(KvEnvironment::instance()->placed.size(), 1u);
    EXPECT_EQ(gameplay->totalReward->size(), 0u);
}

}  // namespace
}  // namespace holdout::testing
