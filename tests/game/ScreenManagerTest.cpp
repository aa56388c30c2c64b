// The screen manager over the first scene: screens made on first show and shown again by
// scale, scene loads that keep or destroy them, the dialog history, the damage-number filter
// and the input lock.

#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"

#include <string>

#include "HubStartFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "game/content/Interface.h"
#include "game/ui/battle/Combo.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/GuiSpawnZombieController.h"
#include "game/ui/battle/GuiWaveCompletedController.h"
#include "game/ui/battle/GuiWaveCompletedEvent.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShowDamageController.h"
#include "game/ui/battle/UIResultControl.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/screens/DialogNotEnough.h"
#include "game/ui/screens/DialogNotEnoughController.h"
#include "game/ui/screens/DialogStarterPack.h"
#include "game/ui/screens/DialogStarterPackController.h"
#include "game/ui/screens/GuiAchievementEventController.h"
#include "game/ui/screens/GuiMovingSettingController.h"
#include "game/ui/screens/GuiPlayerSettingController.h"
#include "game/ui/screens/GuiQuestEvent.h"
#include "game/ui/screens/GuiSkipQuestController.h"
#include "game/ui/screens/GuiSkipQuestEvent.h"
#include "game/ui/screens/ReviveUI.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/PauseGameUIController.h"
#include "game/ui/screens/ReviveUIController.h"
#include "game/ui/screens/UIShowHideModelControl.h"

namespace holdout {
namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its frames, to tell a running screen from a stopped one.
class FrameCounter : public engine::Behaviour {
public:
    void Update() override { ++frames; }
    int frames = 0;
};

// Shows a controller from inside a frame, as the game does, so the frame loop logs a failure.
class ShowInFrame : public engine::Behaviour {
public:
    // The target is read and cleared before Show runs, so a Show that throws is tried once and not
    // again in every later frame.
    void Update() override {
        if (target) {
            GuiController* shown = target.Get();
            target.Reset();
            GuiManager::instance()->Show(shown);
        }
    }
    engine::Ref<GuiController> target;
};

// Fixture that drives scene loads by hand: LoadStarts and then LoadEnds raise the notices that the
// screens listen to, and no scene is really loaded. A test that calls LoadStarts alone therefore
// stays in the middle of a load for as long as it likes, with the input lock still on.
class ScreenManagerTest : public testing::HubStartTest {
protected:
    void SetUp() override {
        HubStartTest::SetUp();
        // The first scene's objects start in the frame after the one that built them.
        Frames(1);
        gui = GuiManager::instance();
        loading = LoadingManager::instance();
    }

    // The loading manager's notices, with the hub's target scene set first as it sets it.
    void LoadStarts(SceneID scene) {
        // The notices carry no arguments, so the scene id is all that tells a battle load from a
        // map load. Raised with a stale id, the same notice would keep screens that should go, or
        // destroy screens that should stay.
        hub->curSceneID = scene;
        loading->LoadingSceneStart.Raise();
    }
    void LoadEnds() { loading->LoadingSceneEnd.Raise(); }

    GuiManager* gui = nullptr;
    LoadingManager* loading = nullptr;
};

TEST_F(ScreenManagerTest, TheFirstShowMakesTheScreenUnderTheInterfaceCameraAndALaterOneOnlyResetsItsScale) {
    // The controller exists as soon as the scene has started, but its name enters the registry
    // only when its screen has been made, so IsRegistered answers whether there is a screen and
    // not whether there is a controller.
    DialogStarterPackController* revive = gui->dialogStarterPackController.Get();
    EXPECT_FALSE(gui->IsRegistered("dialogStarterPackController"));
    gui->Show(revive);
    ASSERT_TRUE(revive->guiObject);
    GameObject* screen = revive->guiObject.Get();
    EXPECT_EQ(screen->name(), "DialogStarterPack(Clone)");
    EXPECT_EQ(screen->transform().parent(), &gui->_UIcamera->transform());
    EXPECT_EQ(gui->_UIcamera->gameObject().name(), "_UICamera");
    EXPECT_TRUE(gui->IsRegistered("dialogStarterPackController"));
    EXPECT_EQ(revive->dialogStarterPack->shows, 1);

    gui->Hide(revive);
    // Hiding shrinks the screen to a thousandth of its size instead of switching it off. The
    // object and its components live on, and the next Show has only the scale to put back.
    EXPECT_EQ(screen->transform().localScale(), Vector3(0.001f, 0.001f, 0.001f));
    EXPECT_TRUE(screen->activeInHierarchy()) << "hidden screens stay active";
    EXPECT_EQ(revive->dialogStarterPack->hides, 1);
    EXPECT_FALSE(gui->IsShowing("dialogStarterPackController"));

    // Showing by name must reach the same controller as showing by pointer. The pointer comparison
    // on the next line would catch a second copy of the screen.
    gui->Show("dialogStarterPackController");
    EXPECT_EQ(revive->guiObject.Get(), screen) << "made once";
    EXPECT_EQ(screen->transform().localScale(), Vector3::one());
    EXPECT_EQ(revive->dialogStarterPack->shows, 2);
    EXPECT_TRUE(gui->IsShowing("dialogStarterPackController"));
}

TEST_F(ScreenManagerTest, TheBattleInterfaceIsTurnedEdgeOnAndBackAndKeepsRunningWhileHidden) {
    MainUIController* main = gui->mainUIController.Get();
    gui->Show(main);
    MainUIEvent* screen = main->mainUIEvent.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->inits, 1);
    // Added after the first Show, because the screen's object does not exist before it.
    auto* counter = screen->gameObject().AddComponent<FrameCounter>();
    // A value that the second Show has to wipe. Without it the check for zero at the end would
    // pass even if the bars were never reset.
    screen->valueCurrentArmor = 40.0f;

    // This screen has its own way of hiding: a turn of 90 degrees about the y axis, which leaves a
    // flat panel edge-on to the camera, while its scale stays at one. Code that judges visibility
    // by scale would take it for shown.
    gui->Hide(main);
    EXPECT_EQ(screen->transform().localEulerAngles(), Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(screen->transform().localScale(), Vector3::one());
    Frames(3);
    EXPECT_EQ(counter->frames, 3) << "a hidden screen keeps updating";

    gui->Show(main);
    EXPECT_EQ(screen->transform().localEulerAngles(), Vector3::zero());
    // Initialisation belongs to the making of the screen and the reset of the bars to each show,
    // so the count stays at 1 while the armour value goes from 40 back to 0.
    EXPECT_EQ(screen->inits, 1);
    EXPECT_EQ(screen->valueCurrentArmor, 0.0f) << "its shown bars start again from zero";
}

TEST_F(ScreenManagerTest, HidingAScreenNeverShownDoesNotReachItsController) {
    PauseGameUIController* pause = gui->pauseGameUIController.Get();
    // Hide has nothing to work on before a first Show. Both a known controller and an unknown name
    // must pass quietly, without making a screen or registering a name as a side effect.
    gui->Hide(pause);
    gui->Hide("noSuchController");
    EXPECT_FALSE(pause->guiObject);
    EXPECT_FALSE(gui->IsRegistered("pauseGameUIController"));
}

TEST_F(ScreenManagerTest, AMissingTemplateLogsTheNullReferenceAndRegistersNothingUntilItExists) {
    // Two names are in play. The object's name, laterController, is the registry key, while
    // PrefabName is the last part of the template path, which gives Prefab/UI/LaterScreen.
    GameObject* holder = content::Child(&gui->gameObject(), "laterController");
    auto* later = holder->AddComponent<ComboController>();
    later->PrefabName = "LaterScreen";
    auto* caller = GameObject::Create("Caller")->AddComponent<ShowInFrame>();
    caller->target = later;
    Frames(1);
    EXPECT_TRUE(log.Contains("NullReferenceException: no screen template at Prefab/UI/LaterScreen"));
    // A failed show leaves neither a registered name nor a screen, so the Show after the template
    // exists still counts as a first show and makes the screen.
    EXPECT_FALSE(gui->IsRegistered("laterController"));
    EXPECT_FALSE(later->guiObject);

    engine::Templates::Register("Prefab/UI/LaterScreen", [] { return content::StandInScreen<Combo>("LaterScreen"); });
    gui->Show(later);
    EXPECT_TRUE(gui->IsRegistered("laterController"));
    ASSERT_TRUE(later->guiObject);
    EXPECT_EQ(later->guiObject->name(), "LaterScreen(Clone)");
    // Registration is a static call that belongs to no object of this test, so the entry is taken
    // out by hand.
    engine::Templates::Unregister("Prefab/UI/LaterScreen");
}

TEST_F(ScreenManagerTest, ABattleLoadKeepsEveryScreenAndSwitchesOffTheMapsPanelsButTheFourThatStay) {
    GameObject* map = GameObject::Create("MapRoot");
    gui->mapGO = map;
    const auto addPanel = [&](const std::string& name, bool enabled) {
        auto* panel = content::Child(map, name)->AddComponent<engine::UIPanel>();
        panel->SetEnabled(enabled);
        return panel;
    };
    engine::UIPanel* page = addPanel("Page", true);
    engine::UIPanel* allGo = addPanel("AllGO", true);
    // AllGO and Combo(Clone) are built in the same way as Page, so it can only be their names that
    // spare them from being switched off. Renaming such an object would change what a battle load
    // does to it.
    engine::UIPanel* combo = addPanel("Combo(Clone)", true);
    // This panel is off before the load. It shows that the manager remembers what it switched off
    // itself: switching everything on again at the map's load would wrongly open this one.
    engine::UIPanel* off = addPanel("Closed", false);
    gui->Show(gui->mainUIController.Get());
    gui->Show(gui->pauseGameUIController.Get());

    LoadStarts(SceneID::Hospital);
    EXPECT_TRUE(gui->lockAllControl->activeSelf()) << "input is blocked from the start of a load";
    LoadEnds();
    EXPECT_FALSE(gui->lockAllControl->activeSelf());
    EXPECT_TRUE(gui->IsRegistered("mainUIController"));
    EXPECT_TRUE(gui->IsRegistered("pauseGameUIController"));
    EXPECT_FALSE(page->enabled());
    EXPECT_TRUE(allGo->enabled());
    EXPECT_TRUE(combo->enabled());
    EXPECT_FALSE(off->enabled());
    EXPECT_TRUE(KvMessageBox::instance()->gameObject().GetComponent<engine::UIPanel>()->enabled());
    EXPECT_TRUE(gui->mainUIController->guiObject->GetComponent<engine::UIPanel>()->enabled());
    for (engine::UIPanel* panel : loading->gameObject().GetComponentsInChildren<engine::UIPanel>(true)) {
        EXPECT_TRUE(panel->enabled()) << panel->gameObject().name();
    }
    EXPECT_TRUE(loading->progressPanel->GetComponent<engine::UIPanel>()->enabled());

    // The start notice alone brings the panels back. The test does not raise the end notice before
    // it looks.
    LoadStarts(SceneID::Map);
    EXPECT_TRUE(page->enabled()) << "the map's load switches back exactly those it switched off";
    EXPECT_FALSE(off->enabled());
}

TEST_F(ScreenManagerTest, AMapLoadDestroysDefaultScreensAtItsStartAndTheResultScreenAtItsEnd) {
    gui->Show(gui->pauseGameUIController.Get());
    gui->Show("uiResultControl");
    // Copies of the references are taken before the load, because a reference reads false once its
    // object is destroyed. That tells a destroyed screen from a controller that has merely cleared
    // its own field.
    const engine::Ref<GameObject> pauseScreen = gui->pauseGameUIController->guiObject;
    const engine::Ref<GameObject> resultScreen = gui->uiResultControl->guiObject;
    ASSERT_TRUE(resultScreen);
    EXPECT_TRUE(gui->uiResultControl->controlResult);

    LoadStarts(SceneID::Map);
    EXPECT_FALSE(pauseScreen);
    EXPECT_FALSE(gui->IsRegistered("pauseGameUIController"));
    // The controller outlives its screen, so its typed reference to the screen's component has to
    // read null as well.
    EXPECT_EQ(gui->pauseGameUIController->pauseGameUI.Get(), nullptr);
    // Between the two notices the result screen is still alive. Checking here and again after the
    // end notice pins each destruction to its own notice.
    EXPECT_TRUE(resultScreen);
    LoadEnds();
    EXPECT_FALSE(resultScreen);
    EXPECT_FALSE(gui->IsRegistered("uiResultControl"));

    // Destruction also took the name out of the registry, so this is a first show again. The load
    // after it proves that a screen made a second time is destroyed like the first one.
    gui->Show(gui->pauseGameUIController.Get());
    EXPECT_TRUE(gui->pauseGameUIController->guiObject) << "shown again, it is made again";
    LoadStarts(SceneID::Map);
    EXPECT_FALSE(gui->pauseGameUIController->guiObject) << "and destroyed again by the next map load";
}

TEST_F(ScreenManagerTest, AskedForAfterABattleTheQuestScreenOpensOnTheSixthFrameAfterTheMapLoadWithInputBlockedTillThen) {
    GameObject* mapObject = GameObject::Create("BigMap");
    auto* map = mapObject->AddComponent<ControlMap2D>();
    map->guiQuestEvent = content::Child(mapObject, "Quest")->AddComponent<GuiQuestEvent>();
    // The manager finds the quest screen through bigMap, so both this link and the map's
    // guiQuestEvent are set by hand before any notice is raised.
    gui->bigMap = map;
    gui->autoShowQ = true;

    LoadStarts(SceneID::Bridge);
    LoadEnds();
    EXPECT_TRUE(gui->autoShowQ) << "a battle load leaves the ask for the next map load";
    // Eight frames are more than the six that the map load needs, so a show that the battle load
    // had wrongly scheduled would have come up by now.
    Frames(8);
    EXPECT_EQ(map->guiQuestEvent->shows, 0);

    LoadStarts(SceneID::Map);
    LoadEnds();
    EXPECT_FALSE(gui->autoShowQ);
    // The lock is checked in each frame because the end of a load normally lifts it at once, as it
    // does after a battle load. Here the pending quest screen must hold it through frames 1 to 5,
    // and frame 6 opens the screen and lifts the lock together.
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        EXPECT_TRUE(gui->lockAllControl->activeSelf()) << frame;
        EXPECT_EQ(map->guiQuestEvent->shows, 0) << frame;
    }
    Frames(1);
    EXPECT_EQ(map->guiQuestEvent->shows, 1);
    EXPECT_FALSE(gui->lockAllControl->activeSelf());
    // The ask was cleared at the end of the load, so further frames must not open the screen a
    // second time.
    Frames(3);
    EXPECT_EQ(map->guiQuestEvent->shows, 1);
}

TEST_F(ScreenManagerTest, HidingADialogBringsBackTheOneItCoveredOneLevelAtATime) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    // Each ShowShow switches off the current dialog and records it as covered by the new one: A
    // under B, then B under C. HideHide walks these records backwards.
    gui->ShowShow(a);
    gui->ShowShow(b);
    gui->ShowShow(c);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());

    // Cleared so that the count found below can only come from the hide of C.
    log.Clear();
    gui->HideHide(c);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf()) << "one level a hide";
    EXPECT_EQ(gui->curDialogShow.Get(), b);
    // The logged text says how many entries the dictionary holds. Two covers were recorded, B over
    // A and C over B, and this hide used up the second, so the count is 1.
    EXPECT_TRUE(log.Contains("这个字典里面有：1"));

    gui->HideHide(b);
    EXPECT_TRUE(a->activeSelf());
    // A covered nothing, so there is no record to go back to. A is switched off, but curDialogShow
    // still points at it.
    gui->HideHide(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(gui->curDialogShow.Get(), a) << "a dialog that covered nothing stays current";
    gui->ShowShow(a);
    EXPECT_FALSE(a->activeSelf()) << "so showing it again through the history does nothing";
}

TEST_F(ScreenManagerTest, ADialogSwitchedOffByItsOwnScreenIsNotBroughtBackByALaterHide) {
    GameObject* briefing = GameObject::Create("Briefing");
    GameObject* equip = GameObject::Create("Equip");
    GameObject* quest = GameObject::Create("Quest");
    // The second round opens the briefing while the switched-off equipment screen is current.
    for (int round = 1; round <= 2; ++round) {
        // In round 2 the current dialog is the equipment screen, which is already off. If it were
        // recorded as covered, the HideHide of the briefing would switch it on again and the
        // round's first check would fail.
        gui->ShowShow(briefing);
        gui->ShowShow(equip);
        // A battle load: the equipment screen switches itself off, the briefing hides.
        equip->SetActive(false);
        gui->HideHide(briefing);
        EXPECT_FALSE(equip->activeSelf()) << round;
        EXPECT_FALSE(briefing->activeSelf()) << round;
    }
    // Shown over the switched-off screen, a dialog covers nothing.
    gui->ShowShow(quest);
    gui->HideHide(quest);
    EXPECT_FALSE(equip->activeSelf());
    EXPECT_FALSE(quest->activeSelf());
}

TEST_F(ScreenManagerTest, DamageNumbersShowByThePlayersSetting) {
    // A number shows only if the damage is above zero. Then Alway accepts it with or without a
    // crit, IsCrit needs the crit, and Never and the unlisted value 3 show nothing. The rows with
    // zero damage are crits, so the damage alone is what hides them.
    const struct {
        eShowDamage setting;
        int damage;
        bool crit;
        bool shown;
    } cases[] = {
        {eShowDamage::Alway, 1, false, true},    {eShowDamage::Alway, 250, true, true},
        {eShowDamage::Alway, 0, true, false},    {eShowDamage::IsCrit, 80, true, true},
        {eShowDamage::IsCrit, 80, false, false}, {eShowDamage::IsCrit, 0, true, false},
        {eShowDamage::Never, 80, true, false},   {static_cast<eShowDamage>(3), 80, true, false},
    };
    ShowDamageController* numbers = gui->showDamageController.Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.setting)) + " " + std::to_string(c.damage) +
                     (c.crit ? " crit" : ""));
        // The controller gathers its numbers across calls. Left uncleared, the second case would
        // find two entries where it expects one.
        numbers->shown.clear();
        // The setting is stored as a plain int, so a value outside the enum can reach the filter.
        // The case with 3 stands for that.
        hub->userData.showDamageType = static_cast<int>(c.setting);
        gui->ShowDamage(c.damage, c.crit, {1, 2, 3});
        ASSERT_EQ(numbers->shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(numbers->shown[0].damage, c.damage);
            EXPECT_EQ(numbers->shown[0].crit, c.crit);
            EXPECT_EQ(numbers->shown[0].pos, Vector3(1, 2, 3));
        }
    }
}

TEST_F(ScreenManagerTest, TheFourTestScreensShowOnlyWithCheatsOn) {
    GuiController* tests[] = {gui->guiSpawnZombieController.Get(), gui->uiShowHideModelControl.Get(),
                              gui->uiPlayerSettingController.Get(), gui->uiMovingSettingController.Get()};
    // The flag is read at each Show and not when the controllers are made, so the same four
    // controllers refuse now and work once it is set.
    hub->isUseCheat = false;
    for (GuiController* screen : tests) {
        gui->Show(screen);
        EXPECT_FALSE(screen->guiObject) << screen->gameObject().name();
        EXPECT_FALSE(gui->IsRegistered(screen->gameObject().name()));
    }
    hub->isUseCheat = true;
    for (GuiController* screen : tests) {
        gui->Show(screen);
        EXPECT_TRUE(screen->guiObject) << screen->gameObject().name();
    }
    EXPECT_TRUE(log.Contains("GuiSpawnZombieController"));
    EXPECT_TRUE(log.Contains("UIShowHideModelControl"));
}

TEST_F(ScreenManagerTest, WhileABattleLoadsTheLockTakesStrayTouchesAndTouchToPlayStillTakesItsTap) {
    // The end notice is never raised in this test, so the lock stays up throughout.
    LoadStarts(SceneID::Hospital);
    ASSERT_TRUE(gui->lockAllControl->activeInHierarchy());
    GameObject* touch = loading->touchToPlay.Get();
    touch->SetActive(true);
    const engine::Camera* camera = gui->_UIcamera.Get();
    // The point is projected from the button's place in the world, so the test follows the button
    // if its layout changes.
    const Vector3 onButton = camera->WorldToScreenPoint(touch->transform().position());
    engine::UIRaycastHit hit;
    ASSERT_TRUE(engine::UICamera::Raycast({onButton.x, onButton.y}, hit));
    // The lock is active at this moment, so the button can be the first hit only if it comes
    // before the lock in the raycast's order.
    EXPECT_EQ(hit.object, touch);
    ASSERT_TRUE(engine::UICamera::Raycast({20.0f, 20.0f}, hit));
    EXPECT_EQ(hit.object, gui->lockAllControl.Get()) << "touches elsewhere stop at the lock";

    // Set to false first, so that a true at the end can only come from the tap.
    loading->isReady = false;
    // Press and release are fed in separate frames, so each phase is there for a frame of its own
    // to handle.
    engine::Input::FeedTouch(0, engine::TouchPhase::Began, {onButton.x, onButton.y});
    Frames(1);
    engine::Input::FeedTouch(0, engine::TouchPhase::Ended, {onButton.x, onButton.y});
    Frames(1);
    EXPECT_TRUE(loading->isReady);
}

// The screens that later work builds stand in with their component: each is made from its
// template and told of its show with the values given.
TEST_F(ScreenManagerTest, StandInScreensAreMadeFromTheirTemplatesAndToldOfTheirShows) {
    // The values in braces travel through the manager to the screen. An enum goes as its int, and
    // the controller has to turn it back into the kind that is compared below.
    gui->Show("dialogNotEnoughController", {static_cast<int>(DialogNotEnough::eTypeMoney::GameMoney)});
    EXPECT_TRUE(gui->dialogNotEnoughController->isShowing);
    EXPECT_EQ(gui->dialogNotEnoughController->dialogNotEnough->lastKind, DialogNotEnough::eTypeMoney::GameMoney);
    gui->Hide("dialogNotEnoughController");
    EXPECT_FALSE(gui->dialogNotEnoughController->isShowing);

    gui->Show("guiWaveCompleted");
    GuiWaveCompletedEvent* banner = gui->guiWaveCompleted->guiEvent.Get();
    EXPECT_EQ(banner->lastWave, 0) << "without a wave the banner shows nothing";
    // The banner was already made by the Show before, so this also proves that new values reach an
    // existing screen: lastWave goes from 0 to 4.
    gui->Show("guiWaveCompleted", {4});
    EXPECT_EQ(banner->lastWave, 4);
    EXPECT_EQ(banner->txtWaveCompleted->text(), "WAVE COMPLETED !") << "the wave number is not shown";

    gui->Show("guiSkipQuest", {17, true});
    GuiSkipQuestEvent* skip = gui->guiSkipQuest->guiSkipQuestEvent.Get();
    EXPECT_EQ(skip->lastQuestId, 17);
    EXPECT_TRUE(skip->lastIsAchievement);
    int closed = 0;
    skip->OnClosed.Add(&closed, [&] { ++closed; });
    // This screen is hidden by being switched off and not by scale, and it reports the hide
    // through OnClosed exactly once.
    gui->Hide("guiSkipQuest");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(skip->gameObject().activeSelf());

    for (const char* name : {"optionControllerController", "reviveUIController", "uiReplayControl",
                             "shotPopupController", "comboController", "giftController", "radaController",
                             "dialogStarterPackController", "guiSyncDataController", "saleUIController",
                             "guiAchievementEventController", "timingGiftController", "dailyBonusGuiController",
                             "giftCodeGuiController", "compareDataGuiController"}) {
        SCOPED_TRACE(name);
        gui->Show(name);
        // The pointer and the screen are asserted and not just expected, because the lines after
        // them use both. SCOPED_TRACE names the screen that failed.
        GuiController* controller = gui->FindController(name);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->guiObject);
        EXPECT_TRUE(gui->IsShowing(name));
    }
    // The made object takes the template's name plus (Clone), which need not resemble the
    // controller's name.
    EXPECT_EQ(gui->guiAchievementEventController->guiObject->name(), "0GuiAchievement(Clone)");
    EXPECT_EQ(gui->comboController->guiObject->name(), "Combo(Clone)");
    // Parked off the interface camera when made, the options screen and the revive offer come in
    // front of it when they open.
    EXPECT_EQ(gui->optionControllerController->guiObject->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(gui->reviveUIController->guiObject->transform().localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace holdout
