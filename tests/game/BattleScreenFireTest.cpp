// The battle screen's firing: when a request fires, how held fire follows the fire rate, and
// how a shot's hits reach zombie parts, walls and trails, in a battle place with small
// zombies of two parts.

#include <cmath>
#include <map>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIEvent.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// A frame of 1/32 s, so that a fire rate of 125 ms ends after exactly four frames.
constexpr double kTick = 1.0 / 32.0;

// A zombie of a box on the zombie layer whose shot test reports a front and a back part.
class TwoPartZombie : public ZombieBase {
public:
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    bool isProtected() const override { return protectedFromShots; }
    void BeHit(int damage, ZombiePart part, const Vector3& pointHit, const Vector3& dir, bool isCrit) override {
        ++hits[part];
    }
    // The hits taken by a part.
    int Hits(const ZombiePartDetectOnHit* detector) const {
        const auto found = hits.find(detector->part);
        return found == hits.end() ? 0 : found->second;
    }
    bool IsBulletHit(const Vector3& fromPoint, const Vector3& toPoint, float radius, std::vector<BulletHit>& bulletHits,
                     int penetrateLimit, bool isArmorPiercing, int& penetrateCount) override {
        shotEnds.push_back(toPoint);
        bool any = false;
        for (ZombiePartDetectOnHit* part : {front, back}) {
            if (penetrateCount >= penetrateLimit) {
                break;
            }
            const Vector3 at = part->transform().position();
            KvUtil::AddBulletHit({&part->transform(), at, {}, Vector3::Distance(fromPoint, at)}, bulletHits);
            ++penetrateCount;
            any = true;
        }
        return any;
    }

    ZombiePartDetectOnHit* front = nullptr;
    ZombiePartDetectOnHit* back = nullptr;
    bool protectedFromShots = false;
    std::vector<Vector3> shotEnds;
    std::map<ZombiePart, int> hits;
};

class BattleScreenFireTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        Frames(1);
        player->Init();
        screen = MainUIEvent::instance();
        Frames(1);
        ASSERT_TRUE(screen->started);
        gun = player->gun.Get();
        gun->SetCurBullet(kMagazine);
        gun->fireRate = 125;
        gun->maxRadius = 0.0f;
        gun->curRadius = 0.0f;
        weapon.idItem = 4;
        weapon.gunType = static_cast<uint8_t>(GunType::Normal);
        weapon.damage = 20;
        weapon.penetrateLimit = 1;
        weapon.trailSize = 0.02f;
        gun->gunConfig = &weapon;
        screen->gunConfigCur = &weapon;
        KvUtil::NameLayers();
        hub->userData.isAutoBuyAmmo = false;
        // The weapon is raised before it fires.
        for (int frame = 0; frame < 600 && gun->handStatus != TwoHandStatus::Idle; ++frame) {
            Frames(1, kTick);
        }
        ASSERT_EQ(gun->handStatus, TwoHandStatus::Idle);
        gun->SetCurBullet(kMagazine);
    }

    // Rounds the weapon fired from its magazine.
    int Fired() const { return kMagazine - gun->curBullet(); }
    static constexpr int kMagazine = 60;

    Vector3 Eye() const {
        return player->mainCamera ? player->mainCamera->transform().position() : player->transform().position();
    }
    Vector3 Ahead(float distance) const { return Eye() + player->transform().forward() * distance; }

    // A zombie of two hit volumes: the front one at the distance ahead, the back one 0.2 behind it.
    TwoPartZombie* Zombie(float distance) {
        engine::GameObject* root = engine::GameObject::Create("TestZombie");
        root->SetLayer(static_cast<int>(KvLayer::Zombie));
        root->transform().SetPosition(Ahead(distance + 0.1f));
        root->transform().SetRotation(player->transform().rotation());
        root->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.4f});
        auto* zombie = root->AddComponent<TwoPartZombie>();
        zombie->curTotalHP = zombie->curHeadHP = zombie->curBodyHP = 100;
        zombie->front = Part(root, "Front", ZombiePart::Head, Ahead(distance));
        zombie->back = Part(root, "Back", ZombiePart::BodyUpper, Ahead(distance + 0.2f));
        return zombie;
    }
    static ZombiePartDetectOnHit* Part(engine::GameObject* root, const char* name, ZombiePart part, const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetParent(&root->transform(), false);
        object->transform().SetPosition(at);
        auto* detector = object->AddComponent<ZombiePartDetectOnHit>();
        detector->part = part;
        detector->zombieRoot = root;
        return detector;
    }
    void Wall(float distance) {
        engine::GameObject* wall = engine::GameObject::Create("TestWall");
        wall->SetLayer(static_cast<int>(KvLayer::Ground));
        wall->transform().SetPosition(Ahead(distance));
        wall->transform().SetRotation(player->transform().rotation());
        wall->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 3.0f, 0.2f});
    }
    // A shot resolved, and the frame after, which draws its trails.
    void Shoot() {
        screen->FireDoneEvent();
        Frames(1, kTick);
    }

    PlayerController* player = nullptr;
    MainUIEvent* screen = nullptr;
    GunController* gun = nullptr;
    UpgradeWeaponRecord weapon;
};

// ---- when a request fires

TEST_F(BattleScreenFireTest, AHeldSemiAutomaticWeaponFiresOncePerPress) {
    gun->canHoldFire = false;
    gun->isShoot3Steps = false;
    screen->OnFireBtnPressEvent(true);
    Frames(40, kTick);
    EXPECT_EQ(Fired(), 1);
    screen->OnFireBtnPressEvent(false);
    Frames(4, kTick);
    screen->OnFireBtnPressEvent(true);
    Frames(10, kTick);
    EXPECT_EQ(Fired(), 2);
}

TEST_F(BattleScreenFireTest, AHeldAutomaticWeaponFiresEveryFireRate) {
    for (bool threeSteps : {false, true}) {
        SCOPED_TRACE(threeSteps ? "three steps" : "hold to fire");
        gun->canHoldFire = !threeSteps;
        gun->isShoot3Steps = threeSteps;
        const int before = Fired();
        screen->OnFireBtnPressEvent(true);
        Frames(40, kTick);
        screen->OnFireBtnPressEvent(false);
        EXPECT_EQ(Fired() - before, 1 + 40 / 4) << "the press, then one shot each 125 ms";
        Frames(8, kTick);
    }
}

TEST_F(BattleScreenFireTest, APressDuringTheFireRateWaitOnlyHovers) {
    screen->FireBtnOnClick(true);
    EXPECT_EQ(screen->countFireRateState, MainUIEvent::eCountFireRate::Counting);
    screen->OnFireBtnPressEvent(true);
    EXPECT_TRUE(screen->isFireBtnHovered);
    EXPECT_FALSE(screen->isFireBtnPressed);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(BattleScreenFireTest, AfterTheBattleEndsARequestOnlyStopsTheWeapon) {
    hub->isGameEnded = true;
    engine::LogCapture log;
    screen->FireBtnOnClick(true);
    EXPECT_EQ(Fired(), 0);
    EXPECT_TRUE(log.Contains("StopShotting"));
    EXPECT_EQ(screen->countFireRateState, MainUIEvent::eCountFireRate::End);
}

TEST_F(BattleScreenFireTest, AnEmptyMagazineReloadsFromTheStockOrShowsTheEmptyNotice) {
    engine::GameObject* notice = engine::GameObject::Create("noticeEmpty", false);
    screen->noticeEmpty = notice;
    gun->SetCurBullet(0);
    const struct {
        int stock;
        bool reloads;
        bool notice;
    } cases[] = {{0, false, true}, {40, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        notice->SetActive(false);
        hub->userData.ammoInventory.Set(gun->gunID, c.stock);
        hub->userData.isAutoBuyAmmo = false;
        screen->FireBtnOnClick(true);
        EXPECT_EQ(gun->handStatus == TwoHandStatus::Reloading, c.reloads);
        EXPECT_EQ(notice->activeSelf(), c.notice);
        EXPECT_EQ(gun->curBullet(), 0);
    }
}

// ---- what a shot strikes

TEST_F(BattleScreenFireTest, APenetratingShotDamagesEachZombieOnceAndLeavesOneTrailToTheLast) {
    weapon.penetrateLimit = 4;
    TwoPartZombie* nearer = Zombie(5.0f);
    TwoPartZombie* farther = Zombie(9.0f);
    Shoot();
    EXPECT_EQ(nearer->Hits(nearer->front), 1);
    EXPECT_EQ(nearer->Hits(nearer->back), 0) << "one part per zombie in a straight shot";
    EXPECT_EQ(farther->Hits(farther->front), 1);
    EXPECT_EQ(farther->Hits(farther->back), 0);
    EXPECT_EQ(screen->trailsDrawn, 1);
    EXPECT_LT(Vector3::Distance(screen->lastTrailEnd, farther->front->transform().position()), 1e-3f);
    EXPECT_EQ(player->lastAct, LastAction::FireNormal);
}

TEST_F(BattleScreenFireTest, AGroundWallStopsAShotThatDoesNotPierce) {
    weapon.penetrateLimit = 4;
    for (bool piercing : {false, true}) {
        SCOPED_TRACE(piercing ? "piercing" : "not piercing");
        weapon.armorPiercing = piercing;
        Wall(4.0f);
        TwoPartZombie* behind = Zombie(7.0f);
        Shoot();
        EXPECT_EQ(behind->Hits(behind->front), piercing ? 1 : 0);
        engine::Object::Destroy(&behind->gameObject());
        if (engine::GameObject* wall = engine::GameObject::Find("TestWall")) {
            engine::Object::Destroy(wall);
        }
        Frames(1, kTick);
    }
}

TEST_F(BattleScreenFireTest, AProtectedZombieShowsNoHitEffectButTheTrailIsDrawn) {
    TwoPartZombie* guarded = Zombie(6.0f);
    guarded->protectedFromShots = true;
    const int effects = ZombieEffect::instance().requested;
    Shoot();
    EXPECT_EQ(guarded->Hits(guarded->front), 0);
    EXPECT_EQ(ZombieEffect::instance().requested, effects);
    EXPECT_EQ(screen->trailsDrawn, 1);
}

TEST_F(BattleScreenFireTest, HitEffectsFollowTheDebugSwitchAndLeaveDamageAlone) {
    TwoPartZombie* target = Zombie(6.0f);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "effects on" : "effects off");
        screen->tatBullet = shown;
        const int effects = ZombieEffect::instance().requested;
        const int played = ZombieEffect::instance().played;
        const int hits = target->Hits(target->front);
        const int trails = screen->trailsDrawn;
        Shoot();
        EXPECT_EQ(target->Hits(target->front) - hits, 1);
        EXPECT_EQ(ZombieEffect::instance().requested - effects, shown ? 1 : 0);
        EXPECT_EQ(ZombieEffect::instance().played - played, shown ? 1 : 0) << "played with the trails";
        EXPECT_EQ(screen->trailsDrawn - trails, 1);
        Frames(4, kTick);
    }
}

TEST_F(BattleScreenFireTest, ATrailShorterThanItsCutAndTheShortestIsNotDrawn) {
    const struct {
        float distance;
        int trails;
    } cases[] = {{1.6f, 0}, {1.8f, 1}, {4.0f, 1}};
    // Trails are measured from the muzzle; without one, from the eye.
    gun->obFire = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        TwoPartZombie* target = Zombie(c.distance);
        const int trails = screen->trailsDrawn;
        Shoot();
        EXPECT_EQ(target->Hits(target->front), 1);
        EXPECT_EQ(screen->trailsDrawn - trails, c.trails);
        engine::Object::Destroy(&target->gameObject());
        Frames(4, kTick);
    }
}

TEST_F(BattleScreenFireTest, AShotgunSpreadsItsPelletsInsideItsCone) {
    weapon.gunType = static_cast<uint8_t>(GunType::ShotGun);
    screen->gunConfigCur = &weapon;
    weapon.angle = 8;
    weapon.penetrateLimit = 1;
    // A wide zombie that every pellet strikes.
    TwoPartZombie* crowd = Zombie(10.0f);
    crowd->GetComponent<engine::BoxCollider>()->SetSize({30.0f, 30.0f, 0.4f});
    for (int pellets : {6, 0}) {
        SCOPED_TRACE(pellets);
        weapon.bulletCount = static_cast<uint8_t>(pellets);
        crowd->shotEnds.clear();
        const int hits = crowd->Hits(crowd->front);
        Shoot();
        ASSERT_EQ(static_cast<int>(crowd->shotEnds.size()), pellets);
        EXPECT_EQ(crowd->Hits(crowd->front) - hits, pellets) << "pellets keep no list of struck zombies";
        const Vector3 from = Eye() + player->transform().forward();
        // The offset of a pellet's end reaches sqrt 2 times the cone's radius (its depth
        // offset follows the cosine too).
        const float widest =
            std::asin(std::sqrt(2.0f) * std::tan(weapon.angle * engine::Mathf::PI / 180.0f)) * 180.0f / engine::Mathf::PI;
        for (const Vector3& end : crowd->shotEnds) {
            EXPECT_LE(Vector3::Angle(end - from, player->transform().forward()), widest + 0.01f);
        }
        Frames(4, kTick);
    }
    EXPECT_EQ(player->lastAct, LastAction::FireShotGun);
}

TEST_F(BattleScreenFireTest, QuickShotsSpreadAtLeastAsWideAsThePreviousOne) {
    gun->curRadius = 0.4f;
    screen->FireDoneEvent();
    const float first = screen->randomRadius;
    EXPECT_FLOAT_EQ(screen->minRandRadius, first);
    screen->FireDoneEvent();
    EXPECT_GE(screen->randomRadius, first);
    Frames(8, kTick);
    EXPECT_FLOAT_EQ(screen->minRandRadius, 0.0f) << "back to 0 after 0.1 s";
}

}  // namespace
}  // namespace holdout::testing
