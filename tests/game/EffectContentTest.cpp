// The shipped effect content: a clip for every sound and music row of the effect table, a
// template for every pooled effect, hit effect and ability stage, and a battle started through
// the loading screen with all of them preloaded and nothing warned.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/content/effects/EffectTemplates.h"
#include "game/core/framework/KvUtil.h"
#include "game/effects/ControlDynamicObject.h"
#include "game/effects/ControlEffectObject.h"
#include "game/effects/ControlEffectObject_my.h"
#include "game/effects/DestroyThisTimed.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/HoleBulletEff.h"
#include "game/ui/battle/HealthBar.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout::testing {
namespace {

// -30 dBFS of a 16-bit sample.
constexpr int kQuietestPeak = 1036;
// The length floor applies to rows of type music alone; short sounds are held only to the loudness
// floor above.
constexpr float kShortestMusicSeconds = 20.0f;

// Paths checked beside those read from the tables. A path added here must have a registered
// template and must also be in the effect pool by the time the map is reached.
const char* const kFixedPreloads[] = {"Effects/sacredGround", "Prefab/UI/BigShop/EffTextChange", "Prefab/UI/HPBarZB",
                                      "Prefab/UI/HoleBulletEff", "Effects/FX Explosion Fireball Upward Small Ver 2",
                                      "Effects/EF_ExplosionStone_01"};

// Init runs on every call, and one test reaches this several times through RowsOf and StagePaths,
// so Init has to bear being repeated.
ConfigManager& Tables() {
    ConfigManager& config = ConfigManager::instance();
    config.Init();
    return config;
}

// Keeps the table's order. The pointers are borrowed from the table's own records, so they hold
// only until the table is loaded again.
std::vector<const EffConfig*> RowsOf(std::initializer_list<std::string_view> types) {
    std::vector<const EffConfig*> rows;
    for (const std::unique_ptr<EffConfig>& row : Tables().configEff->records()) {
        if (std::find(types.begin(), types.end(), row->type) != types.end()) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

// Folder and step name are joined as they stand, so a folder has to bring its own separator: "A/"
// and "X" give "A/X". Steps without a name are left out, and a path used by two rows is listed
// twice, which only repeats its check.
std::vector<std::string> StagePaths() {
    std::vector<std::string> paths;
    for (const std::unique_ptr<SkillSpAbEffConfig>& row : Tables().configSkillSpAbEff->GetAllConfig()) {
        for (int step = 1; step <= 6; ++step) {
            const std::string& name = ConfigSkillSpAbEff::StepName(*row, step);
            if (!name.empty()) {
                paths.push_back(row->Folder + name);
            }
        }
    }
    return paths;
}

class EffectContentTest : public HubStartTest {
protected:
    void SetUp() override {
        // The templates are registered before the base set-up starts the hub, so that whatever the
        // start loads can already find them.
        content::RegisterEffectTemplates();
        HubStartTest::SetUp();
    }
};

// A missing clip ends the test at once, since nothing can be measured without it, while a quiet or
// short one is noted and the loop goes on to report the others.
TEST_F(EffectContentTest, EverySoundAndMusicRowHasAClipThatIsHeardAndTheMusicLoopsLong) {
    const std::vector<const EffConfig*> rows = RowsOf({"sound", "music"});
    // A floor on the row count, as an empty or cut-off table would otherwise pass by looping over
    // nothing.
    EXPECT_GE(rows.size(), 107u);
    for (const EffConfig* row : rows) {
        const auto clip = engine::AudioClip::Load(row->path);
        ASSERT_NE(clip, nullptr) << row->id << " " << row->path;
        int peak = 0;
        for (const int16_t sample : clip->data()) {
            // The sample is widened before its sign is dropped: -32768 becomes 32768, which fits
            // an int but not an int16_t.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, kQuietestPeak) << row->path;
        if (row->type == "music") {
            EXPECT_GE(clip->length(), kShortestMusicSeconds) << row->path;
        }
    }
}

// Clips are compared by a hash of their raw sample bytes, not by path or sample rate. Two rows
// naming the same path therefore fail as well, because the second load gives the same bytes.
TEST_F(EffectContentTest, NoTwoSoundRowsShareTheSameClip) {
    std::map<size_t, std::string> seen;
    for (const EffConfig* row : RowsOf({"sound", "music"})) {
        const auto clip = engine::AudioClip::Load(row->path);
        ASSERT_NE(clip, nullptr) << row->path;
        const std::vector<int16_t>& data = clip->data();
        const size_t hash = std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(int16_t)));
        // emplace leaves an existing entry alone, so on a repeat "at" still points to the earlier
        // row and the message can name both paths.
        const auto [at, fresh] = seen.emplace(hash, row->path);
        EXPECT_TRUE(fresh) << row->path << " sounds exactly like " << at->second;
    }
}

// Hit effects are covered here but not in the preload test below, which looks only at eff rows,
// ability stages and the fixed paths. Health bars and bullet-hole stamps have rules of their own;
// the rest need particles and a positive give-back time.
TEST_F(EffectContentTest, EveryPooledEffectHitEffectAndAbilityStageHasATemplateThatGoesBackByItself) {
    std::vector<std::string> paths = StagePaths();
    EXPECT_GE(paths.size(), 13u);
    for (const EffConfig* row : RowsOf({"eff", "hit"})) {
        paths.push_back(row->path);
    }
    paths.insert(paths.end(), std::begin(kFixedPreloads), std::end(kFixedPreloads));
    for (const std::string& path : paths) {
        engine::GameObject* effect = engine::Templates::LoadTemplate(path);
        ASSERT_NE(effect, nullptr) << path;
        if (effect->GetComponent<HealthBar>()) {
            // A bar must carry DestroyThisTimed as well, but with outControl set instead of a
            // fixed time, because each value shown pushes its return further on.
            EXPECT_TRUE(effect->GetComponent<DestroyThisTimed>()->outControl) << path;
            continue;
        }
        // A stamp is given its time with each ShowHoldBullet call, so neither particles nor a
        // DestroyThisTimed is asked of it.
        if (effect->GetComponent<HoleBulletEff>()) {
            continue;
        }
        EXPECT_FALSE(effect->GetComponentsInChildren<engine::ParticleSystem>(true).empty()) << path;
        const DestroyThisTimed* giveBack = effect->GetComponent<DestroyThisTimed>();
        ASSERT_NE(giveBack, nullptr) << path;
        EXPECT_GT(giveBack->destroyTime, 0.0f) << path;
    }
}

class EffectBattleStartTest : public BattleTest {
protected:
    void SetUp() override {
        content::RegisterEffectTemplates();
        BattleTest::SetUp();
    }
};

// The order matters: the pool and clip caches are read on the map, before any battle is loaded, so
// they show what was preloaded on the way there. The battle then runs on the same managers, and
// the log is counted last.
TEST_F(EffectBattleStartTest, ABattleStartedThroughTheLoadingScreenFindsEveryEffectAndSoundPreloadedAndWarnsOfNothing) {
    GoToMap();
    EffectPoolManager* effects = EffectPoolManager::instance();
    SoundManager* sounds = SoundManager::instance();
    for (const EffConfig* row : RowsOf({"eff"})) {
        EXPECT_EQ(effects->poolPathResource.count(row->path), 1u) << row->path;
    }
    for (const std::string& path : StagePaths()) {
        EXPECT_EQ(effects->poolPathResource.count(path), 1u) << path;
    }
    for (const char* path : kFixedPreloads) {
        EXPECT_EQ(effects->poolPathResource.count(path), 1u) << path;
    }
    for (const EffConfig* row : RowsOf({"sound"})) {
        EXPECT_EQ(sounds->dicAudioClip.count(row->path), 1u) << row->path;
    }
    engine::Pool* pool = engine::PoolManager::Get(EffectPoolManager::kPoolName);
    ASSERT_NE(pool, nullptr);
    // InitOneTime leaves its instances spawned, so a count of zero shows that they have all been
    // returned since and are free for the battle to use.
    EXPECT_EQ(pool->SpawnedCount(), 0u) << "the preloaded instances are given back";
    EXPECT_GT(pool->AvailableCount(), 40u);

    // GetEndTuto is one past the last tutorial row, 5 for a table ending at step 4, so this start
    // counts as past the tutorial.
    hub->userData.tutorialStep = ConfigManager::instance().configTutorial->GetEndTuto();
    hub->curMissionSelect = kThreeWaveBattle;
    hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
    // The loading screen waits for a touch, so the click is sent only once the action state has
    // been reached; the battle has to start after it.
    LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
    ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }, 600));
    // Two more seconds of play at 60 frames a second, so that warnings raised shortly after the
    // start are in the log before it is counted.
    Frames(120);
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Hospital));
    // Had a load replaced either manager, the caches checked above would be gone with it and the
    // pointers taken on the map would be stale.
    EXPECT_EQ(SoundManager::instance(), sounds) << "kept through the loads";
    EXPECT_EQ(EffectPoolManager::instance(), effects);
    ASSERT_TRUE(sounds->bgAuSourceSound);
    EXPECT_EQ(sounds->bgAuSourceSound->clip()->name(), "s_InBattle_Train");

    // A tank shot by a rifle and by a shotgun takes its hit effects from the preloaded ones.
    auto* tank = engine::GameObject::Create("Tank")->AddComponent<ControlDynamicObject>();
    tank->heath = 5;
    tank->Init(eDynamicObject::Environment);
    tank->BeHit({0, 1, -8}, GunType::Normal);
    tank->BeHit({0, 1, -8}, GunType::ShotGun);
    Frames(10);
    // SpawnEff warns when it has to load a path that was not preloaded, so a hit effect missing
    // from the pool would show up here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(EffectBattleStartTest, ABattlePlaceHasItsResidentEffectsAndSurfacesThatBulletsAndRaysReach) {
    LoadBattlePlace(SceneID::Prison);
    engine::GameObject* holder = engine::GameObject::Find("ParticleEffects");
    ASSERT_NE(holder, nullptr);
    const ParticleEffects* residents = holder->GetComponent<ParticleEffects>();
    ASSERT_NE(residents, nullptr);
    ASSERT_TRUE(residents->effBulletTrail);
    EXPECT_EQ(residents->effBulletTrail->name(), "Eff_BulletTrail");
    // The list holds addresses of the references, so each member is tested in place and an
    // unassigned one fails without ending the loop.
    for (const engine::Ref<EnvHitEff>* resident :
         {&residents->effBulletHitWall, &residents->effBulletHitWall_Far, &residents->effBulletHitWall_Metal_Far,
          &residents->effBulletHitWall_01, &residents->effBulletHitWall_02, &residents->effBulletHitGround_01,
          &residents->effBulletHitGround_02, &residents->effBeShot_01, &residents->effBeShot_02,
          &residents->effBulletHitShield, &residents->effBulletHitZombieProtected, &residents->effBossTrollAttack,
          &residents->effBossTrollPowAttack, &residents->effZombieServantDead, &residents->effTrollHowl}) {
        EXPECT_TRUE(*resident);
    }
    EXPECT_NE(ControlEffectObject::instance()->GetComponent<engine::BoxCollider>(), nullptr)
        << "the first box-faced surface has its box";
    // No frame has run since the place was loaded, so the colliders are brought in line with their
    // transforms before the first query.
    engine::Physics::SyncTransforms();

    // A bullet towards the back wall passes the floor and stops at the wall's mesh.
    std::vector<engine::RaycastHit> hits;
    ASSERT_TRUE(KvUtil::GetZombieColForGun({0.0f, 1.7f, 0.0f}, {0.0f, 1.7f, -30.0f}, 0.0f, hits));
    const auto* wall = hits.front().collider->gameObject().GetComponent<ControlEffectObject_my>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(hits.front().collider->gameObject().name(), "WallBack");
    EXPECT_EQ(hits.front().collider->gameObject().layer(), static_cast<int>(KvLayer::Ground));
    EXPECT_EQ(wall->effectType, EffectType::Wall);
    // Down at the floor: Ground.
    ASSERT_TRUE(KvUtil::GetZombieColForGun({0.0f, 1.7f, 0.0f}, {0.0f, -1.0f, -6.0f}, 0.0f, hits));
    EXPECT_EQ(hits.front().collider->gameObject().GetComponent<ControlEffectObject_my>()->effectType, EffectType::Ground);

    // The grenade launcher's ray meets the box face first.
    constexpr int kRayMask = (1 << 10) | (1 << 11) | (1 << 14);
    engine::RaycastHit hit;
    // The mask admits layers 10, 11 and 14 only. The ray runs level towards -z like the first
    // bullet, yet it must meet a ControlEffectObject where the bullet met a
    // ControlEffectObject_my, so the back of the place needs both kinds of surface.
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 1.7f, 0.0f}, {0.0f, 0.0f, -1.0f}, hit, engine::Mathf::Infinity, kRayMask));
    const auto* face = hit.collider->gameObject().GetComponent<ControlEffectObject>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->effectType, EffectType::Wall);
}

}  // namespace
}  // namespace holdout::testing
