// The zombie pool's stand-in zombies: one class a kind, set up from the zombie table, taken
// back without deactivation and handed out again.

#include <gtest/gtest.h>

#include <limits>

#include "BattleFixture.h"
#include "game/enemies/ZombieBoss1.h"
#include "game/enemies/ZombieCrawlCeiling.h"
#include "game/enemies/ZombieDesmodus.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombieTroll.h"
#include "game/enemies/ZombieWalkingBase.h"

namespace holdout::testing {
namespace {

// Each test begins on a loaded battle place with the zombie templates in the pool. Spawn is the
// usual way to a zombie that is ready to act, while a test about the time before set-up asks the
// pool directly.
class ZombiePoolTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        pool()->LoadZombiePrefabs(false);
    }
    // Handed out and through its set-up steps.
    engine::GameObject* Spawn(ZombieModel kind, int id, float bias = 1.0f) {
        // Comes back null for a kind without a template, and the set-up steps are run all the
        // same. The bias multiplies the health in the zombie's row, so the default of 1 leaves it
        // as it stands.
        engine::GameObject* zombie =
            pool()->SpawnZombieType(static_cast<int>(kind), id, Gameplay::ZOMBIE_HIDDEN_PLACE, true, bias);
        FinishZombieSetUp();
        return zombie;
    }
};

TEST_F(ZombiePoolTest, EachKindIsItsOwnClassAndKindsWithoutATemplateGiveNothing) {
    EXPECT_NE(Spawn(ZombieModel::Homeless, kWalker)->GetComponent<ZombieWalkingBase>(), nullptr);
    EXPECT_NE(Spawn(ZombieModel::Rocky, kRockyBoss)->GetComponent<ZombieBoss1>(), nullptr);
    EXPECT_NE(Spawn(ZombieModel::Troll, kTrollBoss)->GetComponent<ZombieTroll>(), nullptr);
    EXPECT_NE(Spawn(ZombieModel::CrawlCeiling, kWalker)->GetComponent<ZombieCrawlCeiling>(), nullptr);
    EXPECT_NE(Spawn(ZombieModel::Desmodus, kWalker)->GetComponent<ZombieDesmodus>(), nullptr);
    // Both calls give null and must leave the list alone, so it holds just the five zombies
    // spawned above.
    EXPECT_EQ(Spawn(ZombieModel::FatDaddy, kWalker), nullptr);
    EXPECT_EQ(Spawn(ZombieModel::Count, kWalker), nullptr);
    EXPECT_EQ(pool()->zombiesSpawned.size(), 5u);
}

TEST_F(ZombiePoolTest, AZombieIsSetUpFromItsRowWithTheHealthBias) {
    // 250 from a bias of 2.5 means a base health of 100 in the hound's row.
    ZombieBase* zombie = Spawn(ZombieModel::Dog, kHound, 2.5f)->GetComponent<ZombieBase>();
    EXPECT_TRUE(zombie->IsInitialized());
    EXPECT_EQ(zombie->zombieModel(), ZombieModel::Dog);
    EXPECT_EQ(zombie->totalHP, 250);
    EXPECT_FALSE(zombie->isDead());
    // A bias of 0 makes the product 0, and a health below 1 is replaced by the largest int, so the
    // zombie can't start its life dead.
    ZombieBase* unbreakable = Spawn(ZombieModel::Dog, kHound, 0.0f)->GetComponent<ZombieBase>();
    EXPECT_EQ(unbreakable->totalHP, std::numeric_limits<int>::max()) << "a product below 1";
}

TEST_F(ZombiePoolTest, ATakenBackZombieStaysActiveAtTheHiddenPlaceAndIsHandedOutAgain) {
    // The object's address is kept, because the test ends by asking whether the very same object
    // is handed out again.
    engine::GameObject* first = Spawn(ZombieModel::Homeless, kWalker);
    ZombieBase* zombie = first->GetComponent<ZombieBase>();
    zombie->StartAction(AppearanceType::Normal, {1.0f, 0.0f, -20.0f});
    // A walker waiting for its start finishes its set-up first.
    ASSERT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 10));
    // Compared with a tolerance rather than exactly, as frames have run since the start was asked
    // for.
    EXPECT_LT(engine::Vector3::Distance(zombie->transform().position(), {1.0f, 0.0f, -20.0f}), 0.05f);
    zombie->Despawn();
    // The object is never switched off, so being dead and standing at the hidden place are what
    // mark it as taken back.
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(zombie->isDead());
    EXPECT_EQ(zombie->transform().position(), Gameplay::ZOMBIE_HIDDEN_PLACE);
    EXPECT_TRUE(pool()->zombiesSpawned.empty());
    // Taking the zombie back twice must change nothing: the next spawn of this kind still gives
    // the same object, alive again.
    zombie->Despawn();
    EXPECT_EQ(Spawn(ZombieModel::Homeless, kWalker), first);
    EXPECT_FALSE(zombie->isDead()) << "a new life";
}

TEST_F(ZombiePoolTest, AStartIsHeldUntilTheZombieIsSetUp) {
    // The pool is called directly because Spawn would also run the set-up steps, and this test
    // needs a zombie that hasn't had them.
    engine::GameObject* object = pool()->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), kWalker,
                                                         Gameplay::ZOMBIE_HIDDEN_PLACE, false, 1.0f);
    ZombieBase* zombie = object->GetComponent<ZombieBase>();
    // The refused start is remembered in willStartAction, so it can be carried out once set-up is
    // done.
    EXPECT_FALSE(zombie->StartAction(AppearanceType::ClimbUp, {2.0f, 0.0f, -9.0f}));
    EXPECT_TRUE(zombie->willStartAction);
    EXPECT_FALSE(zombie->isStartedAction);
    EXPECT_TRUE(pool()->zombiesSpawned.empty()) << "not set up, not listed";
}

TEST_F(ZombiePoolTest, EveryKindWithATemplateStartsAsItsFamilyEnters) {
    constexpr int kPoint = 1;
    constexpr float kSpeed = 2.5f;
    for (const ZombieKind& kind : ZombieKinds::All()) {
        SCOPED_TRACE(static_cast<int>(kind.model));
        // An empty path is how a row says it has no template. Such a row must have no family
        // either, and the rest of the loop needs an object to work on.
        if (kind.templatePath.empty()) {
            EXPECT_EQ(kind.family, ZombieFamily::None);
            EXPECT_FALSE(pool()->HasTemplate(kind.model));
            continue;
        }
        ASSERT_NE(kind.family, ZombieFamily::None);
        // The id stays kWalker for every kind, so the model alone decides which template is used.
        engine::GameObject* object = Spawn(kind.model, kWalker);
        ASSERT_NE(object, nullptr);
        // A path "A/B/Dog" gives "Dog(Clone)". Without a slash rfind returns npos, and npos + 1
        // wraps to 0, so the whole path is taken.
        EXPECT_EQ(object->name(), std::string(kind.templatePath.substr(kind.templatePath.rfind('/') + 1)) + "(Clone)");
        gameplay->StartZombieType(object, static_cast<int>(kind.model), kPoint, kSpeed);
        ZombieBase* zombie = object->GetComponent<ZombieBase>();
        // The walkers finish their last set-up step once started.
        EXPECT_TRUE(RunUntil([&] { return zombie->isStartedAction; }, 10));
        EXPECT_EQ(zombie->originalSpeed, kSpeed);
        const auto* crawler = object->GetComponent<ZombieCrawlCeiling>();
        const auto* flyer = object->GetComponent<ZombieDesmodus>();
        // -1 stands for a zombie of neither route class. The check below therefore fails both for
        // a Route kind built from another class and for a crawler or flyer listed under another
        // family.
        const int route = crawler ? crawler->routeIndex : flyer ? flyer->routeIndex : -1;
        EXPECT_EQ(route, kind.family == ZombieFamily::Route ? kPoint : -1);
        // Walking kinds are left out, since they are given a start position; for the others the
        // field must stay at zero.
        if (kind.family != ZombieFamily::Walking) {
            EXPECT_EQ(zombie->zombieStartPos, engine::Vector3::zero()) << "enters at its own place";
        }
    }
}

}  // namespace
}  // namespace holdout::testing
