// The pause screen of a battle (resume, options, leaving without the battle's rewards), the
// options screen's settings, the slider's click and the sensitivity mapping.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/effects/SoundManager.h"
#include "game/player/weapons/GunController.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/CtrlMenuPages.h"
#include "game/ui/map/KvCutsceneManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/screens/OptionController.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/PauseGameUI.h"
#include "game/ui/screens/PauseGameUIController.h"
#include "game/ui/screens/SoundProcssBar.h"
#include "game/ui/screens/TutorialNode.h"

namespace holdout {
namespace {

using engine::GameObject;

// ---- the sensitivity mapping ---------------------------------------------------------------

class SensitivityTest : public testing::HubStartTest {};

// The mapping is 0.1 + 2.9 × slider, so the middle of the slider gives 0.1 + 1.45 = 1.55. Reading
// the slider value back checks the inverse as well.
TEST_F(SensitivityTest, TheSliderRunsLinearlyFromTheLowestToTheHighestSensitivity) {
    struct Case {
        float slider;
        float sensitivity;
    };
    for (const Case c : {Case{0.0f, 0.1f}, Case{0.5f, 1.55f}, Case{1.0f, 3.0f}}) {
        SCOPED_TRACE(c.slider);
        hub->SetSensitivity(c.slider);
        EXPECT_NEAR(hub->GetSensitivity(), c.sensitivity, 1e-5f);
        EXPECT_NEAR(hub->GetValueSliderSen(), c.slider, 1e-5f);
    }
    // Written straight to the saved data, so that the inverse is tested on a value that did not
    // come from the slider: (1 - 0.1) / 2.9 is about 0.310.
    hub->userData.sensitivity = 1.0f;
    EXPECT_NEAR(hub->GetValueSliderSen(), 0.31f, 0.005f) << "the default sensitivity";
}

// ---- the pause screen in a battle ------------------------------------------------------------

class PauseScreenTest : public testing::BattleTest {
protected:
    // The battle has to run before the screen is shown, and a frame has to pass before the
    // player's gun is read. The current and the next state are set alike, so no state change is
    // pending when a test starts.
    void SetUp() override {
        BattleTest::SetUp();
        PrepareBattle(testing::kStillBattle);
        BeginBattle();
        hub->gameCurState = hub->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
        gui = GuiManager::instance();
        gui->Show(gui->mainUIController.Get());
        Frames(1);
        ASSERT_TRUE(hub->player && hub->player->gun);
        gun = hub->player->gun.Get();
        box = KvMessageBox::instance();
    }

    // The back key down in one frame (the state changes in the next) and up in another.
    void PressBack() {
        engine::Input::FeedKey(engine::Input::backKey, true);
        Frames(2);
        engine::Input::FeedKey(engine::Input::backKey, false);
        Frames(1);
    }

    // Pauses by the button of the battle screen. The click just requests the state, so a frame
    // must run before the state is checked and the pause screen is fetched. The function returns
    // nothing because the fatal assertions need that.
    void Pause() {
        gui->mainUIController->mainUIEvent->IGMBtnOnClick();
        Frames(1);
        ASSERT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
        pause = gui->pauseGameUIController->pauseGameUI.Get();
        ASSERT_NE(pause, nullptr);
    }

    // Two weapons' magazines loaded over stocks of 40 and 0; the stocks they return to.
    std::map<int, int> LoadMagazines() {
        // Replaces the whole set of magazines, so just these two weapons have bullets to give
        // back: 40 + 7 = 47 for the first and 0 + 3 = 3 for the second.
        gun->dicCurBullet = {{kFirstWeapon, 7}, {kSecondWeapon, 3}};
        hub->userData.ammoInventory.Set(kFirstWeapon, 40);
        hub->userData.ammoInventory.Set(kSecondWeapon, 0);
        return {{kFirstWeapon, 47}, {kSecondWeapon, 3}};
    }
    // Has the same shape as the result of LoadMagazines, so the two maps can be compared directly.
    std::map<int, int> Stocks() const {
        return {{kFirstWeapon, hub->GetCurBulletGun(kFirstWeapon)}, {kSecondWeapon, hub->GetCurBulletGun(kSecondWeapon)}};
    }

    static constexpr int kFirstWeapon = 11;
    static constexpr int kSecondWeapon = 12;
    GuiManager* gui = nullptr;
    GunController* gun = nullptr;
    KvMessageBox* box = nullptr;
    PauseGameUI* pause = nullptr;
};

TEST_F(PauseScreenTest, ThePauseButtonAndTheBackKeyStopTheBattleBehindThePauseScreen) {
    // The second pass starts from the battle that the first one resumed, so it also shows that a
    // battle can be paused again.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        if (backKey) {
            PressBack();
            // PressBack does not fetch the pause screen as Pause does, so it is fetched here for
            // the checks below.
            pause = gui->pauseGameUIController->pauseGameUI.Get();
            ASSERT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
        } else {
            Pause();
        }
        // The battle is held in two ways, by the time scale and by the hub's flag, and resuming
        // must undo both.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(hub->isGamePaused);
        EXPECT_TRUE(gui->IsShowing("pauseGameUIController"));
        EXPECT_TRUE(pause->gameObject().activeInHierarchy());
        EXPECT_FALSE(gui->IsShowing("mainUIController"));

        pause->OnResumeClick();
        // The battle screen redraws the label, and clears the request, in its next frame.
        EXPECT_TRUE(gun->isChangeBulletNum) << "the ammunition label is drawn again";
        // Resuming is a request too: the state, the time scale and the screens are checked after
        // the frame that carries it out.
        Frames(1);
        EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(hub->isGamePaused);
        EXPECT_TRUE(gui->IsShowing("mainUIController"));
        EXPECT_FALSE(gui->IsShowing("pauseGameUIController"));
        EXPECT_FALSE(pause->gameObject().activeSelf());
        // Cleared by hand, so that in the next pass a true value can come from that pass's resume
        // alone.
        gun->isChangeBulletNum = false;
    }
}

TEST_F(PauseScreenTest, TheBackKeyDoesNotPauseWhileADialogTakesItOrTheBattleHasEnded) {
    GameObject* dialog = GameObject::Create("Dialog");
    // An entry in this list is what makes the back key belong to a dialog.
    hub->listBtnBack.push_back(dialog);
    PressBack();
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
    // The list is emptied before the battle is marked as ended, so that each of the two reasons is
    // tested without the other.
    hub->listBtnBack.clear();
    hub->isGameEnded = true;
    PressBack();
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
    EXPECT_FALSE(gui->IsShowing("pauseGameUIController"));
}

TEST_F(PauseScreenTest, OverAWonBattlesResultNeitherTheBackKeyNorTheBackgroundPauses) {
    // Its one wave done: the battle is won.
    gameplay->ShowGuiCooldown();
    // Fatal, because without an open result the loop below would test an ordinary battle.
    ASSERT_TRUE(ResultShown());
    EXPECT_TRUE(hub->isGameEnded) << "ended before its result opened";
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "background");
        if (backKey) {
            PressBack();
        } else {
            // Sent to the background and brought back, with a frame after each step so that a
            // requested pause would have time to show.
            hub->OnApplicationPause(true);
            Frames(1);
            hub->OnApplicationPause(false);
            Frames(1);
        }
        EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_ACTION_PHRASE);
        EXPECT_FALSE(gui->IsShowing("pauseGameUIController"));
        EXPECT_TRUE(ResultShown());
    }
}

TEST_F(PauseScreenTest, LeavingFromThePauseScreenEndsTheBattleAndFreesTheZombiesOfTheNext) {
    Pause();
    // A static flag outlives the battle, so one left set would hold the zombies of the next. It is
    // set here to prove that leaving clears it.
    ReviveUI::isNeedPauseZB = true;
    pause->OnExitClick();
    box->OnBtnYes();
    // Already true before any frame has run, so the battle counts as ended while the map is still
    // to be loaded.
    EXPECT_TRUE(hub->isGameEnded);
    ASSERT_TRUE(RunUntil([&] { return hub->gameCurState == GameState::GAME_STATE_MAP; }, 3000));
    EXPECT_FALSE(ReviveUI::isNeedPauseZB.get());
}

TEST_F(PauseScreenTest, ResumingAppliesTheMusicSettingChangedMeanwhile) {
    Pause();
    // Changed in the data alone, without telling the sound manager; resuming has to read the
    // setting again.
    hub->userData.isEnableSoundBG = false;
    pause->OnResumeClick();
    Frames(1);
    SoundManager* sounds = SoundManager::instance();
    // Either no music source or one that is not playing will do.
    EXPECT_TRUE(!sounds->bgAuSourceSound || !sounds->bgAuSourceSound->isPlaying());
}

TEST_F(PauseScreenTest, ExitDuringTheTutorialIsRefused) {
    Pause();
    KvTutorialManager::isTutorialPlay = true;
    pause->OnExitClick();
    // The flag is static and would reach later tests. It can be reset before the checks because
    // the click has already chosen which message to show.
    KvTutorialManager::isTutorialPlay = false;
    EXPECT_TRUE(box->isShowing);
    EXPECT_EQ(box->type, KvMessageType::Information);
    EXPECT_EQ(box->caption, "Can't exit. You must complete the tutorial first.");
    // With no action behind Yes, this message offers no way to leave.
    EXPECT_FALSE(box->YesAction);
    // Frames run before the state is read, so that a requested exit would have shown itself by
    // now.
    Frames(2);
    EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
    EXPECT_FALSE(hub->endBattle);
}

TEST_F(PauseScreenTest, NoClosesTheQuestionAndTheBattleStaysPaused) {
    Pause();
    LoadMagazines();
    // Taken with the magazines loaded, so these are 40 and 0. If No gave the bullets back, the
    // comparison at the end would find 47 and 3.
    const std::map<int, int> stocks = Stocks();
    // Asked twice, to show that after a No the question opens again and behaves the same.
    for (int asked = 0; asked < 2; ++asked) {
        pause->OnExitClick();
        EXPECT_TRUE(box->isShowing);
        EXPECT_EQ(box->type, KvMessageType::Question);
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(box->caption, "Your progress will not be saved. Do you want to exit the mission ?");
        box->OnBtnNo();
        EXPECT_FALSE(box->isShowing);
        Frames(2);
        EXPECT_EQ(hub->gameCurState, GameState::GAME_STATE_IGM);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    }
    EXPECT_FALSE(hub->endBattle);
    EXPECT_FALSE(gun->isEndBattle);
    EXPECT_EQ(Stocks(), stocks);
}

TEST_F(PauseScreenTest, YesLeavesForTheMapWithoutTheBattlesRewardsAndReportsTheMissionCancelled) {
    GameObject* page = GameObject::Create("Page");
    // Pages are closed through this static list, so an object put in it is enough to stand for an
    // open page.
    CtrlMenuPages::pages->push_back(page);
    // Money and the number of events are noted before pausing, so that the checks below measure
    // what leaving adds.
    const int cash = hub->gameMoney();
    const int gold = hub->payMoney();
    const size_t tracked = analytics->events.size();
    // A routine that waits 100 s on the battle's object. It cannot end by itself before the check
    // below, so finding it gone means that leaving stopped it.
    const engine::RoutineHandle battleRoutine =
        gameplay->StartRoutine([]() -> engine::Routine { co_await engine::WaitSeconds(100.0f); }());
    ASSERT_TRUE(gameplay->IsRoutineRunning(battleRoutine));
    Pause();
    const std::map<int, int> returned = LoadMagazines();
    // Pressed twice before the answer. The stocks must still rise once, to 47 and not 54, and a
    // single event must be sent.
    pause->OnExitClick();
    pause->OnExitClick();
    box->OnBtnYes();

    // The checks from here to the wait for the map run without a frame in between, so they
    // describe what Yes does at once. The next state is just requested here; loading follows in
    // later frames.
    EXPECT_FALSE(box->isShowing);
    EXPECT_TRUE(hub->endBattle);
    EXPECT_TRUE(gun->isEndBattle);
    EXPECT_EQ(Stocks(), returned) << "the loaded bullets go back to the stock, once";
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    EXPECT_FALSE(page->activeSelf()) << "an open menu page is closed";
    EXPECT_FALSE(gameplay->IsRoutineRunning(battleRoutine));
    // Fatal, because the next two checks read the last event, which has to be the one sent by
    // leaving.
    ASSERT_EQ(analytics->events.size(), tracked + 1);
    EXPECT_EQ(analytics->events.back().first, "EndMission");
    EXPECT_EQ(analytics->events.back().second["Result"], "CANCELLED");
    EXPECT_EQ(gui->mainUIController->mainUIEvent->effectsDisabled, 1);

    // The map arrives after its loading state, so frames run until it is current, up to the limit
    // given.
    ASSERT_TRUE(RunUntil([&] { return hub->gameCurState == GameState::GAME_STATE_MAP; }, 3000));
    // The pause had set the time scale to 0; it must be back at 1 in the map, or game time would
    // stand still there.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ResultShown());
    // A new player's first map sets the starting cash; the battle itself pays nothing.
    EXPECT_EQ(hub->gameMoney(), hub->level() <= 1 ? KvCutsceneManager::kStartingCash : cash);
    EXPECT_EQ(hub->payMoney(), gold);
    // Checked a second time, since loading the map must not return the bullets again.
    EXPECT_EQ(Stocks(), returned);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PauseScreenTest, TheVersionLabelsComeFromTheBuildDescriptionOrItsDefaults) {
    Pause();
    EXPECT_EQ(pause->versionNumber->text(), "Version: 100");
    EXPECT_EQ(pause->buildNumber->text(), "Build: 2025.01.15");

    // A null asset takes the place of the build description. This has to follow the checks above,
    // which need the real one.
    engine::Resources::Provide("Version/Build", std::shared_ptr<engine::TextAsset>());
    PauseGameUI* bare = GameObject::Create("Bare")->AddComponent<PauseGameUI>();
    // The bare screen has no labels of its own, so it borrows those of the pause screen and its
    // texts are read there.
    bare->versionNumber = pause->versionNumber;
    bare->buildNumber = pause->buildNumber;
    bare->InitVersion();
    EXPECT_EQ(pause->versionNumber->text(), "Version: 000");
    EXPECT_EQ(pause->buildNumber->text(), "Build: 0.0");
}

// ---- the options screen -----------------------------------------------------------------------

class OptionsTest : public testing::HubStartTest {
protected:
    // Opens the options by way of the GUI manager, as the pause tests do with the battle screen,
    // and runs a frame on either side so that the objects have started before a test uses them.
    // The tutorial flag is off here, which the test of the slider step relies on.
    void SetUp() override {
        HubStartTest::SetUp();
        Frames(1);
        gui = GuiManager::instance();
        gui->Show(gui->optionControllerController.Get());
        options = gui->optionControllerController->optionController.Get();
        ASSERT_NE(options, nullptr);
        Frames(1);
    }

    static GameObject* Button(const engine::Ref<engine::UISprite>& sprite) { return &sprite->gameObject(); }
    // A choice is marked by the sprite's name and not by a flag, so this reads what the player
    // would see.
    static bool Selected(const engine::Ref<engine::UISprite>& sprite) {
        return sprite->spriteName() == OptionController::kSelectedSprite;
    }

    GuiManager* gui = nullptr;
    OptionController* options = nullptr;
};

TEST_F(OptionsTest, ASwitchChangesItsSettingAtOnceAndAPressOnItsCurrentValueOnlyLogsThePress) {
    struct Case {
        const char* name;
        // Points into the saved data, so the test can set the value before the press and read it
        // afterwards.
        bool* setting;
        std::function<void(GameObject*)> click;
        engine::UISprite* off;
        engine::UISprite* on;
        const char* changedOn;
        const char* changedOff;
    };
    UserData& settings = hub->userData;
    const Case cases[] = {
        {"music", &settings.isEnableSoundBG, [this](GameObject* b) { options->MusicClick(b); }, options->musicSP.Get(),
         options->musicSP2.Get(), "开启音乐", "关闭音乐"},
        {"sound", &settings.isEnableSoundEffect, [this](GameObject* b) { options->SoundClick(b); },
         options->soundSP.Get(), options->soundSP2.Get(), "开启声音", "关闭声音"},
        {"ammunition", &settings.isAutoBuyAmmo, [this](GameObject* b) { options->AutoBuyAmmoClick(b); },
         options->autoSP.Get(), options->autoSP2.Get(), "开启自动", "关闭自动"},
    };
    // Does the same as the helper above, but for the plain pointers that the cases hold.
    const auto selected = [](const engine::UISprite* sprite) {
        return sprite->spriteName() == OptionController::kSelectedSprite;
    };
    // Three switches, two starting values and two buttons give twelve combinations; in half of
    // them the press is on the value already set.
    for (const Case& c : cases) {
        for (const bool value : {true, false}) {
            for (const bool pressOn : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (value ? " on" : " off") + (pressOn ? ", on pressed" : ", off pressed"));
                *c.setting = value;
                // Redraws the switch from the value just written. The log is cleared after this,
                // so that lines written while opening are not counted with those of the press.
                options->ShowMe();
                EXPECT_EQ(selected(c.on), value);
                EXPECT_EQ(selected(c.off), !value);
                log.Clear();
                // Both sprites of a switch share one handler, which gets the pressed object and so
                // can tell on from off.
                c.click(&(pressOn ? c.on : c.off)->gameObject());
                EXPECT_EQ(*c.setting, pressOn);
                EXPECT_EQ(selected(c.on), pressOn);
                EXPECT_EQ(selected(c.off), !pressOn);
                std::vector<std::string> lines;
                for (const engine::LogLine& line : log.lines()) {
                    lines.push_back(line.text);
                }
                std::vector<std::string> expected{pressOn ? "开启按钮" : "关闭按钮"};
                // With the value off and the on button pressed, two lines are expected, first the
                // press and then the change. With the value already on there is just the first.
                if (value != pressOn) {
                    expected.emplace_back(pressOn ? c.changedOn : c.changedOff);
                }
                EXPECT_EQ(lines, expected);
            }
        }
    }
}

TEST_F(OptionsTest, CloseRestoresTheValuesAtOpeningButKeepsTheDamageNumberChoice) {
    hub->userData.sensitivity = 1.0f;
    hub->userData.isEnableSoundBG = true;
    hub->userData.showDamageType = static_cast<int>(eShowDamage::IsCrit);
    // The screen was opened once in SetUp. Opening it again after the values are written makes
    // these the ones that Close must bring back.
    options->ShowMe();
    EXPECT_NEAR(options->sendSlider->value(), 0.31f, 0.005f);
    options->sendSlider->SetValue(0.5f);
    EXPECT_NEAR(hub->userData.sensitivity, 1.55f, 1e-4f) << "stored at once";
    // The first sprite of the pair is the off button, so this turns the music off; Close has to
    // turn it on again.
    options->MusicClick(Button(options->musicSP));
    options->OnShowDamageClick(Button(options->showDamageSP3));
    EXPECT_EQ(hub->userData.showDamageType, static_cast<int>(eShowDamage::Never));
    EXPECT_TRUE(Selected(options->showDamageSP3));
    EXPECT_FALSE(Selected(options->showDamageSP));

    options->OnCloseClick();
    EXPECT_FALSE(options->gameObject().activeSelf());
    // Without the restore this would still be 1.55, since the slider had already stored its value.
    EXPECT_NEAR(hub->userData.sensitivity, 1.0f, 1e-4f);
    EXPECT_TRUE(hub->userData.isEnableSoundBG);
    EXPECT_EQ(hub->userData.showDamageType, static_cast<int>(eShowDamage::Never));
}

TEST_F(OptionsTest, AcceptKeepsEveryChange) {
    // Opened first as in the test above, so the values kept at opening differ from the changes:
    // accepting must not bring them back.
    options->ShowMe();
    options->sendSlider->SetValue(1.0f);
    options->SoundClick(Button(options->soundSP));
    options->OnShowDamageClick(Button(options->showDamageSP2));
    options->OnAcceptClick();
    EXPECT_FALSE(options->gameObject().activeSelf());
    // The right end of the slider, 0.1 + 2.9 × 1.
    EXPECT_NEAR(hub->userData.sensitivity, 3.0f, 1e-4f);
    EXPECT_FALSE(hub->userData.isEnableSoundEffect);
    EXPECT_EQ(hub->userData.showDamageType, static_cast<int>(eShowDamage::Alway));
}

TEST_F(OptionsTest, TheSlidersFirstChangeIsItsStartAndIsIgnored) {
    // A screen freshly made: its slider announces its start value once, as its first change.
    OptionController* fresh = GameObject::Create("Fresh")->AddComponent<OptionController>();
    engine::UISlider* slider = GameObject::Create("Slider")->AddComponent<engine::UISlider>();
    fresh->sendSlider = slider;
    // Attached before the first frame runs, so that the announcement of the start value reaches
    // the handler.
    slider->onChange().Add(fresh, [fresh](float) { fresh->SenRelease(); });
    hub->userData.sensitivity = 1.0f;
    Frames(1);
    EXPECT_FALSE(fresh->fistTimeSetValue);
    // Had the start value been taken as the player's choice, a slider at 1 would have stored a
    // sensitivity of 3.
    EXPECT_FLOAT_EQ(hub->userData.sensitivity, 1.0f) << "the start value 1 is not the player's";
    // The second change is the first real one, and the slider's left end stores the lowest
    // sensitivity.
    slider->SetValue(0.0f);
    EXPECT_NEAR(hub->userData.sensitivity, 0.1f, 1e-5f);
}

TEST_F(OptionsTest, OnlyTheLoadButtonHidesUntilSynchronisedTheGiftCodeStaysHiddenAndBothSectionsTurnEdgeOn) {
    // Found once, before the loop, because it is a child of the group that the passes switch on
    // and off.
    engine::Transform* load = options->syncBtns->transform().Find("btnSyncLoad");
    ASSERT_NE(load, nullptr);
    for (const bool synchronised : {false, true}) {
        SCOPED_TRACE(synchronised);
        // Shows everything again and turns both sections to zero, so that what is hidden or turned
        // afterwards was done by ShowMe in this pass.
        options->syncBtns->SetActiveRecursively(true);
        options->btnGiftCode->SetActive(true);
        options->goSyn->transform().SetLocalEulerAngles(engine::Vector3::zero());
        options->goGiftcode->transform().SetLocalEulerAngles(engine::Vector3::zero());
        hub->userData.isSynchonized = synchronised;
        options->ShowMe();
        // Once synchronised, the whole group of buttons is hidden.
        EXPECT_EQ(options->syncBtns->activeSelf(), !synchronised);
        // This is the button's own flag, not its parent's, so it must be off in both passes, even
        // when the whole group is hidden.
        EXPECT_FALSE(load->gameObject().activeSelf());
        // The gift-code screen is not built.
        EXPECT_FALSE(options->btnGiftCode->activeSelf());
        EXPECT_TRUE(options->goShowDamage->activeSelf());
        EXPECT_TRUE(options->gameObject().activeSelf());
        // At 90 degrees about the vertical axis a flat panel shows its edge, so a section can be
        // active and yet not be seen.
        for (const auto& section : {options->goSyn, options->goGiftcode}) {
            EXPECT_NEAR(section->transform().localEulerAngles().y, 90.0f, 1e-3f);
        }
    }
}

TEST_F(OptionsTest, TheUserIdShowsWithItsPrefix) {
    // Set before ShowMe, so that the label is compared after the screen has been opened with the
    // new id.
    hub->trackingManager->SetUserId("abc123");
    options->ShowMe();
    EXPECT_EQ(options->userId->text(), "ID: abc123");
}

TEST_F(OptionsTest, DuringTheTutorialTheSecondPressEventOnTheThumbCompletesTheSliderStep) {
    // The flag must stay on while the screen is made and through its first frame, as that is when
    // the listener is attached. It is cleared before the checks so that a failed one cannot leave
    // it set for other tests.
    KvTutorialManager::isTutorialPlay = true;
    GameObject* made = engine::Templates::Instantiate("Prefab/UI/OptionController");
    auto* tutorial = made->GetComponent<OptionController>();
    // Sits on the slider's object, where its click counter shows whether the tutorial step was
    // completed.
    TutorialNode* node = tutorial->sendSlider->gameObject().AddComponent<TutorialNode>();
    Frames(1);
    KvTutorialManager::isTutorialPlay = false;
    ASSERT_TRUE(tutorial->uiEventListener);
    GameObject& thumb = tutorial->sendSlider->thumb()->gameObject();
    // The listener reports both the press and the release, and both are counted. The press alone
    // must not complete the step; the release, as the second event, does.
    tutorial->uiEventListener->onPress.Raise(true);
    EXPECT_EQ(node->clicks, 0);
    tutorial->uiEventListener->onPress.Raise(false);
    EXPECT_EQ(node->clicks, 1);
    EXPECT_EQ(tutorial->countPress, 2);
    // The listener belongs to the thumb itself, not to the whole slider.
    EXPECT_EQ(tutorial->uiEventListener.Get(), engine::UIEventListener::Get(thumb));
    EXPECT_FALSE(options->uiEventListener) << "no listener outside the tutorial";
}

// ---- the slider's click -----------------------------------------------------------------------

TEST_F(OptionsTest, TheSliderClicksAtMostOnceAPeriodOfDraggingAPeriodAfterTheMovementStarted) {
    SoundProcssBar* click = GameObject::Create("Click")->AddComponent<SoundProcssBar>();
    Frames(1);
    // This first change starts the period. The later ones fall inside it and must not start it
    // again, or steady dragging would never reach a click.
    click->OnSliderChange();
    // 0.25 s of dragging: no click yet.
    for (int frame = 0; frame < 15; ++frame) {
        // A change in every frame is what dragging looks like; 15 frames at 60 a second make 0.25
        // s.
        click->OnSliderChange();
        Frames(1);
    }
    EXPECT_TRUE(click->checkSliding);
    // Past 0.3 s: one click, then a new period starts with the next change.
    Frames(4);
    // With four more frames, 19 in all, about 0.317 s have passed. That is over 0.3 s, so the
    // period has ended and its counter is back at 0.
    EXPECT_FALSE(click->checkSliding);
    EXPECT_FLOAT_EQ(click->countTime, 0.0f);
    // Half a second without a change, longer than a whole period, to show that time alone does not
    // start one.
    Frames(30);
    EXPECT_FALSE(click->checkSliding) << "no movement, no click";
    // The battle's pause stops game time, not the click.
    engine::Time::SetTimeScale(0.0f);
    click->OnSliderChange();
    // 20 frames are about 0.333 s, again past the period. It ends although game time stands still,
    // so it must be counted in real time.
    Frames(20);
    EXPECT_FALSE(click->checkSliding);
    // The time scale is shared by the whole engine, so it is put back to 1 for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace holdout
