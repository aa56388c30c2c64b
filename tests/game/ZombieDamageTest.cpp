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
#include "game/player/weapons/GunController.h"
#include "game/progression/rewards/Gift.h"
#include "game/ui/battle/Combo.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/GiftController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/map/ControlResult.h"

namespace holdout::testing {
namespace {

using engine::Vector3;
using P = ZombiePart;

// A walking machine that keeps what it was asked to play.
class RecordingMachine : public WalkMachine {
public:
    void BeHit(ZombiePart beHitPart, AnimSkill beHitSkill, bool isExplode) override {
        reactions.push_back(beHitPart);
        WalkMachine::BeHit(beHitPart, beHitSkill, isExplode);
    }
    void Dead(ZombiePart beDeadPart, AnimSkill beHitSkill, AnimStrength beHitStrength) override {
        deaths.push_back(beDeadPart);
        WalkMachine::Dead(beDeadPart, beHitSkill, beHitStrength);
    }
    std::vector<ZombiePart> reactions;
    std::vector<ZombiePart> deaths;
};

constexpr int kSturdy = 62;
constexpr int kGiver = 63;

class ZombieDamageTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        content::RegisterEffectTemplates();
        RegisterTestZombie();
        LoadBattlePlace();
        pool()->LoadZombiePrefab(ZombieModel::Homeless, kTestZombiePath, false);
        if (!hub->player->gun) {
            hub->player->gun = hub->player->gameObject().GetComponentInChildren<GunController>(true);
        }
        gun = hub->player->gun.Get();
        ASSERT_NE(gun, nullptr);
        hub->player->transform().SetPosition(Vector3::zero());
        ControlResult::headShotContinuously = 0;
        ControlResult::headShots = 0;
        ControlResult::zombieKilled = 0;
    }
    void TearDown() override {
        engine::Templates::Unregister(kTestZombiePath);
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        BattleTest::ProvideTables();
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
        zombie->StartAction(AppearanceType::Normal, {0.0f, 0.0f, -5.0f});
        EXPECT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 60));
        return zombie;
    }
    RecordingMachine* Machine(TestZombie* zombie) {
        if (auto* recording = dynamic_cast<RecordingMachine*>(zombie->stateManager())) {
            return recording;
        }
        return zombie->Bind<RecordingMachine>();
    }
    void Shoot(ZombieBase* zombie, P part, int damage) { zombie->BeHit(damage, part, {0, 1, -5}, {0, 0, -1}, false); }
    int AchievementCount(AchievementType type) const {
        return static_cast<int>(std::count_if(achievements->counted.begin(), achievements->counted.end(),
                                              [&](const KvAchievementManager::Count& c) { return c.type == type; }));
    }
    bool EffectAt(EffectID id, const Vector3& at) const {
        engine::Pool* effects = engine::PoolManager::Get(EffectPoolManager::kPoolName);
        if (!effects) {
            return false;
        }
        const std::string path = KvUtil::GetPathEffByID(id);
        for (engine::GameObject* effect : effects->Spawned()) {
            if (effect->transform().position() == at && effect->name().find(path.substr(path.rfind('/') + 1)) == 0) {
                return true;
            }
        }
        return false;
    }

    const std::vector<ConfigGiftRewardRecord>& Gifts() const {
        return GuiManager::instance()->giftController->gift->created;
    }
    holdout::Combo* Combo() const { return GuiManager::instance()->comboController->combo.Get(); }

    GunController* gun = nullptr;
};

TEST_F(ZombieDamageTest, BulletsTakeHealthByPart) {
    struct Case {
        const char* what;
        P part;
        int damage;
        bool special;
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
        TestZombie* zombie = Started();
        Machine(zombie)->currentState = c.special ? ZombieState::Appear : ZombieState::Idle;
        Shoot(zombie, c.part, c.damage);
        EXPECT_EQ(zombie->curHeadHP, c.head);
        EXPECT_EQ(zombie->curBodyHP, c.body);
        EXPECT_EQ(zombie->curLArmHP, c.lArm);
        EXPECT_EQ(zombie->curRLegHP, c.rLeg);
        EXPECT_EQ(zombie->curTotalHP, c.total);
        EXPECT_EQ(zombie->numOfDeadPart, c.deadParts);
        EXPECT_EQ(zombie->_beHitPart.size(), c.recorded);
        zombie->Despawn();
    }
}

TEST_F(ZombieDamageTest, TheThirdLostLimbKills) {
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
    const int64_t frame = engine::Time::frameCount();
    Shoot(zombie, P::LeftLegUpper, 10);
    Shoot(zombie, P::BodyUpper, 200);
    Shoot(zombie, P::Head, 50);
    EXPECT_EQ(zombie->countFrameCheckDead, frame + 1) << "no last-hit slow motion";
    EXPECT_EQ(zombie->_beHitPart, (std::vector<P>{P::LeftLegUpper, P::BodyUpper})) << "a dead zombie takes no hit";
    EXPECT_EQ(zombie->curHeadHP, 35);
    EXPECT_FALSE(zombie->isDeadAlready);
    Frames(1);
    EXPECT_TRUE(zombie->isDeadAlready);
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
    EXPECT_EQ(zombie->saveOldHPBulletHit, 70 - 1);
    ASSERT_FALSE(zombie->listHpShow.empty());
    EXPECT_FLOAT_EQ(zombie->listHpShow.back().value, 0.69f);
}

TEST_F(ZombieDamageTest, AFrozenZombieReactsOnlyWhenALegGoes) {
    TestZombie* zombie = Started();
    Machine(zombie);
    zombie->FreezeZombie();
    Shoot(zombie, P::RightArmUpper, 5);
    Frames(1);
    EXPECT_TRUE(Machine(zombie)->reactions.empty());
    EXPECT_EQ(zombie->_beHitPart, std::vector<P>{P::RightArmUpper}) << "kept for the next processing";
    Shoot(zombie, P::LeftLegBelow, 40);
    Frames(1);
    EXPECT_EQ(Machine(zombie)->reactions, (std::vector<P>{P::RightArmUpper, P::LeftLegBelow}));
    EXPECT_TRUE(zombie->_beHitPart.empty());
}

TEST_F(ZombieDamageTest, AFrozenZombieShotDeadShattersAtOnceWithoutARagdoll) {
    TestZombie* zombie = Started();
    zombie->myRagdollState = RagdollState::All;
    zombie->FreezeZombie();
    const int before = gameplay->currentZombieDestroyed();
    Shoot(zombie, P::Head, 40);
    EXPECT_TRUE(zombie->isDeadByIceExplosion);
    EXPECT_TRUE(zombie->isDeadAlready) << "at once";
    EXPECT_TRUE(EffectAt(EffectID::ZombieIceExplosionDead, zombie->transform().position()));
    Frames(2);
    EXPECT_EQ(zombie->myRagdollEff, nullptr);
    EXPECT_EQ(gameplay->currentZombieDestroyed(), before + 1);
}

// The four ways to die, each booked once.
TEST_F(ZombieDamageTest, EveryDeathIsBookedOnce) {
    struct Case {
        const char* what;
        void (*kill)(ZombieBase&);
        int headKills;
    };
    const Case cases[] = {
        {"a headshot", [](ZombieBase& z) { z.BeHit(40, P::Head, {}, {0, 0, -1}, false); }, 1},
        {"a burst body",
         [](ZombieBase& z) {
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
        zombie->OnZombieDie.Add(this, [&] { ++died; });
        const int destroyed = gameplay->currentZombieDestroyed();
        const int killed = ControlResult::zombieKilled;
        const int body = gameplay->deadByShotBody;
        const size_t counted = achievements->counted.size();
        const size_t gifts = Gifts().size();
        const int combos = Combo()->kills;
        c.kill(*zombie);
        Frames(3);
        zombie->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
        zombie->Dead(P::Head, AnimSkill::None, AnimStrength::Normal, Skill_Type::None);
        Frames(2);
        EXPECT_EQ(died, 1);
        EXPECT_EQ(gameplay->currentZombieDestroyed(), destroyed + 1);
        EXPECT_EQ(static_cast<int>(ControlResult::zombieKilled), killed + 1);
        EXPECT_EQ(gameplay->deadByShotBody, body + 1 - c.headKills);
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

}  // namespace
}  // namespace holdout::testing
