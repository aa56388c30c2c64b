// A pooled zombie of a test kind in a battle place: its set-up a step per physics step, its
// start, its attacks on the player, its speeds, its removal after its death clip, and many
// lives of one object.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ZombieTestKind.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/ui/battle/HealthBar.h"

namespace holdout::testing {
namespace {

using engine::Time;
using engine::Vector3;

// Runs a test zombie from the pool through its whole life in a loaded battle place, with a
// stand-alone player as its target. Spawn takes the object from the pool, and Started also asks
// for the start and runs frames until the set-up steps are done and the start has taken. From
// there the tests call the zombie's methods or play its clips directly, let frames pass and read
// the counters kept by the player, the state machine and the log. Time is counted in frames of a
// sixtieth of a second, so waits are checked a little before and a little after their end.
constexpr int kBrokenLegZombie = 61;
// The pool adds this much to an object's uuid when it hands the object out again.
constexpr int kOneLife = 1;

class ZombieBaseTest : public BattleTest {
protected:
    // The test kind has to be registered before the pool loads its prefab, and the battle place
    // has to be loaded before the pool and the hub are used.
    void SetUp() override {
        BattleTest::SetUp();
        RegisterTestZombie();
        LoadBattlePlace();
        pool()->LoadZombiePrefab(ZombieModel::Homeless, kTestZombiePath, false);
        // A player is made only if the battle place has not provided one. Either way the hub
        // refers to it, as the zombie's hit goes through the hub.
        if (!hub->player) {
            hub->player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        }
        player = hub->player.Get();
        // Templates outlast a test. The flag records that this fixture registered the bar, so that
        // TearDown removes only its own and leaves one that was there before.
        if (!engine::Templates::Has(EffectPoolManager::kHealthBarPath)) {
            ownBarTemplate = true;
            engine::Templates::Register(EffectPoolManager::kHealthBarPath, [] {
                engine::GameObject* bar = engine::GameObject::Create("HPBarZB");
                bar->AddComponent<HealthBar>();
                return bar;
            });
        }
    }
    void TearDown() override {
        // Some tests stop or restart game time. Setting the scale back here covers a test that
        // ends early on a failed assertion while time is stopped.
        engine::Time::SetTimeScale(1.0f);
        engine::Templates::Unregister(kTestZombiePath);
        if (ownBarTemplate) {
            engine::Templates::Unregister(EffectPoolManager::kHealthBarPath);
        }
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        BattleTest::ProvideTables();
        // The row for zombie 61 has 0 in the lLegHP column, which is what the unbreakable leg case
        // needs.
        ProvideTable("Config/Zombie/ConfigZombie",
                     {"zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\t"
                      "attackSpeed\thatId\tshieldId\tstrLocalScale\tgiftPercent\tendurance\tarmor\tspeedRegenArmor\t"
                      "rightAimBoss",
                      ZombieRow(kWalker, 1),
                      "61\t1\tLame\t100\t35\t100\t30\t30\t0\t40\t6\t1600\t0\t0\t1;1.5;1\t4\t1\t0\t0\t0"});
    }

    // The bias multiplies the health values of the row. The result is null when the pool hands out
    // no object, and the zombie is not yet set up when this returns.
    TestZombie* Spawn(int id = kWalker, float bias = 1.0f) {
        engine::GameObject* object = pool()->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), id,
                                                             Gameplay::ZOMBIE_HIDDEN_PLACE, true, bias);
        return object ? object->GetComponent<TestZombie>() : nullptr;
    }
    // Handed out, set up and started at the point.
    TestZombie* Started(const Vector3& at = {0.0f, 0.0f, -5.0f}) {
        TestZombie* zombie = Spawn();
        // The start is asked for while the set-up still runs, so this call does not take at once.
        // The zombie repeats it by itself, and the wait below gives it up to 60 frames.
        zombie->StartAction(AppearanceType::Normal, at);
        EXPECT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 60));
        return zombie;
    }
    // Converts seconds to whole frames, rounding to the nearest: 0.5 s is 30 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Plays the clip directly, past the state machine, so a test gets the clip's events without
    // first leading the machine into the state.
    void Play(ZombieBase* zombie, const char* clip) { zombie->GetComponent<engine::Animation>()->Play(clip); }

    // Kept apart from the hub's reference, so the hit counts can still be read after a test has
    // reset that one.
    PlayerController* player = nullptr;
    bool ownBarTemplate = false;
};

TEST_F(ZombieBaseTest, SetUpTakesOneBaseStepPerPhysicsStepThenTheKindsSteps) {
    int initRaised = 0;
    TestZombie* zombie = Spawn();
    // The handler is added right after the spawn, before a physics step has run, so it cannot miss
    // the event.
    zombie->OnZombieInit.Add(this, [&] { ++initRaised; });
    EXPECT_EQ(zombie->initZombieState, InitState::INIT_STEP_BASE_1);
    EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_INITIALIZING);
    EXPECT_EQ(zombie->myRagdollState, RagdollState::All) << "until the second step";
    EXPECT_FALSE(zombie->IsInitialized());

    ASSERT_TRUE(RunUntil([&] { return zombie->IsInitialized(); }, 60));
    using S = InitState;
    // The whole list is compared, so a step that is skipped, repeated or out of order fails. Four
    // base steps come first, then the three of the kind.
    EXPECT_EQ(zombie->stepsRun, (std::vector<S>{S::INIT_STEP_BASE_1, S::INIT_STEP_BASE_2, S::INIT_STEP_BASE_3,
                                                S::INIT_STEP_BASE_4, S::INIT_STEP_SUB_1, S::INIT_STEP_SUB_2,
                                                S::INIT_STEP_SUB_3}))
        << "one step a physics step, nothing once set up";
    EXPECT_EQ(initRaised, 1);
    EXPECT_EQ(static_cast<int>(zombie->myRagdollState), 14) << "every death but a plain one";
    EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_INITIALIZED);
    EXPECT_EQ(zombie->saveOldHPBulletHit, zombie->totalHP);
    EXPECT_NE(zombie->stateManager(), nullptr);
    EXPECT_EQ(zombie->transform().localScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(ZombieBaseTest, AStartAskedDuringSetUpIsRepeatedUntilItTakes) {
    TestZombie* zombie = Spawn();
    const Vector3 at{1.0f, 0.0f, -7.0f};
    // The call returns false but is remembered in willStartAction, together with the place and the
    // appearance. The checks at the end show that the repeated start used the same values.
    EXPECT_FALSE(zombie->StartAction(AppearanceType::ClimbUp, at));
    EXPECT_TRUE(zombie->willStartAction);
    ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 60));
    EXPECT_GT(zombie->startsAsked, 2) << "asked again each physics step";
    EXPECT_FALSE(zombie->willStartAction);
    EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_LIVING);
    EXPECT_EQ(zombie->zombieAppType, AppearanceType::ClimbUp);
    EXPECT_EQ(zombie->transform().position(), at);
}

// A health of 35 at bias 1.5 is 52.5 and becomes 52; 30 becomes 45 and 40 becomes 60. The damage
// of 6 and the attack speed of 1600 are not scaled.
TEST_F(ZombieBaseTest, PartHealthsAreTheRowsTimesTheBiasCutTowardZero) {
    struct Case {
        int id;
        float bias;
        int total, head, body, lArm, rArm, lLeg, rLeg;
    };
    // A part whose row says 0 gets the largest int instead, since a health of 0 would mean a limb
    // already lost.
    constexpr int kUnbreakable = std::numeric_limits<int>::max();
    const Case cases[] = {
        {kWalker, 1.5f, 150, 52, 150, 45, 45, 60, 60},
        {kWalker, 1.0f, 100, 35, 100, 30, 30, 40, 40},
        {kBrokenLegZombie, 1.0f, 100, 35, 100, 30, 30, kUnbreakable, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.bias));
        const ZombieBase* zombie = Spawn(c.id, c.bias);
        EXPECT_EQ(zombie->totalHP, c.total);
        EXPECT_EQ(zombie->curTotalHP, c.total);
        EXPECT_EQ(zombie->curHeadHP, c.head);
        EXPECT_EQ(zombie->curBodyHP, c.body);
        EXPECT_EQ(zombie->curLArmHP, c.lArm);
        EXPECT_EQ(zombie->curRArmHP, c.rArm);
        EXPECT_EQ(zombie->curLLegHP, c.lLeg);
        EXPECT_EQ(zombie->curRLegHP, c.rLeg);
        EXPECT_EQ(zombie->damage, 6);
        EXPECT_EQ(zombie->attackSpeed, 1600);
    }
    EXPECT_FALSE(log.Contains("CMNR"));
}

TEST_F(ZombieBaseTest, TheAttackIsDrawnByTheMachinesBodyAndTheArmsLeft) {
    using A = AnimAttackType;
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one binds a new
        // machine to the same zombie and returns it.
        ZombieStateManager* (*bind)(TestZombie&);
        bool leftArm;
        bool rightArm;
        std::set<A> drawn;
    };
    const auto walk = [](TestZombie& z) -> ZombieStateManager* { return z.Bind<WalkMachine>(); };
    const auto crawl = [](TestZombie& z) -> ZombieStateManager* { return z.Bind<CrawlMachine>(); };
    // The arms matter to the walker and the crawler. A walker with both arms draws from three
    // attacks, with one arm it uses that arm, and with none its head. The last row shows the
    // fallback for a machine type without a rule of its own: LeftHandDown, even with both arms
    // gone.
    const Case cases[] = {
        {"walk, both arms", walk, true, true, {A::LeftHandDown, A::LeftHandUp, A::RightHandDown}},
        {"walk, left arm gone", walk, false, true, {A::RightHandDown}},
        {"walk, right arm gone", walk, true, false, {A::LeftHandDown}},
        {"walk, both gone", walk, false, false, {A::Head}},
        {"crawl, both arms", crawl, true, true, {A::LeftHandDown}},
        {"crawl, left arm gone", crawl, false, true, {A::LeftHandUp}},
        {"crawl, right arm gone", crawl, true, false, {A::LeftHandDown}},
        {"boss", [](TestZombie& z) -> ZombieStateManager* { return z.Bind<BossMachine>(); }, true, true,
         {A::LeftHandDown, A::LeftHandUp}},
        {"dog", [](TestZombie& z) -> ZombieStateManager* { return z.Bind<DogMachine>(); }, true, true, {A::Head}},
        {"boomer", [](TestZombie& z) -> ZombieStateManager* { return z.Bind<BoomerMachine>(); }, true, true, {A::Head}},
        {"toad", [](TestZombie& z) -> ZombieStateManager* { return z.Bind<ToadMachine>(); }, true, true, {A::Head}},
        {"a class without a row", [](TestZombie& z) -> ZombieStateManager* { return z.Bind<PlainMachine>(); }, false,
         false, {A::LeftHandDown}},
    };
    TestZombie* zombie = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieStateManager* machine = c.bind(*zombie);
        zombie->curLArmHP = c.leftArm ? 1 : 0;
        zombie->curRArmHP = c.rightArm ? 1 : 0;
        std::set<A> drawn;
        // The seeds make the draws repeatable, and 200 of them give each possible attack ample
        // chance to appear. The sets must be equal, so a missing attack fails as well as an extra
        // one.
        for (int seed = 1; seed <= 200; ++seed) {
            engine::Random::InitState(seed);
            // The attack of the round before took the attacking lock. Freeing it lets each round
            // start alike.
            machine->UnLockAll();
            zombie->Attack(&player->gameObject());
            drawn.insert(machine->attackType);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(ZombieBaseTest, AnAttackWithoutAMachineOnlyPlaysItsSound) {
    TestZombie* zombie = Spawn();
    ASSERT_EQ(zombie->stateManager(), nullptr) << "bound at the kind's second step";
    engine::RecordingAudioBackend* recording = engine::AudioMixer::recording();
    ASSERT_NE(recording, nullptr);
    // Drops the sounds recorded so far, so the count below is that of the attack alone.
    recording->Clear();
    zombie->Attack(&player->gameObject());
    EXPECT_EQ(recording->records().size(), 1u);
    zombie->Attack(nullptr);
    EXPECT_EQ(recording->records().size(), 1u) << "only against an object";
}

TEST_F(ZombieBaseTest, TheAttackClipsEventHitsThePlayerWithTheZombiesDamage) {
    TestZombie* zombie = Started();
    Play(zombie, "attack");
    // Stops 0.1 s before the clip's event. The next 0.2 s cross it, so the hit has to come from
    // the event and not from the start of the clip.
    Seconds(kAttackDoneSeconds - 0.1f);
    EXPECT_EQ(player->hitsTaken, 0);
    Seconds(0.2f);
    EXPECT_EQ(player->hitsTaken, 1);
    EXPECT_EQ(player->lastHitDamage, 6);
    EXPECT_EQ(player->lastHitModel, ZombieModel::None);
    EXPECT_EQ(player->lastAttacker.Get(), zombie);

    // AttackDone is called directly, with the hub no longer naming a player. The count is read
    // through the fixture's own pointer and must not rise.
    hub->player.Reset();
    zombie->AttackDone();
    EXPECT_EQ(player->hitsTaken, 1) << "no player, no hit";
}

TEST_F(ZombieBaseTest, TheAttackPauseHoldsAttackingForTheAttackSpeedInGameTime) {
    TestZombie* zombie = Started();
    auto* machine = static_cast<WalkMachine*>(zombie->stateManager());
    zombie->Attack(&player->gameObject());
    ASSERT_TRUE(machine->IsLock(AnimLock::Attacking));
    // Raising the change from Attack to Idle by hand tells the zombie that its attack clip is
    // over, which starts the pause of 1600 ms.
    zombie->animManager->OnStateChanged.Raise(AnimationInfo{"Attack", 1.0f}, AnimationInfo{"Idle", 1.0f});
    Seconds(1.0f);
    // The 2 s spent at time scale 0 would outlast the pause if it ran on real time. In game time
    // only 1.0 s has passed, and after the next half second 1.5 s.
    Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_TRUE(machine->IsLock(AnimLock::Attacking)) << "a pause holds the wait";
    Time::SetTimeScale(1.0f);
    Seconds(0.5f);
    EXPECT_TRUE(machine->IsLock(AnimLock::Attacking));
    // An attack during the pause reaches the machine, so the count of requests rises, but it does
    // not start the wait again: the lock still ends on time, at 1.65 s.
    zombie->Attack(&player->gameObject());
    EXPECT_EQ(machine->attackRequests, 2);
    Seconds(0.15f);
    EXPECT_FALSE(machine->IsLock(AnimLock::Attacking)) << "1.6 s of game time";
}

TEST_F(ZombieBaseTest, AZombieThrowsWithAllItsLimbsAtThePlayerNearerThanTen) {
    TestZombie* zombie = Started();
    // With the player at the origin, the zombie's z is the distance between them.
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    struct Case {
        float distance;
        int lostLimb;  // 0: none; 1..4: left arm, right arm, left leg, right leg
        bool canThrow;
    };
    // The limit itself is outside: 9.99 allows a throw and 10.0 does not. One lost arm or leg is
    // enough to rule it out at any range.
    const Case cases[] = {{9.99f, 0, true}, {10.0f, 0, false}, {3.0f, 1, false}, {3.0f, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " limb " + std::to_string(c.lostLimb));
        zombie->transform().SetPosition({0.0f, 0.0f, c.distance});
        // The order of the pointers matches the numbers of lostLimb, so limb i + 1 is the one set
        // to 0.
        int* limbs[] = {&zombie->curLArmHP, &zombie->curRArmHP, &zombie->curLLegHP, &zombie->curRLegHP};
        for (int i = 0; i < 4; ++i) {
            *limbs[i] = c.lostLimb == i + 1 ? 0 : 30;
        }
        EXPECT_EQ(zombie->CanThrow(), c.canThrow);
        // A buff needs the four limbs too but not the range: at distance 10 the zombie can still
        // buff.
        EXPECT_EQ(zombie->CanBuff(), c.lostLimb == 0);
    }
}

TEST_F(ZombieBaseTest, SlowMotionAndFreezingStartFromTheOriginalSpeed) {
    struct Case {
        const char* name;
        void (*act)(ZombieBase&);
        float moveFactor;
        float animationSpeed;
    };
    // The factors do not multiply. Freezing during slow motion keeps 0.02, and ending slow motion
    // while frozen keeps 0.01. SlowDown cuts the movement to 0.3 and leaves the animation at full
    // speed.
    const Case cases[] = {
        {"slowed down", [](ZombieBase& z) { z.SlowDown(); }, 0.3f, 1.0f},
        {"slow motion, then frozen", [](ZombieBase& z) { z.SetSlowMotion(0.02f); z.FreezeZombie(); }, 0.02f, 0.02f},
        {"frozen, then slow motion ends", [](ZombieBase& z) { z.FreezeZombie(); z.ResumeSlowMotion(); }, 0.01f, 0.01f},
        {"frozen, then thawed", [](ZombieBase& z) { z.FreezeZombie(); z.UnfreezeZombie(); }, 1.0f, 1.0f},
        {"slow motion ends", [](ZombieBase& z) { z.SetSlowMotion(0.02f); z.ResumeSlowMotion(); }, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZombie* zombie = Started();
        zombie->SetOriginalSpeed(2.0f);
        c.act(*zombie);
        EXPECT_FLOAT_EQ(zombie->moveSpeed, 2.0f * c.moveFactor);
        // The machine is told the speed as well, so the two must agree: with an original speed of
        // 2, SlowDown gives 0.6 in both.
        EXPECT_FLOAT_EQ(static_cast<WalkMachine*>(zombie->stateManager())->lastMoveSpeed, 2.0f * c.moveFactor);
        EXPECT_FLOAT_EQ(zombie->animManager->curAnimSpeed, c.animationSpeed);
        // Hands the object back to the pool, so the next case begins with a fresh life at its
        // original speeds.
        zombie->Despawn();
    }
}

TEST_F(ZombieBaseTest, TheDeathClipRemovesTheZombieItsLengthAndALittleLater) {
    TestZombie* living = Started({2.0f, 0.0f, -5.0f});
    TestZombie* dying = Started();
    dying->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    EXPECT_EQ(dying->livingState, ZombieLivingState::ZOMBIE_DYING);
    Play(dying, "dead");
    // The living zombie plays the same clip without a call to Dead, so its clip event must be
    // ignored.
    Play(living, "dead");
    // One frame is enough for the clip's event to arrive and hand over the clip's length, which
    // the removal wait is built on.
    Frames(1);
    EXPECT_FLOAT_EQ(dying->timeDestroying, kDeathClipSeconds);
    // With the frame before, about 2.72 s have passed, short of the 2.8 s wait. The next 0.2 s go
    // past it.
    Seconds(2.7f);
    EXPECT_FALSE(dying->isDespawned) << "the clip's 2 s and 0.8 s";
    Seconds(0.2f);
    EXPECT_TRUE(dying->isDespawned);
    EXPECT_FALSE(living->isDespawned) << "a death clip outside a death does nothing";
}

TEST_F(ZombieBaseTest, SlowMotionDuringTheRemovalWaitStartsItAgainLonger) {
    TestZombie* zombie = Started();
    zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    // DeadDone is called directly, so the wait begins at a known moment without playing a clip.
    zombie->DeadDone(kDeathClipSeconds);
    Seconds(1.0f);
    ASSERT_TRUE(zombie->isDestroying);
    zombie->SetSlowMotion(0.02f);
    // The wait starts again from the moment slow motion is set. Without the restart the zombie
    // would be gone 1.8 s later, as 1 s of the 2.8 s has already passed.
    const float wait = kDeathClipSeconds + gameplay->timePow;
    Seconds(wait - 0.1f);
    EXPECT_FALSE(zombie->isDespawned) << "the clip's length and the slow motion's, from now";
    Seconds(0.2f);
    EXPECT_TRUE(zombie->isDespawned);
}

TEST_F(ZombieBaseTest, HealthBarsQueuedInOneFrameAreShownOnePerFrameInOrder) {
    TestZombie* zombie = Started();
    // The three calls fall in one frame, so they have to be queued. Showing them at once would
    // leave only the last one visible.
    zombie->ShowHP(0.9f, ShowHPType::Total);
    zombie->ShowHP(0.5f, ShowHPType::Hat);
    zombie->ShowHP(0.25f, ShowHPType::Shield);
    const ShowHPType types[] = {ShowHPType::Total, ShowHPType::Hat, ShowHPType::Shield};
    const float values[] = {0.9f, 0.5f, 0.25f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Frames(1);
        auto& bars = EffectPoolManager::instance()->diczbGO;
        // The bars are keyed by the zombie's object, so the entry is looked up anew after each
        // frame.
        const auto found = bars.find(&zombie->gameObject());
        ASSERT_NE(found, bars.end());
        const HealthBar* bar = found->second->GetComponent<HealthBar>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->goStick.Get(), &zombie->gameObject());
        EXPECT_EQ(bar->shown, types[i]);
        EXPECT_FLOAT_EQ(bar->value, values[i]);
    }
}

TEST_F(ZombieBaseTest, TheShadowKeepsItsPlaceJustAboveTheGround) {
    TestZombie* zombie = Started();
    Frames(1);
    ASSERT_TRUE(zombie->shadow);
    // The position is local to the parent. The small height keeps the shadow from lying in the
    // same plane as the ground.
    EXPECT_EQ(zombie->shadow->localPosition(), Vector3(0.2f, 0.013f, -0.1f));
}

// One pooled object, three lives: the first removed by a wave clear while its removal still
// waits and handed out again at once.
TEST_F(ZombieBaseTest, NoRoutineOfAnEarlierLifeActsOnALaterOne) {
    int destroyed = 0;
    TestZombie* zombie = Started();
    // The handler is added once, in the first life, and goes on counting in the later ones, so the
    // totals below cover all three lives.
    zombie->OnZombieDestroyed.Add(this, [&] { ++destroyed; });
    const int firstLife = zombie->uuid;

    zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    Play(zombie, "dead");
    Seconds(1.0f);
    ASSERT_TRUE(zombie->isDestroying);
    // The removal wait is still running here. If it outlived this call, it would remove the zombie
    // in the middle of its second life.
    zombie->Despawn();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(zombie->isDestroying) << "the wait ends with the removal";
    ASSERT_EQ(Started(), zombie) << "the pool hands the same object out again";
    EXPECT_EQ(zombie->uuid, firstLife + kOneLife);

    // Five seconds are well over the 2.8 s of the old wait, so a leftover routine would have acted
    // by now.
    Seconds(5.0f);
    EXPECT_FALSE(zombie->isDespawned) << "the first life's removal is gone";
    EXPECT_EQ(destroyed, 1);
    Play(zombie, "attack");
    Seconds(1.0f);
    // Exactly one hit shows that the clip's event is not bound a second time when the object is
    // used again.
    EXPECT_EQ(player->hitsTaken, 1);
    zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    Play(zombie, "dead");
    ASSERT_TRUE(RunUntil([&] { return zombie->isDespawned; }, 60 * 4));
    EXPECT_EQ(destroyed, 2);

    ASSERT_EQ(Started(), zombie);
    Play(zombie, "attack");
    Seconds(1.0f);
    EXPECT_EQ(player->hitsTaken, 2);
    zombie->Despawn();
    // The second call finds the zombie already removed and must not raise the event again.
    zombie->Despawn();
    EXPECT_EQ(destroyed, 3) << "once a life";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace holdout::testing
