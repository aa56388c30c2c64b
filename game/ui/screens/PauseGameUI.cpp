/*
 * Runs the pause screen of a battle and its two ways out. Show brings the screen up and pauses the
 * music; OnResumeClick reverses that and returns to the action state, while OnExitClick asks first
 * and reaches ExitBattle only on a yes. ExitBattle stops the battle's running work before it asks
 * for the map. The version labels are filled once, from Start.
 */
#include "game/ui/screens/PauseGameUI.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/ui/UILabel.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/InitPosZombie.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/Combo.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/framework/CtrlMenuPages.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/BoTextureDu.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/PauseGameUIController.h"

namespace holdout {

namespace {

constexpr const char* kVersionResource = "Version/Build";
constexpr const char* kTutorialRefusal = "Can't exit. You must complete the tutorial first.";
constexpr const char* kExitQuestion = "Your progress will not be saved. Do you want to exit the mission ?";

// Null when the hub, the player or the gun is missing, so callers test one pointer instead of
// three.
GunController* PlayerGun() {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->player ? hub->player->gun.Get() : nullptr;
}

}  // namespace

void PauseGameUI::Show() {
    transform().SetLocalPosition(engine::Vector3::zero());
    gameObject().SetActiveRecursively(true);
    SoundManager::instance()->PauseSoundBack();
}

void PauseGameUI::Hide() { gameObject().SetActiveRecursively(false); }

void PauseGameUI::OnResumeClick() {
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->mainUIController.Get());
    gui->Hide(gui->pauseGameUIController.Get());
    KvSystem::instance()->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    // The counterpart of PauseSoundBack in Show; it also picks up a music switch changed in the
    // options during the pause.
    SoundManager::instance()->SetEnableSoundBG();
    if (GunController* gun = PlayerGun()) {
        gun->isChangeBulletNum = true;
    }
}

void PauseGameUI::OnSettingCLick() {
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->optionControllerController.Get());
}

void PauseGameUI::OnExitClick() {
    KvMessageBox* box = KvMessageBox::instance();
    // Checked first, so the exit question and its yes action cannot be reached while a tutorial
    // step plays.
    if (KvTutorialManager::isTutorialPlay) {
        NoticeLog::Add(kTutorialRefusal);
        box->Show(KvMessageType::Information, KvUtil::GetString(std::string("information")),
                  KvUtil::GetString(std::string(kTutorialRefusal)));
        return;
    }
    // yesAction captures this, so this screen must still exist when the question is answered.
    if (!yesAction) {
        yesAction = [this] { ExitBattle(); };
        noAction = [] { KvMessageBox::instance()->Hide(); };
    }
    NoticeLog::Add(kExitQuestion);
    box->Show(KvMessageType::Question, KvUtil::GetString(std::string("Confirm")),
              KvUtil::GetString(std::string(kExitQuestion)), yesAction, noAction);
}

// The order matters: first the end flags, then the effects and routines, then the gun's bullets,
// and only then the switch to loading the map. Each battle object is looked up and tested on its
// own, so a missing one does not keep the rest from being stopped.
void PauseGameUI::ExitBattle() {
    KvSystem* hub = KvSystem::instance();
    GuiManager* gui = GuiManager::instance();
    // Set before anything is stopped, so code called further down already sees the battle as over.
    hub->endBattle = true;
    hub->isGameEnded = true;
    if (gui->comboController && gui->comboController->combo) {
        gui->comboController->combo->EndCombo();
    }
    if (gui->mainUIController && gui->mainUIController->mainUIEvent) {
        gui->mainUIController->mainUIEvent->DisableEffect();
    }
    SoundManager::instance()->StopSoundBack();
    // Fetched once for two uses: marked as finished now, and given ReAddBullet after the routines
    // have stopped.
    GunController* gun = PlayerGun();
    if (gun) {
        gun->isEndBattle = true;
    }
    if (Gameplay* gameplay = Gameplay::FindInstance()) {
        gameplay->StopAllRoutines();
    }
    if (hub->player) {
        hub->player->StopAllRoutines();
    }
    if (InitPosZombie* placement = InitPosZombie::FindInstance()) {
        placement->StopAllRoutines();
    }
    if (gui->bigMap && gui->bigMap->botexture) {
        gui->bigMap->botexture->StopAllRoutines();
    }
    // Comes after the player's routines are stopped, so none of them is still running on the
    // player when the bullets are put back.
    if (gun) {
        gun->ReAddBullet();
    }
    KvMessageBox::instance()->Hide();
    hub->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    // The mission is reported as CANCELLED, which keeps leaving by choice apart from other
    // results; without a tracking manager the exit still completes.
    if (hub->trackingManager) {
        hub->trackingManager->EndMission(BattleResult::CANCELLED);
    }
    for (const engine::Ref<engine::GameObject>& page : CtrlMenuPages::pages.get()) {
        // The shared page list may hold empty references, which are skipped.
        if (page) {
            page->SetActive(false);
        }
    }
}

void PauseGameUI::InitVersion() {
    const std::shared_ptr<engine::TextAsset> xml = engine::Resources::Load<engine::TextAsset>(kVersionResource);
    // A missing resource is no error: the labels are then filled from what buildConfig already
    // holds.
    if (xml) {
        buildConfig.LoadConfig(xml.get());
    }
    // Read whether or not the resource loaded, so even a fresh BuildConfig must have a current
    // store.
    const ConfigStore& store = *buildConfig.currentConfigStore;
    if (versionNumber) {
        versionNumber->SetText(KvUtil::GetString(std::string("Version: ")) + store.buildVersion);
    }
    if (buildNumber) {
        buildNumber->SetText(KvUtil::GetString(std::string("Build: ")) + store.timeStamp);
    }
    // The text is no longer needed, as both labels have been set by now.
    engine::Resources::Unload(kVersionResource);
}

}  // namespace holdout
