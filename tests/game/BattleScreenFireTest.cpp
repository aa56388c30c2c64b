// The battle screen's firing: when a request fires, how held fire follows the fire rate, and
// how a shot's hits reach walkers' parts, the place's walls and trails in the furnished
// hospital ward.

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "BattleFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/EffectID.h"
#include "game/content/Props.h"
#include "game/content/effects/ShootableSurfaces.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/ParticleEffects.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/map/ControlResult.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

// A frame of 1/32 s, so that a fire rate of 125 ms ends after exactly four frames.
constexpr double kTick = 1.0 / 32.0;

// A zombie of a box on the zombie layer whose shot test reports a front and a back part, for
// what no walker is: protected from shots.
class TwoPartZombie : public ZombieBase {
public:
    void CacheStateManager() override {}
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
    bool isProtected() const override { return protectedFromShots; }
    // Counts the hit and leaves the HP fields alone, so this zombie outlives any number of shots
    // and the tests read the tally by part.
    void BeHit(int damage, ZombiePart part, const Vector3& pointHit, const Vector3& dir, bool isCrit) override {
        ++hits[part];
    }
    // The hits taken by a part.
    int Hits(const ZombiePartDetectOnHit* detector) const {
        // A lookup by find adds no entry, which keeps the method const, and a part that was never
        // struck reads as 0.
        const auto found = hits.find(detector->part);
        return found == hits.end() ? 0 : found->second;
    }
    // Reports its parts in a fixed order, front then back, without testing the line or the radius.
    // The count comes in from the caller and is raised for each part: with a limit of 1 and a
    // count of 0 the front is added and the back is left out; with a limit of 6 both are. If the
    // limit is already reached on entry, nothing is added and the result is false.
    bool IsBulletHit(const Vector3& fromPoint, const Vector3& toPoint, float radius, std::vector<BulletHit>& bulletHits,
                     int penetrateLimit, bool isArmorPiercing, int& penetrateCount) override {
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

    // Both must be set before a shot, since IsBulletHit reads their transforms without a null
    // check; Zombie() fills them in.
    ZombiePartDetectOnHit* front = nullptr;
    ZombiePartDetectOnHit* back = nullptr;
    bool protectedFromShots = false;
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
        // With both radii at 0 a shot has no random spread and follows the view, which the aimed
        // tests rely on. The spread test sets its own radius.
        gun->maxRadius = 0.0f;
        gun->curRadius = 0.0f;
        weapon.idItem = 4;
        weapon.gunType = static_cast<uint8_t>(GunType::Normal);
        weapon.damage = 20;
        weapon.penetrateLimit = 1;
        weapon.trailSize = 0.02f;
        // The gun and the screen point at the fixture's own record, so a test that changes a field
        // of weapon changes it for both. The record is a member because it has to live as long as
        // they use it.
        gun->gunConfig = &weapon;
        screen->gunConfigCur = &weapon;
        KvUtil::NameLayers();
        // With buying off, an empty magazine can be refilled from the stock alone, so the stock
        // decides the outcome.
        hub->userData.isAutoBuyAmmo = false;
        // The weapon is raised before it fires.
        for (int frame = 0; frame < 600 && gun->handStatus != TwoHandStatus::Idle; ++frame) {
            Frames(1, kTick);
        }
        ASSERT_EQ(gun->handStatus, TwoHandStatus::Idle);
        // Filled again after the raise, so that Fired() starts from 0 whatever happened in those
        // frames.
        gun->SetCurBullet(kMagazine);
    }

    // Rounds the weapon fired from its magazine.
    int Fired() const { return kMagazine - gun->curBullet(); }
    static constexpr int kMagazine = 60;

    Vector3 Eye() const {
        return player->mainCamera ? player->mainCamera->transform().position() : player->transform().position();
    }
    // Measured along the view at the moment of the call, pitch included, so targets are placed
    // before the view is turned at them.
    Vector3 Ahead(float distance) const { return Eye() + player->transform().forward() * distance; }

    // A zombie of two hit volumes: the front one at the distance ahead, the back one 0.2 behind it.
    TwoPartZombie* Zombie(float distance) {
        engine::GameObject* root = engine::GameObject::Create("TestZombie");
        root->SetLayer(static_cast<int>(KvLayer::Zombie));
        root->transform().SetPosition(Ahead(distance + 0.1f));
        root->transform().SetRotation(player->transform().rotation());
        // The box is centred 0.1 behind the front volume and is 0.4 deep, so it encloses both
        // volumes. For a distance of 6 it reaches from 5.9 to 6.3, with the front at 6.0 and the
        // back at 6.2.
        root->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.4f});
        auto* zombie = root->AddComponent<TwoPartZombie>();
        zombie->curTotalHP = zombie->curHeadHP = zombie->curBodyHP = 100;
        zombie->front = Part(root, "Front", ZombiePart::Head, Ahead(distance));
        zombie->back = Part(root, "Back", ZombiePart::BodyUpper, Ahead(distance + 0.2f));
        return zombie;
    }
    static ZombiePartDetectOnHit* Part(engine::GameObject* root, const char* name, ZombiePart part, const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Parented first and placed afterwards in world space, so the root's own position does not
        // shift the part away from the given point.
        object->transform().SetParent(&root->transform(), false);
        object->transform().SetPosition(at);
        auto* detector = object->AddComponent<ZombiePartDetectOnHit>();
        detector->part = part;
        detector->zombieRoot = root;
        return detector;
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
    // 40 frames are 1.25 s, ten times the fire rate, so a weapon that repeated while held would
    // show far more than one shot.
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
        // Exactly one of the two flags is on in each pass, and either alone has to make a held
        // press repeat.
        gun->canHoldFire = !threeSteps;
        gun->isShoot3Steps = threeSteps;
        // The magazine is not refilled between the passes, so the second one is counted from here:
        // 11 rounds gone before it, 22 after.
        const int before = Fired();
        screen->OnFireBtnPressEvent(true);
        Frames(40, kTick);
        screen->OnFireBtnPressEvent(false);
        EXPECT_EQ(Fired() - before, 1 + 40 / 4) << "the press, then one shot each 125 ms";
        // 250 ms for the last shot's wait to run out. Without it the second pass's press would
        // fall into that wait and fire nothing.
        Frames(8, kTick);
    }
}

TEST_F(BattleScreenFireTest, APressDuringTheFireRateWaitOnlyHovers) {
    // No frame passes between this shot and the press below, so the wait is certain to be still
    // counting.
    screen->FireBtnOnClick(true);
    EXPECT_EQ(screen->countFireRateState, MainUIEvent::eCountFireRate::Counting);
    screen->OnFireBtnPressEvent(true);
    EXPECT_TRUE(screen->isFireBtnHovered);
    EXPECT_FALSE(screen->isFireBtnPressed);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(BattleScreenFireTest, AfterTheBattleEndsARequestOnlyStopsTheWeapon) {
    hub->isGameEnded = true;
    // Shadows the fixture's log, so the line looked for below comes from this request and not from
    // the set-up.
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
    // The order matters: the case without stock leaves the hands idle, while the one with stock
    // leaves them reloading, a status that would spoil the other's check if it came first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        notice->SetActive(false);
        hub->userData.ammoInventory.Set(gun->gunID, c.stock);
        hub->userData.isAutoBuyAmmo = false;
        screen->FireBtnOnClick(true);
        EXPECT_EQ(gun->handStatus == TwoHandStatus::Reloading, c.reloads);
        EXPECT_EQ(notice->activeSelf(), c.notice);
        // No frame has run, so even a reload that has begun has not put rounds into the magazine
        // yet.
        EXPECT_EQ(gun->curBullet(), 0);
    }
}

// ---- what a shot strikes: walkers from the pool, the place's walls

class BattleScreenShotTest : public BattleScreenFireTest {
protected:
    void SetUp() override {
        BattleScreenFireTest::SetUp();
        ReadyWalkers();
        // These counters are static and outlive a test, so they are cleared for the tests that
        // count from 0.
        ControlResult::headShots = 0;
        ControlResult::headShotContinuously = 0;
        // Each hit takes the weapon's damage, never critical.
        gun->damage = 10;
        // Below zero, so that no roll from 0 upwards can come out critical and the damage stays
        // exact.
        gun->fatalPercent = -1.0f;
        hub->player->transform().SetPosition(Vector3::zero());
        Frames(1, kTick);
    }

    // A walker of the kind standing on the floor the distance straight ahead, of speed 0 so
    // that it stays there while the others are set up.
    ZombieWalk* WalkerAhead(float distance, ZombieModel kind = ZombieModel::Homeless, int id = kWalker) {
        // The point's height is dropped and the walker put on the floor. With a pitched view the
        // walker therefore stands nearer than asked: 10 along a view pitched by 30 degrees is
        // about 8.7 across the floor.
        const Vector3 at = Ahead(distance);
        return StartWalker(kind, id, {at.x, 0.0f, at.z}, 0.0f);
    }
    // The view turned at the point, as a finger turns it.
    void AimAt(const Vector3& target) {
        // Turning the player can move the camera and with it the eye, so the second pass works out
        // the angles again from where the first one left it.
        for (int pass = 0; pass < 2; ++pass) {
            const Vector3 to = target - Eye();
            const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
            // Positive pitch looks up, while a positive turn about x looks down, hence the minus
            // sign in the rotation below. A target 1 up and 1 ahead gives a pitch of 45 and a turn
            // of -45.
            const float pitch = std::atan2(to.y, std::hypot(to.x, to.z)) * engine::Mathf::Rad2Deg;
            // The controller's own angles and target rotation are written along with the
            // transform, so that they agree when later frames use them.
            player->rotationX = yaw;
            player->rotationY = pitch;
            player->destinationRot = engine::Quaternion::Euler(-pitch, yaw, 0.0f);
            player->transform().SetRotation(player->destinationRot);
        }
    }
    // A shootable box on the ground layer across the view, its near face the distance ahead, as
    // the places build their walls.
    engine::GameObject* WallAhead(float distance) {
        // The box is 0.2 deep and centred 0.1 past the distance, which puts its near face on it: a
        // wall at 3 spans 3.0 to 3.2.
        engine::GameObject* wall =
            content::Prop("TestWall", engine::PrimitiveType::Box, Ahead(distance + 0.1f), {3.0f, 3.0f, 0.2f},
                          engine::Color::gray());
        // Turned with the view so that the face is square to the shot; at another angle the
        // distance to it would change across the wall.
        wall->transform().SetRotation(player->transform().rotation());
        content::MakeShootable(wall, EffectType::Wall, KvLayer::Ground);
        return wall;
    }
    // The shot through the screen's firing path, its hits as the walker records them for the
    // next frame.
    std::vector<ZombiePart> Fire(ZombieBase* watched) {
        // No frame is run here, so the recorded hits are still there to be returned. Tests that
        // compare HP run a frame first, and the returned list is a copy which that frame cannot
        // change.
        screen->FireDoneEvent();
        return watched->_beHitPart;
    }
    static bool Of(const BulletHit& hit, ZombieBase* zombie) {
        // An entry may carry no object, so that is tested before its parentage.
        return hit.hitObject && hit.hitObject->IsChildOf(&zombie->transform());
    }
};

TEST_F(BattleScreenShotTest, AHeadShotKillsTheWalkerAndCountsAHeadShot) {
    const struct {
        ZombieModel kind;
        int id;
    } kinds[] = {{ZombieModel::Homeless, kWalker}, {ZombieModel::Policeman, kCop}, {ZombieModel::Machinist, kMechanic}};
    gun->damage = 50;
    int heads = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        ZombieWalk* walker = WalkerAhead(6.0f, k.kind, k.id);
        ASSERT_NE(walker, nullptr);
        AimAt(Centre(walker, BonePartName::Head));
        EXPECT_EQ(Fire(walker), std::vector<ZombiePart>{ZombiePart::Head});
        EXPECT_TRUE(walker->isDead());
        // The counter is not reset between the kinds, so it has to read 1, 2 and 3 in turn.
        EXPECT_EQ(static_cast<int>(ControlResult::headShots), ++heads);
        Frames(2, kTick);
        EXPECT_TRUE(walker->isDeadAlready);
        // Takes the body out of the way, since the next walker is set up along the same view.
        walker->Despawn();
        Frames(1, kTick);
    }
}

TEST_F(BattleScreenShotTest, AWalkerInFrontOfTheEyeIsHitWhateverItsDistance) {
    // Nearer than a metre only the head is in the view's pitch range.
    const struct {
        float distance;
        BonePartName aim;
    } cases[] = {{0.3f, BonePartName::Head},        {0.5f, BonePartName::Head},        {0.7f, BonePartName::Head},
                 {1.0f, BonePartName::Head},        {1.0f, BonePartName::BackCenter},  {1.2f, BonePartName::Head},
                 {1.5f, BonePartName::Head},        {1.5f, BonePartName::BackCenter},  {2.0f, BonePartName::BackCenter},
                 {3.0f, BonePartName::Head},        {5.0f, BonePartName::BackCenter},  {10.0f, BonePartName::Head},
                 {10.0f, BonePartName::BackCenter}};
    // Kept from before the first aim. Each case turns the view back to it, because the pitch left
    // by the last shot would change where WalkerAhead puts the next walker.
    const Vector3 facing = player->transform().forward();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << (c.aim == BonePartName::Head ? " head" : " body"));
        AimAt(Eye() + facing);
        ZombieWalk* walker = WalkerAhead(c.distance);
        ASSERT_NE(walker, nullptr);
        AimAt(Centre(walker, c.aim));
        const int hp = walker->curTotalHP;
        EXPECT_FALSE(Fire(walker).empty());
        Frames(1, kTick);
        EXPECT_LT(walker->curTotalHP, hp);
        walker->Despawn();
        Frames(1, kTick);
    }
}

TEST_F(BattleScreenShotTest, APenetratingShotDamagesEachWalkerOnceAndLeavesOneTrailToTheLastEntry) {
    // High enough for the entries expected below, two of the nearer walker, one of the farther and
    // the wall, so that the limit does not end the shot early.
    weapon.penetrateLimit = 6;
    // A thick shot: two volumes of each walker on its line.
    weapon.radiusCast = 0.1f;
    ZombieWalk* nearer = WalkerAhead(5.0f);
    ZombieWalk* farther = WalkerAhead(8.0f, ZombieModel::Policeman, kCop);
    AimAt(Centre(farther, BonePartName::BackCenter));
    const int trails = screen->trailsDrawn;
    const std::vector<ZombiePart> farHits = Fire(farther);
    // The shot lists a walker's volumes one by one but hands the walker a single hit, so a thick
    // shot does not multiply its damage.
    EXPECT_EQ(nearer->_beHitPart.size(), 1u);
    EXPECT_EQ(farHits.size(), 1u);
    const std::vector<BulletHit>& entries = screen->bulletHits;
    const auto entriesOf = [&](ZombieBase* walker) {
        return std::count_if(entries.begin(), entries.end(), [&](const BulletHit& hit) { return Of(hit, walker); });
    };
    EXPECT_EQ(entriesOf(nearer), 2) << "two of its volumes on the line, one hit taken";
    EXPECT_EQ(entriesOf(farther), 1);
    EXPECT_EQ(entries.back().hitObject->gameObject().layer(), static_cast<int>(KvLayer::Ground))
        << "on through the room to its back wall";
    // Copied before the next frame runs, so that the trail's end can be compared with it whatever
    // becomes of the list.
    const Vector3 last = entries.back().hitPosition;
    Frames(1, kTick);
    EXPECT_EQ(screen->trailsDrawn - trails, 1);
    EXPECT_LT(Vector3::Distance(screen->lastTrailEnd, last), 1e-3f);
    EXPECT_EQ(player->lastAct, LastAction::FireNormal);
}

TEST_F(BattleScreenShotTest, AGroundWallStopsAShotThatDoesNotPierceAndAPiercingOneHitsTheWalkerBehind) {
    // Leaves room for both wall and walker, so in the first pass it is the wall and not the limit
    // that ends the shot.
    weapon.penetrateLimit = 4;
    ZombieWalk* behind = WalkerAhead(7.0f);
    AimAt(Centre(behind, BonePartName::BackCenter));
    // Put up after the aim, so that it stands square across the line to the walker.
    engine::GameObject* wall = WallAhead(3.0f);
    Frames(1, kTick);
    for (bool piercing : {false, true}) {
        SCOPED_TRACE(piercing ? "piercing" : "not piercing");
        weapon.armorPiercing = piercing;
        const int hp = behind->curTotalHP;
        AimAt(Centre(behind, BonePartName::BackCenter));
        EXPECT_EQ(Fire(behind).size(), piercing ? 1u : 0u);
        Frames(1, kTick);
        // The HP must drop in the piercing pass and stay as it was in the other, which one
        // comparison of two bools covers.
        EXPECT_EQ(behind->curTotalHP < hp, piercing);
        if (!piercing) {
            EXPECT_NEAR(Vector3::Distance(Eye(), screen->lastTrailEnd), 3.0f, 0.2f) << "the trail ends on the wall";
        }
        Frames(4, kTick);
    }
    engine::Object::Destroy(wall);
}

TEST_F(BattleScreenShotTest, HitEffectsFollowTheDebugSwitchAndLeaveDamageAlone) {
    ZombieWalk* target = WalkerAhead(6.0f);
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "effects on" : "effects off");
        screen->tatBullet = shown;
        AimAt(Centre(target, BonePartName::BackCenter));
        // Effects and trails are running totals, so they are noted before the shot and compared as
        // differences.
        const int effects = ZombieEffect::instance().requested;
        const int hp = target->curTotalHP;
        const int trails = screen->trailsDrawn;
        EXPECT_EQ(Fire(target), std::vector<ZombiePart>{ZombiePart::BodyUpper});
        Frames(1, kTick);
        EXPECT_EQ(hp - target->curTotalHP, 10);
        EXPECT_EQ(ZombieEffect::instance().requested - effects, shown ? 1 : 0);
        EXPECT_EQ(screen->trailsDrawn - trails, 1);
        Frames(4, kTick);
    }
}

TEST_F(BattleScreenShotTest, ATrailShorterThanItsCutIsNotDrawn) {
    // Trails are measured from the muzzle; without one, from the eye: a trail shows from 1.75 on.
    gun->obFire = nullptr;
    // The first two distances lie on either side of the 1.75 cut.
    const struct {
        float distance;
        int trails;
    } cases[] = {{1.6f, 0}, {1.9f, 1}, {4.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        engine::GameObject* wall = WallAhead(c.distance);
        Frames(1, kTick);
        const int trails = screen->trailsDrawn;
        screen->FireDoneEvent();
        // The wall is struck even when no trail shows, so a count of 0 comes from the cut and not
        // from a miss.
        ASSERT_FALSE(screen->bulletHits.empty());
        EXPECT_NEAR(Vector3::Distance(Eye(), screen->bulletHits.front().hitPosition), c.distance, 0.02f);
        Frames(1, kTick);
        EXPECT_EQ(screen->trailsDrawn - trails, c.trails);
        // Removed at once and not at the end of a frame: the next wall stands farther off, and
        // this one would take its shot.
        engine::Object::DestroyImmediate(wall);
        Frames(4, kTick);
    }
}

TEST_F(BattleScreenShotTest, AShotgunSpreadsItsPelletsInsideItsConeAndNoneFiresNothing) {
    weapon.gunType = static_cast<uint8_t>(GunType::ShotGun);
    weapon.angle = 8;
    gun->damage = 2;
    ZombieWalk* target = WalkerAhead(3.5f);
    AimAt(Centre(target, BonePartName::BackCenter));
    // The offset of a pellet's end reaches sqrt 2 times the cone's radius (its depth offset
    // follows the cosine too).
    const float widest =
        std::asin(std::sqrt(2.0f) * std::tan(weapon.angle * engine::Mathf::PI / 180.0f)) * 180.0f / engine::Mathf::PI;
    // The pass with no pellets comes second, so it also shows that the trail points of the six
    // before it are not kept.
    for (int pellets : {6, 0}) {
        SCOPED_TRACE(pellets);
        weapon.bulletCount = static_cast<uint8_t>(pellets);
        const Vector3 forward = player->transform().forward();
        const Vector3 from = Eye();
        const int trails = screen->trailsDrawn;
        const size_t hits = Fire(target).size();
        // In a closed room every pellet strikes the walker or the room.
        ASSERT_EQ(static_cast<int>(screen->listPointTrail.size()), pellets);
        // For an angle of 8 the bound is asin(1.414 * 0.1405), about 11.5 degrees; the 0.01 allows
        // for rounding.
        for (const Vector3& end : screen->listPointTrail) {
            EXPECT_LE(Vector3::Angle(end - from, forward), widest + 0.01f);
        }
        if (pellets > 0) {
            EXPECT_GT(hits, 1u) << "pellets keep no list of struck zombies";
        } else {
            EXPECT_EQ(hits, 0u);
        }
        Frames(1, kTick);
        EXPECT_EQ(screen->trailsDrawn - trails, pellets);
        Frames(4, kTick);
    }
    EXPECT_EQ(player->lastAct, LastAction::FireShotGun);
}

// No walker is protected from shots; the kinds that are (the troll's guarded stances) are
// stood in for by a box whose two volumes report the hits.
TEST_F(BattleScreenFireTest, AProtectedZombiePlaysItsEffectAndSoundButNoHitEffectAndTheTrailIsDrawn) {
    TwoPartZombie* guarded = Zombie(6.0f);
    guarded->protectedFromShots = true;
    engine::RecordingAudioBackend* recording = engine::AudioMixer::recording();
    ASSERT_NE(recording, nullptr);
    // The recorded clip is matched by the last part of the path. A path without a slash is used
    // whole, because npos + 1 wraps to 0.
    const std::string sound = KvUtil::GetPathEffByID(static_cast<EffectID>(MainUIEvent::kTrollProtectedSound));
    ASSERT_FALSE(sound.empty());
    const std::string clip = sound.substr(sound.rfind('/') + 1);
    const auto plays = [&] {
        int count = 0;
        for (const engine::AudioPlayRecord& record : recording->records()) {
            count += record.clip.find(clip) != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // Counted before the shot, so that the same sound played earlier is not taken for this one.
    const int before = plays();
    const int effects = ZombieEffect::instance().requested;
    Shoot();
    EXPECT_EQ(guarded->Hits(guarded->front), 0);
    EXPECT_EQ(plays() - before, 1);
    // The effect is found through its holder in the scene and told by its parent, as it is hung on
    // the zombie that was struck.
    engine::GameObject* holder = engine::GameObject::Find(ParticleEffects::kObjectName);
    ASSERT_NE(holder, nullptr);
    auto* residents = holder->GetComponent<ParticleEffects>();
    ASSERT_NE(residents, nullptr);
    ASSERT_TRUE(residents->effBulletHitZombieProtected);
    EXPECT_EQ(residents->effBulletHitZombieProtected->transform().parent(), &guarded->transform())
        << "the protected hit's effect follows the zombie";
    EXPECT_EQ(ZombieEffect::instance().requested, effects);
    EXPECT_EQ(screen->trailsDrawn, 1);
}

// A normal run's log shows what the battle does, not each shot: the shot's lines are debug.
TEST_F(BattleScreenFireTest, AShotAtAZombieLogsItsDetailAtTheDebugLevelOnly) {
    Zombie(6.0f);
    engine::LogCapture log;
    screen->OnFireBtnPressEvent(true);
    Frames(12, kTick);
    screen->OnFireBtnPressEvent(false);
    Frames(8, kTick);
    ASSERT_GE(Fired(), 1);
    // Asked for first, so that the zero counts below cannot pass merely because no shot was
    // logged.
    EXPECT_TRUE(log.Contains("这是开枪事件"));
    EXPECT_GT(log.Count(engine::LogLevel::Debug), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(BattleScreenFireTest, QuickShotsSpreadAtLeastAsWideAsThePreviousOne) {
    // The set-up's radius of 0 would make both spreads 0 and the comparison empty.
    gun->curRadius = 0.4f;
    screen->FireDoneEvent();
    const float first = screen->randomRadius;
    EXPECT_FLOAT_EQ(screen->minRandRadius, first);
    // Fired with no frame in between, so the first shot's radius still stands as the lower bound.
    // The check therefore holds whatever the random draw gives.
    screen->FireDoneEvent();
    EXPECT_GE(screen->randomRadius, first);
    // 8 frames are 0.25 s, well past the 0.1 s after which the bound falls back.
    Frames(8, kTick);
    EXPECT_FLOAT_EQ(screen->minRandRadius, 0.0f) << "back to 0 after 0.1 s";
}

}  // namespace
}  // namespace holdout::testing
