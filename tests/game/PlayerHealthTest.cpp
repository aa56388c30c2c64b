// The player's hit points in a battle: hits through the tutorial's floor and the armour,
// death, the revive record and revival, immortality, regeneration, aid kits, power mode's
// charge and the skill totals the hit points come from.

#include <cmath>

#include "BattleFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/render/CameraEffect.h"
#include "game/effects/SoundManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// Puts a real player into a loaded battle place, strikes, heals and revives it through its own
// methods, and compares the outcome with numbers worked out by hand. The fixture supplies a small
// skill table worth 100 hit points, runs one frame and calls Init, so a test begins with a full,
// living player. Damage goes in through BeHit, passes the worn armour and the tutorial floor, and
// is read back from the player, the hub's record, the log and the recorded sounds. The tutorial
// flag, the clock and the time scale are shared by the whole process, so TearDown puts them back.
constexpr int kArmourId = 1;

class PlayerHealthTest : public BattleTest {
protected:
    // The place is loaded before the player is fetched, and one frame passes before Init so that
    // the player's first start comes first. A failed assertion here ends SetUp, and the test body
    // is then not run.
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        Frames(1);  // the player's first start
        player->Init();
    }
    // Tests switch the tutorial on, freeze the clock and slow the game time. Left as they are,
    // those settings would reach the next test in the same process.
    void TearDown() override {
        KvTutorialManager::isTutorialPlay = false;
        engine::Clock::UseSystemClock();
        engine::Time::SetTimeScale(1.0f);
        BattleTest::TearDown();
    }
    // The hit points add up as 30 + 20 + 10 + 40 = 100. Fire damage is 80 + 40 = 120, ice is 60,
    // and the whole is 120 + 60 + 7 = 187. No row belongs to lightning, so its total stays at
    // zero.
    void ProvideTables() override {
        BattleTest::ProvideTables();
        // Hit points 100 from two rows of every branch; a tree-2 row counts only in the whole.
        ProvideTable("Config/ConfigSkillSpAb",
                     {"skillId\ttree\tbranch\tleaf\tlevel\ttotalDam\tareaOfEffect\tnumChain\ttimeAlive\tdamPerSecond\t"
                      "specialEff\tHP\tisDefault\tdes",
                      "1\t1\t1\t1\t1\t80\t4\t0\t2\t10\t0\t30\t1\tfire", "2\t1\t1\t2\t1\t40\t1\t0\t1\t5\t0\t20\t\tfire",
                      "3\t1\t2\t1\t1\t60\t3\t0\t3\t0\t50\t10\t1\tice", "4\t2\t1\t1\t1\t7\t0\t0\t0\t0\t0\t40\t\tbody"});
    }

    // Wears the shipped vest (20 % at level 1) with that many points left.
    void Wear(int points) {
        // The record and the worn id are written before Init, which reads them. Calling Wear again
        // refills an armour that earlier hits have worn down.
        hub->userData.armor.Set(kArmourId, InfoArmor{1, points});
        hub->userData.curArmor = kArmourId;
        player->armor->Init();
    }
    // Needs a Wear before it, because the record of kArmourId must exist to be read.
    int Durability() const { return hub->userData.armor.Find(kArmourId)->durability; }
    // The player's hit sounds played so far.
    static int Sounds() {
        int played = 0;
        for (const engine::AudioPlayRecord& record : engine::AudioMixer::recording()->records()) {
            // Matches part of the clip's name, so numbered or prefixed variants of the hit sound
            // count as well.
            played += record.clip.find("s_player_hit") != std::string::npos ? 1 : 0;
        }
        return played;
    }
    bool ReviveShown() const { return GuiManager::instance()->IsShowing("reviveUIController"); }

    PlayerController* player = nullptr;
};

TEST_F(PlayerHealthTest, InitFillsHitPointsFromTheSkillTotalAndLoadsTheWeaponAndArmour) {
    EXPECT_EQ(player->maxHP(), 100);
    EXPECT_EQ(player->curHP(), 100);
    EXPECT_EQ(player->curMP(), PlayerController::kStartMana);
    EXPECT_TRUE(player->isChangeHP && player->isChangeMP);
    EXPECT_EQ(player->name, "NotNameJet");
    EXPECT_EQ(player->gun->curGunIndex, 0) << "the first slot's weapon comes up";
    EXPECT_EQ(player->gun->handStatus, TwoHandStatus::BringGunUp);
    EXPECT_EQ(player->armor->totalArmor, 0) << "nothing worn";
    EXPECT_FALSE(player->isDead());
}

TEST_F(PlayerHealthTest, TheTutorialKeepsThePlayerAtFortyPerCentOfItsHitPoints) {
    struct Case {
        bool tutorial;
        int hp;
        int hit;
        int left;
    };
    // 100 - 95 = 5 and 45 - 30 = 15 both end at 40. A player already at 30 is lifted to 40 by the
    // hit, while 100 - 50 = 50 lies above the floor and stays. With the tutorial off the same 95
    // leaves 5.
    for (const Case& c : {Case{true, 100, 95, 40}, Case{true, 45, 30, 40}, Case{true, 40, 5, 40},
                          Case{true, 30, 5, 40}, Case{true, 100, 50, 50}, Case{false, 100, 95, 5}}) {
        SCOPED_TRACE(std::to_string(c.hp) + " hit by " + std::to_string(c.hit));
        KvTutorialManager::isTutorialPlay = c.tutorial;
        player->SetCurHP(c.hp);
        player->BeHit(c.hit, ZombieModel::Homeless, nullptr);
        EXPECT_EQ(player->curHP(), c.left);
    }
}

TEST_F(PlayerHealthTest, TheArmourTakesItsShareWhileItHasPointsAndWearsDownByIt) {
    struct Case {
        int points;
        int hit;
        int absorbed;
        int pointsLeft;
        int lost;
    };
    // 20 % of 37 is 7.4, cut to 7: the armour keeps 43 points and 30 gets through. For 40 the
    // share is 8, more than the 5 points left, so the armour drops to 0 and absorbs nothing. 20 %
    // of 4 is 0.8, cut to 0, so the armour does not wear at all.
    for (const Case& c : {Case{50, 37, 7, 43, 30}, Case{5, 40, 0, 0, 40}, Case{50, 4, 0, 50, 4}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, hit " + std::to_string(c.hit));
        Wear(c.points);
        player->SetCurHP(100);
        EXPECT_EQ(player->armor->ReduceDame(c.hit), c.absorbed);
        EXPECT_EQ(Durability(), c.pointsLeft);

        // ReduceDame has already used up points, so the armour is worn afresh before the same hit
        // goes through BeHit.
        Wear(c.points);
        // The charge adds up over hits, so it is cleared to show this hit alone.
        player->dameTake = 0;
        player->BeHit(c.hit, ZombieModel::Homeless, nullptr);
        EXPECT_EQ(player->curHP(), 100 - c.lost);
        EXPECT_EQ(player->armor->currentArmor, c.pointsLeft);
        EXPECT_EQ(Durability(), c.pointsLeft);
        EXPECT_EQ(player->dameTake, c.lost) << "the charge counts what got through";
    }
}

TEST_F(PlayerHealthTest, AnArmourTheRecordDoesNotOwnIsNotWornAndNamed) {
    hub->userData.curArmor = 7;
    player->armor->Init();
    EXPECT_EQ(player->armor->totalArmor, 0);
    EXPECT_EQ(player->armor->ReduceDame(50), 0);
    EXPECT_TRUE(log.Contains("The worn armour 7 is not among the armours owned"));
}

TEST_F(PlayerHealthTest, AFatalHitBeforeTheWinKillsAndOffersTheReviveAfterItLeavesOneHitPoint) {
    player->BeHit(150, ZombieModel::Homeless, nullptr);
    EXPECT_TRUE(player->AlreadyDead());
    EXPECT_EQ(player->curHP(), 0);
    EXPECT_EQ(Sounds(), 0) << "death has its own sound";
    EXPECT_TRUE(log.Contains("StopShotting"));
    EXPECT_TRUE(ReviveShown());
    EXPECT_TRUE(achievements->checked.empty());

    // Hidden by hand, so that seeing the offer again proves the second hit opened it.
    GuiManager::instance()->Hide("reviveUIController");
    player->BeHit(10, ZombieModel::Homeless, nullptr);
    EXPECT_TRUE(ReviveShown()) << "a hit while dead offers the revive again";

    player->Revive();
    hub->SetIsWin(true);
    // No frame has run since Revive, so the new immortality does not stop this hit yet. 100 - 150
    // would be fatal, but after the win the player is left with 1.
    player->BeHit(150, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 1);
    EXPECT_FALSE(player->AlreadyDead());
    EXPECT_EQ(Sounds(), 1);
    // Each opening of the revive offer starts the battle's hit count again.
    EXPECT_EQ(achievements->checked.back(), (KvAchievementManager::Count{AchievementType::BehitCount, 1}));
}

TEST_F(PlayerHealthTest, ImmortalityTakesTheFirstFrameAndThenHoldsForTwoSecondsOfGameTime) {
    player->Immortal();
    player->BeHit(10, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 90) << "taken in BeginImmortal";
    Frames(1);
    player->BeHit(10, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 90) << "dropped while immortal";
    // At half speed, 180 frames of a sixtieth of a second make 3 s of real time but 1.5 s of game
    // time. The 120 frames after them add 1 s, which passes the 2 s limit.
    engine::Time::SetTimeScale(0.5f);
    Frames(60 * 3);
    EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Immortal) << "1.5 s of game time";
    Frames(60 * 2);
    EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Nomal);
}

TEST_F(PlayerHealthTest, ReviveRestoresThePlayerAndBlastsTheGroundAheadEvenLookingDown) {
    player->BeHit(500, ZombieModel::Homeless, nullptr);
    // Power mode is entered here so that Revive has a powed flag to clear.
    player->PlayerPow();
    player->transform().SetPosition({1.0f, 0.0f, 2.0f});
    // Yaw 90 faces +x and pitch 45 looks down. A point 2.83 along that tilted view would lie about
    // 2.0 ahead and 2.0 below, so the checks on y and x show that the pitch is left out.
    player->transform().SetRotation(engine::Quaternion::Euler(45.0f, 90.0f, 0.0f));
    player->Revive();
    EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
    EXPECT_EQ(player->lastAct, LastAction::Revive);
    EXPECT_EQ(player->curHP(), 100);
    EXPECT_EQ(player->curMP(), PlayerController::kStartMana);
    EXPECT_FALSE(player->powed);
    ASSERT_EQ(player->grenadesUsed, 1);
    const Vector3 offset = player->lastGrenadesPoint - Vector3(1.0f, 0.0f, 2.0f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.magnitude(), 2.83f, 0.01f);
    EXPECT_GT(offset.x, 2.8f) << "ahead, facing +x";
}

TEST_F(PlayerHealthTest, RegenerationStepsOnTheWallClockOncePerGapWhileGameTimeStands) {
    // The clock is frozen before Init, so from there on wall time passes only through the Advance
    // calls.
    engine::Clock::SetFixed(engine::Clock::UtcNowTicks());
    player->Init();
    player->SetMaxMP(100);
    player->SetRegHP(7);
    player->SetRegMP(-3);
    player->SetCurHP(50);
    engine::Time::SetTimeScale(0.0f);
    // Exactly one second is not enough: the gap has to be exceeded before a step is taken.
    engine::Clock::Advance(1.0);
    Frames(1);
    EXPECT_EQ(player->curHP(), 50) << "not more than a second yet";
    engine::Clock::Advance(60.0);
    // Three frames follow a minute's wait, yet only one step of 7 is added, 50 to 57. Missed
    // seconds are not made up.
    Frames(3);
    EXPECT_EQ(player->curHP(), 57) << "one step for the whole minute";
    EXPECT_EQ(player->curMP(), PlayerController::kStartMana - 3) << "a negative regMP drains mana";
    engine::Clock::Advance(1.5);
    // 98 + 7 would be 105, so this step runs into the cap.
    player->SetCurHP(98);
    Frames(1);
    EXPECT_EQ(player->curHP(), 100) << "capped at maxHP";
}

TEST_F(PlayerHealthTest, AnAidKitHealsToFullOnlyWhenHurt) {
    hub->questManager = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
    hub->trackingManager = engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
    hub->SetAidKitCount(2);
    player->UseAidKid();
    EXPECT_EQ(hub->aidKitCount(), 2) << "refused at full hit points";
    player->SetCurHP(13);
    // Cleared so that the check below sees the flag set by using the kit, not by the earlier count
    // change.
    player->isChangeAidKitCount = false;
    player->UseAidKid();
    EXPECT_EQ(player->curHP(), player->maxHP());
    EXPECT_EQ(hub->aidKitCount(), 1);
    EXPECT_TRUE(player->isChangeAidKitCount);
    EXPECT_EQ(hub->trackingManager->timesOfUsingAidKit, 1);
}

TEST_F(PlayerHealthTest, PowerModeGreysTheViewAndItsEndClearsTheCharge) {
    player->BeHit(30, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->dameTake, 30);
    player->PlayerPow();
    EXPECT_TRUE(player->IsPow() && player->powed);
    ASSERT_TRUE(player->grayScaleEffect);
    player->PlayerUnPow();
    EXPECT_FALSE(player->IsPow());
    EXPECT_EQ(player->dameTake, 0);
    // The effect is looked for a frame later, once its removal has taken hold.
    Frames(1);
    EXPECT_EQ(player->mainCamera->gameObject().GetComponent<engine::GrayscaleEffect>(), nullptr);
    // Builds up a new charge, to show that Init clears it as well as PlayerUnPow.
    player->BeHit(20, ZombieModel::Homeless, nullptr);
    player->Init();
    EXPECT_EQ(player->dameTake, 0);
}

TEST_F(PlayerHealthTest, TheTriggerReachesTheWeaponUnlessThePlayerIsDead) {
    // Init leaves the weapon in BringGunUp, so the hands are set to Idle for the first shot to go
    // off.
    player->gun->handStatus = TwoHandStatus::Idle;
    player->gun->SetCurBullet(5);
    // Taken as a baseline, because the counter belongs to a shared instance and may not be zero.
    const int simulated = MainUIEvent::instance()->simulatedFiresDone;
    player->Fire(true, nullptr);
    player->BeHit(500, ZombieModel::Homeless, nullptr);
    player->Fire(true, nullptr);
    // The simulated fire is counted as done even for a dead player, though no bullet leaves: 5 - 1
    // = 4 stays.
    player->SimulateFire();
    EXPECT_EQ(player->gun->curBullet(), 4) << "one shot, before death";
    EXPECT_EQ(MainUIEvent::instance()->simulatedFiresDone, simulated + 1);
}

TEST_F(PlayerHealthTest, SkillTotalsAreOneRecordPerBranchAndTheWholeCountsEveryTree) {
    const SkillSpAbConfig& fire = hub->GetTotalFireSkill();
    // Equal addresses show that both calls hand out the same record and not a fresh sum.
    EXPECT_EQ(&fire, &hub->GetTotalFireSkill());
    EXPECT_EQ(fire.totalDam, 120) << "the tree-2 row of branch 1 is not fire";
    EXPECT_EQ(fire.HP, 50);
    EXPECT_EQ(hub->GetTotalSkill().totalDam, 187);
    EXPECT_EQ(hub->GetTotalIceSkill().specialEff, 50);
    EXPECT_EQ(hub->GetTotalLightningSkill().totalDam, 0);
}

TEST_F(PlayerHealthTest, TheAbilitiesTakeTheirTotalsAtTheFirstStart) {
    EXPECT_EQ(player->spAbFire->fireSpABConfig.totalDam, 120);
    EXPECT_EQ(player->spAbFire->skilltype, Skill_Type::Fire);
    EXPECT_EQ(player->spAbIce->fireSpABConfig.totalDam, 60);
    SpAbIce ice;
    // Asks for fire on purpose: the ice ability ignores the type it is given.
    ice.Initialize(Skill_Type::Fire);
    EXPECT_EQ(ice.skilltype, Skill_Type::Ice) << "always ice";
    EXPECT_EQ(player->spAbLight->skilltype, Skill_Type::Lightning);
}

}  // namespace
}  // namespace holdout::testing
