// A zombie's damage and death: bullets by body part, headshot rewards, the hits of a frame
// processed a frame later, ability and damage-over-time hits, the death booked once, the
// ragdoll's push and removal, and the stand-ins the death reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ZombieTestKind.h"
#include "engine/pool/Pool.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/EffectID.h"
#include "game/content/effects/EffectTemplates.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/GunShotEffects.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombieStandInKind.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/rewards/Gift.h"
#include "game/ui/battle/Combo.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/GiftController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/battle/ShowDamageController.h"
#include "game/ui/map/ControlResult.h"

namespace holdout::testing {
namespace {

using engine::Vector3;
using P = ZombiePart;

// A walking machine that keeps what it was asked to play.
class RecordingMachine : public WalkMachine {
public:
    // Notes the part and then passes the call on, so the usual reaction still runs and the
    // recording changes nothing for the zombie.
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override {
        reactions.push_back(beHitPart);
        WalkMachine::BeHit(beHitPart, beHitSkill, isExplode);
    }
    // Kept apart from the reactions, so a test can tell a death from a hit that was merely played.
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override {
        deaths.push_back(beDeadPart);
        WalkMachine::Dead(beDeadPart, beHitSkill, beHitStrength);
    }
    // Nothing empties these lists, so they hold everything since the machine was bound, in the
    // order it was asked for.
    std::vector<ZombiePart> reactions;
    std::vector<ZombiePart> deaths;
};

// Ids of two extra rows given in ProvideTables. This one has 1000 total health, so its limbs run
// out long before its total does.
constexpr int kSturdy = 62;
// Its gift percent is 100, so a death that may drop a gift does so without depending on the roll.
constexpr int kGiver = 63;

// Builds a battle with one test zombie template and a gun whose row the tests can edit. A test
// normally calls Started, binds a recording machine if it wants the reactions, shoots, and then
// lets a frame pass, because bullets are processed on the frame after they land.
class ZombieDamageTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        content::RegisterEffectTemplates();
        RegisterTestZombie();
        LoadBattlePlace();
        // The test zombie's template is loaded under the Homeless kind, so spawning that kind in
        // Started gives a TestZombie.
        pool()->LoadZombiePrefab(ZombieModel::Homeless, kTestZombiePath, false);
        if (!hub->player->gun) {
            hub->player->gun = hub->player->gameObject().GetComponentInChildren<GunController>(true);
        }
        gun = hub->player->gun.Get();
        ASSERT_NE(gun, nullptr);
        // The weapon's balance row, its hits never critical.
        gun->gunConfig = &row;
        gun->fatalPercent = -1.0f;
        // With the player at the origin and zombies started at z = -5, the distance is 5, which
        // the shotgun's reach is later measured against.
        hub->player->transform().SetPosition(Vector3::zero());
        hub->userData.showDamageType = static_cast<int32_t>(eShowDamage::Alway);
        // These counters are static and outlive a test, so each test starts them from zero.
        ControlResult::headShotContinuously = 0;
        ControlResult::headShots = 0;
        ControlResult::zombieKilled = 0;
    }
    void TearDown() override {
        // Undoes the registration made in SetUp, so the path does not stay taken for later tests.
        engine::Templates::Unregister(kTestZombiePath);
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        BattleTest::ProvideTables();
        // The values are tab-separated and follow the header's order. Rows 62 and 63 differ in
        // name, in total health, 1000 against 100, and in gift percent, 0 against 100. Their part
        // healths are the same: head 35, body 100, arms 30, legs 40.
        ProvideTable("Config/Zombie/ConfigZombie",
                     {"zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\t"
                      "attackSpeed\thatId\tshieldId\tstrLocalScale\tgiftPercent\tendurance\tarmor\tspeedRegenArmor\t"
                      "rightAimBoss",
                      ZombieRow(kWalker, 1),
                      "62\t1\tSturdy\t1000\t35\t100\t30\t30\t40\t40\t6\t1600\t0\t0\t1;1;1\t0\t1\t0\t0\t0",
                      "63\t1\tGiver\t100\t35\t100\t30\t30\t40\t40\t6\t1600\t0\t0\t1;1;1\t100\t1\t0\t0\t0"});
    }

    // Set up and started 5 in front of the player.
    TestZombie* Started(int id = kWalker) {
        engine::GameObject* object = pool()->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), id,
                                                             Gameplay::ZOMBIE_HIDDEN_PLACE, true, 1.0f);
        TestZombie* zombie = object ? object->GetComponent<TestZombie>() : nullptr;
        EXPECT_NE(zombie, nullptr);
        // The zombie is spawned at the hidden place and gets its battle position here. The wait
        // below matters because hits are meant for a zombie that has begun to act.
        zombie->StartAction(AppearanceType::Normal, {0.0f, 0.0f, -5.0f});
        EXPECT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 60));
        return zombie;
    }
    // The first call binds a recording machine and later calls return that same one, so its lists
    // are kept. Call it before the hits that should be recorded.
    RecordingMachine* Machine(TestZombie* zombie) {
        if (auto* recording = dynamic_cast<RecordingMachine*>(zombie->stateManager())) {
            return recording;
        }
        return zombie->Bind<RecordingMachine>();
    }
    // The damage is given directly and not rolled from the gun. The bullet flies along -z, away
    // from the player, and lands at the height of 1 where Started puts the zombie.
    void Shoot(ZombieBase* zombie, P part, int damage) { zombie->BeHit(damage, part, {0, 1, -5}, {0, 0, -1}, false); }
    int AchievementCount(AchievementType type) const {
        return static_cast<int>(std::count_if(achievements->counted.begin(), achievements->counted.end(),
                                              [&](const KvAchievementManager::Count& c) { return c.type == type; }));
    }
    // False when the effect pool does not exist. The position must match exactly.
    bool EffectAt(EffectID id, const Vector3& at) const {
        engine::Pool* effects = engine::PoolManager::Get(EffectPoolManager::kPoolName);
        if (!effects) {
            return false;
        }
        const std::string path = KvUtil::GetPathEffByID(id);
        for (engine::GameObject* effect : effects->Spawned()) {
            // The last piece of the path is matched against the start of the object's name, so a
            // suffix on a spawned copy does no harm. A path without a slash is used whole, since
            // npos + 1 wraps to 0.
            if (effect->transform().position() == at && effect->name().find(path.substr(path.rfind('/') + 1)) == 0) {
                return true;
            }
        }
        return false;
    }

    // This is the controller's live list, so a test that compares before and after has to keep the
    // size and not the reference.
    const std::vector<ConfigGiftRewardRecord>& Gifts() const {
        return GuiManager::instance()->giftController->gift->created;
    }
    // The type is written with its namespace because the method's own name hides it inside this
    // class.
    holdout::Combo* Combo() const { return GuiManager::instance()->comboController->combo.Get(); }

    GunController* gun = nullptr;
    // The gun's gunConfig points here, so a change takes effect without being set on the gun
    // again.
    UpgradeWeaponRecord row;
};

TEST_F(ZombieDamageTest, BulletsTakeHealthByPart) {
    struct Case {
        const char* what;
        P part;
        int damage;
        // Puts the machine in the Appear state, where a part's health stops at 1 instead of
        // running out.
        bool special;
        // What should be left after the one shot, followed by the number of limbs lost.
        int head, body, lArm, rLeg, total, deadParts;
        size_t recorded;
    };
    // The walker row: total 100, head 35, body 100, arms 30, legs 40.
    const Case cases[] = {
        {"a head hit costs the total one and a half times", P::Head, 7, false, 28, 100, 30, 40, 90, 0, 1},
        {"the body", P::BodyUpper, 30, false, 35, 70, 30, 40, 70, 0, 1},
        {"a limb half runs out", P::LeftArmBelow, 30, false, 35, 100, 0, 40, 70, 1, 1},
        {"a leg half", P::RightLegUpper, 15, false, 35, 100, 30, 25, 85, 0, 1},
        {"a limb stops at 1 while appearing", P::LeftArmUpper, 50, true, 35, 100, 1, 40, 50, 0, 1},
        {"the body stops at 1, the total still kills", P::BodyBelow, 150, true, 35, 1, 30, 40, 0, 0, 1},
        {"the head stops at 1 while appearing", P::Head, 50, true, 1, 100, 30, 40, 25, 0, 1},
        {"a shield without equipment", P::Shield, 50, false, 35, 100, 30, 40, 100, 0, 0},
        {"a hat without equipment", P::Hat, 50, false, 35, 100, 30, 40, 100, 0, 0},
        {"no part", P::None, 50, false, 35, 100, 30, 40, 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case takes a freshly started zombie and despawns it at the end, so no damage
        // carries over.
        TestZombie* zombie = Started();
        Machine(zombie)->currentState = c.special ? ZombieState::Appear : ZombieState::Idle;
        Shoot(zombie, c.part, c.damage);
        EXPECT_EQ(zombie->curHeadHP, c.head);
        EXPECT_EQ(zombie->curBodyHP, c.body);
        EXPECT_EQ(zombie->curLArmHP, c.lArm);
        EXPECT_EQ(zombie->curRLegHP, c.rLeg);
        EXPECT_EQ(zombie->curTotalHP, c.total);
        EXPECT_EQ(zombie->numOfDeadPart, c.deadParts);
        // No frame has passed since the shot, so the part is still waiting to be processed.
        EXPECT_EQ(zombie->_beHitPart.size(), c.recorded);
        zombie->Despawn();
    }
}

TEST_F(ZombieDamageTest, TheThirdLostLimbKills) {
    // The three hits add up to 100, which would empty a plain walker's total by themselves. With
    // 1000 the total still stands at 900, so the death can come only from the lost limbs.
    TestZombie* zombie = Started(kSturdy);
    Shoot(zombie, P::LeftArmUpper, 30);
    Shoot(zombie, P::RightArmBelow, 30);
    EXPECT_FALSE(zombie->isDead());
    Shoot(zombie, P::LeftLegBelow, 40);
    EXPECT_EQ(zombie->numOfDeadPart, 3);
    EXPECT_EQ(zombie->curTotalHP, 900);
    EXPECT_TRUE(zombie->isDead());
}

TEST_F(ZombieDamageTest, AFramesHitsAreProcessedTogetherOnTheNextFrameAndDeathTakesTheLastPart) {
    TestZombie* zombie = Started();
    Machine(zombie);
    // Kept before the shots, since the processing is booked relative to the frame they land on.
    const int64_t frame = engine::Time::frameCount();
    Shoot(zombie, P::LeftLegUpper, 10);
    // The leg hit left the total at 90, so this one brings it to 0. The head shot after it finds a
    // dead zombie: it is not recorded and the head keeps its 35.
    Shoot(zombie, P::BodyUpper, 200);
    Shoot(zombie, P::Head, 50);
    EXPECT_EQ(zombie->countFrameCheckDead, frame + 1) << "no last-hit slow motion";
    EXPECT_EQ(zombie->_beHitPart, (std::vector<P>{P::LeftLegUpper, P::BodyUpper})) << "a dead zombie takes no hit";
    EXPECT_EQ(zombie->curHeadHP, 35);
    // Out of health is not yet booked as dead. That happens when the hits are processed in the
    // next frame.
    EXPECT_FALSE(zombie->isDeadAlready);
    Frames(1);
    EXPECT_TRUE(zombie->isDeadAlready);
    // The body was the last part recorded, so the death plays for it, and the leg hit before it
    // gets no reaction of its own.
    EXPECT_EQ(Machine(zombie)->deaths, std::vector<P>{P::BodyUpper});
    EXPECT_TRUE(Machine(zombie)->reactions.empty());
    EXPECT_TRUE(zombie->_beHitPart.empty());
    EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_DYING);
}

TEST_F(ZombieDamageTest, ALivingZombieReactsToEachRecordedPartAndShowsItsBar) {
    TestZombie* zombie = Started();
    Machine(zombie);
    Shoot(zombie, P::RightArmUpper, 30);
    Shoot(zombie, P::Head, 1);
    Frames(1);
    EXPECT_EQ(Machine(zombie)->reactions, (std::vector<P>{P::RightArmUpper, P::Head}));
    EXPECT_TRUE(zombie->_beHitPart.empty());
    // The arm hit leaves 70. The head hit of 1 counts as 1.5, cut to 1, which leaves 69 and a bar
    // at 69 / 100 = 0.69.
    EXPECT_EQ(zombie->saveOldHPBulletHit, 70 - 1);
    ASSERT_FALSE(zombie->listHpShow.empty());
    EXPECT_FLOAT_EQ(zombie->listHpShow.back().value, 0.69f);
}

TEST_F(ZombieDamageTest, AFrozenZombieReactsOnlyWhenALegGoes) {
    TestZombie* zombie = Started();
    Machine(zombie);
    zombie->FreezeZombie();
    // Takes 5 of the arm's 30, so no limb is lost and the frozen zombie stays still.
    Shoot(zombie, P::RightArmUpper, 5);
    Frames(1);
    EXPECT_TRUE(Machine(zombie)->reactions.empty());
    EXPECT_EQ(zombie->_beHitPart, std::vector<P>{P::RightArmUpper}) << "kept for the next processing";
    // Takes the leg's whole 40. Losing it releases the part that was held back as well, and both
    // are played in the order they were hit.
    Shoot(zombie, P::LeftLegBelow, 40);
    Frames(1);
    EXPECT_EQ(Machine(zombie)->reactions, (std::vector<P>{P::RightArmUpper, P::LeftLegBelow}));
    EXPECT_TRUE(zombie->_beHitPart.empty());
}

TEST_F(ZombieDamageTest, AFrozenZombieShotDeadShattersAtOnceWithoutARagdoll) {
    TestZombie* zombie = Started();
    // Ragdolls are allowed for all deaths here, so the missing push below is due to the ice.
    zombie->myRagdollState = RagdollState::All;
    zombie->FreezeZombie();
    const int before = gameplay->currentZombieDestroyed();
    // The head's 35 runs out, which kills although the total still has 40 left: 40 on the head
    // costs it 60.
    Shoot(zombie, P::Head, 40);
    EXPECT_TRUE(zombie->isDeadByIceExplosion);
    EXPECT_TRUE(zombie->isDeadAlready) << "at once";
    EXPECT_TRUE(EffectAt(EffectID::ZombieIceExplosionDead, zombie->transform().position()));
    // The hit is still due for the usual processing a frame later, and these frames show that the
    // death is not booked again then.
    Frames(2);
    EXPECT_EQ(zombie->myRagdollEff, nullptr);
    EXPECT_EQ(gameplay->currentZombieDestroyed(), before + 1);
}

// The four ways to die, each booked once.
TEST_F(ZombieDamageTest, EveryDeathIsBookedOnce) {
    struct Case {
        const char* what;
        void (*kill)(ZombieBase&);
        // One when the death counts as a headshot, in which case the count of body deaths must
        // stay where it was.
        int headKills;
    };
    const Case cases[] = {
        {"a headshot", [](ZombieBase& z) { z.BeHit(40, P::Head, {}, {0, 0, -1}, false); }, 1},
        {"a burst body",
         [](ZombieBase& z) {
             // The shot leaves its death to the next frame, and DeadImmediate books it at once.
             // The later processing then finds the zombie already dead and must not count it
             // again.
             z.BeHit(100, P::BodyUpper, {}, {0, 0, -1}, false);
             z.DeadImmediate(z.transform().position(), P::BodyUpper);
         },
         0},
        {"an ability",
         [](ZombieBase& z) {
             z.BeHitSkill(P::BodyUpper, AnimSkill::Fire, 200, {}, {0, 0, -1}, Skill_Type::Fire, false, nullptr);
         },
         0},
        {"damage over time", [](ZombieBase& z) { z.ReduceHPBySkill(AnimSkill::Fire, 200); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestZombie* zombie = Started(kGiver);
        int died = 0;
        // The handler is added under the fixture's address and captures a local by reference, so
        // it has to be removed before the zombie goes back to the pool at the end of the case.
        zombie->OnZombieDie.Add(this, [&] { ++died; });
        // The counters run on from case to case, so each is read before the kill and compared by
        // its difference.
        const int destroyed = gameplay->currentZombieDestroyed();
        const int killed = ControlResult::zombieKilled;
        const int body = gameplay->deadByShotBody;
        const size_t counted = achievements->counted.size();
        const size_t gifts = Gifts().size();
        const int combos = Combo()->kills;
        c.kill(*zombie);
        // Enough frames for a bullet's processing, which comes one frame late.
        Frames(3);
        // Both forms of Dead are called again on the corpse, and neither may book anything.
        zombie->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
        zombie->Dead(P::Head, AnimSkill::None, AnimStrength::Normal, Skill_Type::None);
        Frames(2);
        EXPECT_EQ(died, 1);
        EXPECT_EQ(gameplay->currentZombieDestroyed(), destroyed + 1);
        EXPECT_EQ(static_cast<int>(ControlResult::zombieKilled), killed + 1);
        // Ability and damage-over-time deaths count among the body deaths too. Only the headshot
        // case leaves the number unchanged.
        EXPECT_EQ(gameplay->deadByShotBody, body + 1 - c.headKills);
        // Counts only the entries added since the kill, as the list also holds those of the
        // earlier cases.
        const auto fresh = std::count_if(achievements->counted.begin() + static_cast<std::ptrdiff_t>(counted),
                                         achievements->counted.end(),
                                         [](const auto& c) { return c.type == AchievementType::KillZombie; });
        EXPECT_EQ(fresh, 1);
        EXPECT_EQ(Gifts().size(), gifts + 1) << "every giver drops";
        EXPECT_EQ(Combo()->kills, combos + 1);
        zombie->OnZombieDie.Remove(this);
        zombie->Despawn();
    }
}

TEST_F(ZombieDamageTest, AHeadshotPaysTheWavesFactorTimesTheHeadshotGoldAndABodyHitEndsTheRow) {
    struct Case {
        uint16_t factor;
        uint16_t perHead;
        int gold;
        ePopup popup;
    };
    // The gold is the factor times the gold per headshot, kept in 16 bits: 2 x 10 = 20, but 300 x
    // 300 = 90000 wraps to 24464.
    const Case cases[] = {{2, 10, 20, ePopup::HeadShort20},
                          {1, 10, 10, ePopup::HeadShort10},
                          {300, 300, 90000 % 65536, ePopup::HeadShort20}};
    ShotPopup* popups = GuiManager::instance()->shotPopupController->shotPopup.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        BattleConfig battle;
        battle.biasReward = c.factor;
        // Points at a local of this loop, so it is cleared again at the end of the case, before
        // the local goes.
        gameplay->currBattle = &battle;
        gameplay->totalReward = Gameplay::RewardList{};
        hub->headShotPlusGold = c.perHead;
        popups->created.clear();
        ControlResult::headShotContinuously = 0;
        // The high total and the damage of 1 keep the zombie alive for all three hits, so what is
        // paid is for headshots and not for a kill.
        TestZombie* zombie = Started(kSturdy);
        Shoot(zombie, P::Head, 1);
        Shoot(zombie, P::Head, 1);
        ASSERT_EQ(gameplay->totalReward->size(), 1u);
        EXPECT_EQ(gameplay->totalReward->front()->typeGift, eTypeLuckyGift::GameMoney);
        // Two headshots end up in one reward entry with the amounts added, while each gets its own
        // popup with its own amount.
        EXPECT_EQ(gameplay->totalReward->front()->number, 2 * c.gold) << "both merged";
        ASSERT_EQ(popups->created.size(), 2u);
        EXPECT_EQ(popups->created[0].value, c.popup);
        EXPECT_EQ(popups->created[0].number, c.gold);
        EXPECT_EQ(static_cast<int>(ControlResult::headShotContinuously), 2);
        Shoot(zombie, P::BodyBelow, 1);
        // A hit on the body ends the run of headshots but leaves the overall count alone.
        EXPECT_EQ(static_cast<int>(ControlResult::headShotContinuously), 0);
        zombie->Despawn();
        gameplay->currBattle = nullptr;
    }
    // Two in each of the three cases. This count is not reset between them.
    EXPECT_EQ(static_cast<int>(ControlResult::headShots), 6);
}

// The push a bullet's death picks for the ragdoll.
TEST_F(ZombieDamageTest, TheDeathsPushFollowsTheWeaponTheDistanceAndTheSlowMotion) {
    constexpr uint8_t kShotgun = 2;
    constexpr uint8_t kRifle = 1;
    struct Case {
        const char* what;
        RagdollState state;
        uint8_t gunType;
        uint8_t reach;
        bool slowed;
        bool special;
        // False when no push may be made at all, which is not the same as a push of zero force.
        bool pushed;
        Vector3 force;
    };
    const Vector3 dir{0, 0, -1};
    // The zombie stands 5 away, so a reach of 10 covers it and a reach of 2 does not. Within reach
    // the shotgun uses the row's force of 600, and other deaths use 3000. Slow motion takes a
    // hundredth of either, 6 and 30. A death while appearing still makes a push, but one of no
    // force.
    const Case cases[] = {
        {"a shotgun within reach", RagdollState::All, kShotgun, 10, false, false, true, dir * 600.0f},
        {"a shotgun within reach, slowed", RagdollState::All, kShotgun, 10, true, false, true, dir * 6.0f},
        {"a shotgun out of reach", RagdollState::All, kShotgun, 2, false, false, true, dir * 3000.0f},
        {"a plain death", RagdollState::All, kRifle, 10, false, false, true, dir * 3000.0f},
        {"a plain death, slowed", RagdollState::All, kRifle, 10, true, false, true, dir * 30.0f},
        {"while appearing", RagdollState::All, kShotgun, 10, false, true, true, Vector3::zero()},
        {"no plain-death ragdoll", RagdollState::DeadByShortGun, kRifle, 10, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.gunType = c.gunType;
        row.ragdollDistance = c.reach;
        row.ragdollForce = 600.0f;
        TestZombie* zombie = Started();
        zombie->myRagdollState = c.state;
        zombie->beingSlow = c.slowed;
        Machine(zombie)->currentState = c.special ? ZombieState::Appear : ZombieState::Idle;
        // The direction is passed seven times too long on purpose: the expected forces hold only
        // if its length is taken out first. The damage of 500 empties the total even in the Appear
        // state, where the body itself stops at 1.
        zombie->BeHit(500, P::BodyUpper, {0, 1, -5}, dir * 7.0f, false);
        // The push is picked when the hit is processed, one frame after the shot.
        Frames(1);
        ASSERT_EQ(zombie->myRagdollEff != nullptr, c.pushed);
        if (c.pushed) {
            EXPECT_EQ(zombie->myRagdollEff->type, RagdollEffectType::Force);
            EXPECT_EQ(zombie->myRagdollEff->force, c.force);
            EXPECT_EQ(zombie->myRagdollEff->forcePoint, Vector3(0, 1, -5));
        }
        // Set back by hand, so the slow motion does not stay on a zombie that returns to the pool.
        zombie->beingSlow = false;
        zombie->Despawn();
    }
}

TEST_F(ZombieDamageTest, TheRagdollTakesThePushAndTheBodyLeavesFourSecondsLaterOrAfterTheSlowMotion) {
    TestZombie* plain = Started();
    plain->ApplyRagdoll(RagdollBoneType::HumanBone);
    EXPECT_EQ(plain->myRagdoll, nullptr) << "no push";
    // Now there is a push, so it is the state None that holds the ragdoll back.
    plain->myRagdollEff = std::make_unique<RagdollEffect>();
    plain->myRagdollState = RagdollState::None;
    plain->ApplyRagdoll(RagdollBoneType::HumanBone);
    EXPECT_EQ(plain->myRagdoll, nullptr) << "no death builds one";
    plain->Despawn();

    struct Case {
        bool slowed;
        // Seconds until the body leaves. Slow motion adds what is left of it: 4 + (5 - 3) = 6.
        float removal;
    };
    for (const Case c : {Case{false, 4.0f}, Case{true, 6.0f}}) {
        SCOPED_TRACE(c.slowed);
        TestZombie* zombie = Started();
        gameplay->timePow = 5.0f;
        gameplay->currentTimePow = 3.0f;
        zombie->beingSlow = c.slowed;
        zombie->myRagdollState = RagdollState::All;
        zombie->myRagdollEff = std::make_unique<RagdollEffect>();
        // The explosion point goes in at a height of 2 and is expected back at -1, so the blast
        // lifts the body from beneath.
        zombie->myRagdollEff->SetMixEffect({1, 0, 0}, {0, 2, 0}, 8000.0f, {0, 2, 0}, 100.0f);
        zombie->ApplyRagdoll(RagdollBoneType::Dog);
        ASSERT_NE(zombie->myRagdoll, nullptr);
        EXPECT_EQ(zombie->myRagdoll->boneType, RagdollBoneType::Dog);
        EXPECT_EQ(zombie->myRagdoll->creations, 1);
        EXPECT_EQ(zombie->myRagdoll->applied.type, RagdollEffectType::Mix);
        EXPECT_EQ(zombie->myRagdoll->applied.explosionPoint, Vector3(0, -1, 0)) << "from below the ground";
        // Stays at 4 in the slowed case as well, so the two extra seconds are waited on top of it.
        EXPECT_FLOAT_EQ(zombie->timeDestroying, 4.0f);
        const Vector3 pose = zombie->transform().position();
        // At 60 frames a second this stops six frames short of the removal, and the twelve after
        // it end six frames past it. For 4 seconds that means still there after 234 frames and
        // gone after 246.
        Frames(static_cast<int>(c.removal * 60.0f) - 6);
        EXPECT_FALSE(zombie->isDespawned);
        EXPECT_EQ(zombie->transform().position(), pose) << "it holds its pose";
        Frames(12);
        EXPECT_TRUE(zombie->isDespawned);
        EXPECT_EQ(zombie->myRagdoll, nullptr) << "cleaned up with the removal";
        zombie->beingSlow = false;
    }
}

TEST_F(ZombieDamageTest, AnAbilityHitsEveryPartAndAMiniGrenadeRollsTheWeaponAndDrawsAPart) {
    TestZombie* zombie = Started(kSturdy);
    RecordingMachine* machine = Machine(zombie);
    gun->damage = 9;
    // The 500 is ignored for this kind of ability, and the gun's 9 is used in its place. Each part
    // loses 9: head 35 to 26, body 100 to 91, arm 30 to 21. The total is charged once, 1000 to
    // 991, and not once for each part or with the head's extra half.
    zombie->BeHitSkill(P::LeftArmUpper, AnimSkill::Fire, 500, {}, {0, 0, -1}, Skill_Type::FireMiniGrenade, false, nullptr);
    EXPECT_EQ(zombie->curHeadHP, 26) << "the weapon's roll, not the grenade's number";
    EXPECT_EQ(zombie->curBodyHP, 91);
    EXPECT_EQ(zombie->curLArmHP, 21);
    EXPECT_EQ(zombie->curTotalHP, 991);
    // One number appears for the whole hit, however many parts it touched.
    ASSERT_EQ(GuiManager::instance()->showDamageController->shown.size(), 1u);
    EXPECT_EQ(GuiManager::instance()->showDamageController->shown[0].damage, 9);
    std::vector<int> drawn;
    // With no damage the zombie lives through all the repeats, and each of them still draws a part
    // to react with.
    gun->damage = 0;
    for (int i = 0; i < 400; ++i) {
        zombie->BeHitSkill(P::None, AnimSkill::Fire, 0, {}, {0, 0, -1}, Skill_Type::FireMiniGrenade, false, nullptr);
    }
    for (ZombiePart part : machine->reactions) {
        drawn.push_back(static_cast<int>(part));
    }
    // The parts are single bits, so the smallest and largest drawn mark the ends of the range. The
    // many repeats are there to make both ends turn up.
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 2) << "BodyUpper";
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 1024) << "RightLegBelow";
    for (int part : drawn) {
        // Clearing the lowest set bit leaves 0 only when no more than one was set: 4 & 3 is 0, but
        // 6 & 5 is 4. The minimum of 2 above rules out 0 itself.
        EXPECT_EQ(part & (part - 1), 0) << "one part at a time";
    }
}

TEST_F(ZombieDamageTest, AShockWavesKillIsItsOwnAndAThrownKindGetsTheMixedPush) {
    engine::GameObject* wave = engine::GameObject::Create("ShockWave");
    ShockWave* shockWave = wave->AddComponent<ShockWave>();
    // Differs from the 500 passed with the hit, so the number shown tells which of the two was
    // used.
    shockWave->damage = 77;
    shockWave->isCrit = true;
    TestZombie* zombie = Started();
    // The machine decides here: with a dog's, the death gets its push although the hit asks for no
    // ragdoll.
    zombie->Bind<DogMachine>();
    zombie->myRagdollState = RagdollState::DeadBySkill;
    zombie->BeHitSkill(P::BodyUpper, AnimSkill::Lightning, 500, {0, 1, -5}, {0, 0, -2}, Skill_Type::Lightning, false,
                       shockWave);
    // No frame has passed. Unlike a bullet's, an ability's death is booked within the call.
    EXPECT_TRUE(zombie->isDeadAlready);
    EXPECT_EQ(shockWave->killCount, 1);
    ASSERT_NE(zombie->myRagdollEff, nullptr) << "a dog is thrown whatever isRagdoll says";
    EXPECT_EQ(zombie->myRagdollEff->type, RagdollEffectType::Mix);
    EXPECT_EQ(zombie->myRagdollEff->force, Vector3(0, 0, -1500));
    EXPECT_FLOAT_EQ(zombie->myRagdollEff->explosionForce, 8000.0f);
    const auto& shown = GuiManager::instance()->showDamageController->shown;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().damage, 77);
    EXPECT_TRUE(shown.back().crit);
    // The same wave strikes the corpse again, and its kill count has to stay at one.
    zombie->BeHitSkill(P::BodyUpper, AnimSkill::Lightning, 500, {}, {0, 0, -2}, Skill_Type::Lightning, false, shockWave);
    EXPECT_EQ(shockWave->killCount, 1) << "a corpse is no second kill";
}

TEST_F(ZombieDamageTest, DamageOverTimeDropsThePushOfAPlainDeath) {
    TestZombie* zombie = Started();
    // A push left from an earlier hit, placed by hand, which the death below has to discard.
    zombie->myRagdollEff = std::make_unique<RagdollEffect>();
    // Each part loses 30: the head keeps 5 of 35, and both arms lose all their 30, which makes two
    // lost limbs. That is one short of the three that kill.
    zombie->ReduceHPBySkill(AnimSkill::Fire, 30);
    EXPECT_EQ(zombie->curHeadHP, 5);
    EXPECT_EQ(zombie->curLArmHP, 0);
    EXPECT_EQ(zombie->numOfDeadPart, 2);
    EXPECT_FALSE(zombie->isDeadAlready);
    // The head's last 5 go with this one, so the zombie dies.
    zombie->ReduceHPBySkill(AnimSkill::Fire, 30);
    EXPECT_TRUE(zombie->isDeadAlready);
    EXPECT_EQ(zombie->myRagdollEff, nullptr);
}

TEST_F(ZombieDamageTest, AGiftDropDisabledDrawsNoGiftAndAddsNoCombo) {
    // This row drops a gift on each counted death, so an unchanged number of gifts can only come
    // from the switch.
    TestZombie* zombie = Started(kGiver);
    zombie->giftDropEnabled = false;
    const size_t gifts = Gifts().size();
    // Called directly without a hit, so the death is booked at once and no frame has to pass.
    zombie->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
    EXPECT_TRUE(zombie->isDeadAlready);
    EXPECT_EQ(Gifts().size(), gifts);
    EXPECT_EQ(Combo()->kills, 0);
}

TEST_F(ZombieDamageTest, TheStandInsKeepWhatTheDeathAsks) {
    // The two effects are played at different places, and each is looked for by both its name and
    // its place.
    ZombieEffect::instance().PlayEffectExplosionZombie({3, 0, -4});
    EXPECT_TRUE(EffectAt(EffectID::BodyExplosion, {3, 0, -4}));
    ZombieEffect::instance().PlayEffectIceExplosionZombie({-3, 0, -4});
    EXPECT_TRUE(EffectAt(EffectID::ZombieIceExplosionDead, {-3, 0, -4}));
    EXPECT_FALSE(MainUIEvent::instance()->IsRunLastHit());
    Gift gift;
    ConfigGiftRewardRecord record;
    record.value = 5;
    // A gift made on its own, outside any controller, still keeps the record and the place it was
    // asked for.
    gift.CreateGift(record, {1, 2, 3});
    ASSERT_EQ(gift.created.size(), 1u);
    EXPECT_EQ(gift.created[0].position, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace holdout::testing
