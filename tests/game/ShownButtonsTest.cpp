// The buttons a player can press on the start menu, the map, the briefing, the equipment
// screen, the battle screen, the pause and options screens, the revive offer and its notice,
// and the result: exactly those of the table, so that a button whose action is still a
// stand-in cannot show unnoticed. A button counts as shown when a touch at its centre reaches
// it: active, not scaled away or edge-on, and not under a dim or a lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIHitBox.h"
#include "game/content/Interface.h"
#include "game/player/BattleEquip.h"
#include "game/player/controller/PlayerController.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/NoticeControl.h"
#include "game/ui/battle/UIResultControl.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/ControlMission.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/screens/OptionController.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/PauseGameUI.h"
#include "game/ui/screens/PauseGameUIController.h"
#include "game/ui/screens/ReviveUI.h"
#include "game/ui/screens/ReviveUIController.h"

namespace holdout::testing {
namespace {

// One expectation about one button. The screen is matched by its text against the name given to
// ExpectButtons, and the button against the name of its game object, so renaming an object in a
// prefab needs the same change here. The why takes no part in the check; it is printed when the
// row fails.
struct Row {
    const char* screen;
    const char* button;
    bool shown;
    const char* why;
};

// Every button of the screens, shown or hidden, and why.
const Row kButtons[] = {
    {"start menu", "BtnPlay", true, "goes to the map"},
    {"start menu", "BtnLanguage", true, "opens the language chooser"},
    {"start menu", "BtnLoad", true, "asks, signs in and loads the cloud copy"},
    {"start menu", "BtnSave", false, "offered only once the cloud copy was asked for"},
    {"start menu", "BtnPlus", true, "signs in to the game services"},
    {"map", "BtnLeft", true, "pages the picker"},
    {"map", "BtnRight", true, "pages the picker"},
    {"map", "MapItem1", true, "opens the briefing"},
    {"map", "MapItem2", true, "opens the briefing of a locked mission, which refuses to start"},
    {"map", "BtnOption", true, "opens the options"},
    {"map", "BtnFreeCash", false, "the rewarded video is the advertising stand-in: free money"},
    {"map", "BtnShop", false, "the shop is a stand-in"},
    {"map", "BtnQuest", false, "the quest screen is a stand-in"},
    {"map", "BtnAchievement", false, "the achievement screen is a stand-in"},
    {"map", "BtnTimingGift", false, "the timing gift is a stand-in"},
    {"map", "BtnGiftCode", false, "the gift-code screen is a stand-in"},
    {"map", "BtnPayment", false, "the payment screen is a stand-in"},
    {"briefing", "BtnStart", true, "opens the equipment screen"},
    {"briefing", "BtnClose", true, "closes the briefing"},
    {"briefing", "BtnBuy", false, "the recommended weapon is equipped; buying needs the shop"},
    {"equipment", "BtnSwap", true, "swaps the two weapons"},
    {"equipment", "BtnCloseEquip", true, "back to the briefing"},
    {"equipment", "BtnPlayBattle", true, "starts the battle"},
    {"equipment", "BtnCoolDown", false, "shows only while a weapon is hot"},
    {"equipment", "BtnUpgrade", false, "under the armour's lock until an armour is owned"},
    {"equipment", "BtnRepair", false, "under the armour's lock"},
    {"equipment", "BoostCell1", false, "none owned: it could only be bought in the shop"},
    {"equipment", "BoostCell3", true, "the player has one: equips it"},
    {"equipment", "EquippedCell3", false, "holds no boost"},
    {"battle", "FireBtn", true, "fires"},
    {"battle", "ReloadBtn", true, "reloads"},
    {"battle", "BtnBullet", true, "buys a magazine"},
    {"battle", "BtnChangeGun", true, "changes weapons"},
    {"battle", "BtnAidKit", true, "heals"},
    {"battle", "UpBtn", true, "steps"},
    {"battle", "DownBtn", true, "steps"},
    {"battle", "LeftBtn", true, "steps"},
    {"battle", "RightBtn", true, "steps"},
    {"battle", "SwitchBtn", true, "turns round"},
    {"battle", "IGMBtn", true, "pauses"},
    {"battle", "BtnPow", false, "power mode is a stand-in, also with the meter full"},
    {"battle", "BtnGrenades", false, "grenades are a stand-in"},
    {"battle", "SpAbFireBtn", false, "abilities are stand-ins"},
    {"battle", "SpAbIceBtn", false, "abilities are stand-ins"},
    {"battle", "SpAbLightningBtn", false, "abilities are stand-ins"},
    {"battle", "BtnCheatWin", false, "a debug button: only with cheats on"},
    {"pause", "BtnResume", true, "resumes"},
    {"pause", "BtnSetting", true, "opens the options"},
    {"pause", "BtnExit", true, "asks, then leaves for the map"},
    {"options", "BtnClose", true, "restores and closes"},
    {"options", "BtnAccept", true, "keeps and closes"},
    {"options", "BackGreen", true, "switches a setting off, or shows critical hits' numbers"},
    {"options", "BackGreen2", true, "switches a setting on, or shows every hit's number"},
    {"options", "BackGreen3", true, "shows no damage numbers"},
    {"options", "btnSyncSave", false, "the cloud sync screens are stand-ins: it saves nothing from the map"},
    {"options", "btnSyncLoad", false, "hidden until the record is synchronised"},
    {"options", "BtnGiftCode", false, "the gift-code screen is a stand-in"},
    {"revive", "BtnRevive", true, "revives for gold"},
    {"revive", "BtnCancel", true, "gives up: the result"},
    {"notice", "BtnClose", true, "closes the notice"},
    {"notice", "BtnRevive", false, "a revive for a watched video: the advertising stand-in"},
    {"result", "BtnQuit", true, "back to the map"},
};

// Checks each screen in the state the test has brought it to. Pressable sends a ray through the
// interface cameras as a touch would, Present collects names whether visible or not, and
// ExpectButtons holds both against the table; HitAt only words a failure. The tests move between
// screens by calling click handlers directly, so the ray checks whether a button can be reached,
// not what pressing it does.
class ShownButtonsTest : public BattleTest {
protected:
    // The names of the buttons under the root that a touch at their centre reaches.
    static std::set<std::string> Pressable(const engine::GameObject& root) {
        // A set keeps one entry per name. Where buttons share a name, one that can be reached is
        // enough to count the name as shown, and the result does not tell which one it was.
        std::set<std::string> names;
        // The true argument takes in buttons on inactive objects as well; the activity check below
        // drops them.
        for (engine::UIButton* button : root.GetComponentsInChildren<engine::UIButton>(true)) {
            engine::GameObject& object = button->gameObject();
            auto* box = object.GetComponent<engine::UIHitBox>();
            const engine::UICamera* routing = engine::UICamera::ForLayer(object.layer());
            // Each pointer is tested before it is used, and the box and the camera are both needed
            // right after this. A button with no enabled box has nothing for a ray to strike, so
            // it counts as hidden rather than as an error.
            if (!object.activeInHierarchy() || !box || !box->isActiveAndEnabled() || !routing || !routing->camera()) {
                continue;
            }
            // The camera is the one that serves the button's layer; through another one the same
            // point could land elsewhere on the screen. Only x and y go on to the raycast, the
            // depth is dropped.
            const engine::Vector3 at = routing->camera()->WorldToScreenPoint(box->worldCenter());
            engine::UIRaycastHit hit;
            // Compares addresses, not names, so a dim, a lock or even a button of the same name
            // lying on top makes this one unreachable. Only the centre is tried: a button covered
            // there but free at its edge counts as hidden.
            if (engine::UICamera::Raycast({at.x, at.y}, hit) && hit.object == &object) {
                names.insert(object.name());
            }
        }
        return names;
    }

    // Every name under the root, so that a row cannot outlive its button.
    static std::set<std::string> Present(const engine::GameObject& root) {
        std::set<std::string> names;
        // There is no test of activity, box or camera here: a hidden button must still be found,
        // or its row would fail as missing.
        for (engine::UIButton* button : root.GetComponentsInChildren<engine::UIButton>(true)) {
            names.insert(button->gameObject().name());
        }
        return names;
    }

    // The screen's shown buttons against its rows: each row's button is there, shown or not as
    // the row says, and no shown button lacks a row. Map pickers and option rows repeat names;
    // the rows name the first of each.
    static void ExpectButtons(const std::string& screen, const engine::GameObject& root,
                              const std::set<std::string>& unlisted = {}) {
        SCOPED_TRACE(screen);
        // Both sets are taken once, before the rows, so that all rows are judged against the same
        // moment.
        const std::set<std::string> pressable = Pressable(root);
        const std::set<std::string> present = Present(root);
        std::set<std::string> listed;
        for (const Row& row : kButtons) {
            // Compares text, since one side is a std::string. A screen name that matches no row
            // leaves the listed set empty: hidden buttons then go unchecked, and each reachable
            // one fails in the last loop.
            if (row.screen != screen) {
                continue;
            }
            // Hidden rows are listed too. If BtnShop became reachable, the comparison below would
            // fail for it, and the last loop would not report it again as lacking a row.
            listed.insert(row.button);
            EXPECT_TRUE(present.contains(row.button)) << row.button << " is not on the screen";
            // Fails both when a hidden button can be reached and when a shown one cannot. The
            // streamed message is evaluated only on a failure, so HitAt costs nothing on a passing
            // row.
            EXPECT_EQ(pressable.contains(row.button), row.shown)
                << row.button << ": " << row.why << "; a touch there reaches " << HitAt(root, row.button);
        }
        // The other direction catches a button that nobody entered in the table. The unlisted
        // names are excused from this loop alone, so those buttons may show or not without a
        // failure.
        for (const std::string& name : pressable) {
            EXPECT_TRUE(listed.contains(name) || unlisted.contains(name))
                << name << " shows without a row saying what it does";
        }
    }

    // Adds to the tables of BattleTest; without the base call these tests would run without them.
    void ProvideTables() override {
        BattleTest::ProvideTables();
        // The hospital's turn: left at 90, middle 180, right 270.
        ProvideTable("Config/Map/ConfigSwitchDirection", {"IDMap\tL\tM\tR", "2\t90\t180\t270"});
    }

    // What a touch at the named button's centre reaches, for a failure's message.
    static std::string HitAt(const engine::GameObject& root, const std::string& name) {
        const engine::GameObject* found = nullptr;
        for (engine::UIButton* button : root.GetComponentsInChildren<engine::UIButton>(true)) {
            // Keeps the first match. Where a name repeats, Pressable may have reached a later
            // button than the one described in the message.
            if (!found && button->gameObject().name() == name) {
                found = &button->gameObject();
            }
        }
        if (!found) {
            return "no such button";
        }
        const engine::GameObject& button = *found;
        const auto* box = button.GetComponent<engine::UIHitBox>();
        const engine::UICamera* routing = engine::UICamera::ForLayer(button.layer());
        // Activity is not tested here, unlike in Pressable, so the message for an inactive button
        // still names whatever lies at its place.
        if (!box || !routing || !routing->camera()) {
            return "no box or camera";
        }
        const engine::Vector3 at = routing->camera()->WorldToScreenPoint(box->worldCenter());
        engine::UIRaycastHit hit;
        return engine::UICamera::Raycast({at.x, at.y}, hit) ? hit.object->name() : "nothing";
    }
};

TEST_F(ShownButtonsTest, TheStartMenuShowsOnlyBuiltButtons) {
    // After the logos, which hide the menu while they show.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The state alone is not enough, as the menu object must be active too. The pointer is
            // tested before it is followed, because this condition runs repeatedly while the game
            // is still starting.
            return hub->gameCurState == GameState::GAME_STATE_CHECK_SAVEGAME && hub->goSuperMenu &&
                   hub->goSuperMenu->activeInHierarchy();
        },
        3000));
    Frames(2);
    ExpectButtons("start menu", *hub->goSuperMenu);
}

TEST_F(ShownButtonsTest, TheMapItsBriefingAndTheEquipmentScreenShowOnlyBuiltButtons) {
    hub->userData.tutorialStep = hub->TutorialEndStep();
    hub->curSceneID = SceneID::Map;
    hub->SetCurMis(1);
    // One boost owned, the recommended weapon the one equipped first.
    hub->userData.inventoryBoostItem.Set(static_cast<int32_t>(BoostItems::IncreaseDamage50), 1);
    engine::GameObject* screen =
        engine::Templates::Instantiate("Prefab/UI/BigMap", &content::InterfaceRoot()->transform());
    Frames(2);
    auto* map = screen->GetComponent<ControlMap2D>();
    // The ten picker buttons are alike: the first two stand for them.
    std::set<std::string> picker;
    // MapItem3 to MapItem10 go in as unlisted names, so nothing is claimed about whether they can
    // be reached.
    for (int k = 3; k <= 10; ++k) {
        picker.insert("MapItem" + std::to_string(k));
    }
    ExpectButtons("map", *screen, picker);

    map->countFrameClick = 0;
    map->Battle2(kThreeWaveBattle);
    ControlMission* briefing = map->controlMission.Get();
    const int32_t* first = hub->userData.equipedItems.Find(DataPlayerDefault::Default_SlotEqui1);
    ASSERT_NE(first, nullptr);
    // Makes the recommended weapon the one already equipped, which is the case the BtnBuy row
    // describes. The refresh has to come after both fields are set, and a frame passes before the
    // buttons are read.
    briefing->idGunRecommend = *first;
    briefing->lvGunRecommend = 1;
    briefing->RefreshBtnRecommend();
    Frames(1);
    ExpectButtons("briefing", briefing->gameObject());
    // Compares counts of distinct names. The briefing's rows allow two, BtnStart and BtnClose, so
    // the whole map screen must come to two as well.
    EXPECT_TRUE(Pressable(*screen).size() == Pressable(briefing->gameObject()).size())
        << "the briefing's dim keeps the map's buttons from the touches";

    briefing->OnStartClick();
    Frames(2);
    ExpectButtons("equipment", map->battleEquip->gameObject());

    // Equipped, the boost leaves its cell for the one below, which gives it back.
    map->battleEquip->UpdateBoost(map->battleEquip->arrIBoostCtrl[2].Get());
    Frames(1);
    // Read directly instead of through ExpectButtons, because the table describes the state before
    // equipping, with BoostCell3 shown and EquippedCell3 hidden. Both are now the other way round.
    const std::set<std::string> equipped = Pressable(map->battleEquip->gameObject());
    EXPECT_FALSE(equipped.contains("BoostCell3"));
    EXPECT_TRUE(equipped.contains("EquippedCell3"));
}

// One battle carries all six screens, each opened from the state the one before left behind. The
// order matters: the hit that brings up the revive offer comes after the battle, pause and options
// checks, and giving up comes last because it leads to the result.
TEST_F(ShownButtonsTest, TheBattleItsPauseOptionsReviveNoticeAndResultShowOnlyBuiltButtons) {
    PrepareBattle(kThreeWaveBattle);
    BeginBattle();
    hub->gameCurState = hub->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->mainUIController.Get());
    Frames(2);
    PlayerController* player = hub->player.Get();
    ASSERT_NE(player, nullptr);
    MainUIEvent* battle = gui->mainUIController->mainUIEvent.Get();
    // The power meter full: its button still stays hidden.
    player->dameTake = 100000;
    Frames(2);
    ExpectButtons("battle", battle->gameObject());

    battle->IGMBtnOnClick();
    Frames(2);
    PauseGameUI* pause = gui->pauseGameUIController->pauseGameUI.Get();
    ExpectButtons("pause", pause->gameObject());
    pause->OnSettingCLick();
    Frames(2);
    OptionController* options = gui->optionControllerController->optionController.Get();
    ExpectButtons("options", options->gameObject());
    // The options were opened from the pause screen, so they are closed first and the battle is
    // resumed after that, before the player is hit.
    options->OnCloseClick();
    pause->OnResumeClick();
    Frames(2);

    // With payMoney at 0, accepting the revive below is expected to bring up the notice.
    hub->userData.payMoney = 0;
    player->BeHit(100000, ZombieModel::Homeless, nullptr);
    Frames(2);
    ReviveUI* revive = gui->reviveUIController->reviveUI.Get();
    ExpectButtons("revive", revive->gameObject());
    revive->OkClick();
    Frames(2);
    const engine::Ref<NoticeControl>& notice = GuiManager::noticeControl.get();
    // The notice is followed on the next line, so a missing one has to end the test here.
    ASSERT_TRUE(notice);
    ExpectButtons("notice", notice->gameObject());
    notice->OnCloseClick();
    revive->CancleClick();
    // Waits for a button that can be reached, not just for the screen to be active. The outcome is
    // not checked here: if the wait runs out, the BtnQuit row fails below and says what a touch
    // there reaches.
    RunUntil([&] { return !Pressable(gui->uiResultControl->controlResult->gameObject()).empty(); }, 900);
    ExpectButtons("result", gui->uiResultControl->controlResult->gameObject());
}

}  // namespace
}  // namespace holdout::testing
