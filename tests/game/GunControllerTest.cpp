// The player's weapon in a battle place: the hands' states as the shipped clips' events move
// them, firing, the spread, the damage of a hit, magazines and reloads, the weapon change and
// the grenade throw, the muzzle's look by device, and the loading of every shipped weapon.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BuildPaths.h"
#include "engine/core/Clock.h"
#include "engine/pool/Pool.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/resources/Templates.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAssetNames.h"
#include "game/content/effects/EffectTemplates.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/data/BoostItems.h"
#include "game/effects/GunShotEffects.h"
#include "game/player/weapons/GunController.h"
#include "game/player/weapons/GunLoader.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/player/weapons/PosEffOnGun.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/map/ControlResult.h"

namespace holdout::testing {
namespace {

// Shipped weapons: a pistol, a rifle with a 30-round magazine, the rotary gun, a machine gun.
constexpr int kPistol = 1;
constexpr int kRifle = 6;
constexpr int kMiniGun = 8;
constexpr int kMachineGun = 11;

// Brings up a battle place with the weapons of Equipment() equipped and hands the tests its player
// and weapon. Step moves the wall clock and the frame together, so clip events, tweens and delayed
// calls land at repeatable frames. Derived fixtures choose other weapons by overriding Equipment,
// and SetUp leaves the first weapon still being raised, so most tests wait for Idle before they
// act.
class GunControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // From here the wall clock stands still unless a test advances it, so delays measured on
        // it do not depend on the speed of the machine.
        engine::Clock::SetFixed(engine::Clock::UtcNowTicks());
        DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::Medium);
        // The shot counts are static and would otherwise carry over from an earlier test.
        ControlResult::dicBulShtCo.get().clear();
        // The weapons must be equipped before the place starts, because the weapon reads the slots
        // in its first frame.
        Equip(Equipment());
        LoadBattlePlace();
        player = hub->player.Get();
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // player or gun.
        ASSERT_NE(player, nullptr);
        Step();  // the starts: the weapon loads the equipped weapons
        gun = player->gun.Get();
        ASSERT_NE(gun, nullptr);
        player->Init();
    }
    // The boosts and the slow-motion flag are not held by the fixture, so they are put back for
    // the next test before the base teardown.
    void TearDown() override {
        hub->curBoostItemUsed = {};
        KvTutorialManager::isSlowMotion = false;
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        BattleTest::ProvideTables();
        std::vector<std::string> weapons{kWeaponHeader};
        // A row for each of the ids 1 to 16, so that any weapon a derived fixture equips can be
        // found in the table.
        for (int id = 1; id <= 16; ++id) {
            weapons.push_back(WeaponRow(id, 1, id == 1 ? 1 : 0));
        }
        ProvideTable("Config/AllItem/ConfigWeapon", weapons);
    }
    // The order is the slot order: the first id goes to slot 0 and is the weapon in hand when the
    // battle starts.
    virtual std::vector<int> Equipment() const { return {kRifle, kPistol}; }

    // Owned at level 1 with 100 bullets in stock, in slots 0, 1, ...
    void Equip(const std::vector<int>& ids) {
        hub->userData.equipedItems.Clear();
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            hub->userData.equipedItems.Set(static_cast<int>(slot), ids[slot]);
            hub->userData.inventory.Set(ids[slot], 1);
            hub->userData.ammoInventory.Set(ids[slot], 100);
        }
    }
    // Frames with the wall clock moving along, as in a headless run.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::Advance(kFrame);
            Frames(1);
        }
    }
    // The condition is tested before each step and once more after the last, so a condition that
    // already holds costs no frame and one met on the final frame still counts. On a timeout it
    // returns false, for the caller to assert.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Step();
        }
        return condition();
    }
    // Returns at once when the hands already rest. A test that wants to see a reload or a shot
    // pass must therefore check for that state first, or this wait proves nothing.
    bool Idle() {
        return StepUntil([this] { return gun->handStatus == TwoHandStatus::Idle; });
    }
    int Stock(int id) const { return hub->GetCurBulletGun(id); }
    void SetStock(int id, int bullets) { hub->userData.ammoInventory.Set(id, bullets); }
    // Boosts are flags indexed by kind. One stays on until it is switched off, so loops over cases
    // set it each time.
    void Boost(BoostItems kind, bool on = true) { hub->curBoostItemUsed[static_cast<size_t>(kind)] = on; }

    // Both point into the loaded place, which owns them; SetUp looks them up afresh for every
    // test.
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
};

// ---- the clips' event times and the loading of every weapon ---------------------------

TEST(GunLoaderTimes, HandClipsRaiseTheirEventAtTheirOwnTime) {
    struct Case {
        bool boost;
        GunAnimIdx clip;
        float length;
        float time;
    };
    // The boost moves the start shot's event in a 1 s clip from 0.8 s to 0.5 s but leaves the
    // reload's at 0.8 s. Lowering the weapon and ending a throw use 0.49 of the length (0.6 s
    // gives 0.294 s), and raising uses 0.05 s before the end.
    const Case cases[] = {
        {true, GunAnimIdx::HandShootStart, 1.0f, 0.5f},   {false, GunAnimIdx::HandShootStart, 1.0f, 0.8f},
        {false, GunAnimIdx::HandShootStart, 0.15f, 0.05f}, {true, GunAnimIdx::HandShootIdle, 0.15f, 0.005f},
        {false, GunAnimIdx::HandChangeGunDown, 0.6f, 0.294f}, {true, GunAnimIdx::HandThrowGrenadeEnd, 0.5f, 0.245f},
        {false, GunAnimIdx::HandChangeGunUp, 1.0f, 0.95f}, {false, GunAnimIdx::HandReload, 1.0f, 0.8f},
        {true, GunAnimIdx::HandReload, 1.0f, 0.8f},         {false, GunAnimIdx::HandIdle, 2.0f, 1.8f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GunLoader::EventTime(static_cast<int>(c.clip), c.length, c.boost), c.time, 1e-5f)
            << GunAnimName(c.clip) << " of " << c.length << " s, boost " << c.boost;
    }
}

TEST_F(GunControllerTest, EveryShippedWeaponLoadsItsModelClipsAndSoundsWithoutAWarning) {
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeaponAnim* table = registry.Filled(registry.configWeaponAnim);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetListRecord().size(), 16u);
    for (const GunConfigRecord* row : table->GetListRecord()) {
        // Cleared for each weapon, so a warning is blamed on the row that caused it.
        log.Clear();
        GunLoader loader(row->id, false);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << row->modelName;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << row->modelName;
        ASSERT_TRUE(loader.gunModel) << row->modelName;
        EXPECT_FALSE(loader.gunModel->activeSelf()) << "parked hidden";
        EXPECT_NE(loader.gunModel->GetComponentInChildren<PosEffOnGun>(true), nullptr) << row->modelName;
        // A hand clip for held shooting marks a three-phase weapon. Such a weapon has two clips
        // more in each of the hand, gun and camera sets: 10 against 8, 7 against 5 and 3 against
        // 1.
        const bool threePhase = row->handShootIdle != GunLoader::kNoClip;
        EXPECT_EQ(loader.isShoot3Steps, threePhase) << row->modelName;
        EXPECT_EQ(loader.handAnim.size(), threePhase ? 10u : 8u) << row->modelName;
        EXPECT_EQ(loader.gunAnim.size(), threePhase ? 7u : 5u) << row->modelName;
        EXPECT_EQ(loader.grenadeAnim.size(), 3u);
        EXPECT_EQ(loader.camAnim.size(), threePhase ? 3u : 1u) << row->modelName;
        for (const auto& [name, data] : loader.handAnim) {
            ASSERT_TRUE(data.clip) << name;
            // The hands move from state to state by these events, so each clip needs exactly one,
            // at a time within its length; without it the hands would stay in the state that
            // played the clip.
            ASSERT_EQ(data.clip->events().size(), 1u) << name;
            EXPECT_EQ(data.clip->events()[0].functionName, GunLoader::kHandEventName);
            EXPECT_LT(data.clip->events()[0].time, data.clip->length()) << row->modelName << " " << name;
            EXPECT_GE(data.clip->events()[0].time, 0.0f) << row->modelName << " " << name;
        }
        // Of all the models only this one is asked for the rings object that the shock wave shot
        // plays.
        if (row->modelName == "Prefab/Guns/SoundBreaker") {
            EXPECT_NE(loader.gunModel->transform().Find(GunController::kRingsPath), nullptr);
        }
    }
}

TEST_F(GunControllerTest, EveryWeaponModelAndClipTheTablesNameExists) {
    int models = 0;
    int clips = 0;
    for (const ConfigAssetNames::Entry& entry : ConfigAssetNames::List(ConfigManager::instance())) {
        if (entry.kind == "weapon model") {
            EXPECT_TRUE(engine::Templates::Has(entry.name)) << entry.name;
            ++models;
        } else if (entry.kind == "weapon clip") {
            EXPECT_NE(engine::AnimationClip::Load(entry.name), nullptr) << entry.name;
            ++clips;
        } else if (entry.kind == "muzzle flash") {
            EXPECT_TRUE(entry.name == "ef1" || entry.name == "ef2" || entry.name == "ef3" || entry.name == "ef4")
                << entry.name;
        }
    }
    // The counts guard the loop above: were a kind renamed or the list empty, it would check
    // nothing and still pass.
    EXPECT_EQ(models, 16);
    EXPECT_GT(clips, 150);
    for (const char* grenade : GunLoader::grenadeAnimFilename) {
        EXPECT_NE(engine::AnimationClip::Load(std::string(GunLoader::kClipFolder) + grenade), nullptr) << grenade;
    }
    // The two trails must be there already, while the shock wave and lightning effects are looked
    // for only after RegisterEffectTemplates has added them.
    EXPECT_TRUE(engine::Templates::Has(gun->myTrail));
    EXPECT_TRUE(engine::Templates::Has(gun->smokeTrail));
    content::RegisterEffectTemplates();
    EXPECT_TRUE(engine::Templates::Has(gun->strEffectShockWave));
    EXPECT_TRUE(engine::Templates::Has(gun->strEffectLighting));
    EXPECT_TRUE(gun->spawnPool) << "the trail pool of the battle place";
}

TEST_F(GunControllerTest, OnALowEndDeviceAWeaponsMeshTakesThePlainDiffuseLook) {
    for (const PerformanceLevel device : {PerformanceLevel::Low, PerformanceLevel::Medium}) {
        // The level is set before the model is made, and a frame passes before its material is
        // read, so that the model can choose its look by the device.
        DeviceInfo::instance().SetPerformanceLevel(device);
        engine::GameObject* model = engine::Templates::Instantiate("Prefab/Guns/M1911");
        Step();
        const auto* body = model->transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
        const bool plain = body->sharedMaterial()->shader().name() == "Mobile/Diffuse";
        EXPECT_EQ(plain, device == PerformanceLevel::Low);
    }
}

TEST_F(GunControllerTest, AMissingClipIsWarnedAtEachLoadAndPlaysNothing) {
    log.Clear();
    // The data is still returned, with an empty clip and the name of the clip's role. The log line
    // joins that name with the path under Guns, so both the role and the file can be found.
    GunAnimData data = GunLoader::LoadAnimData("Nowhere/NoSuchClip", static_cast<int>(GunAnimIdx::HandReload), false);
    EXPECT_FALSE(data.clip);
    EXPECT_EQ(data.name, "HandReload");
    EXPECT_TRUE(log.Contains("HandReload is null. Guns/Nowhere/NoSuchClip"));
}

// ---- firing and the hands' states ----------------------------------------------------

TEST_F(GunControllerTest, TheWeaponComesUpThenASinglePhaseShotReturnsToIdle) {
    // SetUp ran a single frame, so the hands are still raising the weapon.
    EXPECT_EQ(gun->handStatus, TwoHandStatus::BringGunUp);
    EXPECT_FALSE(gun->GunCanFire()) << "not while raising";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(gun->gunID, kRifle);
    EXPECT_EQ(MainUIEvent::instance()->picGun, kRifle) << "the battle screen shows the weapon";
    EXPECT_GE(MainUIEvent::instance()->gunTypeUpdates, 1);
    EXPECT_EQ(gun->curBullet(), 30) << "filled from the stock on entry";
    // Of the 100 bullets given by Equip, 30 went into the magazine.
    EXPECT_EQ(Stock(kRifle), 70);
    gun->Fire(true);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootStart);
    EXPECT_EQ(gun->curBullet(), 29);
    EXPECT_TRUE(gun->fireEventStarted);
    // Noted before the step, because Fire itself only takes the bullet and changes the state.
    const int resolved = MainUIEvent::instance()->firesDone;
    Step();
    EXPECT_EQ(MainUIEvent::instance()->firesDone, resolved + 1) << "the hit resolution runs the next frame";
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ControlResult::dicBulShtCo.get()[kRifle], 1);
}

TEST_F(GunControllerTest, HeldFireOfASinglePhaseWeaponFiresEachPull) {
    ASSERT_TRUE(Idle());
    for (int pull = 0; pull < 5; ++pull) {
        gun->Fire(true);
        EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootStart);
        // The next pull comes after three frames, without a wait for Idle, and must fire all the
        // same.
        Step(3);
    }
    EXPECT_EQ(gun->curBullet(), 25);
    // The argument tells a first pull from a held one. It makes a difference to the three-phase
    // weapons, as the rotary gun's test shows, but not here.
    gun->Fire(false);
    EXPECT_EQ(gun->curBullet(), 24) << "a held pull of a single-phase weapon still fires";
}

// Puts two three-phase weapons first, so a change goes from one to the other, with the pistol as a
// third slot to show the rotation.
class MiniGunTest : public GunControllerTest {
protected:
    std::vector<int> Equipment() const override { return {kMiniGun, kMachineGun, kPistol}; }
};

TEST_F(MiniGunTest, TheRotaryGunFiresFirstOnTheThirdPullAndReleasingEndsTheBurst) {
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(gun->isShoot3Steps);
    const int full = gun->curBullet();
    // The first pull only starts the barrels and the second moves on to ShootIdle; the third is
    // the first to cost a bullet. Counting bullets after each one keeps the two free pulls from
    // turning into shots.
    gun->Fire(true);
    EXPECT_EQ(gun->curBullet(), full);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootStart);
    EXPECT_TRUE(gun->isStartShooting);
    gun->Fire(false);
    EXPECT_EQ(gun->curBullet(), full);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootIdle);
    gun->Fire(false);
    EXPECT_EQ(gun->curBullet(), full - 1);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootIdle);
    // Releasing plays the closing clip, and only that clip's event brings the hands back to Idle.
    gun->StopShotting();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootEnd);
    EXPECT_FALSE(gun->isStartShooting);
    EXPECT_TRUE(Idle());
}

TEST_F(MiniGunTest, AChangeRotatesTheSlotsAndRaisesTheNextWeapon) {
    ASSERT_TRUE(Idle());
    gun->ChangeGun();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownChangeGun);
    // The weapon is exchanged once the old one is down, so the test waits for the id and not for a
    // state.
    ASSERT_TRUE(StepUntil([this] { return gun->gunID == kMachineGun; }));
    const auto& slots = hub->userData.equipedItems;
    // Every weapon moves up one slot and the old first goes last: 8, 11, 1 becomes 11, 1, 8. Slot
    // 0 always holds the weapon in hand.
    EXPECT_EQ(*slots.Find(0), kMachineGun);
    EXPECT_EQ(*slots.Find(1), kPistol);
    EXPECT_EQ(*slots.Find(2), kMiniGun);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::BringGunUp);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(gun->isShoot3Steps);
    EXPECT_EQ(gun->curBullet(), 100) << "the first change fills the new weapon's magazine";
}

// Equips the weapons with special shots together: the shock wave in hand, then the homing gun and
// the shotgun, so the pool has to serve kinds that are not in hand yet.
class SpecialWeaponsTest : public GunControllerTest {
protected:
    std::vector<int> Equipment() const override { return {kShockWaveGun, kHomingGun, kShotGun}; }
    static constexpr int kHomingGun = 12;
    static constexpr int kShotGun = 2;
    static constexpr int kShockWaveGun = 16;
};

TEST_F(SpecialWeaponsTest, TrailsArePrewarmedForEveryEquippedKindThatUsesThem) {
    ASSERT_TRUE(gun->spawnPool);
    EXPECT_EQ(gun->spawnPool->AvailableCount(), 35u) << "25 homing trails and 10 smoke trails, all given back";
    // Prewarming takes trails out of the pool and must give each one back, or they would never be
    // free for a shot.
    EXPECT_EQ(gun->spawnPool->SpawnedCount(), 0u);
}

TEST_F(SpecialWeaponsTest, AShockWaveShotCarriesTheDamageOfAHitAndPlaysTheRings) {
    ASSERT_TRUE(Idle());
    ASSERT_EQ(gun->gunID, kShockWaveGun);
    ASSERT_TRUE(gun->rings);
    content::RegisterEffectTemplates();
    // Draws run from 0 to 99 and a draw equal to the chance still counts, so 99 makes this shot
    // critical for certain.
    gun->fatalPercent = 99.0f;
    gun->ShockWaveEffectMove(engine::Vector3(0.0f, 1.5f, -10.0f));
    const ShockWave* wave = nullptr;
    // Other ShockWave objects may exist in the scene, so the one fired is told apart by the damage
    // it carries.
    for (const ShockWave* candidate : engine::FindObjectsOfType<ShockWave>()) {
        wave = candidate->damage > 0 ? candidate : wave;
    }
    ASSERT_NE(wave, nullptr) << "a wave on its way";
    EXPECT_TRUE(wave->isCrit);
    EXPECT_EQ(wave->damage, gun->damageOverHeat);
    // The target lies towards negative z; a positive dot product means the wave moves that way,
    // whatever its exact aim.
    EXPECT_GT(engine::Vector3::Dot(wave->moveVector, engine::Vector3(0.0f, 0.0f, -1.0f)), 0.0f);
    EXPECT_TRUE(gun->rings->testPlay);
    // The shot only raises the flag on the rings; they play once in the following frame.
    Step();
    EXPECT_EQ(gun->rings->plays, 1);
}

TEST_F(SpecialWeaponsTest, AHomingTrailFliesToItsTargetAndReturnsToThePool) {
    ASSERT_TRUE(Idle());
    const engine::Vector3 target(0.0f, 1.5f, -8.0f);
    // There is no target object, only a position, and the trail must still arrive and be given
    // back within 120 frames.
    gun->AutoAimEffectMove(nullptr, target);
    ASSERT_EQ(gun->spawnPool->SpawnedCount(), 1u);
    EXPECT_TRUE(StepUntil([this] { return gun->spawnPool->SpawnedCount() == 0u; }, 120));
}

TEST_F(GunControllerTest, AChangeBegunInAReloadStillUnloadsWhenTheDelayedIdleLandsFirst) {
    ASSERT_TRUE(Idle());
    gun->SetCurBullet(0);
    Step();
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    // Past the reload clip's event, within the 0.2 s before its delayed Idle lands.
    const float length = gun->handAnimation->GetClip("HandReload")->length();
    // In a 1 s clip the event comes at 0.8 s and the delayed Idle at about 1.0 s, so 0.85 s falls
    // between them. Rounding up to whole frames keeps the moment behind the event.
    Step(static_cast<int>(std::ceil((length - 0.15f) / kFrame)));
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    gun->ChangeGun();
    ASSERT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownChangeGun);
    // The short limit of 12 frames makes sure this Idle is the reload's own and not the one that
    // ends the weapon change.
    ASSERT_TRUE(StepUntil([this] { return gun->handStatus == TwoHandStatus::Idle; }, 12))
        << "the reload's delayed Idle lands during the lowering";
    EXPECT_EQ(gun->curBullet(), 30) << "and fills the magazine";
    // The status already reads Idle when the lowering clip ends, so the exchange cannot depend on
    // the status still being TakeGunDownChangeGun.
    EXPECT_TRUE(StepUntil([this] { return gun->gunID == kPistol; }));
    EXPECT_EQ(gun->handStatus, TwoHandStatus::BringGunUp);
}

TEST_F(GunControllerTest, AChangeNeedsTwoWeaponsAndFreeHands) {
    ASSERT_TRUE(Idle());
    gun->Fire(true);
    // The state is set by hand to make the hands busy without firing a three-phase weapon.
    gun->handStatus = TwoHandStatus::ShootIdle;
    gun->ChangeGun();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootIdle);
    gun->handStatus = TwoHandStatus::Idle;
    // With slot 1 gone the rifle is the only weapon left, and the change is refused even from
    // Idle.
    hub->userData.equipedItems.Remove(1);
    gun->ChangeGun();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
}

TEST_F(GunControllerTest, TheTutorialsSlowMotionLetsTheWeaponFireOnlyAtStepFive) {
    ASSERT_TRUE(Idle());
    KvTutorialManager::isSlowMotion = true;
    // The tutorial step is the only thing that varies: the hands are idle and the magazine is
    // full, so a refusal comes from the step alone.
    for (int step = 1; step <= 7; ++step) {
        hub->userData.tutorialStep = step;
        EXPECT_EQ(gun->GunCanFire(), step == 5) << "step " << step;
    }
}

TEST_F(GunControllerTest, AfterTheBattleEndsNothingFiresOrReloads) {
    ASSERT_TRUE(Idle());
    gun->isEndBattle = true;
    gun->Fire(true);
    EXPECT_EQ(gun->curBullet(), 30);
    // An empty magazine with 70 in stock would normally start a reload in the next frame; 30
    // frames pass here without one.
    gun->SetCurBullet(0);
    Step(30);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_EQ(Stock(kRifle), 70);
}

TEST_F(GunControllerTest, AGrenadeThrowLowersTheWeaponReleasesTheGrenadeAndRaisesItAgain) {
    ASSERT_TRUE(Idle());
    gun->ThrowGrenades();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownThrowGrenades);
    // The player's protection begins with the throw itself, not with the grenade's release.
    EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
    std::vector<TwoHandStatus> seen;
    // Notes each new state before testing for the end, so the closing Idle is in the list too. If
    // the hands get stuck, the wait runs out and the comparison shows the last state reached.
    StepUntil([&] {
        if (seen.empty() || seen.back() != gun->handStatus) {
            seen.push_back(gun->handStatus);
        }
        return gun->handStatus == TwoHandStatus::Idle;
    });
    const std::vector<TwoHandStatus> expected{TwoHandStatus::TakeGunDownThrowGrenades, TwoHandStatus::ThrowGrenadesStart,
                                              TwoHandStatus::ThrowGrenadesIdle, TwoHandStatus::ThrowGrenadesEnd,
                                              TwoHandStatus::BringGunUp, TwoHandStatus::Idle};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(player->grenadesThrown, 1);
    // The grenade is hidden again and the weapon shown, so the hands never end up holding both.
    EXPECT_FALSE(gun->grenadeModel->activeSelf());
    EXPECT_TRUE(gun->gunModel->activeSelf());
}

TEST_F(GunControllerTest, UnloadingAtTheBattlesEndLoadsNoNextWeaponAndKeepsTheSlots) {
    ASSERT_TRUE(Idle());
    // Unlike a change, unloading brings up no other weapon and does not rotate the slots, so the
    // next battle starts with the same weapon in hand.
    player->UnLoad();
    Step(10);
    EXPECT_TRUE(gun->gunLoaderdic.empty());
    EXPECT_EQ(gun->gunLoader, nullptr);
    EXPECT_FALSE(gun->handModel->activeSelf());
    EXPECT_EQ(*hub->userData.equipedItems.Find(0), kRifle);
    EXPECT_EQ(*hub->userData.equipedItems.Find(1), kPistol);
}

TEST_F(GunControllerTest, AStateOutsideTheEnumerationIsIgnored) {
    ASSERT_TRUE(Idle());
    // One value above the states and one below; neither may reach the choice of a clip.
    gun->SetStatusAndPlayAni(static_cast<TwoHandStatus>(12));
    gun->SetStatusAndPlayAni(static_cast<TwoHandStatus>(-1));
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
}

// ---- spread --------------------------------------------------------------------------

TEST_F(GunControllerTest, ShotsWidenTheSpreadInThirdsUpToTheWidest) {
    ASSERT_TRUE(Idle());
    gun->alphaUpRadius = 10.0f;
    // Each shot adds 34, a third of 100 rounded up: 34, 68, then 102 cut to 100.
    for (float target : {34.0f, 68.0f, 100.0f}) {
        gun->DescreaseAccuracy();
        ASSERT_TRUE(gun->accuracyTweener.IsActive());
        // At a rate of 10 a step takes 100/30, about 3.33 s. The last takes as long, although it
        // widens by only 32.
        EXPECT_NEAR(gun->accuracyTweener.duration(), 100.0f / 30.0f, 1e-4f);
        // Jumps to the end of the tween, so the test need not step through its seconds.
        gun->accuracyTweener.Complete();
        EXPECT_FLOAT_EQ(gun->curAccuracy, target);
        EXPECT_FLOAT_EQ(gun->curRadius, gun->maxRadius * target / 100.0f);
    }
    gun->DescreaseAccuracy();
    EXPECT_FALSE(gun->accuracyTweener.IsActive()) << "already at the widest";
    // A shot at the widest spread starts no tween but still marks the spread as due for recovery.
    EXPECT_TRUE(gun->needUpdateAccuracy);
}

TEST_F(GunControllerTest, TurningWidensTheSpreadUpToTheCapAndARateOfZeroNeverWidens) {
    ASSERT_TRUE(Idle());
    struct Case {
        float alphaUp;
        float from;
        float turn;
        float to;
    };
    // 99 + 3 is cut to 100 and 20 + 15 gives 35, so turning adds its amount directly; with a rate
    // of 0 the 20 stays as it is.
    for (const Case& c : {Case{10.0f, 99.0f, 3.0f, 100.0f}, Case{10.0f, 20.0f, 15.0f, 35.0f}, Case{0.0f, 20.0f, 15.0f, 20.0f}}) {
        gun->alphaUpRadius = c.alphaUp;
        gun->curAccuracy = c.from;
        // Cleared first, so that the flag checked below can only have been set by this call.
        gun->needUpdateAccuracy = false;
        gun->DescreaseAccuracyMoving(c.turn);
        gun->accuracyTweener.Complete();
        EXPECT_FLOAT_EQ(gun->curAccuracy, c.to) << "from " << c.from << " by " << c.turn;
        EXPECT_EQ(gun->needUpdateAccuracy, c.alphaUp > 0.0f);
    }
    // A shot obeys the same rule as a turn: with a rate of 0 it neither widens the spread nor
    // starts a tween.
    gun->alphaUpRadius = 0.0f;
    gun->curAccuracy = 0.0f;
    gun->DescreaseAccuracy();
    EXPECT_FLOAT_EQ(gun->curAccuracy, 0.0f);
    EXPECT_FALSE(gun->accuracyTweener.IsActive());
}

TEST_F(GunControllerTest, TheSpreadRecoversAfterATenthOfASecondOverItsShareOfTheFullTime) {
    ASSERT_TRUE(Idle());
    struct Case {
        float alphaDown;
        float from;
        float seconds;  // 0: at once
    };
    // The time is the spread divided by the rate: 100/50 = 2 s, 34/50 = 0.68 s, 68/20 = 3.4 s. A
    // rate of 0 cannot be divided by and means an immediate return.
    for (const Case& c : {Case{50.0f, 100.0f, 2.0f}, Case{50.0f, 34.0f, 0.68f}, Case{20.0f, 68.0f, 3.4f},
                          Case{0.0f, 68.0f, 0.0f}}) {
        gun->alphaUpRadius = 10.0f;
        gun->alphaDownRadius = c.alphaDown;
        // Starts one below and widens by one, so the spread lands on the wanted value through the
        // normal path, which also marks it for recovery.
        gun->curAccuracy = c.from - 1.0f;
        gun->DescreaseAccuracyMoving(1.0f);
        gun->accuracyTweener.Complete();
        ASSERT_FLOAT_EQ(gun->curAccuracy, c.from);
        // 100 ms of wall clock: not yet; a frame later the recovery starts.
        engine::Clock::Advance(0.1);
        // Frames and not Step, because Step would move the clock on by a frame as well and the
        // wait would already be over. At exactly 100 ms the recovery must not begin.
        Frames(1);
        EXPECT_TRUE(gun->needUpdateAccuracy) << c.from;
        Step();
        EXPECT_FALSE(gun->needUpdateAccuracy);
        if (c.seconds > 0.0f) {
            ASSERT_TRUE(gun->accuracyTweener.IsActive());
            EXPECT_NEAR(gun->accuracyTweener.duration(), c.seconds, 1e-4f) << c.alphaDown << " from " << c.from;
            gun->accuracyTweener.Complete();
        }
        EXPECT_FLOAT_EQ(gun->curAccuracy, 0.0f) << c.alphaDown;
    }
}

TEST_F(GunControllerTest, ACrosshairSizeThatIsNotANumberIsLogged) {
    ASSERT_TRUE(Idle());
    // The crosshair size is worked out from the widest radius, so one value that is not a number
    // spoils the whole result.
    gun->maxRadius = std::numeric_limits<float>::quiet_NaN();
    log.Clear();
    gun->UpdateAccuracy();
    EXPECT_TRUE(log.Contains("Wrong calculation !!! "));
    gun->maxRadius = 8.0f;
    // Half of the radius 8 is 4, which the battle screen receives as a target size of 20.
    gun->curAccuracy = 50.0f;
    gun->UpdateAccuracy();
    EXPECT_FLOAT_EQ(MainUIEvent::instance()->targetSize, 20.0f);
}

// ---- damage and statistics -----------------------------------------------------------

TEST_F(GunControllerTest, AHitDrawsItsCriticalChanceFromTheHubsGenerator) {
    struct Case {
        float fatal;
        int damage;
        float bonus;
        float factor;
        int normal;
        int critical;
    };
    // Fractions are cut off: 10 * 0.75 gives 7, and a critical hit 20 * 0.75 = 15. The bonus is
    // added after the doubling: 10 + 2.6 gives 12, while 20 + 2.6 gives 22.
    const Case cases[] = {{50.0f, 10, 0.0f, 0.75f, 7, 15}, {99.0f, 10, 0.0f, 0.75f, 7, 15}, {0.0f, 10, 2.6f, 1.0f, 12, 22},
                          {30.0f, 7, 0.0f, 1.0f, 7, 14}};
    for (const Case& c : cases) {
        gun->fatalPercent = c.fatal;
        gun->damage = c.damage;
        gun->damageRecoup = c.bonus;
        gun->percentOverHeat = c.factor;
        // The local generator has the same seed as the hub's, so it foretells every draw. This
        // holds only while a hit takes exactly one number; a second draw would shift all that
        // follow.
        hub->random = engine::SystemRandom(1234);
        engine::SystemRandom draws(1234);
        int crits = 0;
        for (int hit = 0; hit < 300; ++hit) {
            const int r = draws.Next(0, 100);
            bool isCrit = false;
            const int dealt = gun->GetDamage(isCrit);
            EXPECT_EQ(gun->percentRandom, r);
            // A draw equal to the chance is critical, so even a chance of 0 gives a critical hit
            // when the draw is 0.
            EXPECT_EQ(isCrit, static_cast<float>(r) <= c.fatal);
            EXPECT_EQ(dealt, isCrit ? c.critical : c.normal);
            EXPECT_EQ(gun->damageOverHeat, dealt);
            crits += isCrit ? 1 : 0;
        }
        if (c.fatal >= 99.0f) {
            EXPECT_EQ(crits, 300) << "always critical";
        } else if (c.fatal > 0.0f) {
            EXPECT_GT(crits, 0);
            EXPECT_LT(crits, 300);
        }
    }
}

TEST_F(GunControllerTest, TheBoostsRaiseDamageAndFireRate) {
    struct Case {
        bool damageBoost;
        bool speedBoost;
        int damage;
        int fireRate;
        int dealt;
        int rate;
        float animSpeed;
    };
    // Damage grows by half, 7 to 10.5, cut to 10. The fire rate number falls to 70%, 150 to 105
    // and 333 to 233.1, cut to 233, while the clips run 1.5 times as fast.
    const Case cases[] = {{true, false, 7, 150, 10, 150, 1.0f}, {false, true, 7, 150, 7, 105, 1.5f},
                          {false, true, 20, 333, 20, 233, 1.5f}, {false, false, 20, 333, 20, 333, 1.0f}};
    for (const Case& c : cases) {
        Boost(BoostItems::IncreaseDamage50, c.damageBoost);
        Boost(BoostItems::IncreaseFireSpeed30, c.speedBoost);
        UpgradeWeaponRecord row;
        row.idItem = 6;
        row.damage = c.damage;
        row.fireRate = static_cast<uint16_t>(c.fireRate);
        row.fatalPercent = 5;
        gun->TakeStatistics(row);
        EXPECT_EQ(gun->damage, c.dealt);
        EXPECT_EQ(gun->fireRate, c.rate);
        EXPECT_FLOAT_EQ(gun->gunAnimSpeed, c.animSpeed);
        // The widest spread and the number of steps to it do not depend on the row or on the
        // boosts; they give the steps of 34 that the spread test expects.
        EXPECT_EQ(gun->maxAccuracy, 100);
        EXPECT_EQ(gun->maxChangeAccuracy, 3);
    }
}

TEST_F(GunControllerTest, TheHeatDisplaySetsTheWeaponsDamageFactor) {
    EXPECT_FLOAT_EQ(gun->percentOverHeat, 1.0f) << "without a display the whole damage";
    auto* heat = engine::GameObject::Create("OverHeat")->AddComponent<OverHeatUIControl>();
    // The factor is stored by weapon id, so only the rifle's entry counts for the weapon in hand.
    heat->dicPercentDamage[kRifle] = 0.75f;
    MainUIEvent::instance()->overHeat = heat;
    // The factor is read when the weapon is set up, so Init has to run again after the display
    // appears.
    gun->Init(0, false);
    EXPECT_FLOAT_EQ(gun->percentOverHeat, 0.75f);
    gun->damage = 10;
    // The lowest draw is 0, so a chance of -1 rules out critical hits altogether. isCrit starts as
    // true to show that GetDamage writes it in both cases.
    gun->fatalPercent = -1.0f;
    bool isCrit = true;
    EXPECT_EQ(gun->GetDamage(isCrit), 7);
    EXPECT_FALSE(isCrit);
    // The battle screen must not go on pointing at a display that belongs to this test.
    MainUIEvent::instance()->overHeat = nullptr;
}

// ---- magazines and reloads -----------------------------------------------------------

TEST_F(GunControllerTest, AnEmptyMagazineReloadsThroughTheClipFromTheStock) {
    ASSERT_TRUE(Idle());
    struct Case {
        int stock;
        bool noLimit;
        int magazine;
        int stockAfter;
    };
    // A full stock gives 30 and keeps 15, a stock of 12 is used up for a part-filled magazine, and
    // without a bullet limit the magazine fills while the stock stays at 45.
    for (const Case& c : {Case{45, false, 30, 15}, Case{12, false, 12, 0}, Case{45, true, 30, 45}}) {
        Boost(BoostItems::NoLimitBullet, c.noLimit);
        // The stock is set before the magazine is emptied, because the next frame decides from
        // both whether a reload starts.
        SetStock(kRifle, c.stock);
        gun->SetCurBullet(0);
        Step();
        EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
        EXPECT_FALSE(gun->GunCanFire());
        ASSERT_TRUE(Idle());
        EXPECT_EQ(gun->curBullet(), c.magazine) << "stock " << c.stock;
        EXPECT_EQ(Stock(kRifle), c.stockAfter) << "stock " << c.stock;
    }
}

TEST_F(GunControllerTest, NeverReloadRefillsTheMagazineAtOnceWithoutTheClip) {
    ASSERT_TRUE(Idle());
    Boost(BoostItems::NeverReload);
    SetStock(kRifle, 50);
    gun->SetCurBullet(1);
    // This takes the last bullet, and the refill happens within the call, with no frame in
    // between: 50 in stock less 30 leaves 20.
    gun->Fire(true);
    EXPECT_EQ(gun->curBullet(), 30);
    EXPECT_EQ(Stock(kRifle), 20);
    EXPECT_NE(gun->handStatus, TwoHandStatus::Reloading);
}

TEST_F(GunControllerTest, AnEmptyStockNeverReloadsAndSoundsOnceUntilBulletsCome) {
    ASSERT_TRUE(Idle());
    // Else the battle screen buys ammunition as soon as the counts show none.
    KvSystem::instance()->userData.isAutoBuyAmmo = false;
    SetStock(kRifle, 0);
    gun->SetCurBullet(0);
    // Sixty frames and then a pull on an empty weapon, yet the sound must play only once.
    Step(60);
    gun->Fire(true);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_EQ(gun->emptySoundsPlayed, 1);
    // Bullets arriving in stock start the reload without a pull, and they allow the empty sound to
    // be played again.
    SetStock(kRifle, 5);
    Step();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(gun->curBullet(), 5);
    // Uses up the five bullets just loaded; the stock is at 0 again, so no reload follows.
    for (int shot = 0; shot < 5; ++shot) {
        gun->Fire(true);
        Step(10);
    }
    Step(30);
    EXPECT_EQ(gun->emptySoundsPlayed, 2) << "dry again: one more sound";
}

TEST_F(GunControllerTest, APullDuringAReloadWaitsForItAndReloadsWhenStillEmpty) {
    ASSERT_TRUE(Idle());
    gun->SetCurBullet(0);
    Step();
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    gun->Fire(true);
    EXPECT_EQ(gun->curBullet(), 0);
    ASSERT_TRUE(Idle());
    // A full magazine shows that the pull was not kept and fired after the reload.
    EXPECT_EQ(gun->curBullet(), 30);
}

TEST_F(GunControllerTest, ShotsAndReloadsAreCountedForTheAchievements) {
    ASSERT_TRUE(Idle());
    // Leaves out whatever entering the battle may have recorded, so only the shots and the reload
    // below are counted.
    achievements->counted.clear();
    achievements->checked.clear();
    for (int shot = 0; shot < 3; ++shot) {
        gun->Fire(true);
        Step(8);
    }
    EXPECT_EQ(achievements->counted.size(), 3u);
    for (const KvAchievementManager::Count& count : achievements->counted) {
        EXPECT_EQ(count, (KvAchievementManager::Count{AchievementType::ShotBullet, 1}));
    }
    // Stands for four zombies killed since the last reload; starting a reload hands the number to
    // the achievements and sets it back to zero.
    gameplay->CountZBDeadAtOneReload = 4;
    gun->SetCurBullet(0);
    Step();
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    ASSERT_EQ(achievements->checked.size(), 1u);
    EXPECT_EQ(achievements->checked[0], (KvAchievementManager::Count{AchievementType::KillZBSeriesNoReload, 4}));
    EXPECT_EQ(gameplay->CountZBDeadAtOneReload, 0) << "a new series starts";
    EXPECT_EQ(ControlResult::dicBulShtCo.get()[kRifle], 3);
}

TEST_F(GunControllerTest, LeavingTheBattleReturnsEveryMagazineToItsStock) {
    ASSERT_TRUE(Idle());
    // Sets both magazines directly, so the weapon not in hand is covered too: 10 + 12 gives 22 and
    // 0 + 3 gives 3.
    gun->dicCurBullet = {{kRifle, 12}, {kPistol, 3}};
    SetStock(kRifle, 10);
    SetStock(kPistol, 0);
    gun->ReAddBullet();
    EXPECT_EQ(Stock(kRifle), 22);
    EXPECT_EQ(Stock(kPistol), 3);
    EXPECT_EQ(gun->dicCurBullet.at(kRifle), 12) << "the magazines stay";
}

// ---- the muzzle by device ------------------------------------------------------------

TEST_F(GunControllerTest, TheMuzzleLightAndEnvironmentFlashFollowTheDevice) {
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(gun->EnviromentFlashEffect);
    struct Case {
        PerformanceLevel device;
        bool light;
        bool environment;
    };
    // The light is for the high level alone, the environment flash for high and medium; the muzzle
    // flash itself plays on all three.
    for (const Case& c : {Case{PerformanceLevel::High, true, true}, Case{PerformanceLevel::Medium, false, true},
                          Case{PerformanceLevel::Low, false, false}}) {
        DeviceInfo::instance().SetPerformanceLevel(c.device);
        // Both effects are switched off first, so one still running from the previous device
        // cannot pass for this one.
        gun->EnviromentFlashEffect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        gun->lightEffect->SetEnabled(false);
        gun->PlayFireEffect("ef2");
        EXPECT_EQ(gun->lightEffect->enabled(), c.light);
        EXPECT_EQ(gun->EnviromentFlashEffect->isPlaying(), c.environment);
        // The flash names count from one and the array from zero, so "ef2" is element 1.
        EXPECT_TRUE(gun->effectFire[1]->isPlaying());
        Step(2);
        EXPECT_FALSE(gun->lightEffect->enabled()) << "0.02 s at most";
        Step(30);
    }
}

// ---- a damaged draw clip ----------------------------------------------------------------

// The pistol's draw clip in a copy of the shipped files: damaged, removed or very short.
struct DamagedDraw {
    const char* name;
    std::optional<std::string> text;  // none: the file is removed
    bool warned;
};

// GoogleTest finds this by the type's namespace and prints the case's name in a failure in place
// of its raw bytes.
void PrintTo(const DamagedDraw& damage, std::ostream* out) { *out << damage.name; }

// Runs the battle on a copy of the shipped files in which one clip has been changed, so the
// shipped files stay untouched. The pistol is the only weapon, which makes its draw clip the one
// that has to bring the hands up on entry.
class DamagedDrawClipTest : public GunControllerTest, public ::testing::WithParamInterface<DamagedDraw> {
protected:
    std::vector<int> Equipment() const override { return {kPistol}; }
    void ProvideTables() override {
        GunControllerTest::ProvideTables();
        copy = std::filesystem::temp_directory_path() / ("holdout-draw-" + std::to_string(::getpid()));
        std::filesystem::remove_all(copy);
        std::filesystem::copy(HOLDOUT_SOURCE_ASSETS, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path clip = copy / "Guns/M1911/Hand_M1911_Up.json";
        if (GetParam().text) {
            std::ofstream(clip, std::ios::trunc) << *GetParam().text;
        } else {
            std::filesystem::remove(clip);
        }
        // From here assets are read from the copy, so the clip must already be damaged when the
        // weapon loads.
        engine::Resources::SetRoot(copy);
    }
    // The copy is deleted only after the battle place that reads from it has been taken down.
    void TearDown() override {
        GunControllerTest::TearDown();
        std::filesystem::remove_all(copy);
    }

    std::filesystem::path copy;
};

TEST_P(DamagedDrawClipTest, TheWeaponIsReadyToFireAndTheClipIsNamed) {
    // A draw clip that cannot be used has no event to end the raising, so the hands must reach
    // Idle without it, or the weapon could never fire.
    EXPECT_TRUE(Idle()) << "the hands come up";
    EXPECT_TRUE(gun->GunCanFire());
    // Checked in both directions: a clip that cannot be used is named in the log, and a very short
    // but valid one is not.
    EXPECT_EQ(log.Contains("HandChangeGunUp is null. Guns/M1911/Hand_M1911_Up"), GetParam().warned);
    const int loaded = gun->curBullet();
    gun->Fire(true);
    EXPECT_EQ(gun->curBullet(), loaded - 1) << "it fires";
}

// The opening shared by the cases that give a curve; each adds its own keys and the brackets that
// close the curve, the list and the object.
constexpr const char* kKeys = R"("curves": [{"path": "Body", "property": "localPosition.z", "keys": )";

// 1e39 is too large for a float, once as the stated length and once as the last key that sets it.
// The 0.02 s clip is valid but shorter than the 0.05 s by which raising places its event before
// the end; the difference would be -0.03 s, so it tests that the event still comes.
INSTANTIATE_TEST_SUITE_P(
    DrawClips, DamagedDrawClipTest,
    ::testing::Values(DamagedDraw{"Removed", std::nullopt, true}, DamagedDraw{"NotJson", std::string("{\"curves\": ["), true},
                      DamagedDraw{"EndlessLength", std::string(R"({"wrapMode": "Once", "length": 1e39, )") + kKeys +
                                                       "[[0, 0], [0.5, 0]]}]}", true},
                      DamagedDraw{"EndlessLastKey", std::string("{") + kKeys + "[[0, 0], [1e39, 0]]}]}", true},
                      DamagedDraw{"ShorterThanItsLead", std::string("{") + kKeys + "[[0, 0], [0.02, 0]]}]}", false}),
    [](const ::testing::TestParamInfo<DamagedDraw>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdout::testing
