// Shootable surfaces and destructible objects: the effect by material, weapon and distance,
// five hits a surface a frame, the face a box-faced surface turns its effect to, and a tank
// that explodes once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/content/effects/ResidentEffects.h"
#include "game/effects/ControlDynamicObject.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/ControlEffectObject_my.h"
#include "game/effects/Eff_BeShot_01.h"
#include "game/effects/Eff_BulletHitWall_01.h"
#include "game/effects/Eff_BulletTrail.h"
#include "game/effects/KvEnvironment.h"
#include "game/effects/ParticleEffects.h"

namespace holdout::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Every surface effect a pooled template of its own, so that the chosen id shows.
constexpr int kSurfaceEffectIds[] = {1, 2, 78, 79, 85, 86, 203, 204, 205, 206, 207, 208};

// Ties a spawned effect back to its id by name: a row gives id 85 the path Test/Eff85, the
// template at that path is called Eff85, and its clone shows as "Eff85(Clone)".
class HitSurfacesTest : public EffectsTest {
protected:
    // Row columns are separated by tabs, with the id first, then the kind, then the path. The
    // paths must match the ones SetUp registers, or an id would lead to no template or clip.
    std::vector<std::string> EffectRows() override {
        std::vector<std::string> rows = {"98\tsound\tTest/HitWall\tw\t0", "99\tsound\tTest/HitGround\tg\t0",
                                         "100\tsound\tTest/HitIron\ti\t0", "75\tsound\tTest/Boom\tb\t0"};
        for (const int id : kSurfaceEffectIds) {
            rows.push_back(std::to_string(id) + "\thit\tTest/Eff" + std::to_string(id) + "\te\t0");
        }
        return rows;
    }
    // The base set-up comes first, then one template for each id and one clip for each sound row.
    // A new id in the list above reaches both the rows and the templates, but a new sound has to
    // be added in both methods.
    void SetUp() override {
        EffectsTest::SetUp();
        for (const int id : kSurfaceEffectIds) {
            Template("Test/Eff" + std::to_string(id), "Eff" + std::to_string(id));
        }
        for (const char* clip : {"Test/HitWall", "Test/HitGround", "Test/HitIron", "Test/Boom"}) {
            Clip(clip, 1.0f);
        }
    }

    // One triangle lying flat at y = 0, with corners at (-1, -1), (-1, 1) and (1, 1) in x and z.
    // The collider goes on before the effect component, and a surface without one ignores its
    // hits.
    ControlEffectObject_my* MeshSurface(EffectType material) {
        GameObject* surface = GameObject::Create("Surface");
        surface->AddComponent<engine::MeshCollider>()->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 1, 2});
        auto* effect = surface->AddComponent<ControlEffectObject_my>();
        effect->effectType = material;
        return effect;
    }
    // The size is the full edge length, so {2, 2, 2} puts the faces at -1 and 1 on each axis. The
    // material keeps its default, so a test that depends on it sets effectType itself.
    ControlEffectObject* BoxSurface(const Vector3& size) {
        GameObject* surface = GameObject::Create("Box");
        surface->AddComponent<engine::BoxCollider>()->SetSize(size);
        return surface->AddComponent<ControlEffectObject>();
    }
    // The names of the effects out of the pool, newest last.
    std::vector<std::string> Shown() {
        // The list stays empty while there is no pool, so a test can ask for it when nothing has
        // been spawned. The names carry the "(Clone)" suffix.
        std::vector<std::string> names;
        if (engine::Pool* pool = EffectPool()) {
            for (GameObject* effect : pool->Spawned()) {
                names.push_back(effect->name());
            }
        }
        return names;
    }
};

TEST_F(HitSurfacesTest, TheEffectFollowsMaterialWeaponAndDistance) {
    struct Case {
        EffectType material;
        GunType weapon;
        float distance;
        int id;
    };
    // The near range includes 15: on ground a normal gun gives 85 at 15.0 and 204 at 15.01. The
    // shotgun has its own near and far ids for each material, while the other weapons listed share
    // the normal gun's, as MiniGun and AutoAim do on iron with 78 and 203.
    const Case cases[] = {
        {EffectType::Ground, GunType::Normal, 15.0f, 85},   {EffectType::Ground, GunType::Normal, 15.01f, 204},
        {EffectType::Ground, GunType::ShotGun, 2.0f, 86},   {EffectType::Ground, GunType::ShotGun, 30.0f, 207},
        {EffectType::Iron, GunType::ShotGun, 3.0f, 79},     {EffectType::Iron, GunType::ShotGun, 16.0f, 206},
        {EffectType::Iron, GunType::MiniGun, 0.0f, 78},     {EffectType::Iron, GunType::AutoAim, 40.0f, 203},
        {EffectType::Wall, GunType::ShotGun, 20.0f, 208},   {EffectType::Wall, GunType::ShotGun, 15.0f, 1},
        {EffectType::Wall, GunType::MiniGrenades, 0.0f, 2}, {EffectType::Wall, GunType::Normal, 100.0f, 205},
    };
    for (const Case& c : cases) {
        // A new surface for each case keeps the limit of five hits a surface a frame out of this
        // test.
        ControlEffectObject_my* surface = MeshSurface(c.material);
        Frames(1);
        surface->BeHit({0.2f, 0.0f, 0.3f}, c.weapon, c.distance);
        const std::vector<std::string> shown = Shown();
        ASSERT_FALSE(shown.empty());
        // Effects of earlier cases may still be out of the pool, so only the newest one is
        // compared.
        EXPECT_EQ(shown.back(), "Eff" + std::to_string(c.id) + "(Clone)")
            << static_cast<int>(c.material) << " " << static_cast<int>(c.weapon) << " " << c.distance;
        // The effect must also stand exactly at the point of the hit, with no offset.
        EXPECT_EQ(EffectPool()->Spawned().back()->transform().position(), Vector3(0.2f, 0.0f, 0.3f));
    }
}

// The sixth pellet of a frame is dropped and the count starts again with the next frame, so twelve
// pellets show 5 + 5 = 10 effects. The sounds do not add up in the same way, because the wall's
// clip keeps to five pooled sources.
TEST_F(HitSurfacesTest, SixPelletsOnOneWallInAFrameShowFiveEffectsAndFiveSoundsAndTheNextFrameFiveMore) {
    ControlEffectObject_my* wall = MeshSurface(EffectType::Wall);
    Frames(1);
    for (int pellet = 0; pellet < 6; ++pellet) {
        // The points lie 0.1 apart, from x = 0 to x = 0.5, so the sixth hit is refused for its
        // number and not for repeating a point.
        wall->BeHit({0.1f * pellet, 0.0f, 0.0f}, GunType::ShotGun, 4.0f);
    }
    EXPECT_EQ(Shown().size(), 5u);
    Frames(1);
    for (int pellet = 0; pellet < 6; ++pellet) {
        wall->BeHit({0.1f * pellet, 0.0f, 0.0f}, GunType::ShotGun, 4.0f);
    }
    EXPECT_EQ(Shown().size(), 10u);
    // The sounds are counted ten frames later, so one that starts late is still included.
    Frames(10);
    EXPECT_EQ(Recording().PlayCount("Test/HitWall"), 5) << "the second frame's sounds restart the first five";
    EXPECT_EQ(sounds->dicNameAuPoolAu.at("Test/HitWall").size(), 5u);
}

// Covers both kinds of surface and both ways of hitting them. None of the four calls may spawn an
// effect or play a sound.
TEST_F(HitSurfacesTest, ASurfaceWithoutItsColliderIgnoresHits) {
    auto* bare = GameObject::Create("Bare")->AddComponent<ControlEffectObject_my>();
    auto* box = GameObject::Create("BareBox")->AddComponent<ControlEffectObject>();
    Frames(1);
    bare->BeHit({}, GunType::Normal, 1.0f);
    box->BeHit({}, GunType::Normal, 1.0f);
    bare->SimulateBeHit({}, GunType::Normal);
    box->SimulateBeHit({}, GunType::Normal);
    Frames(10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Recording().records().empty());
    // The logged text says that no box collider was found, which is how a surface set up without
    // one can be noticed.
    EXPECT_TRUE(log.Contains("没有发现盒子碰撞体"));
}

// SimulateBeHit takes no distance and uses the near effects: on iron 79 for the shotgun and 78 for
// the normal gun, the ids that BeHit gives within 15.
TEST_F(HitSurfacesTest, ASimulatedShotIgnoresDistanceAndPlaysNoSound) {
    ControlEffectObject* box = BoxSurface({2, 2, 2});
    box->effectType = EffectType::Iron;
    Frames(1);
    box->SimulateBeHit({1.0f, 0.0f, 0.0f}, GunType::ShotGun);
    box->SimulateBeHit({1.0f, 0.0f, 0.0f}, GunType::Normal);
    Frames(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Eff79(Clone)", "Eff78(Clone)"}));
    // The recording must be empty altogether, so a sound of another material would fail this too.
    EXPECT_TRUE(Recording().records().empty());
}

TEST_F(HitSurfacesTest, ABoxFacedSurfaceTurnsItsEffectToFaceOutOfTheFaceStruck) {
    struct Case {
        Vector3 point;  // on a box of 2 centred at the origin
        Vector3 euler;
    };
    // The x faces turn the effect about y and the y faces turn it about x, while both z faces and
    // a point inside the box give no rotation. The edge point (1, 1, 0.3) lies on the x and the y
    // face, and the y face wins with 270 about x.
    const Case cases[] = {
        {{1.0f, 0.2f, 0.3f}, {0, 90, 0}},   {{-1.0f, 0.2f, 0.3f}, {0, 270, 0}},
        {{0.2f, 1.0f, 0.3f}, {270, 0, 0}},  {{0.2f, -1.0f, 0.3f}, {90, 0, 0}},
        {{0.2f, 0.3f, 1.0f}, {0, 0, 0}},    {{0.2f, 0.3f, -1.0f}, {0, 0, 0}},
        {{0.2f, 0.3f, 0.4f}, {0, 0, 0}},    {{1.0f, 1.0f, 0.3f}, {270, 0, 0}},  // an edge: the face tested last
        {{1.0004f, 0.2f, 0.3f}, {0, 90, 0}},  // within a thousandth
    };
    ControlEffectObject* box = BoxSurface({2, 2, 2});
    GameObject* effect = GameObject::Create("Effect");
    for (const Case& c : cases) {
        // The effect is reused, so each case starts from a tilted rotation. An expected {0, 0, 0}
        // then proves that the rotation was written and not left over from before.
        effect->transform().SetEulerAngles({10, 20, 30});
        box->PrepareEffect(effect, c.point);
        const Vector3 euler = effect->transform().eulerAngles();
        // Angles are read back in the range from 0 to 360, which is why the table says 270 and not
        // -90.
        EXPECT_NEAR(euler.x, c.euler.x, 0.01f) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_NEAR(euler.y, c.euler.y, 0.01f) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_NEAR(euler.z, c.euler.z, 0.01f) << c.point.x << " " << c.point.y << " " << c.point.z;
        // A small tolerance is enough here, as the position may pick up rounding on its way
        // through the turn.
        EXPECT_LT((effect->transform().position() - c.point).magnitude(), 1e-4f);
        EXPECT_EQ(effect->transform().parent(), nullptr) << "its own parent back";
    }
}

// PrepareEffect on a mesh surface moves the effect to the point but leaves its rotation as it was,
// unlike the box-faced surface above.
TEST_F(HitSurfacesTest, AMeshSurfaceNeverTurnsItsEffect) {
    ControlEffectObject_my* surface = MeshSurface(EffectType::Wall);
    GameObject* effect = GameObject::Create("Effect");
    effect->transform().SetEulerAngles({10, 20, 30});
    const engine::Quaternion before = effect->transform().rotation();
    surface->PrepareEffect(effect, {1.0f, 0.0f, 0.5f});
    // Comparing the angle between two rotations avoids the trouble that one rotation can be
    // written as different Euler angles.
    EXPECT_LT(engine::Quaternion::Angle(effect->transform().rotation(), before), 0.01f);
    EXPECT_EQ(effect->transform().position(), Vector3(1.0f, 0.0f, 0.5f));
}

// Builds on the surface fixture because a tank that is hit shows the same pooled effects, and its
// explosion plays the Test/Boom clip from those rows.
class TankTest : public HitSurfacesTest {
protected:
    // Init comes last, after the fields it may read are set. A timeAutoDestroy of 0 means that the
    // tank does not end by itself.
    ControlDynamicObject* Tank(int heath, float timeAutoDestroy) {
        GameObject* object = GameObject::Create("Tank");
        auto* tank = object->AddComponent<ControlDynamicObject>();
        tank->heath = heath;
        tank->timeScale = 0.1f;
        tank->timeAutoDestroy = timeAutoDestroy;
        tank->typeDynamicObject = eTypeDynamicObject::FuelTank;
        tank->Init(eDynamicObject::Environment);
        return tank;
    }
    // Counts the entries in the environment's list, unlike the tank's own Destroyed(), which tells
    // whether that one tank is finished.
    size_t Destroyed() const { return KvEnvironment::instance()->destroyed.size(); }
};

// The environment stand-in records what was destroyed.
TEST_F(TankTest, ATankOfThreeIsDestroyedByTheThirdHitAndExplodesOnceWhateverHitsFollow) {
    ControlDynamicObject* tank = Tank(3, 0.0f);
    // With a timeScale of 0.1, ten frames are enough for the tank to reach Created. The assertion
    // guards the rest, which counts hits from that state.
    Frames(10);
    ASSERT_EQ(tank->currentState, ControlDynamicObject::eState::Created);
    tank->BeHit({0, 1, 0}, GunType::Normal);
    tank->BeHit({0, 1, 0}, GunType::ShotGun);
    // Two hits take the heath from 3 to 1, so the tank still stands. They show 2 and 1, the near
    // wall effects for the normal gun and the shotgun.
    Frames(1);
    EXPECT_EQ(tank->currentState, ControlDynamicObject::eState::Created);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Eff2(Clone)", "Eff1(Clone)"}));
    // The third hit moves the state to BeDestroy within the call. Each of the next two frames then
    // takes one step, to Destroy and on to Destroyed, so the frame counts below matter.
    tank->BeHit({0, 1, 0}, GunType::Normal);
    EXPECT_TRUE(tank->Destroyed());
    EXPECT_EQ(tank->currentState, ControlDynamicObject::eState::BeDestroy);
    Frames(1);
    ASSERT_EQ(tank->currentState, ControlDynamicObject::eState::Destroy);
    tank->BeHit({0, 1, 0}, GunType::Normal);
    EXPECT_EQ(tank->currentState, ControlDynamicObject::eState::Destroy) << "a hit while it explodes changes nothing";
    Frames(1);
    EXPECT_EQ(tank->currentState, ControlDynamicObject::eState::Destroyed);
    // Each late hit gets a frame of its own, so that a second explosion would have time to begin
    // and be counted.
    for (int hit = 0; hit < 3; ++hit) {
        tank->BeHit({0, 1, 0}, GunType::Normal);
        Frames(1);
    }
    Frames(10);
    EXPECT_EQ(Recording().PlayCount("Test/Boom"), 1);
    ASSERT_EQ(Destroyed(), 1u);
    // The record must still lead to the tank after the explosion, so the component has not been
    // deleted by then.
    EXPECT_EQ(KvEnvironment::instance()->destroyed.front().object.Get(), tank);
    EXPECT_EQ(KvEnvironment::instance()->destroyed.front().type, eTypeDynamicObject::FuelTank);
}

// The two tanks differ only in timeAutoDestroy. After 300 frames the one with a time of 1 has
// ended and reported itself to the environment, and the other is untouched.
TEST_F(TankTest, ATankWithoutATimeStaysUntilShotAndOneWithATimeEndsByItself) {
    ControlDynamicObject* lasting = Tank(1, 0.0f);
    ControlDynamicObject* timed = Tank(1, 1.0f);
    Frames(60 * 5);
    EXPECT_EQ(lasting->currentState, ControlDynamicObject::eState::Created);
    EXPECT_EQ(lasting->transform().localScale(), Vector3::one());
    EXPECT_EQ(timed->currentState, ControlDynamicObject::eState::Destroyed);
    // Marks an end by time, as opposed to one by hits, and such an end makes no explosion sound.
    EXPECT_TRUE(timed->autoDes);
    EXPECT_EQ(Destroyed(), 1u);
    EXPECT_EQ(Recording().PlayCount("Test/Boom"), 0) << "only a tank shot to pieces explodes";
    lasting->BeHit({}, GunType::Normal);
    // One hit uses up a heath of 1, and three frames cover the steps from BeDestroy through
    // Destroy to Destroyed.
    Frames(3);
    EXPECT_EQ(Destroyed(), 2u);
}

// Works with the effects that stay in the scene and are made to burst again in place. No templates
// are registered for the two rows, so a hit has to be answered by the residents.
class ResidentEffectsTest : public EffectsTest {
protected:
    std::vector<std::string> EffectRows() override {
        return {"2\thit\tEffects/Hit/BulletHitWall_01\tw\t0", "85\thit\tEffects/Hit/BulletHitGround_01\tg\t0"};
    }
    void SetUp() override {
        EffectsTest::SetUp();
        // The residents are built 1.5 above the origin, which the tracer test relies on for its
        // direction.
        residents = content::BuildParticleEffects({0, 1.5f, 0})->GetComponent<ParticleEffects>();
        Frames(1);
    }
    // Null until SetUp has built the scene. The tests read the single resident effects through it.
    ParticleEffects* residents = nullptr;
};

TEST_F(ResidentEffectsTest, TwoHitsOnAWallInOneFrameBurstTheResidentAtEachPoint) {
    GameObject* wall = GameObject::Create("Wall");
    // The triangle stands upright in the plane z = 0 with its top at y = 5. At y = 1 it reaches
    // from x = -4 to 4 and at y = 2 from -3 to 3, so both hits land on it.
    wall->AddComponent<engine::MeshCollider>()->SetMesh({{-5, 0, 0}, {5, 0, 0}, {0, 5, 0}}, {0, 1, 2});
    auto* surface = wall->AddComponent<ControlEffectObject_my>();
    Frames(1);
    surface->BeHit({-2.0f, 1.0f, 0.0f}, GunType::Normal, 5.0f);
    surface->BeHit({3.0f, 2.0f, 0.0f}, GunType::Normal, 5.0f);
    const auto* burst = dynamic_cast<Eff_BulletHitWall_01*>(residents->effBulletHitWall_01.Get());
    ASSERT_NE(burst, nullptr);
    const std::vector<engine::Particle>& flashes = burst->sflash->particles();
    // No frame runs between the hits and this check, so both flashes must be emitted by BeHit
    // itself, and the second burst must not clear the first.
    ASSERT_EQ(flashes.size(), 2u);
    // The hits are 5 apart in x, so a tolerance of 0.5 allows for scatter but cannot confuse the
    // two.
    EXPECT_LT(std::abs(flashes[0].position.x + 2.0f), 0.5f);
    EXPECT_LT(std::abs(flashes[1].position.x - 3.0f), 0.5f);
    EXPECT_EQ(EffectPool() ? EffectPool()->SpawnedCount() : 0u, 0u) << "residents are not pooled";
}

TEST_F(ResidentEffectsTest, BloodWithoutItsSplashStillBurstsTheOtherTwo) {
    auto* blood = GameObject::Create("Blood")->AddComponent<Eff_BeShot_01>();
    auto* splat = GameObject::Create("Splat")->AddComponent<engine::ParticleSystem>();
    auto* drops = GameObject::Create("Drops")->AddComponent<engine::ParticleSystem>();
    // Without this the systems could start on their own, and the counts below would no longer be
    // those of Emit alone.
    splat->SetPlayOnAwake(false);
    drops->SetPlayOnAwake(false);
    blood->bloodSplatPlacer = splat;
    blood->splashyBloodDrops = drops;
    // The third particle system is left unset. Emit has to skip it and still give the other two
    // their full numbers.
    blood->Emit();
    EXPECT_EQ(splat->particleCount(), blood->bl01);
    EXPECT_EQ(drops->particleCount(), blood->bl02);
}

TEST_F(ResidentEffectsTest, ATracerFliesToWhereTheBulletLandsAndSaysItsSpeed) {
    auto* tracer = residents->effBulletTrail->GetComponent<Eff_BulletTrail>();
    ASSERT_NE(tracer, nullptr);
    // The lifetime is the route divided by the speed, 20 / 100 = 0.2 s. The direction runs from
    // the residents' place at (0, 1.5, 0) to the target at z = -20, which is (0, 0, -1).
    tracer->Emit({0, 1.5f, -20.0f}, 20.0f, 100.0f, 0.02f, false);
    EXPECT_TRUE(log.Contains("子弹的速度是:100"));
    ASSERT_EQ(tracer->trail->particleCount(), 1);
    const engine::Particle& bullet = tracer->trail->particles().front();
    EXPECT_FLOAT_EQ(bullet.startLifetime, 0.2f);
    EXPECT_LT((bullet.velocity.normalized() - Vector3(0, 0, -1)).magnitude(), 1e-3f);
    // The length grows with the fourth argument, here 0.02 * 300 + 1 = 7.
    EXPECT_FLOAT_EQ(tracer->trailRenderer->lengthScale(), 0.02f * 300.0f + 1.0f);
    EXPECT_FALSE(tracer->minigunTrail->isPlaying());

    // The last argument switches the minigun trail on. A route of 0 gives a lifetime of 0 / 100 =
    // 0, so the particle is emitted and gone one frame later, while the first still has most of
    // its 0.2 s left.
    tracer->Emit({0, 1.5f, -20.0f}, 0.0f, 100.0f, 0.02f, true);
    EXPECT_TRUE(tracer->minigunTrail->isPlaying());
    EXPECT_EQ(tracer->trail->particleCount(), 2);
    Frames(1);
    ASSERT_EQ(tracer->trail->particleCount(), 1) << "a route of 0 dies at once";
    EXPECT_FLOAT_EQ(tracer->trail->particles().front().startLifetime, 0.2f);
}

TEST_F(ResidentEffectsTest, TheSceneEffectsOfEnemyEventsNeedTheBoxFacedSurface) {
    // Nothing has placed a box-faced surface in this scene, so the accessor makes one, and without
    // a box it must ignore the scene effects.
    ControlEffectObject* singleton = ControlEffectObject::instance();
    ASSERT_NE(singleton, nullptr);
    EXPECT_FALSE(singleton->boxCollider) << "made by the accessor, without a box";
    singleton->ZombieServantDead({1, 0, 0});
    const auto* servant = dynamic_cast<Eff_BeShot_01*>(residents->effZombieServantDead.Get());
    EXPECT_EQ(servant->bloodSplatPlacer->particleCount(), 0);

    GameObject* box = GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    auto* faced = box->AddComponent<ControlEffectObject>();
    Frames(1);
    // The same call that did nothing on the surface without a box now bursts the resident. Each
    // call uses a point of its own, so a moved effect can be told from the others.
    faced->ZombieServantDead({1, 0, 0});
    faced->BossTrollAttack({2, 0, 0});
    faced->TrollHowl({3, 0, 0});
    GameObject* enemy = GameObject::Create("Enemy");
    faced->HitProtectedZombie(&enemy->transform(), {4, 1, 0});
    EXPECT_EQ(servant->bloodSplatPlacer->particleCount(), servant->bl01);
    EXPECT_EQ(residents->effBossTrollAttack->transform().position(), Vector3(2, 0, 0));
    // The howl's resident is of another class than the servant's blood burst, so it cannot be read
    // through Eff_BeShot_01.
    EXPECT_TRUE(dynamic_cast<Eff_BeShot_01*>(residents->effTrollHowl.Get()) == nullptr);
    EXPECT_EQ(residents->effBulletHitZombieProtected->transform().parent(), &enemy->transform()) << "it follows the enemy";
}

}  // namespace
}  // namespace holdout::testing
