/*
 * Shows and hides the game's screens and dialogs and reacts to scene loads. Controllers are
 * registered in _dicGui under their object's name on first show; after that, showing and hiding
 * only change the screen's scale or rotation, while visible holds the names now shown. Dialogs
 * passed to ShowShow and HideHide follow a separate path, with a history that brings back the
 * dialog each one covered. The scene-load handlers lock the controls, switch the map's panels and
 * start the frame count after which Update opens the quest screen.
 */
#include "game/ui/framework/GuiManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UIRoot.h"
#include "game/core/framework/AtlasSlot.h"
#include "game/core/framework/InterfaceSlot.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/NoticeControl.h"
#include "game/ui/battle/ShowDamageController.h"
#include "game/ui/framework/AutoEnableUIPanel.h"
#include "game/ui/framework/CtrlMenuPages.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/screens/GuiQuestEvent.h"
#include "game/ui/screens/PauseGameUIController.h"
#include "game/ui/screens/UiZombie3DController.h"

namespace holdout {

namespace {

// Frames counted after a map load before the quest screen asked for opens.
constexpr int kQuestDelayFrames = 4;

// The three readers cast without a check, so they may only be filled in with a GuiManager, as
// Awake does by passing itself.
engine::Font* ReadFont(const engine::Behaviour& manager) {
    return static_cast<const GuiManager&>(manager).trueTypFont;
}

engine::Camera* ReadCamera(const engine::Behaviour& manager) {
    return static_cast<const GuiManager&>(manager)._UIcamera.Get();
}

AtlasSlot::Atlases ReadAtlases(const engine::Behaviour& manager) {
    const auto& gui = static_cast<const GuiManager&>(manager);
    return {gui.ui_1103_Atlas,
            {gui.uiAtlasGun1, gui.uiAtlasGun2, gui.uiAtlasGun3, gui.uiAtlasLoading1, gui.ui_1103_Atlas,
             gui.ui_1103_Atlas_Big, gui.ui_1103_Atlas_Money, gui.Atlas1}};
}

}  // namespace

void GuiManager::Awake() {
    InterfaceSlot::Fill(*this, ReadFont, ReadCamera);
    AtlasSlot::Fill(*this, ReadAtlases);
}

void GuiManager::Start() {
    LoadingManager* loading = LoadingManager::instance();
    loading->LoadingSceneStart.Add(this, &GuiManager::LoadingSceneStart);
    loading->LoadingSceneEnd.Add(this, &GuiManager::LoadingSceneEnd);
}

void GuiManager::OnDestroy() {
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneStart.Remove(this, &GuiManager::LoadingSceneStart);
        loading->LoadingSceneEnd.Remove(this, &GuiManager::LoadingSceneEnd);
    }
}

// Reverses what Hide did: the main interface is turned back to face the camera, and other screens
// return to full scale.
void GuiManager::MakeVisible(GuiController& controller) const {
    engine::GameObject* screen = controller.guiObject.Get();
    if (!screen) {
        return;
    }
    if (dynamic_cast<MainUIController*>(&controller)) {
        screen->transform().SetLocalEulerAngles(engine::Vector3::zero());
    } else {
        screen->transform().SetLocalScale(engine::Vector3::one());
    }
}

void GuiManager::Show(GuiController* controller, const GuiParams& params2) {
    if (!controller || !controller->CanShow()) {
        return;
    }
    // The object's name is the key, so two controllers with the same name would share one entry.
    const std::string key = controller->gameObject().name();
    if (_dicGui.contains(key)) {
        MakeVisible(*controller);
    } else {
        engine::GameObject* screen = controller->Init();
        if (!screen) {
            throw NullReferenceError("the screen of " + key + " is no scene object");
        }
        screen->transform().SetParent(_UIcamera ? &_UIcamera->transform() : nullptr);
        // Set after SetParent, so that the screen has a local scale of one under its new parent.
        screen->transform().SetLocalScale(engine::Vector3::one());
        // Registered only once Init has given a screen; if Init throws or returns null, the next
        // Show tries Init again.
        _dicGui[key] = controller;
    }
    visible.insert(key);
    controller->Show(params2);
}

void GuiManager::Hide(GuiController* controller, const GuiParams& params2) {
    if (!controller) {
        return;
    }
    const std::string key = controller->gameObject().name();
    // A controller that was not shown yet, or whose screen was destroyed, has no entry and is left
    // alone.
    if (!_dicGui.contains(key)) {
        return;
    }
    if (engine::GameObject* screen = controller->guiObject.Get()) {
        if (dynamic_cast<MainUIController*>(controller)) {
            // Edge-on to the camera: neither seen nor touched, but still running.
            screen->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        } else {
            screen->transform().SetLocalScale({0.001f, 0.001f, 0.001f});
        }
    }
    // The entry in _dicGui stays, so the next Show reuses the screen without another Init.
    visible.erase(key);
    controller->Hide(params2);
}

void GuiManager::RemoveGuiObject(GuiController* controller) {
    if (!controller) {
        return;
    }
    const std::string key = controller->gameObject().name();
    _dicGui.erase(key);
    visible.erase(key);
}

GuiController* GuiManager::FindController(const std::string& controllerName) const {
    // A name without a child gives null, which Show and Hide both ignore.
    const engine::Transform* child = transform().Find(controllerName);
    return child ? child->gameObject().GetComponent<GuiController>() : nullptr;
}

void GuiManager::Show(const std::string& controllerName, const GuiParams& params2) {
    Show(FindController(controllerName), params2);
}

void GuiManager::Hide(const std::string& controllerName, const GuiParams& params2) {
    Hide(FindController(controllerName), params2);
}

void GuiManager::ShowShow(engine::GameObject* goShow) {
    if (!goShow || goShow == curDialogShow.Get()) {
        return;
    }
    goShow->SetActiveRecursively(true);
    if (curDialogShow) {
        // Each entry pairs a shown dialog with the one it covered. Entries of destroyed dialogs
        // and an older entry of goShow go first, so that HideHide finds one partner for it. With A
        // open, showing B stores (B, A) and switches A off; hiding B switches A on, makes it
        // current and drops the entry.
        std::erase_if(dicHistoryGOShow, [&](const auto& entry) { return !entry.first || entry.first.Get() == goShow; });
        // A dialog its own screen has switched off (the equipment screen when a battle loads) is
        // no longer shown, so nothing comes back to it; remembered, a later hide would reopen it.
        if (curDialogShow->activeSelf()) {
            dicHistoryGOShow.emplace_back(goShow, curDialogShow);
            curDialogShow->SetActive(false);
        }
    }
    curDialogShow = goShow;
}

void GuiManager::HideHide(engine::GameObject* goHide) {
    if (!goHide) {
        return;
    }
    const auto covered =
        std::find_if(dicHistoryGOShow.begin(), dicHistoryGOShow.end(), [&](const auto& entry) { return entry.first.Get() == goHide; });
    if (covered != dicHistoryGOShow.end()) {
        // The covered dialog may have been destroyed meanwhile; then nothing is reopened and
        // curDialogShow becomes null.
        if (covered->second) {
            covered->second->SetActive(true);
        }
        // Copied before the erase, which invalidates the iterator.
        curDialogShow = covered->second;
        dicHistoryGOShow.erase(covered);
    }
    goHide->SetActive(false);
    engine::Log::Info("这个字典里面有：" + std::to_string(dicHistoryGOShow.size()));
    if (mapGO) {
        // The map shows again only when no menu page is open.
        mapGO->SetActive(!CtrlMenuPages::pagesState.get());
    }
}

void GuiManager::ShowNotice(const GuiParams&) {
    // Bound by reference, so the assignment below stores the notice for later calls; the template
    // is instantiated again only when no notice is held.
    engine::Ref<NoticeControl>& notice = noticeControl.get();
    if (!notice) {
        if (engine::GameObject* made = engine::Templates::Instantiate(kNoticePath)) {
            notice = made->GetComponent<NoticeControl>();
            // Without an interface root the notice stays where the template put it.
            if (!engine::UIRoot::list().empty()) {
                made->transform().SetParent(&engine::UIRoot::list().front()->transform(), false);
                made->transform().SetLocalScale(engine::Vector3::one());
            }
        }
    }
    if (notice) {
        // The run report lists what the player was told.
        NoticeLog::Add(NoticeControl::kInfoText);
        notice->ShowMe();
    }
}

void GuiManager::ShowDamage(int damage, bool crit, const engine::Vector3& pos) {
    const KvSystem* hub = KvSystem::FindInstance();
    // Damage of 0 or less shows no number, whatever the player's setting.
    if (!hub || !showDamageController || damage < 1) {
        return;
    }
    switch (static_cast<eShowDamage>(hub->userData.showDamageType)) {
        case eShowDamage::Alway:
            showDamageController->ShowDamage(damage, crit, pos);
            break;
        // Under this setting a critical hit of 12 is shown and a plain hit of 12 is not; values
        // outside the two cases show nothing.
        case eShowDamage::IsCrit:
            if (crit) {
                showDamageController->ShowDamage(damage, true, pos);
            }
            break;
        default:
            break;
    }
}

void GuiManager::LoadingSceneStart() {
    if (lockAllControl) {
        lockAllControl->SetActive(true);
    }
    const KvSystem* hub = KvSystem::FindInstance();
    // The panels that were switched off for a battle come back as the load of the map starts, not
    // when it ends.
    if (hub && hub->curSceneID == SceneID::Map && autoEnableUIPanel) {
        autoEnableUIPanel->Undo();
    }
}

void GuiManager::LoadingSceneEnd() {
    if (lockAllControl) {
        lockAllControl->SetActive(false);
    }
    const KvSystem* hub = KvSystem::FindInstance();
    const bool onMap = hub && hub->curSceneID == SceneID::Map;
    // A missing hub counts as not being on the map, so the panels are switched off then too.
    if (!onMap) {
        if (autoEnableUIPanel) {
            autoEnableUIPanel->DisableAllUIPanel({bigMap ? &bigMap->gameObject() : nullptr, mapGO.Get()});
        }
    } else if (autoShowQ) {
        // The lock released above goes straight back on and holds until Update opens the quest
        // screen.
        if (lockAllControl) {
            lockAllControl->SetActive(true);
        }
        // The request is used up here, so the quest screen opens after one map load for each time
        // it is asked for.
        autoShowQ = false;
        delayShowQ = true;
        curCountFrame = 0;
    }
}

void GuiManager::Update() {
    if (!delayShowQ) {
        return;
    }
    // The count is tested before it is raised: starting from 0, five updates see 0 to 4 and only
    // count, and the sixth sees 5, releases the lock and opens the quest screen.
    if (curCountFrame > kQuestDelayFrames) {
        delayShowQ = false;
        if (lockAllControl) {
            lockAllControl->SetActive(false);
        }
        if (bigMap && bigMap->guiQuestEvent) {
            bigMap->guiQuestEvent->ShowQuest();
        }
    }
    ++curCountFrame;
}

// The reference is taken by value so that it lives in the coroutine across the wait; the object
// may be destroyed during that second, hence the test afterwards.
engine::Routine GuiManager::DeactiveObject(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitSeconds(1.0f);
    if (obj) {
        obj->SetActive(false);
    }
}

// Without a viewer screen to show, the loading manager is called directly.
void GuiManager::ShowZombieViewer() {
    if (uiZombie3DController) {
        Show(uiZombie3DController.Get());
    } else {
        LoadingManager::instance()->IsReadyPlay2();
    }
}

void GuiManager::ShowPauseGame() {
    // Either controller may be unset, as Hide and Show both ignore null.
    Hide(mainUIController.Get());
    Show(pauseGameUIController.Get());
}

}  // namespace holdout
