// Shots on the walkers' bodies: the hit test against head and body in a line of walkers, the
// limbs a body burst throws, and a battle won by shooting every walker dead by head, body or
// limbs, each death counted once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "BattleFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/enemies/ZombieStandInKind.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/map/ControlResult.h"

namespace holdout::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using P = ZombiePart;

// Tests with a few walkers go through PrepareWalkers and Walker, and the full battle sets itself
// up and only borrows TakeGun. The gun pointer is null until TakeGun has run.
class ZombieShotTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The counter is static and outlives a test, so kills from an earlier test would spoil the
        // exact count of 7 in the battle below.
        ControlResult::zombieKilled = 0;
    }
    void TakeGun() {
        if (!hub->player->gun) {
            hub->player->gun = hub->player->gameObject().GetComponentInChildren<GunController>(true);
        }
        gun = hub->player->gun.Get();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(gun, nullptr);
        // The weapon's balance row, its hits never critical.
        gun->gunConfig = &row;
        gun->fatalPercent = -1.0f;
    }
    void PrepareWalkers() {
        // The mission is chosen first so that every later step already sees it.
        hub->curMissionSelect = kThreeWaveBattle;
        LoadBattlePlace();
        gameplay->InitBattleData();
        gameplay->InitZombieWaves();
        pool()->LoadZombiePrefabs(true);
        TakeGun();
    }
    // Set-up is left to the caller, so several walkers can be placed and then finished by one
    // FinishZombieSetUp. Only after that can StartAction take effect at once.
    ZombieBase* Walker(const Vector3& at) {
        GameObject* object =
            pool()->SpawnZombieType(static_cast<int>(ZombieModel::Homeless), kWalker, at, true, 1.0f);
        ZombieBase* walker = object ? object->GetComponent<ZombieBase>() : nullptr;
        EXPECT_NE(walker, nullptr);
        return walker;
    }
    GunController* gun = nullptr;
    UpgradeWeaponRecord row;
};

TEST_F(ZombieShotTest, AShotThroughTwoWalkersKeepsItsHitsInDistanceOrderUpToItsLimit) {
    PrepareWalkers();
    ZombieBase* near = Walker({0, 0, -6});
    ZombieBase* far = Walker({0, 0, -9});
    FinishZombieSetUp();
    near->StartAction(AppearanceType::Normal, {0, 0, -6});
    far->StartAction(AppearanceType::Normal, {0, 0, -9});
    Frames(1);
    // Read after the frame has run, so the line is aimed at where the head is now. It keeps the
    // head's x and y and runs from z 0 to -20, past both walkers at -6 and -9.
    const Vector3 head = Centre(near, BonePartName::Head);
    const Vector3 from{head.x, head.y, 0.0f};
    const Vector3 to{head.x, head.y, -20.0f};
    struct Case {
        int limit;
        bool farHit;
        size_t hits;
    };
    // The line hits each walker twice. A limit of 1 cuts the near walker short, a limit of 2 is
    // used up by it, and in both cases the far one reports no hit. A limit of 4 leaves room for 2
    // + 2.
    for (const Case c : {Case{1, false, 1}, Case{2, false, 2}, Case{4, true, 4}}) {
        SCOPED_TRACE(c.limit);
        std::vector<BulletHit> hits;
        int count = 0;
        // Both calls share the list and the count, so the far walker gets only what the near one
        // left of the limit.
        EXPECT_TRUE(near->IsBulletHit(from, to, 0.0f, hits, c.limit, false, count));
        EXPECT_EQ(far->IsBulletHit(from, to, 0.0f, hits, c.limit, false, count), c.farHit);
        ASSERT_EQ(hits.size(), c.hits);
        EXPECT_EQ(count, static_cast<int>(c.hits));
        EXPECT_EQ(hits[0].hitObject, &near->headCollider->transform());
        EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(),
                                   [](const BulletHit& a, const BulletHit& b) { return a.distance < b.distance; }));
        for (const BulletHit& hit : hits) {
            // Distances are measured from the start of the shot, which makes hits on different
            // walkers comparable.
            EXPECT_FLOAT_EQ(hit.distance, Vector3::Distance(from, hit.hitPosition));
        }
        if (c.farHit) {
            // Entries 0 and 1 belong to the near walker, so entry 2 is the first hit on the far
            // one.
            EXPECT_TRUE(hits[2].hitObject->IsChildOf(&far->transform()));
        }
    }
    std::vector<BulletHit> hits;
    // The count comes in already at the limit of 3, so the walker must refuse without adding a
    // hit.
    int reached = 3;
    EXPECT_FALSE(near->IsBulletHit(from, to, 0.0f, hits, 3, false, reached)) << "the limit is reached";
    EXPECT_TRUE(hits.empty());
    int pierced = 0;
    EXPECT_TRUE(near->IsBulletHit(from, to, 0.1f, hits, 10, true, pierced)) << "a thick shot";
    EXPECT_EQ(pierced, 2);
    // The count still holds 2 from the thick shot, well below the limit of 10, so this refusal
    // comes from the line passing 3 units to the side.
    const Vector3 miss{head.x + 3.0f, head.y, 0.0f};
    EXPECT_FALSE(near->IsBulletHit(miss, miss + Vector3(0, 0, -20), 0.0f, hits, 10, false, pierced));
}

TEST_F(ZombieShotTest, ABodyBurstThrowsEveryLimbStillOnTheBodyAtTheWeaponsSpeed) {
    PrepareWalkers();
    ZombiePartModelData::instance().InitHomeless();
    ZombieBase* walker = Walker({0, 0, -10});
    FinishZombieSetUp();
    walker->StartAction(AppearanceType::Normal, {0, 0, -10});
    // With the player at the origin and the walker at z -10 the distance is 10, the figure given
    // to DropPartSpeed in the checks.
    hub->player->transform().SetPosition(Vector3::zero());
    // misspart is a set of part bits. With the head and the lower left leg already gone, the burst
    // has no head or left leg to throw, which leaves the two hands and the right leg.
    walker->misspart = static_cast<int>(P::LeftLegBelow) | static_cast<int>(P::Head);
    // The expected speed comes from the weapon in the first slot, not from the row that TakeGun
    // put on the gun.
    const UpgradeWeaponRecord* slotGun = hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1);
    ASSERT_NE(slotGun, nullptr);
    // If the speed were zero, the velocity check below would also pass for limbs that were never
    // thrown.
    ASSERT_GT(ZombieBase::DropPartSpeed(slotGun->dame_taken, 10.0f, walker->zombieConfig->endurance), 0.0f);
    walker->DropPart(P::BodyUpper, {0, 0, -3});
    std::vector<DropPart*> dropped = engine::FindObjectsOfType<DropPart>();
    ASSERT_EQ(dropped.size(), 3u) << "both hands and the right leg";
    std::set<std::string> names;
    for (DropPart* limb : dropped) {
        names.insert(limb->gameObject().name());
        const auto* body = limb->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        const float speed = ZombieBase::DropPartSpeed(slotGun->dame_taken, 10.0f, walker->zombieConfig->endurance);
        // Limbs fly away from the player, from the origin towards the walker, hence along negative
        // z.
        EXPECT_NEAR(body->velocity().z, -speed, 1e-3f);
    }
    // Three different names show that three different limbs were thrown, not one of them three
    // times.
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(ZombieShotTest, ALimbsSpeedIsZeroWithoutStrengthDistanceEnduranceOrARatioOfOne) {
    struct Case {
        float strength, distance, endurance, speed;
    };
    // Only the first row gives a moving limb. Five others change one of its inputs to zero or a
    // negative number, and two set a strength of 1 against a distance of 100; all seven must give
    // exactly no speed.
    const Case cases[] = {
        {100, 10, 1, 30.0f},  {100, 0, 1, 0.0f},  {100, 10, 0, 0.0f},  {0, 10, 1, 0.0f},
        {1, 100, 10, 0.0f},   {100, -4, 1, 0.0f}, {100, 10, -1, 0.0f}, {1, 100, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strength << " " << c.distance << " " << c.endurance);
        EXPECT_NEAR(ZombieBase::DropPartSpeed(c.strength, c.distance, c.endurance), c.speed, 1e-4f);
    }
}

TEST_F(ZombieShotTest, ADeadWalkerLeavesTheSceneAfterItsDeathClip) {
    PrepareWalkers();
    ZombieBase* walker = Walker({0, 0, -10});
    FinishZombieSetUp();
    walker->StartAction(AppearanceType::Normal, {0, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return walker->isStartedAction; }, 10));
    walker->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
    // After 30 frames the body must still be there, and it then has up to 480 more to leave.
    Frames(30);
    EXPECT_FALSE(walker->isDespawned);
    EXPECT_TRUE(RunUntil([&] { return walker->isDespawned; }, 60 * 8));
}

// The shots of a battle: each line is resolved against the scene and the walkers' volumes,
// and the first hit on the walker aimed at is taken by that part's detector.
TEST_F(ZombieShotTest, ABattleOfWalkersShotDeadByHeadBodyAndLimbsIsWonAtTheLastKillOnly) {
    PrepareBattle(kCrowdBattle);
    TakeGun();
    BeginBattle();
    // Once the battle's weapon is loaded: one shot takes the head (35), two the body (100) or
    // both legs with the total (100).
    gun->gunConfig = &row;
    gun->fatalPercent = -1.0f;
    // 50 is above the head's 35, so one shot is enough there, while the body and the pair of legs
    // need two shots each to reach 100.
    gun->damage = 50;
    ASSERT_TRUE(RunUntil([&] { return Alive().size() == 7u; }, 60 * 30));
    ASSERT_EQ(gameplay->totalZombie(), 7);
    using B = BonePartName;
    // Walkers take these aims in turn by index: 0, 3 and 6 by the head, 1 and 4 by the body, 2 and
    // 5 by the legs.
    const std::vector<std::vector<B>> aims{{B::Head},
                                           {B::BackCenter},
                                           {B::ThighLeft, B::ThighRight}};
    const Vector3 eye = hub->player->transform().position() + Vector3(0.0f, 1.6f, 0.0f);
    std::vector<P> killedBy;
    int kills = 0;
    // The list is held as a copy, because Alive() would return fewer walkers after each kill and
    // the indices would shift.
    const std::vector<ZombieBase*> walkers = Alive();
    for (size_t i = 0; i < walkers.size(); ++i) {
        ZombieBase* walker = walkers[i];
        const std::vector<B>& aim = aims[i % aims.size()];
        P last = P::None;
        // The cap of 12 shots makes a walker that can't be killed fail the check below instead of
        // looping forever.
        for (int shot = 0; shot < 12 && !walker->isDead(); ++shot) {
            // The centre is read anew for each shot because frames run between kills. For the
            // legs, even shots go left and odd ones right, so the second and deadly shot lands on
            // the right thigh.
            const Vector3 target = Centre(walker, aim[static_cast<size_t>(shot) % aim.size()]);
            // Level with the part, from the player's side.
            const Vector3 from{eye.x, target.y, eye.z};
            // The line ends at twice the distance, so a part 10 units away is passed through
            // rather than touched by the line's end.
            const Vector3 to = from + (target - from) * 2.0f;
            std::vector<engine::RaycastHit> scene;
            // Done in two steps: the first collects what the line meets in the scene, and the
            // second turns those hits into hits on body parts.
            KvUtil::GetZombieColForGun(from, to, 0.0f, scene);
            std::vector<BulletHit> hits;
            KvUtil::GetZombiePartColForGun(from, to, scene, 0.0f, 20, true, hits);
            for (const BulletHit& hit : hits) {
                auto* detector = hit.hitObject ? hit.hitObject->gameObject().GetComponent<ZombiePartDetectOnHit>() : nullptr;
                // The line can pass through other walkers too. Only the one aimed at is hurt, and
                // by one hit per shot, which keeps the order of deaths and the damage sums
                // predictable.
                if (detector && detector->Zombie() == walker) {
                    detector->BeHit(hit.hitPosition, (to - from).normalized());
                    last = detector->part;
                    break;
                }
            }
        }
        ASSERT_TRUE(walker->isDead()) << "walker " << i;
        killedBy.push_back(last);
        // The frames run before the counters are read, and each pass expects exactly one more
        // kill; the win may appear only when the count reaches 7.
        Frames(2);
        ++kills;
        EXPECT_TRUE(walker->isDeadAlready);
        EXPECT_EQ(gameplay->currentZombieDestroyed(), kills) << "walker " << i;
        EXPECT_EQ(hub->IsWin(), kills == 7) << "walker " << i;
    }
    EXPECT_TRUE(RunUntil([&] { return InScene() == 0; }, 60 * 8)) << "every dead walker leaves";
    EXPECT_EQ(static_cast<int>(ControlResult::zombieKilled), 7);
    // Achievements are counted apart from zombieKilled, so a death reported twice to either one
    // would show up here or in the line above.
    EXPECT_EQ(std::count_if(achievements->counted.begin(), achievements->counted.end(),
                            [](const auto& c) { return c.type == AchievementType::KillZombie; }),
              7);
    EXPECT_EQ(killedBy, (std::vector<P>{P::Head, P::BodyUpper, P::RightLegUpper, P::Head, P::BodyUpper,
                                         P::RightLegUpper, P::Head}))
        << "by the head, the body and the legs in turn";
}

}  // namespace
}  // namespace holdout::testing
