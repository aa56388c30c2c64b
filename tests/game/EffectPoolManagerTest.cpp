// The effect pool: templates loaded once per path, strangers destroyed, timed give-backs, the
// enemy health bars and the bullet-hole stamps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/effects/Emitters.h"
#include "game/effects/DestroyThisTimed.h"
#include "game/enemies/HoleBulletEff.h"
#include "game/ui/battle/HealthBar.h"

namespace holdout::testing {
namespace {

// The base set-up runs one frame and then clears the log, so the warning counts in these tests
// start from zero. Test/Spark is an empty object registered through Template, which also notes the
// path for removal in TearDown.
class EffectPoolManagerTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        Template("Test/Spark", "Spark");
    }
    size_t Warnings() const { return log.Count(engine::LogLevel::Warning); }
};

// The first spawn of a path that was not preloaded loads its template, warns and keeps it in
// poolPathResource; later spawns take it from there. The size of exactly one also shows that the
// start left that cache empty.
TEST_F(EffectPoolManagerTest, ANewPathLoadsOnceWithOneWarningAndGivesAnActiveInstance) {
    engine::GameObject* first = effects->SpawnEff("Test/Spark");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->name(), "Spark(Clone)");
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_TRUE(log.Contains("Test/Spark"));
    ASSERT_NE(effects->SpawnEff("Test/Spark"), nullptr);
    EXPECT_EQ(Warnings(), 1u) << "the second spawn loads nothing";
    EXPECT_EQ(effects->poolPathResource.size(), 1u);
}

// A failed load is not remembered, so each try looks the path up again and warns again; the
// attempt number doubles as the expected count.
TEST_F(EffectPoolManagerTest, APathThatNamesNothingGivesNoneAndWarnsEachTime) {
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_EQ(effects->SpawnEff("Test/Absent"), nullptr);
        EXPECT_EQ(Warnings(), attempt);
    }
    EXPECT_EQ(effects->poolPathResource.count("Test/Absent"), 0u);
}

TEST_F(EffectPoolManagerTest, AStrangerGivenBackIsDestroyedAtOnceWithItsName) {
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    // The reference turns false when its object is destroyed, which a plain pointer cannot show.
    // No frame runs before the check, so a destruction put off to the frame's end would fail.
    const engine::Ref<engine::GameObject> ref(stranger);
    effects->DeSpawnEff(stranger);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("DestroyImmediate Stranger"));

    // In contrast, an instance from the pool is only switched off and kept, so its plain pointer
    // may still be read after the give-back.
    engine::GameObject* pooled = effects->SpawnEff("Test/Spark");
    effects->DeSpawnEff(pooled);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_FALSE(EffectPool()->IsSpawned(pooled));
}

// The first wait of 1 s is 60 frames. The instance goes back at frame 30 and is reused at once,
// and by frame 75 the old wait has run out during the new use, which must not be cut short.
TEST_F(EffectPoolManagerTest, ATimedGiveBackReturnsOnlyTheUseItWasStartedFor) {
    engine::GameObject* spark = effects->SpawnEff("Test/Spark");
    effects->DeSpawnEffByTime(spark, 1.0f);
    Frames(30);
    effects->DeSpawnEff(spark);
    ASSERT_EQ(effects->SpawnEff("Test/Spark"), spark) << "the pool hands the same instance out again";
    Frames(45);
    EXPECT_TRUE(spark->activeSelf()) << "the new use is kept past the old wait";

    effects->DeSpawnEffByTime(spark, 0.5f);
    Frames(35);
    EXPECT_FALSE(spark->activeSelf()) << "its own timed give-back returns it";
}

// The wait ends at frame 30 of the 40, when the instance is already in the pool. It must not be
// returned a second time or cause a warning.
TEST_F(EffectPoolManagerTest, ATimedGiveBackOfAnInstanceAlreadyBackDoesNothing) {
    engine::GameObject* spark = effects->SpawnEff("Test/Spark");
    effects->DeSpawnEffByTime(spark, 0.5f);
    effects->DeSpawnEff(spark);
    Frames(40);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(EffectPool()->AvailableCount(), 1u);
    EXPECT_EQ(Warnings(), 1u) << "only the first load";
}

TEST_F(EffectPoolManagerTest, PreloadingSpawnsTheCountOnceAndSpawningThenLoadsNothing) {
    effects->InitOneTime("Test/Spark", 3);
    EXPECT_EQ(EffectPool()->SpawnedCount(), 3u) << "the instances stay out";
    // A repeated InitOneTime for a path already prepared adds nothing: the count stays at 3
    // instead of rising to 6.
    effects->InitOneTime("Test/Spark", 3);
    EXPECT_EQ(EffectPool()->SpawnedCount(), 3u);
    // Unlike SpawnEff, InitEff passes over a path without a template in silence.
    effects->InitEff("Test/Absent", 2);
    EXPECT_EQ(Warnings(), 0u);
}

// The emitter starts on activation, so an instance made by preloading could spend its burst before
// anyone uses it. The test waits 20 frames for stray particles, then returns one instance and
// spawns it again to see a real use burst.
TEST_F(EffectPoolManagerTest, APreloadedBurstShowsNothingUntilItsInstanceIsUsed) {
    templates.push_back("Test/Blast");
    engine::Templates::Register("Test/Blast", [] {
        engine::GameObject* blast = engine::GameObject::Create("Blast");
        content::AddEmitter(blast, "Smoke", {engine::Color::white(), engine::Color::white()},
                            content::EmitterStart::OnActivation)
            ->gameObject()
            .SetActive(true);
        return blast;
    });
    effects->InitEff("Test/Blast", 2);
    Frames(20);
    ASSERT_EQ(EffectPool()->SpawnedCount(), 2u) << "the instances stay out";
    for (engine::GameObject* instance : EffectPool()->Spawned()) {
        EXPECT_EQ(instance->GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 0);
    }
    // The other instance stays out, so the one returned here is the only one free, and the next
    // spawn has to hand it back.
    engine::GameObject* used = EffectPool()->Spawned()[0];
    effects->DeSpawnEff(used);
    ASSERT_EQ(effects->SpawnEff("Test/Blast"), used);
    Frames(5);
    EXPECT_GT(used->GetComponentInChildren<engine::ParticleSystem>()->particleCount(), 0) << "a use bursts";
}

class HealthBarTest : public EffectPoolManagerTest {
protected:
    void SetUp() override {
        EffectPoolManagerTest::SetUp();
        templates.push_back(EffectPoolManager::kHealthBarPath);
        engine::Templates::Register(EffectPoolManager::kHealthBarPath, [] {
            engine::GameObject* bar = engine::GameObject::Create("HPBarZB");
            bar->AddComponent<HealthBar>();
            bar->AddComponent<DestroyThisTimed>()->outControl = true;
            return bar;
        });
        zombie = engine::GameObject::Create("Zombie");
    }
    // Gives null both for an enemy without an entry and for an entry whose bar no longer exists.
    HealthBar* BarOf(engine::GameObject* go) {
        const auto found = effects->diczbGO.find(go);
        return found == effects->diczbGO.end() || !found->second ? nullptr : found->second->GetComponent<HealthBar>();
    }
    engine::GameObject* zombie = nullptr;
};

TEST_F(HealthBarTest, AValueBelowZeroOrNotANumberShowsNoBar) {
    // NaN is listed apart because each ordered comparison with it is false, so a plain "below
    // zero" test would let it through.
    for (const float value : {-0.1f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        effects->ShowHPBarZB(zombie, value, ShowHPType::Total);
    }
    EXPECT_TRUE(effects->diczbGO.empty());
    // The pool may not exist yet when nothing has been spawned, and that counts as no bars.
    EXPECT_EQ(EffectPool() ? EffectPool()->SpawnedCount() : 0u, 0u);
}

// The bar belongs to the enemy, not to the kind of value: a shield value reuses the bar opened for
// the total and overwrites its kind and number.
TEST_F(HealthBarTest, TwoValuesForOneEnemyGoToTheSameBarWhichKeepsTheLast) {
    effects->ShowHPBarZB(zombie, 0.8f, ShowHPType::Total);
    HealthBar* bar = BarOf(zombie);
    ASSERT_NE(bar, nullptr);
    effects->ShowHPBarZB(zombie, 0.4f, ShowHPType::Shield);
    EXPECT_EQ(BarOf(zombie), bar);
    EXPECT_EQ(bar->goStick.Get(), zombie);
    EXPECT_EQ(bar->shown, ShowHPType::Shield);
    EXPECT_FLOAT_EQ(bar->value, 0.4f);
}

// The bar stand-in gives itself back through its timed give-back, pushed on by each value.
TEST_F(HealthBarTest, TheBarGoesBackTwoSecondsAfterItsLastValueOrATenthAfterAnEmptyOne) {
    effects->ShowHPBarZB(zombie, 0.8f, ShowHPType::Total);
    engine::GameObject* bar = &BarOf(zombie)->gameObject();
    Seconds(1.5f);
    effects->ShowHPBarZB(zombie, 0.6f, ShowHPType::Total);
    // This is 3.4 s after the first value but 1.9 s after the second, so the bar is still up only
    // if the second value restarted the wait. The next 0.2 s bring it to 2.1 s.
    Seconds(1.9f);
    EXPECT_TRUE(bar->activeSelf()) << "kept 2 s past the last value";
    Seconds(0.2f);
    EXPECT_FALSE(bar->activeSelf());

    effects->ShowHPBarZB(zombie, 0.5f, ShowHPType::Total);
    engine::GameObject* fresh = &BarOf(zombie)->gameObject();
    EXPECT_TRUE(fresh->activeSelf()) << "an inactive bar is replaced by a fresh one";
    effects->ShowHPBarZB(zombie, 0.0f, ShowHPType::Hat);
    // Nine frames, past the 0.1 s that an empty value leaves the bar but far short of the usual 2
    // s.
    Seconds(0.15f);
    EXPECT_FALSE(fresh->activeSelf());
}

TEST_F(HealthBarTest, LoadingTheMapForgetsWhichBarBelongsToWhichEnemy) {
    effects->ShowHPBarZB(zombie, 0.8f, ShowHPType::Total);
    // The scene id is set by hand, with no scene loaded, because LoadingSceneEnd decides by it: a
    // battle scene keeps the entries, the map clears them.
    hub->curSceneID = SceneID::Hospital;
    effects->LoadingSceneEnd();
    EXPECT_EQ(effects->diczbGO.size(), 1u);
    hub->curSceneID = SceneID::Map;
    effects->LoadingSceneEnd();
    EXPECT_TRUE(effects->diczbGO.empty());
}

// The stamp stand-in is placed where asked and goes back after its time.
TEST_F(EffectPoolManagerTest, StampsShownWithDelaysAppearAtOnceAndAfterTheirDelays) {
    templates.push_back(EffectPoolManager::kHoleBulletPath);
    engine::Templates::Register(EffectPoolManager::kHoleBulletPath, [] {
        engine::GameObject* stamp = engine::GameObject::Create("HoleBulletEff");
        stamp->AddComponent<HoleBulletEff>();
        return stamp;
    });
    std::vector<engine::GameObject*> stamps;
    for (int i = 0; i < 3; ++i) {
        // The stamps go to x = 1, 2 and 3 with delays of 0, 0.2 and 0.4 s. Each is returned at
        // once, even while it still waits to be placed.
        engine::GameObject* stamp = effects->ShowHoldBullet({static_cast<float>(i + 1), 0.0f, 0.0f}, 2.0f, 5.0f, 0.2f * i);
        ASSERT_NE(stamp, nullptr);
        stamps.push_back(stamp);
    }
    const auto placed = [&](int i) { return stamps[static_cast<size_t>(i)]->transform().position().x == i + 1.0f; };
    EXPECT_TRUE(placed(0));
    EXPECT_FALSE(placed(1));
    // 13 frames are about 0.22 s, between the second and third delay; 12 more make about 0.42 s,
    // past the third.
    Frames(13);
    EXPECT_TRUE(placed(1));
    EXPECT_FALSE(placed(2));
    Frames(12);
    EXPECT_TRUE(placed(2));
    EXPECT_FLOAT_EQ(stamps[2]->GetComponent<HoleBulletEff>()->radius, 2.0f);
    Frames(60 * 5 + 30);
    EXPECT_FALSE(stamps[0]->activeSelf()) << "back after its time";
}

// Templates carrying the give-back go back on their own after each spawn.
TEST_F(EffectPoolManagerTest, APooledEffectWithATimedGiveBackReturnsAfterEachSpawn) {
    // Template notes the path for TearDown; the Register below then puts a factory with the
    // give-back under the same path.
    Template("Test/Timed", "Timed");
    engine::Templates::Register("Test/Timed", [] {
        engine::GameObject* effect = engine::GameObject::Create("Timed");
        effect->AddComponent<DestroyThisTimed>()->destroyTime = 1.5f;
        return effect;
    });
    // The time of 1.5 s is 90 frames, so the effect is still out at 85 and back at 95. The second
    // round shows that the wait starts afresh with each spawn.
    for (int use = 0; use < 2; ++use) {
        engine::GameObject* effect = effects->SpawnEff("Test/Timed");
        ASSERT_NE(effect, nullptr);
        Frames(85);
        EXPECT_TRUE(effect->activeSelf()) << use;
        Frames(10);
        EXPECT_FALSE(effect->activeSelf()) << use;
    }
}

}  // namespace
}  // namespace holdout::testing
