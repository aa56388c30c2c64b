// The loadings a player sits through: the first one from the start menu to the map, a battle
// place's, and the one back to the map, watched step by step through the caption under the bar.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"
#include "engine/pool/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/enemies/ZombieModelData.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/loading/SceneLoadings.h"

namespace holdout::testing {
namespace {

// Battles of these tests only, beyond the shared ones.
constexpr int kPrisonCrowdBattle = 11;
constexpr int kBridgeCrowdBattle = 12;
constexpr int kStationCrowdBattle = 13;

// Every caption of a zombie kind's models, steps 73 to 84.
const std::map<std::string, ZombieModel> kModelCaptions = {
    {"Init Zombie Homeless", ZombieModel::Homeless},   {"Init Zombie Spider", ZombieModel::CrawlCeiling},
    {"Init Zombie Rocky", ZombieModel::Rocky},         {"Init Zombie Dog", ZombieModel::Dog},
    {"Init Zombie Machinist", ZombieModel::Machinist}, {"Init Zombie Venom", ZombieModel::Venom},
    {"Init Zombie Policeman", ZombieModel::Policeman}, {"Init Zombie Boomer", ZombieModel::Boomer},
    {"Init Zombie Desmodus", ZombieModel::Desmodus},   {"Init Zombie Troll", ZombieModel::Troll},
    {"Init Zombie Toad", ZombieModel::Toad},
};

// Drives the real loadings frame by frame and records what they show. Several tests run their
// cases in a loop and call TearDown and SetUp themselves between them, so both must work when
// called repeatedly within one test.
class SceneLoadingsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The device info is a single shared object that outlives the test, so its level is
        // remembered here and put back in TearDown. Otherwise a test that sets Low would change
        // the tests after it.
        level = DeviceInfo::instance().performanceLevel();
    }
    void TearDown() override {
        DeviceInfo::instance().SetPerformanceLevel(level);
        BattleTest::TearDown();
    }

    // The second value of a battle row picks the place by its idPosition. The prison battle has 2,
    // the bridge battle 3 and the station battle 5, each matching a row of the position table.
    void ProvideTables() override {
        BattleTest::ProvideTables();
        ProvideTable("Config/Map/ConfigPosition", {"idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos",
                                                   "1\t1\tN\t2\t106\tpic_hospital_", "2\t2\tN\t4\t107\tpic_prison_",
                                                   "3\t3\tN\t3\t108\tpic_bridge_", "5\t5\tN\t5\t109\tpic_subway_"});
        // The last four rows differ only in battle id and place, so any difference between their
        // loadings comes from the place.
        ProvideTable("Config/Map/ConfigBattle",
                     {kBattleHeader, BattleRow(kThreeWaveBattle, 1, "", 0, 101, 5.0f, 1),
                      BattleRow(kRockyBattle, 1, "B", kRockyBoss, 102, 5.0f),
                      BattleRow(kTrollBattle, 2, "", kTrollBoss, 103, 5.0f), BattleRow(kCrowdBattle, 1, "", 0, 105, 0.0f),
                      BattleRow(kPrisonCrowdBattle, 2, "", 0, 105, 0.0f), BattleRow(kBridgeCrowdBattle, 3, "", 0, 105, 0.0f),
                      BattleRow(kStationCrowdBattle, 5, "", 0, 105, 0.0f)});
    }

    // What the screen showed after each step of the loading that ran it, by step.
    struct Watch {
        // Keyed by step, with a later frame of the same step overwriting an earlier one, so each
        // entry is what the step showed last.
        std::map<int, std::string> caption;
        std::map<int, GameState> state;
        std::map<int, int> scene;
        // Every caption that was on show at the end of some frame. Unlike the map by step it loses
        // nothing, so it serves to prove that a caption never appeared.
        std::set<std::string> seen;
    };

    // Runs frames until the condition holds, noting each step's caption as the frame left it.
    bool Watching(Watch& watch, const std::function<bool()>& condition, int maxFrames = 3000) {
        return RunUntil(
            [&] {
                LoadingManager* loading = LoadingManager::instance();
                // Frames without a loading or without its panel are not noted, but the condition
                // is still asked.
                if (const Loading* current = loading->loading(); current && loading->progressPanel) {
                    const int step = current->currentStep();
                    watch.caption[step] = loading->progressPanel->curLoadText;
                    watch.state[step] = hub->gameCurState;
                    watch.scene[step] = engine::SceneLoader::activeSceneIndex();
                    watch.seen.insert(loading->progressPanel->curLoadText);
                }
                // Asked after the noting, so the frame that ends the watch is recorded as well.
                return condition();
            },
            maxFrames);
    }

    // Puts the tutorial at its end step, goes to the map if the game is not there yet, and leaves
    // the battle selected without starting its loading.
    void ChooseBattle(int battleId) {
        hub->userData.tutorialStep = ConfigManager::instance().configTutorial->GetEndTuto();
        if (hub->gameCurState != GameState::GAME_STATE_MAP) {
            GoToMap();
        }
        hub->curMissionSelect = battleId;
    }
    // Only asks for the loading. The frames that carry it out are run by the caller, through
    // Watching or ReachState.
    void EnterBattle(int battleId) {
        ChooseBattle(battleId);
        hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    }
    // The battle loaded up to its hold for the player's tap. The hub refuses a battle whose kinds
    // are still stand-ins; pastRefusal runs its loading as it will run once they have bodies.
    void LoadBattle(Watch& watch, int battleId, std::optional<SceneID> pastRefusal = std::nullopt) {
        if (pastRefusal) {
            ChooseBattle(battleId);
            // Checks that the hub really does refuse the battle. Once it accepts it, this fails
            // and the case should be loaded the ordinary way, without pastRefusal.
            ASSERT_FALSE(hub->WhyMissionCannotBePlayed(hub->GetCurMissionSelect()).empty());
            LoadingManager::instance()->LoadToScene(*pastRefusal);
        } else {
            EnterBattle(battleId);
        }
        // The tap prompt turning active marks the end of the loading, as the battle then waits for
        // the player.
        ASSERT_TRUE(Watching(watch, [&] { return LoadingManager::instance()->touchToPlay->activeSelf(); }));
        // Looked up only now because the battle object belongs to the place's scene, which the
        // loading has just built. Tests may use gameplay only after this call.
        gameplay = engine::FindObjectOfType<Gameplay>();
        ASSERT_NE(gameplay, nullptr);
    }
    // Works from the captions seen on screen, so a kind counts as loaded only if its caption was
    // shown at the end of a frame.
    std::set<ZombieModel> ModelsLoaded(const Watch& watch) const {
        std::set<ZombieModel> kinds;
        for (const auto& [caption, kind] : kModelCaptions) {
            if (watch.seen.count(caption) != 0) {
                kinds.insert(kind);
            }
        }
        return kinds;
    }
    // Asked for from the save check, the map loading state runs the first loading. The same state
    // asked for from a battle runs the way back to the map instead.
    void StartFirstLoading() {
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
        hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    }

    PerformanceLevel level = PerformanceLevel::Medium;
};

TEST_F(SceneLoadingsTest, TheFirstLoadingPreparesEverythingInItsStepsAndFadesInOnTheMap) {
    // Both stay empty until the loading reports its end. The watch below stops as soon as the
    // cover has a value.
    std::optional<float> coverAtEnd;
    std::optional<int> stepAtEnd;
    // Added before the loading starts, so its end cannot be missed. The cover and the step are
    // copied at that moment because the cover fades away afterwards.
    LoadingManager::instance()->LoadingSceneEnd.Add(&coverAtEnd, [&] {
        coverAtEnd = TransitionManager::Instance()->coverAlpha();
        // With no loading left this gives -1, which fails the later comparison with 99.
        stepAtEnd = LoadingManager::instance()->loading() ? LoadingManager::instance()->loading()->currentStep() : -1;
    });
    StartFirstLoading();
    Watch watch;
    std::map<int, int> achievementInits;
    bool first = false;
    ASSERT_TRUE(Watching(watch, [&] {
        if (const Loading* current = LoadingManager::instance()->loading()) {
            // Keeps the count of achievement preparations at the last frame of each step, which
            // lets the test tell in which step it rises.
            achievementInits[current->currentStep()] = achievements->inits;
            // Set anew on each frame with a loading, so it also shows that no other kind of
            // loading took over before the end.
            first = dynamic_cast<const FirstLoading*>(current) != nullptr;
        }
        return coverAtEnd.has_value();
    }));
    ASSERT_TRUE(first);

    // Of the captions a step writes, the last shows.
    const std::vector<std::pair<int, std::string>> shown = {
        {1, "Sound  Init"},
        {4, "Sound  Init"},
        {5, "Config  Init"},
        {10, "AnimLoader LoadAllVariables"},
        {11, "AnimLoader LoadAllAnimation"},
        {12, "AnimLoader LoadAllStates"},
        {13, "AnimLoader LoadAllTransitions"},
        {20, "ZombieModelData Init"},
        {26, "InitMaterial"},
        {30, "Signing in Google"},
        {81, "Init Homeless Part"},
        {82, "Init Machinist Part"},
        {83, "Init Policeman Part"},
        {91, "Load Map"},
        {98, "Quest Init"},
        {99, ""},
    };
    for (const auto& [step, caption] : shown) {
        EXPECT_EQ(watch.caption[step], caption) << "step " << step;
    }
    // Searched among all captions seen and not under one step, so these must not have been left on
    // the screen by any step.
    for (const char* hidden : {"Effect  Init", "SwitchState MAP", "Achievement Init"}) {
        EXPECT_EQ(watch.seen.count(hidden), 0u) << hidden;
    }
    // The scene changes from 0 to 1 between these two steps, which pins the building of the map to
    // step 91 itself.
    EXPECT_EQ(watch.scene[90], 0);
    EXPECT_EQ(watch.scene[91], 1) << "the map is built at the end of step 91";
    EXPECT_NE(watch.state[97], GameState::GAME_STATE_MAP);
    EXPECT_EQ(achievementInits[97], 0);
    EXPECT_EQ(achievementInits[98], 1) << "the achievements are prepared with the map state";
    EXPECT_FALSE(hub->userData.questMissionData.empty()) << "the new player's quests are handed out";

    EXPECT_EQ(stepAtEnd, 99);
    EXPECT_FLOAT_EQ(*coverAtEnd, 1.0f) << "the load ends behind the dark cover";
    // The loading ends at full cover, and the fade runs after it. Only when the transition is no
    // longer busy must the map be fully visible.
    ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }));
    EXPECT_FLOAT_EQ(TransitionManager::Instance()->coverAlpha(), 0.0f);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_MAP);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SceneLoadingsTest, TheFirstLoadingReadsTheTablesOnlyWhenTheyAreNotLoaded) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "tables loaded" : "no mission table");
        // The framework has already run SetUp before the body, so each case first tears that down.
        // The last case leaves a set-up test for the framework's own TearDown.
        TearDown();
        SetUp();
        StartFirstLoading();
        ASSERT_TRUE(RunUntil([] { return LoadingManager::instance()->loading() != nullptr; }));
        ConfigManager& config = ConfigManager::instance();
        if (!loaded) {
            // Dropped after the loading has begun but before step 5, the config step, so that step
            // finds the table missing.
            config.configMission.reset();
        }
        // The address tells whether the table was read again. When loaded, it must be the same
        // object after step 5. When dropped, this is null and the new table differs from it.
        const ConfigMission* before = config.configMission.get();
        ASSERT_TRUE(RunUntil([] { return LoadingManager::instance()->loading()->currentStep() == 5; }));
        ASSERT_NE(config.configMission, nullptr);
        EXPECT_EQ(config.configMission.get() == before, loaded) << "loaded tables are kept as they are";
    }
}

TEST_F(SceneLoadingsTest, TheFirstLoadingStartsTheSignInOnlyForASynchronisedPlayerSignedOutAndGoesOn) {
    struct Case {
        bool synchronised;
        bool signedIn;
        bool signIn;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::string(c.synchronised ? "synchronised" : "local") + (c.signedIn ? ", signed in" : ""));
        TearDown();
        SetUp();
        auto& services = engine::Platform::Use<engine::RecordingGameServices>();
        services.signedIn = c.signedIn;
        // An answer that never comes does not hold the loading.
        services.signInAnswer = std::nullopt;
        // Set before the loading starts, since the step that decides about the sign-in reads the
        // player's data.
        hub->userData.isSynchonized = c.synchronised;
        StartFirstLoading();
        ASSERT_TRUE(RunUntil([] {
            const Loading* current = LoadingManager::instance()->loading();
            // Stops one step short of the sign-in step, so that the calls made before it can be
            // told apart from its own.
            return current && current->currentStep() == 29;
        }));
        // Calls already made by earlier steps are counted here and left out below. The one frame
        // that follows must bring the loading to step 30, so the rest of the list belongs to that
        // step.
        const size_t before = services.calls.size();
        Frames(1);
        ASSERT_EQ(LoadingManager::instance()->loading()->currentStep(), 30);
        const std::vector<std::string> calls(services.calls.begin() + static_cast<long>(before), services.calls.end());
        EXPECT_EQ(calls, c.signIn ? std::vector<std::string>{"SignIn"} : std::vector<std::string>{});
        EXPECT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    }
}

// Follows one battle through its whole loading, then the tap, the start of play and the warm-up
// shot.
TEST_F(SceneLoadingsTest, ABattleOfOneKindLoadsOnlyThatKindsModelsAndBeginsAfterTheTap) {
    Watch watch;
    LoadBattle(watch, kCrowdBattle);
    const std::vector<std::pair<int, std::string>> shown = {
        {50, "Load Hospital"},        {59, "Scene optimization"},
        {60, "Init Battle Data"},     {61, "Init Zombie Waves"},
        {71, "Clear unused zombie prefabs"}, {72, "Unload unsued assets"},
        {73, "Init Zombie Homeless"}, {84, "Init Zombie Homeless"},
        {91, "Start Init Battle"},    {92, "Cooling down..."},
        {94, "Cooling down..."},      {95, "ColliderWallGroup Init"},
        {96, "Hole Init"},            {97, "CrawlRoute Init"},
        {98, "FlyRoute Init"},        {99, ""},
    };
    for (const auto& [step, caption] : shown) {
        EXPECT_EQ(watch.caption[step], caption) << "step " << step;
    }
    EXPECT_EQ(ModelsLoaded(watch), std::set<ZombieModel>{ZombieModel::Homeless});
    // A second source beside the captions: the model data itself must hold the levels of this one
    // kind only.
    const std::map<ZombieModel, std::vector<ModelLOD>>& prepared = ZombieModelData::instance().availableLODs;
    EXPECT_EQ(prepared.count(ZombieModel::Homeless), 1u) << "the model data knows the kind's levels";
    EXPECT_EQ(prepared.size(), 1u) << "and no other kind's";
    EXPECT_EQ(watch.seen.count("TrollRoute Init"), 0u) << "only the prison has troll routes";
    // The map's scene is still active at step 49, so the change happens within step 50.
    EXPECT_EQ(watch.scene[49], 1);
    EXPECT_EQ(watch.scene[50], static_cast<int>(SceneID::Hospital)) << "the place is built at the end of step 50";
    // The battle flow's four steps found the loaded scene's battle.
    ASSERT_NE(gameplay->currBattle, nullptr);
    EXPECT_EQ(gameplay->currBattle->battleInfoID, kCrowdBattle);
    EXPECT_EQ(gameplay->totalZombie(), 7);
    EXPECT_EQ(gameplay->currWaveBattle, 0) << "the first wave is set off";
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
    EXPECT_FALSE(hub->isGameStarted);

    // Reset just before the tap, so only shots fired from then on are counted.
    MainUIEvent::instance()->simulatedFires = 0;
    // Sends the click by its method name, which stands for the player's tap.
    LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
    ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }, 600));
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->isGameEnded);
    EXPECT_TRUE(log.Contains("OnLoadedBattle"));
    // Leaves time after the start for the warm-up shot, and for a second one to show up if it were
    // fired.
    Frames(30);
    EXPECT_EQ(MainUIEvent::instance()->simulatedFires, 1) << "one warm-up shot";
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

// Covers battles with one kind, several kinds and bosses. Each case starts from a new set-up, so
// models loaded for one battle cannot count for the next.
TEST_F(SceneLoadingsTest, EachBattleLoadsTheModelsOfTheKindsItSpawnsAndNoOthers) {
    struct Case {
        int battle;
        std::set<ZombieModel> kinds;
        // The place of a battle of stand-in kinds, loaded past the hub's refusal.
        std::optional<SceneID> pastRefusal;
    };
    const Case cases[] = {
        {kCrowdBattle, {ZombieModel::Homeless}, std::nullopt},
        {kThreeWaveBattle, {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman}, std::nullopt},
        // A boss battle counts both bosses in every wave.
        {kRockyBattle, {ZombieModel::Homeless, ZombieModel::Rocky, ZombieModel::Troll}, SceneID::Hospital},
        {kTrollBattle, {ZombieModel::Homeless, ZombieModel::Rocky, ZombieModel::Dog, ZombieModel::Troll}, SceneID::Prison},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        TearDown();
        SetUp();
        Watch watch;
        LoadBattle(watch, c.battle, c.pastRefusal);
        EXPECT_EQ(ModelsLoaded(watch), c.kinds);
        for (const auto& [caption, kind] : kModelCaptions) {
            // Checks both directions for each kind with a caption: it was shown exactly when the
            // battle can spawn at least one zombie of that kind. This ties the loading to the
            // battle's own count and not only to the list in the table.
            EXPECT_EQ(watch.seen.count(caption) != 0, gameplay->MaxZombieSpawnInBattle(static_cast<int>(kind)) > 0)
                << caption;
        }
    }
}

// The route set-up depends on the place and not on the kinds in the battle. Step 94 shows
// "TrollRoute Init" here, where the hospital shows "Cooling down...", and step 95 is the same for
// both.
TEST_F(SceneLoadingsTest, ThePrisonSetsUpItsTrollRoutesInABattleWithoutTheTroll) {
    Watch watch;
    LoadBattle(watch, kPrisonCrowdBattle);
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Prison));
    EXPECT_EQ(watch.caption[50], "Load Prison");
    EXPECT_EQ(watch.caption[94], "TrollRoute Init");
    EXPECT_EQ(watch.seen.count("Init Zombie Troll"), 0u);
    EXPECT_EQ(watch.caption[95], "ColliderWallGroup Init");
}

// Each place is loaded on both levels, so the Medium case proves that the effect exists and emits,
// and that its absence on Low is the work of the loading.
TEST_F(SceneLoadingsTest, AWeakDeviceSwitchesOffThePlacesHeavyEffectsAndAMediumOneKeepsThem) {
    struct Case {
        int battle;
        SceneID place;
        const char* loadCaption;
        const char* effect;
        PerformanceLevel device;
    };
    const Case cases[] = {
        {kBridgeCrowdBattle, SceneID::Bridge, "Load Bridge", "EF", PerformanceLevel::Low},
        {kBridgeCrowdBattle, SceneID::Bridge, "Load Bridge", "EF", PerformanceLevel::Medium},
        {kStationCrowdBattle, SceneID::Subway_Station, "Load Subway", "KhoiTest", PerformanceLevel::Low},
        {kStationCrowdBattle, SceneID::Subway_Station, "Load Subway", "KhoiTest", PerformanceLevel::Medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + (c.device == PerformanceLevel::Low ? " on Low" : " on Medium"));
        TearDown();
        SetUp();
        // Must come after SetUp, which remembers the level to restore, and before the loading,
        // which decides about the effect.
        DeviceInfo::instance().SetPerformanceLevel(c.device);
        Watch watch;
        LoadBattle(watch, c.battle);
        EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(c.place));
        EXPECT_EQ(watch.caption[50], c.loadCaption);
        const engine::GameObject* effect = nullptr;
        // Passing true includes inactive emitters. Without it the effect could not be found on a
        // Low device, where it is switched off.
        for (engine::ParticleSystem* emitter : engine::FindObjectsOfType<engine::ParticleSystem>(true)) {
            const engine::Transform* parent = emitter->transform().parent();
            // The effect is known by the name of the emitter's direct parent, and that parent is
            // the object that gets switched off.
            if (parent && parent->gameObject().name() == c.effect) {
                effect = &parent->gameObject();
            }
        }
        ASSERT_NE(effect, nullptr) << "the place has the effect";
        EXPECT_EQ(effect->activeSelf(), c.device != PerformanceLevel::Low);
        LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
        // The particles are counted only once play has started and some frames have passed, so an
        // active effect has had time to emit.
        ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }, 600));
        Frames(30);
        // Summed over all emitters below the effect, since one of them alone may have no particle
        // at this moment. A switched-off effect must add up to 0.
        int particles = 0;
        for (const engine::ParticleSystem* emitter : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            particles += emitter->particleCount();
        }
        EXPECT_EQ(particles > 0, c.device != PerformanceLevel::Low) << "an active effect keeps emitting";
    }
}

TEST_F(SceneLoadingsTest, TheWayBackToTheMapClearsTheBattlesPoolsSavesAndReleasesTheAnimations) {
    EnterBattle(kThreeWaveBattle);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
    LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
    // Waits up to 600 frames for the first zombies to be let out, so that the pool has something
    // to clear. The check after it makes sure of that.
    ASSERT_TRUE(RunUntil([&] { return Released() > 0; }, 60 * 10));
    ASSERT_FALSE(pool()->zombiesSpawned.empty());

    // Changes the money so that a save becomes visible in the stored text. The check below
    // confirms that the new amount is not stored already.
    hub->userData.gameMoney += 123;
    const std::string money = std::to_string(hub->userData.gameMoney);
    ASSERT_NE(engine::PlayerPrefs::GetString("gameMoney"), money);
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    Watch watch;
    // The stored money as each step left it. The old value at step 3 and the new one at step 4
    // show which step saves.
    std::map<int, std::string> stored;
    ASSERT_TRUE(Watching(watch, [&] {
        if (const Loading* current = LoadingManager::instance()->loading()) {
            stored[current->currentStep()] = engine::PlayerPrefs::GetString("gameMoney");
        }
        return hub->gameCurState == GameState::GAME_STATE_MAP;
    }));
    // Leaving a battle must use the map loading, whose steps differ from those of the first
    // loading though both end on the map.
    ASSERT_NE(dynamic_cast<const MapLoading*>(LoadingManager::instance()->loading()), nullptr);
    const std::vector<std::pair<int, std::string>> shown = {
        {1, "Zombie Pool clear"},
        {2, "Mesh Pool clear"},
        {3, "Explorer Pool clear"},
        {4, "Game Save"},
        {20, "AnimLoader UnLoadTransitions"},
        {30, "AnimLoader UnLoadStates"},
        {40, "AnimLoader UnLoadAnimation"},
        {50, "Load Map"},
        {99, ""},
    };
    for (const auto& [step, caption] : shown) {
        EXPECT_EQ(watch.caption[step], caption) << "step " << step;
    }
    EXPECT_EQ(watch.seen.count("SwitchState Map"), 0u);
    // The step before the last must still be in another state, otherwise the map would start while
    // its loading is running.
    EXPECT_NE(watch.state[98], GameState::GAME_STATE_MAP) << "the map state is asked for at the last step";
    EXPECT_NE(stored[3], money);
    EXPECT_EQ(stored[4], money) << "saved at step 4";
    EXPECT_TRUE(pool()->zombiesSpawned.empty());
    // These two pools may be absent, in which case there is nothing to clear and the check is
    // passed over.
    if (hub->meshPool) {
        EXPECT_EQ(hub->meshPool->SpawnedCount(), 0u);
    }
    if (hub->explorerPool) {
        EXPECT_EQ(hub->explorerPool->SpawnedCount(), 0u);
    }
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Map));
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SceneLoadingsTest, TheWayBackToTheMapDoesNotSaveDuringTheFirstPlaysTutorial) {
    EnterBattle(kThreeWaveBattle);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
    // Set only after the battle has been entered, because choosing the battle puts the tutorial at
    // its end step.
    hub->userData.tutorialStep = 0;
    hub->isShowFirstPlay = true;
    // Makes the player's data differ from the stored text, so a save would change what is read
    // below.
    hub->userData.gameMoney += 123;
    // Read before the way back begins, as the value that must still be stored when the map is
    // reached.
    const std::string stored = engine::PlayerPrefs::GetString("gameMoney");
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    EXPECT_EQ(engine::PlayerPrefs::GetString("gameMoney"), stored);
    // The message shows that the loading did come to its save and that the save was turned down,
    // not that the step was left out.
    EXPECT_TRUE(log.Contains("Should not save this time : undone tutorial."));
}

}  // namespace
}  // namespace holdout::testing
