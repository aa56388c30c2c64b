// The hub in the application's life: background and return, the quit, the window close, the
// start menu's language and sign-in, the notice, the remote popup and the social offers.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "HubStartFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/framework/KvUtil.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/screens/GuiFreeGoldFB.h"

using namespace engine;

namespace holdout {
namespace {

class HubLifecycleTest : public testing::HubStartTest {
protected:
    // The condition is tested before each frame and once more after the last, so it counts even if
    // it becomes true in the final frame or if maxFrames is 0.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Frames(1);
        }
        return condition();
    }
    // A failed assertion leaves only this helper and not the calling test, so the steps after the
    // call still run.
    void ReachStartMenu() {
        ASSERT_TRUE(RunUntil([&] { return hub->gameCurState == GameState::GAME_STATE_CHECK_SAVEGAME; }));
    }
    // The state set as if entered, so the next pass changes nothing.
    void Enter(GameState state) {
        hub->gameCurState = state;
        hub->gameNextState = state;
    }
    // Asks the hub for its last step instead of naming a number. Saving, the pause screen and the
    // popup all depend on the tutorial being done.
    void FinishTutorial() { hub->userData.tutorialStep = hub->TutorialEndStep(); }
    // Any row of the save shows that it was written.
    static bool Saved() { return PlayerPrefs::HasKey("userType"); }
    // Inactive children are searched as well, since a text may sit in a hidden part of the menu.
    // An unset object or a missing label gives an empty string, so a test fails by comparison and
    // does not crash.
    static std::string LabelText(const Ref<GameObject>& object) {
        const auto* label = object ? object->GetComponentInChildren<UILabel>(true) : nullptr;
        return label ? label->text() : std::string();
    }
    // The button is looked up by name on each call, so the result is the text shown at that
    // moment.
    std::string PlayButtonText() {
        const Transform* play = hub->goSuperMenu->transform().Find("BtnPlay");
        return play ? LabelText(&play->gameObject()) : std::string();
    }
    // Button 0 is the accept button. Buttons 3 and 5 choose French and Spanish, and their index is
    // also the value stored in langUse. An index outside the list throws.
    GameObject& LanguageButton(int index) { return *hub->arrLangOB.at(static_cast<size_t>(index)); }
    bool PauseScreenShows() { return GuiManager::instance()->IsShowing("pauseGameUIController"); }
};

// ---- background and return ---------------------------------------------------------------

TEST_F(HubLifecycleTest, GoingToTheBackgroundAndComingBackFollowTheStateOfTheGame) {
    // The first flags describe the game before the pause. The rest say what the pause must leave
    // behind and which time scale the return must set.
    struct Case {
        const char* what;
        GameState state;
        bool started;
        bool ended;
        bool askRevive;
        bool tutorialDone;
        GameState pausedState;
        bool pauseScreen;
        bool saved;
        float resumedScale;
    };
    // Rows two to five each change a single flag of the first row, so each flag alone is shown to
    // keep the pause screen away. Time stays at 0 after the return where something else holds it:
    // the pause screen, or a battle that has not started.
    const Case cases[] = {
        {"a running battle opens the pause screen", GameState::GAME_STATE_ACTION_PHRASE, true, false, false, true,
         GameState::GAME_STATE_IGM, true, false, 0.0f},
        {"the revive offer only stops time", GameState::GAME_STATE_ACTION_PHRASE, true, false, true, true,
         GameState::GAME_STATE_ACTION_PHRASE, false, false, 1.0f},
        {"an ended battle only stops time", GameState::GAME_STATE_ACTION_PHRASE, true, true, false, true,
         GameState::GAME_STATE_ACTION_PHRASE, false, false, 1.0f},
        {"a first play's unfinished tutorial has no pause screen", GameState::GAME_STATE_ACTION_PHRASE, true, false,
         false, false, GameState::GAME_STATE_ACTION_PHRASE, false, false, 1.0f},
        {"a battle waiting for its touch stays held", GameState::GAME_STATE_ACTION_PHRASE, false, false, false, true,
         GameState::GAME_STATE_ACTION_PHRASE, false, false, 0.0f},
        {"the map saves", GameState::GAME_STATE_MAP, false, false, false, true, GameState::GAME_STATE_MAP, false, true,
         1.0f},
        {"the start menu only stops time", GameState::GAME_STATE_CHECK_SAVEGAME, false, false, false, true,
         GameState::GAME_STATE_CHECK_SAVEGAME, false, false, 1.0f},
        {"the pause screen stays paused", GameState::GAME_STATE_IGM, true, false, false, true,
         GameState::GAME_STATE_IGM, false, false, 0.0f},
    };
    ReachStartMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one hub, so the save, the pause screen and the time scale are put back
        // first. Otherwise the map's save would be found again by the case after it.
        PlayerPrefs::DeleteAll();
        GuiManager::instance()->Hide("pauseGameUIController");
        Time::SetTimeScale(1.0f);
        Enter(c.state);
        // Cleared so that finding the battle as the old state below proves that the pause recorded
        // it.
        hub->gameOldState = GameState::GAME_STATE_NONE;
        hub->isGameStarted = c.started;
        hub->isGameEnded = c.ended;
        hub->isGameAskRevive = c.askRevive;
        hub->userData.tutorialStep = c.tutorialDone ? hub->TutorialEndStep() : 0;

        hub->OnApplicationPause(true);
        EXPECT_TRUE(hub->isGamePaused);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(hub->gameCurState, c.pausedState);
        // In the last case the state is set without opening the screen, so this also shows that a
        // pause in GAME_STATE_IGM does not open it.
        EXPECT_EQ(PauseScreenShows(), c.pauseScreen);
        EXPECT_EQ(Saved(), c.saved);
        if (c.pauseScreen) {
            EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_IGM);
            EXPECT_EQ(hub->gameOldState, GameState::GAME_STATE_ACTION_PHRASE);
        }

        hub->OnApplicationPause(false);
        EXPECT_FALSE(hub->isGamePaused);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.resumedScale);
        // The return changes the time scale but not the state, so a battle waits in the pause
        // screen for the player.
        EXPECT_EQ(hub->gameCurState, c.pausedState);
    }
}

TEST_F(HubLifecycleTest, WithoutAGameStateNeitherPauseNorReturnTouchesTime) {
    Enter(GameState::GAME_STATE_NONE);
    // 0.5 is neither the 0 of a pause nor the 1 of a return, so a write by either would show.
    Time::SetTimeScale(0.5f);
    hub->OnApplicationPause(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    hub->OnApplicationPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

// Goes through the application instead of calling the hub, so it fails if the hub is no longer
// told about pauses.
TEST_F(HubLifecycleTest, TheEnginesPauseReachesTheHubAndTheBattleComesBackInThePauseScreen) {
    ReachStartMenu();
    FinishTutorial();
    Enter(GameState::GAME_STATE_ACTION_PHRASE);
    hub->isGameStarted = true;
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Two frames let the hub's own update run, to show that it keeps the pause screen and the
    // stopped time.
    Frames(2);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
    EXPECT_TRUE(PauseScreenShows());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

// ---- quitting ----------------------------------------------------------------------------

TEST_F(HubLifecycleTest, TheOrderlyQuitSavesUnlessTheGameIsTooEarlyOrInAFirstTutorial) {
    // A warning also stands for the expected save: with a text the save must be skipped, and
    // without one it must be written.
    struct Case {
        const char* what;
        GameState state;
        bool tutorialDone;
        std::optional<std::string> warning;
    };
    const Case cases[] = {
        {"the first scene", GameState::GAME_STATE_SPLASH, true, "Should not save this time : GAME_STATE_SPLASH"},
        {"no state", GameState::GAME_STATE_NONE, true, "Should not save this time : GAME_STATE_NONE"},
        {"a first play's tutorial", GameState::GAME_STATE_CHECK_SAVEGAME, false,
         "Should not save this time : undone tutorial."},
        {"the start menu", GameState::GAME_STATE_CHECK_SAVEGAME, true, std::nullopt},
        {"the map", GameState::GAME_STATE_MAP, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        // Emptied for each case so that the number of warnings belongs to this quit alone.
        log.Clear();
        Enter(c.state);
        hub->userData.tutorialStep = c.tutorialDone ? hub->TutorialEndStep() : 0;
        hub->DoPreApplicationQuit();
        // The quit is requested whether or not the save was skipped.
        EXPECT_TRUE(Application::isQuitRequested());
        EXPECT_EQ(Saved(), !c.warning.has_value());
        if (c.warning) {
            EXPECT_TRUE(log.Contains(*c.warning));
        }
        // Exactly one warning for a skipped save and none for a written one, so a reason is not
        // reported twice.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warning ? 1u : 0u);
    }
}

// Closing leads through the same handling as going to the background: the map is saved, and a
// running battle moves to the pause screen without a save.
TEST_F(HubLifecycleTest, ClosingTheWindowOnTheMapSavesFirstAndInARunningBattleDoesNot) {
    ReachStartMenu();
    FinishTutorial();
    Enter(GameState::GAME_STATE_MAP);
    Application::Close();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(Saved());

    // The application is set running again so that the second close starts like the first, and the
    // rows saved on the map are deleted so that they do not count for the battle.
    Application::SetPaused(false);
    PlayerPrefs::DeleteAll();
    Enter(GameState::GAME_STATE_ACTION_PHRASE);
    hub->isGameStarted = true;
    Application::Close();
    EXPECT_FALSE(Saved());
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
}

// Sixty frames are longer than the half second, but with the time scale at 0 the wait does not
// advance. Once time runs again, forty frames at about sixty a second make some 0.67 s, which is
// enough.
TEST_F(HubLifecycleTest, TheDelayedQuitWaitsInGameTime) {
    hub->StartRoutine(hub->WaitForApplicationQuit(0.5f));
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_FALSE(Application::isQuitRequested());
    Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_TRUE(Application::isQuitRequested());
}

// ---- the start menu ----------------------------------------------------------------------

TEST_F(HubLifecycleTest, TheAcceptButtonShutsTheChooserAndChangesNothing) {
    ReachStartMenu();
    hub->ChooseLangClick();
    ASSERT_TRUE(hub->goLangChoose->activeSelf());
    // Text and language are taken before the click, because the point is that they stay the same
    // and not which values they have.
    const std::string playText = PlayButtonText();
    const int language = hub->userData.langUse;
    hub->LangClick(&LanguageButton(0));
    EXPECT_FALSE(hub->goLangChoose->activeSelf());
    EXPECT_EQ(hub->userData.langUse, language);
    // An empty code means that no language was chosen, and accepting must not turn the current one
    // into a choice.
    EXPECT_EQ(hub->userData.countryCode, "");
    EXPECT_EQ(PlayButtonText(), playText);
}

// One click stores both the number and the code and rewrites three texts at once: the play button,
// the accept button and the name of the country.
TEST_F(HubLifecycleTest, ChoosingFrenchSetsTheLanguageAndItsCodeAndRefreshesTheMenu) {
    ReachStartMenu();
    hub->ChooseLangClick();
    hub->LangClick(&LanguageButton(3));
    EXPECT_EQ(hub->userData.langUse, 3);
    EXPECT_EQ(hub->userData.countryCode, "FR");
    EXPECT_TRUE(hub->goLangChoose->activeSelf()) << "the chooser stays until accepted";
    EXPECT_EQ(PlayButtonText(), "Jouer");
    EXPECT_EQ(LabelText(hub->lbAcceptBtn), "Valider");
    // The expected name comes from the same lookup by code, so the test holds whatever that name
    // is.
    EXPECT_EQ(LabelText(hub->lbLang), KvUtil::GetNameCountryByCode("FR"));
}

TEST_F(HubLifecycleTest, ASecondChoiceWhileTheMarkerMovesFinishesTheFirstMoveAtOnce) {
    ReachStartMenu();
    hub->ChooseLangClick();
    // All three places are read before the first click, since the marker's own position changes
    // from then on.
    const Vector3 start = hub->goOver->transform().position();
    const Vector3 french = LanguageButton(3).transform().position();
    const Vector3 spanish = LanguageButton(5).transform().position();
    const float span = Vector3::Distance(start, french);
    // The checks below are fractions of this distance, so they would mean nothing if the marker
    // already stood on the French button.
    ASSERT_GT(span, 0.0f);
    hub->LangClick(&LanguageButton(3));
    Frames(2);
    // Two frames are about a third of the 0.1 s move, so about two thirds of the way should be
    // left. The wide bounds allow for easing and frame timing.
    const float left = Vector3::Distance(hub->goOver->transform().position(), french);
    EXPECT_GT(left, 0.2f * span) << "the marker takes 0.1 s";
    EXPECT_LT(left, 0.9f * span);
    hub->LangClick(&LanguageButton(5));
    // No frame runs after the second click, so the click itself must have put the marker on the
    // French button before it starts the next move.
    EXPECT_LT(Vector3::Distance(hub->goOver->transform().position(), french), 0.001f * span);
    // Eight frames are about 0.13 s, a little longer than the move takes.
    Frames(8);
    EXPECT_LT(Vector3::Distance(hub->goOver->transform().position(), spanish), 0.001f * span);
    EXPECT_EQ(hub->userData.langUse, 5);
}

TEST_F(HubLifecycleTest, BeforePlayTheMenusBoxReadsInTheChosenLanguageWhileOtherTextsStayEnglish) {
    ReachStartMenu();
    // With no answer the sign-in stays open, so the waiting box is still there to be read.
    Platform::Use<RecordingGameServices>().signInAnswer = std::nullopt;
    hub->LangClick(&LanguageButton(3));
    hub->GPlusClick();
    const KvMessageBox* box = KvMessageBox::instance();
    EXPECT_EQ(box->title, "Avis");
    EXPECT_EQ(box->caption, "Veuillez patienter");
    // The general lookup stays English until play is pressed, though the menu and its box already
    // use the chosen language.
    EXPECT_EQ(KvUtil::GetString(std::string("Play")), "Play");
    EXPECT_EQ(PlayButtonText(), "Jouer")
        << "the menu keeps its last refresh";
    EXPECT_FALSE(hub->isClickPlay);
}

TEST_F(HubLifecycleTest, AfterPlayTextsFollowTheLanguageExceptNoneAndUS) {
    const std::pair<int, const char*> cases[] = {{0, "Play"}, {1, "Play"}, {3, "Jouer"}, {5, "Jugar"}};
    ReachStartMenu();
    // Pressing play is what makes the lookup follow langUse. The loop then sets langUse directly,
    // without a click, so each text comes from a fresh lookup.
    hub->SuperMenuPlay();
    for (const auto& [language, expected] : cases) {
        hub->userData.langUse = language;
        EXPECT_EQ(KvUtil::GetString(std::string("Play")), expected) << "language " << language;
    }
}

TEST_F(HubLifecycleTest, SigningInTellsTheOutcomeAndOnlyASuccessHidesTheButtonOnOK) {
    // The failure comes first, and the button is shown again in each round, so neither outcome
    // depends on what the other left behind.
    for (const bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        ReachStartMenu();
        Platform::Use<RecordingGameServices>().signInAnswer = success;
        hub->btnPlus->SetActive(true);
        hub->GPlusClick();
        KvMessageBox* box = KvMessageBox::instance();
        // The waiting box has no button, so the player cannot close it before the answer arrives.
        EXPECT_EQ(box->type, KvMessageType::Blank);
        EXPECT_EQ(box->caption, "Please wait");
        // The answer comes a few frames after the click and changes the same box, which now offers
        // OK.
        Frames(3);
        EXPECT_EQ(box->type, KvMessageType::OKBtnOnly);
        EXPECT_EQ(box->caption, success ? "Login google successful." : "Failed to login google.");
        EXPECT_TRUE(hub->btnPlus->activeSelf()) << "until the player reads the box";
        // The OK button carries the effect of the outcome: it hides the sign-in button after a
        // success and leaves it after a failure.
        box->OnBtnOK();
        EXPECT_FALSE(box->isShowing);
        EXPECT_EQ(hub->btnPlus->activeSelf(), !success);
    }
}

// Removes the obstacles one after another and calls ResetLang each time, so each refusal has its
// own cause: first detection, then the open chooser.
TEST_F(HubLifecycleTest, TheDetectedCountrysLanguageAppliesOnlyWhileNothingWasChosen) {
    ReachStartMenu();
    hub->countryAutoDetect = "DE";
    hub->ResetLang(0);
    EXPECT_EQ(hub->userData.countryCode, "") << "not while detection is off";
    // Both flags are set together here: the country has been loaded, and using it is switched on.
    hub->isLoadedCountry = true;
    hub->isAutoCountry = true;
    hub->ChooseLangClick();
    hub->ResetLang(0);
    EXPECT_EQ(hub->userData.countryCode, "") << "not while the chooser shows";
    // Closed directly and not through the accept button, so no other part of the menu is involved.
    hub->goLangChoose->SetActive(false);
    hub->ResetLang(0);
    // With no code chosen, the detected DE becomes the code, its language is stored, and the menu
    // is refreshed in the same call.
    EXPECT_EQ(hub->userData.countryCode, "DE");
    EXPECT_EQ(hub->userData.langUse, static_cast<int>(Country_Use_Lang::DE));
    EXPECT_EQ(PlayButtonText(), "Spielen");
}

// ---- the notice --------------------------------------------------------------------------

TEST_F(HubLifecycleTest, ASecondNoticeReplacesTheTextAndRestartsTheFade) {
    ReachStartMenu();
    hub->ShowNotify("Notice");
    GameObject& notice = *hub->lbNotify;
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(LabelText(hub->lbNotify), "Notice");
    // 150 frames are about 2.5 s, past the two seconds for which the notice stays fully visible.
    Frames(150);
    EXPECT_LT(hub->tweenAlpha->value(), 1.0f) << "fading after two seconds";
    // This overload finds the text by its number. It must also set the alpha back to 1, or the new
    // notice would begin half faded.
    hub->ShowNotify(5077);
    EXPECT_EQ(LabelText(hub->lbNotify), "Like us");
    EXPECT_FLOAT_EQ(hub->tweenAlpha->value(), 1.0f);
    // Now 300 frames have passed since the first notice, while the second is hidden within 210. A
    // fade that had not been restarted would be over by this point.
    Frames(150);
    EXPECT_TRUE(notice.activeSelf()) << "the fade began again";
    Frames(60);
    EXPECT_FALSE(notice.activeSelf()) << "the end of the fade hides it";
}

// ---- the remote popup --------------------------------------------------------------------

TEST_F(HubLifecycleTest, ThePopupWaitsForTheMapOrBeforeAndAClosedOneStaysClosed) {
    ReachStartMenu();
    FinishTutorial();
    Enter(GameState::GAME_STATE_LOADING_MAP);
    // The wait of 0.5 s is over after about 30 frames, so by frame 45 one check has run and been
    // refused by the loading state.
    hub->DelayShowPopup(0.5f);
    Frames(45);
    EXPECT_FALSE(hub->goPopup->activeSelf()) << "not while the map loads";
    Enter(GameState::GAME_STATE_MAP);
    // After a refusal the check is repeated about once a second. The next one falls near frame 90,
    // and 45 + 60 = 105 frames go past it.
    Frames(60);
    EXPECT_TRUE(hub->goPopup->activeSelf()) << "checked again a second later";
    hub->ClosePopupClick();
    EXPECT_FALSE(hub->goPopup->activeSelf());
    // Three more seconds give a repeated check several chances to bring the popup back after it
    // was closed.
    Frames(180);
    EXPECT_FALSE(hub->goPopup->activeSelf());
}

TEST_F(HubLifecycleTest, ThePopupNeverShowsInABattleNorDuringTheTutorial) {
    ReachStartMenu();
    FinishTutorial();
    Enter(GameState::GAME_STATE_ACTION_PHRASE);
    // Without a delay the first check comes at once, and two seconds leave room for repeats, which
    // the battle must refuse as well.
    hub->DelayShowPopup(0.0f);
    Frames(120);
    EXPECT_FALSE(hub->goPopup->activeSelf());
    // Now the map would allow the popup, so the unfinished tutorial alone keeps it away.
    hub->userData.tutorialStep = 0;
    Enter(GameState::GAME_STATE_MAP);
    Frames(120);
    EXPECT_FALSE(hub->goPopup->activeSelf());
}

TEST_F(HubLifecycleTest, ThePopupsLinkOpensOnlyOverHttpOrHttps) {
    const std::pair<const char*, bool> cases[] = {
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"", false}, {"https://example.com/x", true}};
    ReachStartMenu();
    // The device records its calls instead of opening anything, so the link in the last case is
    // not really visited.
    auto& device = Platform::Use<RecordingDevice>();
    for (const auto& [link, opens] : cases) {
        SCOPED_TRACE(link);
        device.calls.clear();
        hub->destURL = link;
        // Shown again for each link, because GoToPopup closes the popup whether or not the link is
        // opened.
        hub->goPopup->SetActive(true);
        hub->GoToPopup();
        EXPECT_FALSE(hub->goPopup->activeSelf());
        EXPECT_EQ(device.calls.size(), opens ? 1u : 0u);
    }
}

TEST_F(HubLifecycleTest, TheCommonConfigurationSetsThePopupAndABrokenOneChangesNothing) {
    // Each setting is a list, and the first entry is the one used: version [7, 8, 9] gives 7, and
    // the first popup flag gives true.
    hub->SetCommonConfig(R"( {"admob":[1],"version":[7,8,9],"popup":[true,false,false],
        "imageurl":["https://example.com/p.png","",""],"desturl":["https://example.com","",""]} )");
    EXPECT_EQ(hub->serverVersion, 7);
    EXPECT_TRUE(hub->isHasPopup);
    EXPECT_EQ(hub->imageURL, "https://example.com/p.png");
    EXPECT_EQ(hub->destURL, "https://example.com");
    // A text cut short, a version of the wrong type and a list in place of the object. The second
    // has an otherwise valid, empty link, so an unchanged destURL shows that nothing is taken from
    // a configuration that fails in part.
    for (const char* broken : {"{", R"({"version":["x"],"popup":[true],"imageurl":[""],"desturl":[""]})", "[]"}) {
        hub->SetCommonConfig(broken);
        EXPECT_EQ(hub->serverVersion, 7) << broken;
        EXPECT_EQ(hub->destURL, "https://example.com") << broken;
    }
    // An empty text is treated like a broken one and leaves the popup setting in place.
    hub->SetCommonConfig("");
    EXPECT_TRUE(hub->isHasPopup);
}

// ---- social offers -----------------------------------------------------------------------

TEST_F(HubLifecycleTest, TheInviteOfferCountsTheFriendsAndPaysGoldUntilTheFirstInvite) {
    struct Case {
        bool firstInvited;
        bool gold;
        const char* amount;
    };
    ReachStartMenu();
    // Appears in the description as "3/5", the friends invited so far out of the five wanted.
    hub->userData.numPeopleInvited = 3;
    // Before the first invite the offer is 10 in gold. Afterwards it is 5000 with the gold flag
    // off, so flag and amount must change together.
    for (const Case& c : {Case{false, true, "10"}, Case{true, false, "5000"}}) {
        hub->userData.isFirstInvited = c.firstInvited;
        hub->FBAddFriendClick();
        // Read again after each click, since the dialog holds the values of its last showing.
        const GuiFreeGoldFB& dialog = *hub->sr_GuiFreeGoldFB;
        EXPECT_FALSE(dialog.shownLikeFB);
        EXPECT_EQ(dialog.shownGetGold, c.gold);
        EXPECT_EQ(dialog.shownNumGold, c.amount);
        EXPECT_EQ(dialog.shownTitle, "Invite friends");
        EXPECT_EQ(dialog.shownDesc, "Invite your friends to fight by your side! Friends invited: 3/5");
    }
    hub->FBLikeClick();
    EXPECT_TRUE(hub->sr_GuiFreeGoldFB->shownLikeFB);
    EXPECT_TRUE(hub->sr_GuiFreeGoldFB->shownGetGold);
    EXPECT_EQ(hub->sr_GuiFreeGoldFB->shownNumGold, "10");
    // Two invite offers and one like offer: each click shows the dialog once.
    EXPECT_EQ(hub->sr_GuiFreeGoldFB->shows, 3);
}

TEST_F(HubLifecycleTest, TheAdvertisingCheckSpeaksOnlyForPlayerTypeOneOnTheBareMap) {
    const char* line = "<color=yellow>Check for showing ad !!!</color>";
    ReachStartMenu();
    hub->CheckForShowingAd();
    // None of the conditions has been prepared yet, so the check must stay silent.
    EXPECT_FALSE(log.Contains(line));
    hub->userData.userType = 1;
    // The next state is set to the map while the current one is still the start menu, so the check
    // goes by where the game is heading. The sub state must be none, which means that nothing is
    // open over the map.
    hub->gameNextState = GameState::GAME_STATE_MAP;
    hub->subMapState = SubMapState::MAP_STATE_NONE;
    hub->CheckForShowingAd();
    EXPECT_TRUE(log.Contains(line));
}

}  // namespace
}  // namespace holdout
