// The screen manager, kept through scene loads: one controller object a screen under it, named
// as the manager's field, with the screen's template name; the input lock over the interface;
// the panel switcher and the damage numbers.

#include "game/ui/framework/GuiManager.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIWidget.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/GiftController.h"
#include "game/ui/battle/GuiSpawnZombieController.h"
#include "game/ui/battle/GuiWaveCompletedController.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/PlayerBehitController.h"
#include "game/ui/battle/RadaController.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/battle/ShowDamageController.h"
#include "game/ui/battle/UIReplayControl.h"
#include "game/ui/battle/UIResultControl.h"
#include "game/ui/framework/AutoEnableUIPanel.h"
#include "game/ui/map/TimingGiftController.h"
#include "game/ui/screens/CompareDataController.h"
#include "game/ui/screens/DailyBonusGuiController.h"
#include "game/ui/screens/DialogNotEnoughController.h"
#include "game/ui/screens/DialogStarterPackController.h"
#include "game/ui/screens/GiftCodeController.h"
#include "game/ui/screens/GuiAchievementEventController.h"
#include "game/ui/screens/GuiMovingSettingController.h"
#include "game/ui/screens/GuiPlayerSettingController.h"
#include "game/ui/screens/GuiSkipQuestController.h"
#include "game/ui/screens/GuiSyncDataController.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/PauseGameUIController.h"
#include "game/ui/screens/ReviveUIController.h"
#include "game/ui/screens/SaleUIController.h"
#include "game/ui/screens/UIShowHideModelControl.h"
#include "game/ui/screens/UiZombie3DController.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// The input lock sits above every screen but the loading screen (from 100), the zombie viewer
// and the message box, so the loading's touch-to-continue still takes its tap.
constexpr int kLockPanelDepth = 99;
// Wider than any screen the interface's virtual height of 720 gives.
constexpr int kLockSize = 8000;

// Gives the manager one child object with a T on it, so T must be a component whose PrefabName
// takes a string. The typed pointer goes back to the caller for the manager's field. For example,
// uiReplayControl gets a child of that name with the PrefabName "UIReplay", the same name
// BuildUIReplay gives its root.
template <class T>
T* AddController(GameObject* manager, const std::string& name, const std::string& prefabName) {
    auto* controller = Child(manager, name)->AddComponent<T>();
    controller->PrefabName = prefabName;
    return controller;
}

// Each call ties together the manager's field, the child's name, which repeats the field's, and
// the template name. A slip in either string still compiles. The first string follows the field
// and not the type: guiWaveCompleted holds a GuiWaveCompletedController, and giftCodeGuiController
// a GiftCodeController.
void AddControllers(GuiManager* gui, GameObject* object) {
    gui->mainUIController = AddController<MainUIController>(object, "mainUIController", "MainUIEvent");
    gui->pauseGameUIController = AddController<PauseGameUIController>(object, "pauseGameUIController", "PauseGameUI");
    gui->optionControllerController =
        AddController<OptionControllerController>(object, "optionControllerController", "OptionController");
    gui->reviveUIController = AddController<ReviveUIController>(object, "reviveUIController", "ReviveUI");
    gui->uiZombie3DController = AddController<UiZombie3DController>(object, "uiZombie3DController", "UiZombie3D");
    gui->guiSpawnZombieController =
        AddController<GuiSpawnZombieController>(object, "guiSpawnZombieController", "GuiSpawnZombie");
    gui->uiReplayControl = AddController<UIReplayControl>(object, "uiReplayControl", "UIReplay");
    // Template names follow no single pattern and cannot be derived from the field: this one puts
    // Control first, mainUIController has MainUIEvent, and the one for
    // guiAchievementEventController begins with a zero.
    gui->uiResultControl = AddController<UIResultControl>(object, "uiResultControl", "ControlResult");
    gui->uiShowHideModelControl =
        AddController<UIShowHideModelControl>(object, "uiShowHideModelControl", "UIShowHideModel");
    gui->uiMovingSettingController =
        AddController<GuiMovingSettingController>(object, "uiMovingSettingController", "GuiMovingSetting");
    gui->uiPlayerSettingController =
        AddController<GuiPlayerSettingController>(object, "uiPlayerSettingController", "GuiPlayerSetting");
    gui->guiWaveCompleted = AddController<GuiWaveCompletedController>(object, "guiWaveCompleted", "GuiWaveCompleted");
    gui->shotPopupController = AddController<ShotPopupController>(object, "shotPopupController", "ShotPopup");
    gui->comboController = AddController<ComboController>(object, "comboController", "Combo");
    gui->giftController = AddController<GiftController>(object, "giftController", "Gift");
    gui->radaController = AddController<RadaController>(object, "radaController", "Rada");
    gui->dialogNotEnoughController =
        AddController<DialogNotEnoughController>(object, "dialogNotEnoughController", "DialogNotEnough");
    gui->dialogStarterPackController =
        AddController<DialogStarterPackController>(object, "dialogStarterPackController", "DialogStarterPack");
    gui->guiSkipQuest = AddController<GuiSkipQuestController>(object, "guiSkipQuest", "GuiSkipQuest");
    gui->guiSyncDataController = AddController<GuiSyncDataController>(object, "guiSyncDataController", "GuiSyncData");
    gui->saleUIController = AddController<SaleUIController>(object, "saleUIController", "SaleUI");
    gui->guiAchievementEventController =
        AddController<GuiAchievementEventController>(object, "guiAchievementEventController", "0GuiAchievement");
    gui->timingGiftController = AddController<TimingGiftController>(object, "timingGiftController", "ControlTimingGift");
    gui->dailyBonusGuiController =
        AddController<DailyBonusGuiController>(object, "dailyBonusGuiController", "DailyBonusGui");
    gui->giftCodeGuiController = AddController<GiftCodeController>(object, "giftCodeGuiController", "GiftCodeEvent");
    gui->compareDataGuiController =
        AddController<CompareDataController>(object, "compareDataGuiController", "CompareDataEvent");
}

// A full-screen widget that takes every touch aimed below it; it draws nothing.
GameObject* AddInputLock(GameObject* ui) {
    GameObject* lock = UiObject(ui, "LockAllControl", {0, 0, 0}, false);
    // A panel of its own lets the lock be ordered against whole screens. At 99 it stays one step
    // under the loading backdrop's panel at 100, and below the touch-to-continue panel at 102 and
    // the message box at 110.
    MakePanel(lock, kLockPanelDepth);
    auto* catcher = lock->AddComponent<engine::UIWidget>();
    // Centred on the interface's origin, the square reaches 4000 units each way. At a height of
    // 720 it covers a screen up to about eleven times as wide as it is high, since 8000 / 720 is
    // 11.1.
    catcher->SetDimensions(kLockSize, kLockSize);
    // The hit box is what meets the touches. The widget has no picture, so without the box the
    // lock would neither show nor stop anything.
    catcher->AddHitBox();
    return lock;
}

}  // namespace

// The interface root comes first, because the camera is looked up in it and the lock is built
// under it. The manager's own object is created apart from the interface and carries the
// controllers as children; it is the one returned.
GameObject* BuildGuiManager() {
    GameObject* ui = InterfaceRoot();
    GameObject* object = GameObject::Create("GuiManager");
    object->AddComponent<GlobalData>();
    auto* gui = object->AddComponent<GuiManager>();
    // Found by name under the interface, so renaming that object leaves _UIcamera as the component
    // made it, with no message from here.
    if (engine::Transform* camera = ui->transform().Find("_UICamera")) {
        gui->_UIcamera = camera->gameObject().GetComponent<engine::Camera>();
    }
    gui->trueTypFont = &engine::Font::Default();
    // The lock is the one object built here that does not hang under the manager's object, so
    // moving or removing the manager's object does not carry the lock along.
    gui->lockAllControl = AddInputLock(ui);
    gui->autoEnableUIPanel = object->AddComponent<AutoEnableUIPanel>();
    // Made without AddController, like playerBehitController below, so no template name is set
    // here for either of them.
    gui->showDamageController = Child(object, "ShowDamageController")->AddComponent<ShowDamageController>();
    AddControllers(gui, object);
    gui->playerBehitController = Child(object, "playerBehitController")->AddComponent<PlayerBehitController>();
    return object;
}

}  // namespace holdout::content
