#pragma once
// The screen manager: makes each controller's screen on its first show, shows and hides it by
// scale (the battle interface by rotation), keeps a one-level dialog history, blocks input while
// scenes load, and fronts the notice and the damage numbers. It lives for the whole run.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/framework/GameStatic.h"
#include "game/core/framework/SingletonMono.h"
#include "game/ui/battle/PlayerBehitController.h"
#include "game/ui/framework/GuiController.h"

namespace engine {
class Camera;
class Font;
}  // namespace engine

namespace holdout {

class AutoEnableUIPanel;
class ComboController;
class CompareDataController;
class ControlMap2D;
class DailyBonusGuiController;
class DialogNotEnoughController;
class DialogStarterPackController;
class EventController;
class GiftCodeController;
class GiftController;
class GuiAchievementEventController;
class GuiMovingSettingController;
class GuiPlayerSettingController;
class GuiSkipQuestController;
class GuiSpawnZombieController;
class GuiSyncDataController;
class GuiWaveCompletedController;
class MainUIController;
class NoticeControl;
class OptionControllerController;
class PauseGameUIController;
class RadaController;
class ReviveUIController;
class SaleUIController;
class ShotPopupController;
class ShowDamageController;
class TimingGiftController;
class UIReplayControl;
class UIResultControl;
class UIShowHideModelControl;
class UiZombie3DController;

// How damage numbers show, the player's setting.
enum class eShowDamage { IsCrit = 0, Never = 1, Alway = 2 };

class GuiManager : public SingletonMono<GuiManager> {
public:
    // The first show makes the screen under the interface camera and registers it; a later one
    // only makes it visible again. Then the controller's own Show. A missing template raises a
    // null-reference error and registers nothing.
    void Show(GuiController* controller, const GuiParams& params2 = {});
    // Shrinks (or turns) a registered screen, which stays active, then the controller's Hide.
    void Hide(GuiController* controller, const GuiParams& params2 = {});
    void RemoveGuiObject(GuiController* controller);
    // The same by the name of the controller's object under the manager; an unknown name does
    // nothing.
    void Show(const std::string& controllerName, const GuiParams& params2 = {});
    void Hide(const std::string& controllerName, const GuiParams& params2 = {});
    GuiController* FindController(const std::string& controllerName) const;
    bool IsRegistered(const std::string& controllerName) const { return _dicGui.contains(controllerName); }
    // Registered and last shown rather than hidden.
    bool IsShowing(const std::string& controllerName) const { return visible.contains(controllerName); }

    // The dialog history: a dialog shown over another brings it back when hidden.
    void ShowShow(engine::GameObject* goShow);
    void HideHide(engine::GameObject* goHide);
    // The one notice, made on first use.
    void ShowNotice(const GuiParams& params2 = {});
    // A damage number, when the player's setting shows it.
    void ShowDamage(int damage, bool crit, const engine::Vector3& pos);
    void LoadingSceneStart();
    void LoadingSceneEnd();
    engine::Routine DeactiveObject(engine::Ref<engine::GameObject> obj);
    // Opens the zombie viewer before a battle.
    void ShowZombieViewer();
    // The battle screen gives way to the pause screen; the caller puts the game in the
    // in-game menu.
    void ShowPauseGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Camera> _UIcamera;
    std::map<std::string, engine::Ref<GuiController>> _dicGui;
    engine::Ref<MainUIController> mainUIController;
    engine::Ref<PauseGameUIController> pauseGameUIController;
    engine::Ref<OptionControllerController> optionControllerController;
    engine::Ref<ReviveUIController> reviveUIController;
    engine::Ref<UiZombie3DController> uiZombie3DController;
    engine::Ref<GuiSpawnZombieController> guiSpawnZombieController;
    engine::Ref<UIReplayControl> uiReplayControl;
    engine::Ref<UIResultControl> uiResultControl;
    engine::Ref<UIShowHideModelControl> uiShowHideModelControl;
    // The tutorial manager keeps its state in statics until it is a scene component.
    engine::Ref<engine::Behaviour> dTutorialManager;
    engine::Ref<GuiMovingSettingController> uiMovingSettingController;
    engine::Ref<GuiPlayerSettingController> uiPlayerSettingController;
    engine::Ref<GuiWaveCompletedController> guiWaveCompleted;
    // The hit overlay's controller, once the player's overlay has one.
    engine::Ref<PlayerBehitController> playerBehitController;
    engine::Ref<ShotPopupController> shotPopupController;
    engine::Ref<ComboController> comboController;
    engine::Ref<GiftController> giftController;
    engine::Ref<RadaController> radaController;
    engine::Ref<DialogNotEnoughController> dialogNotEnoughController;
    engine::Ref<DialogStarterPackController> dialogStarterPackController;
    engine::Ref<GuiSkipQuestController> guiSkipQuest;
    engine::Ref<GuiSyncDataController> guiSyncDataController;
    engine::Ref<SaleUIController> saleUIController;
    engine::Ref<GuiAchievementEventController> guiAchievementEventController;
    engine::Ref<TimingGiftController> timingGiftController;
    engine::Ref<DailyBonusGuiController> dailyBonusGuiController;
    engine::Ref<GiftCodeController> giftCodeGuiController;
    engine::Ref<CompareDataController> compareDataGuiController;
    // The full-screen touch catcher, up while a scene loads.
    engine::Ref<engine::GameObject> lockAllControl;
    engine::Ref<ControlMap2D> bigMap;
    // The shared atlases, by name.
    std::string Atlas1 = "Atlas1";
    std::string ui_1103_Atlas = "ui_1103_Atlas";
    std::string ui_1103_Atlas_Money = "ui_1103_Atlas_Money";
    std::string ui_1103_Atlas_Big = "ui_1103_Atlas_Big";
    std::string uiAtlasGun1 = "uiAtlasGun1";
    std::string uiAtlasGun2 = "uiAtlasGun2";
    std::string uiAtlasGun3 = "uiAtlasGun3";
    std::string uiAtlasLoading1 = "uiAtlasLoading1";
    std::string uiAtlasZBInfoBattle = "uiAtlasZBInfoBattle";
    engine::Ref<engine::GameObject> curDialogShow;
    engine::Ref<engine::GameObject> mapGO;
    engine::Ref<engine::GameObject> goNpc;
    engine::Font* trueTypFont = nullptr;
    // The event screen; the gift draw asks it for event items.
    engine::Ref<EventController> eventController;
    engine::Ref<ShowDamageController> showDamageController;
    engine::Ref<AutoEnableUIPanel> autoEnableUIPanel;
    // Shown dialog, and the dialog it covered.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> dicHistoryGOShow;
    static inline GameStatic<engine::Ref<NoticeControl>> noticeControl{"GuiManager.noticeControl"};
    bool autoShowQ = false;
    bool delayShowQ = false;
    int curCountFrame = 0;

    static constexpr const char* kNoticePath = "Prefab/UI/Notice";

private:
    void MakeVisible(GuiController& controller) const;
    std::set<std::string> visible;
};

}  // namespace holdout
