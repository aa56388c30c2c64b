/*
 * Loads the game's first scene and drives the hub frame by frame through its states, checking map
 * and battle loading, pausing, restart, tutorial progress and quality settings. Set-up stops after
 * one frame, with the hub still in its splash state. From there a test requests a state with
 * SwitchState, which takes effect when a later frame runs, and the helpers step frames until the
 * wanted condition holds. The hub and the loading, transition and device objects are reached
 * through static accessors, so tests change shared state and have to leave it fit for the next
 * one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../engine/EngineFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/content/Scenes.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/loading/SceneLoadings.h"
#include "game/ui/transition/TransitionManager.h"

using namespace engine;

namespace holdout {
namespace {

class HubTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hub comes to life with the scene, so the emptied globals, the preferences and the
        // scene list must be in place before LoadScene.
        GlobalData::Clear();
        PlayerPrefs::OpenInMemory();
        // A returning player: no title card.
        PlayerPrefs::SetInt("SessionId", 3);
        content::RegisterScenes();
        engine::SceneLoader::LoadScene(0);
        Frames(1);
        hub = KvSystem::instance();
    }
    void TearDown() override {
        // The engine part goes first, so code that runs while it is torn down can still reach the
        // globals and the preferences.
        EngineTest::TearDown();
        GlobalData::Clear();
        PlayerPrefs::Close();
    }

    // Runs frames until the condition holds; false when it never does.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // test after the loop covers the effect of the last frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Frames(1);
        }
        return condition();
    }
    // Asks for the current hub on every pass instead of using the member, because a restart
    // replaces the hub and leaves the member pointing at a destroyed object.
    bool ReachState(GameState state) {
        return RunUntil([&] { return KvSystem::instance()->gameCurState == state; });
    }
    // Ends with the map loaded and the transition idle, so a following request does not meet a
    // running one. A failed ASSERT leaves this helper but not the calling test, which goes on with
    // its next line.
    void GoToMap() {
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
        KvSystem::instance()->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }));
    }

    KvSystem* hub = nullptr;
};

TEST_F(HubTest, CreationLeavesSplashAndTheFirstTwoPassesEnterRequirementThenStartMenu) {
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_SPLASH);
    // One frame moves the hub on by one state: from splash to the requirement check, then to the
    // savegame check. The last line also demands a start without warnings or errors in the log.
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_CHECK_REQUIREMENT);
    EXPECT_EQ(hub->gameOldState, GameState::GAME_STATE_SPLASH);
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_CHECK_SAVEGAME);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(HubTest, TheLastRequestOfAFrameWins) {
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    // Neither request is applied at the call. The second replaces the first before the frame runs,
    // so the hub ends in IGM and not in the loading state.
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    hub->SwitchState(GameState::GAME_STATE_IGM);
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
}

TEST_F(HubTest, ABackPressWithARegisteredDialogDelaysTheTransitionByOneFrame) {
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    GameObject* dialog = GameObject::Create("Dialog");
    // With an entry in this list, the frame that sees the Escape press leaves the pending request
    // alone. The request is kept, not dropped: once the key is released, the next frame applies
    // it.
    hub->listBtnBack.push_back(dialog);
    hub->SwitchState(GameState::GAME_STATE_IGM);
    Input::FeedKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_CHECK_SAVEGAME);
    Input::FeedKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
}

TEST_F(HubTest, LoadingTheMapGoesThroughTheLoadingScreenAndTheTransitionAndEndsOnTheMap) {
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    int starts = 0;
    int ends = 0;
    LoadingManager::instance()->LoadingSceneStart.Add(&starts, [&] { ++starts; });
    LoadingManager::instance()->LoadingSceneEnd.Add(&ends, [&] { ++ends; });
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    // A single frame is enough to raise the start event, set the target scene and mark the battle
    // as ended. The map state itself comes later.
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(hub->curSceneID, SceneID::Map);
    EXPECT_TRUE(hub->endBattle);
    // The loading is looked at once the cover is fully opaque. A dynamic_cast of a null pointer
    // gives null, so a missing loading fails this check just as one of the wrong type does.
    ASSERT_TRUE(RunUntil([] { return TransitionManager::Instance()->coverAlpha() >= 1.0f; }));
    EXPECT_NE(dynamic_cast<const FirstLoading*>(LoadingManager::instance()->loading()), nullptr)
        << "the first map load comes from the first scene";
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), 1);
    // The map state can be reached while the cover is still fading, so the end event and the alpha
    // of 0 are checked after the transition has become idle.
    EXPECT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(TransitionManager::Instance()->coverAlpha(), 0.0f);
    EXPECT_EQ(KvSystem::instance(), hub) << "the hub survives the load";
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(HubTest, ABattleEnteredFromItsLoadingStopsTimeUntilTheBattleBegins) {
    GoToMap();
    hub->curMissionSelect = 1;
    hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), 2) << "the first mission plays in Hospital";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(hub->isGameStarted);
    // Frames go on running at time scale 0, so thirty of them show that the battle does not begin
    // by mere waiting.
    Frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the loading holds for the player's tap";

    // Calls OnClick by name on the prompt's object, which stands for the tap. Time returns to 1
    // with the start of the game, not with the earlier change of state.
    LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
    ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->isGameEnded);
}

TEST_F(HubTest, SettingTheQualityToItsOwnValueStillRaisesTheEventAndReloadsTheMap) {
    GoToMap();
    int raised = 0;
    hub->OnZombieQualityChanged.Add(&raised, [&] { ++raised; });
    // Passes the value the hub already has, so a setter that returned early on an equal value
    // would leave the counter at 0. The event is raised within the call, while the reload needs a
    // frame.
    hub->SetZombieQuality(hub->zombieQuality());
    EXPECT_EQ(raised, 1);
    Frames(1);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_LOADING_MAP);
    ASSERT_TRUE(RunUntil([] { return LoadingManager::instance()->loading() != nullptr; }));
    EXPECT_NE(dynamic_cast<const MapLoading*>(LoadingManager::instance()->loading()), nullptr)
        << "a map load from the map itself is not the first load";
    EXPECT_TRUE(ReachState(GameState::GAME_STATE_MAP));
}

TEST_F(HubTest, RestartDestroysEverythingAtTheFrameEndAndLoadsTheFirstSceneAnew) {
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    // The Ref turns false when the hub is destroyed. The raw pointer cannot tell, and must not be
    // used after the restart.
    Ref<KvSystem> oldHub(hub);
    int oldRoutineSteps = 0;
    // An endless routine that counts its steps, so it stops only if whatever runs it stops. Being
    // a static function with a parameter, it keeps the pointer in its own coroutine frame and
    // depends on no lambda object staying alive.
    struct Ticker {
        static Routine Tick(int* steps) {
            for (;;) {
                ++*steps;
                co_await NextFrame();
            }
        }
    };
    hub->StartRoutine_Temp(Ticker::Tick(&oldRoutineSteps));

    hub->RestartGame(0.0f);
    EXPECT_TRUE(oldHub) << "a wait of 0 seconds still lasts a frame";
    Frames(1);
    EXPECT_FALSE(oldHub);
    // Read after the restart frame and not before it, because the routine may still have taken a
    // step in that frame.
    const int stepsAtRestart = oldRoutineSteps;
    Frames(3);
    EXPECT_EQ(oldRoutineSteps, stepsAtRestart) << "the old hub's routines end with it";
    ASSERT_TRUE(KvSystem::IsInstanceValid());
    EXPECT_NE(KvSystem::instance(), oldHub.Get());
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), 0);
    EXPECT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    EXPECT_FALSE(log.Contains("exists. Destroy new one")) << "the registry was emptied by the restart";

    // The new hub hears the new loading screen.
    KvSystem::instance()->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    EXPECT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    EXPECT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }));
}

TEST_F(HubTest, AFreshPlayersTutorialRunsUntilItsStepPassesTheLastTutorialRow) {
    EXPECT_EQ(hub->userData.tutorialStep, 1);
    EXPECT_FALSE(hub->IsTutorialFinished());
    // The end comes from the table, so the test follows the rows. The limit is exact: at end - 1
    // the tutorial still runs, at end it is finished. The check that end is above 1 keeps the
    // first expectation meaningful.
    const int end = ConfigManager::instance().configTutorial->GetEndTuto();
    EXPECT_GT(end, 1);
    hub->userData.tutorialStep = end - 1;
    EXPECT_FALSE(hub->IsTutorialFinished());
    hub->userData.tutorialStep = end;
    EXPECT_TRUE(hub->IsTutorialFinished());
}

TEST_F(HubTest, PauseAndResumeLeaveTimeAloneWithoutAGame) {
    hub->PauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    hub->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Written directly instead of through SwitchState, so it holds without a frame. In the splash
    // state a pause did stop time; in the NONE state the same call leaves the scale at 1.
    hub->gameCurState = GameState::GAME_STATE_NONE;
    hub->PauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST_F(HubTest, TheQualityProbeSetsModelDetailAndThePhysicsStepFromThePerformanceLevel) {
    struct Case {
        PerformanceLevel level;
        std::vector<ModelLOD> lods;
        float fixedStep;
    };
    // High allows two model details and a physics step of 0.02; Low is left with one detail and a
    // step of 0.03. Medium shares the longer step but keeps two details.
    const Case cases[] = {
        {PerformanceLevel::High, {ModelLOD::Hi, ModelLOD::Med}, 0.02f},
        {PerformanceLevel::Medium, {ModelLOD::Med, ModelLOD::Lo}, 0.03f},
        {PerformanceLevel::Low, {ModelLOD::Lo}, 0.03f},
    };
    for (const Case& c : cases) {
        DeviceInfo::instance().SetPerformanceLevel(c.level);
        // Replaces the static list and the physics step with those of the level just set, so the
        // cases can follow one another without a reset.
        KvSystem::CheckSystemInfo();
        EXPECT_EQ(KvSystem::supportedLODs.get(), c.lods);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), c.fixedStep);
    }
    // The level is kept outside the fixture, so it is put back to High for the tests that run
    // afterwards.
    DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::High);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST_F(HubTest, AMapLoadAskedDuringTheTitleCardBeginsItsLoadingOnce) {
    TransitionManager* transition = TransitionManager::Instance();
    // Set-up poses as a returning player to avoid the title card, so this test switches it on by
    // hand before the next frame runs.
    transition->SplashScreenContents = {"logo"};
    transition->SplashScreenOnLoad = true;
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    // Without this check the test could pass without testing anything, since the request has to
    // arrive while the card is showing.
    ASSERT_TRUE(transition->isPresenting()) << "the title card is still up";
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    EXPECT_TRUE(RunUntil([&] { return !transition->isBusy(); }));
    // Reaching the map would not reveal a loading begun twice, so the log lines with exactly this
    // text are counted.
    int begins = 0;
    for (const auto& line : log.lines()) {
        begins += line.text == "Load Scene Map" ? 1 : 0;
    }
    EXPECT_EQ(begins, 1);
}

}  // namespace
}  // namespace holdout
