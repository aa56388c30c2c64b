// Battles entered as a player does: from the map through the loading screen to the win, the
// fast login, and missions that cannot be played taking the player back to the map.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/progression/cloud/FastLogin.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout::testing {
namespace {

// Drives the hub's game states and checks where a way into a battle ends: in a started battle, or
// back on the map with a notice. EnterBattle only chooses the mission and requests the loading
// state; the frames run by ReachState, RunUntil or Frames carry the request out, so checks of the
// outcome come after one of them. TapToPlay follows EnterBattle, waits for the action phase, and
// leaves the fixture's gameplay pointer set for the test body. The fast login test goes round both
// helpers, because that path neither picks a mission on the map nor waits for a tap.
class BattleLoadingTest : public BattleTest {
protected:
    // From the map, the mission chosen and the loading run to the battle.
    void EnterBattle(int battleId) {
        // A player past the tutorial, whose battle start saves the game without the first-play warning.
        hub->userData.tutorialStep = ConfigManager::instance().configTutorial->GetEndTuto();
        // The loops over cases come back here with the map already showing, so the walk to it is
        // made just when the hub is elsewhere.
        if (hub->gameCurState != GameState::GAME_STATE_MAP) {
            GoToMap();
        }
        // Set before the state is requested, so the choice is in place when the next frame starts
        // the loading.
        hub->curMissionSelect = battleId;
        hub->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on with gameplay as it
    // was.
    void TapToPlay() {
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
        LoadingManager::instance()->touchToPlay->SendMessage("OnClick");
        ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }, 600));
        // The scene came through the loader and not through the fixture, so its Gameplay object is
        // looked up once the game has started.
        gameplay = engine::FindObjectOfType<Gameplay>();
        ASSERT_NE(gameplay, nullptr);
    }
};

TEST_F(BattleLoadingTest, AWholeMissionRunsFromTheMapToTheWinWithZombiesThatDieWhenTold) {
    EnterBattle(kThreeWaveBattle);
    TapToPlay();
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Hospital));
    ASSERT_NE(gameplay->currBattle, nullptr) << "the loader prepared the battle";
    EXPECT_EQ(gameplay->totalZombie(), 12) << "and filled its slots";
    EXPECT_EQ(gameplay->currWaveBattle, 0) << "and set off the first wave";

    int kills = 0;
    // The condition itself does the killing. A zombie that Alive() still listed at the next poll
    // would be killed and counted again, so the 12 below also shows that a killed zombie leaves
    // that list at once.
    ASSERT_TRUE(RunUntil([&] {
        for (ZombieBase* zombie : Alive()) {
            zombie->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
            ++kills;
        }
        return ResultShown();
    }));
    EXPECT_EQ(kills, 12);
    EXPECT_EQ(gameplay->currentZombieDestroyed(), 12);
    EXPECT_EQ(gameplay->currWaveBattle, gameplay->numberWaveBattle) << "every wave played";
    EXPECT_TRUE(hub->IsWin());
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(BattleLoadingTest, AMissionThatCannotBePlayedIsLoggedAndTheMapComesBack) {
    struct Case {
        int battle;
        const char* reason;
        // The battle place is loaded before the fault shows.
        bool placeLoaded;
    };
    // The faults show at two depths: -5 and 0 both lack a record, but 0 is found out after
    // Hospital has been loaded. Where placeLoaded is false the current scene is left unchecked.
    const Case cases[] = {
        {-5, "battle -5 has no record", false},
        {kBattleInNoPlace, "scene 7 is not a battle place", false},
        {kBattleWithoutRows, "mission 999 has no rows", true},
        {0, "battle 0 has no record", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        // The notice is the same text for all the cases, so one left over from the case before
        // would satisfy the check without these two resets.
        log.Clear();
        hub->notifyText.clear();
        EnterBattle(c.battle);
        Frames(1);
        ASSERT_EQ(hub->gameCurState, GameState::GAME_STATE_LOADING_SENCE);
        if (c.placeLoaded) {
            EXPECT_EQ(hub->curSceneID, SceneID::Hospital) << "a mission without a battle plays in Hospital";
        }
        ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
        // The map state can be current while the transition is still running, so its end is
        // awaited before the checks and the next case.
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance()->isBusy(); }, 3000));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_EQ(hub->notifyText, "This mission cannot be played.");
        EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Map));
        EXPECT_EQ(hub->curSceneID, SceneID::Map);
        // Gives a leftover wait for the battle 120 frames in which to pull the hub off the map.
        Frames(120);
        EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_MAP) << "nothing waits for the battle";
    }
}

TEST_F(BattleLoadingTest, AMissionNeedingAStandInKindIsRefusedBeforeAnythingLoads) {
    struct Case {
        int battle;
        const char* kinds;
    };
    const Case cases[] = {
        {kPacedBattle, "zombie kinds 13 have only their stand-in templates"},
        // A boss battle counts every boss, whichever it names.
        {kRockyBattle, "zombie kinds 9, 19 have only their stand-in templates"},
        {kTrollBattle, "zombie kinds 9, 13, 19 have only their stand-in templates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        log.Clear();
        hub->notifyText.clear();
        EnterBattle(c.battle);
        // EnterBattle runs no frame after its request, so this is the loading from before the
        // mission was tried; the same pointer after the frame means no new one was made.
        const Loading* before = LoadingManager::instance()->loading();
        Frames(1);
        EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_MAP) << "straight back";
        EXPECT_EQ(LoadingManager::instance()->loading(), before) << "without a loading";
        EXPECT_EQ(hub->WhyMissionCannotBePlayed(hub->GetCurMissionSelect()), c.kinds);
        Frames(60);
        EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_MAP);
        EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Map));
        EXPECT_EQ(hub->notifyText, "This mission cannot be played.");
        EXPECT_TRUE(log.Contains(c.kinds));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a known limit, not a fault of the data";
    }
    // An empty reason means the mission can be played.
    EXPECT_EQ(hub->WhyMissionCannotBePlayed(MisssionInfo::ForBattle(kThreeWaveBattle)), "");
}

TEST_F(BattleLoadingTest, AFastLoginToPrisonPlaysTheFirstMissionInHospital) {
    // Prison is not where the first mission plays, so the checks for Hospital fail if the login's
    // own scene is followed.
    FastLogin::instance()->sceneID = SceneID::Prison;
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_CHECK_SAVEGAME));
    hub->SwitchState(GameState::GAME_STATE_FASTLOGIN);
    Frames(1);
    EXPECT_EQ(hub->curMissionSelect, 1);
    EXPECT_EQ(hub->curSceneID, SceneID::Hospital);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_ACTION_PHRASE));
    ASSERT_TRUE(RunUntil([&] { return hub->isGameStarted; }, 600)) << "without the tap";
    EXPECT_EQ(engine::SceneLoader::activeSceneIndex(), static_cast<int>(SceneID::Hospital));
    gameplay = engine::FindObjectOfType<Gameplay>();
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->currMission.battleInfoID, 1);
    EXPECT_TRUE(RunUntil([&] { return Released() > 0; }, 60 * 10)) << "the battle runs";
}

TEST_F(BattleLoadingTest, ZombiesOfTheBattleLeftBehindAreClearedOnTheWayToTheMap) {
    EnterBattle(kThreeWaveBattle);
    TapToPlay();
    ASSERT_TRUE(RunUntil([&] { return Released() > 0; }, 60 * 10));
    // Makes sure there is something to clear; with an empty list the checks after the return would
    // pass without any clearing.
    EXPECT_FALSE(pool()->zombiesSpawned.empty());
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    ASSERT_TRUE(ReachState(GameState::GAME_STATE_MAP));
    EXPECT_TRUE(pool()->zombiesSpawned.empty());
    EXPECT_TRUE(pool()->Zombies().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace holdout::testing
