/*
 * Drives the options screen against the hub's live settings. ShowMe paints the controls from
 * userData and takes copies of the sensitivity and the three switches; clicks then write straight
 * into userData, and OnCloseClick writes the copies back while OnAcceptClick stores what is there.
 * ShowMe must therefore run before each visit, or Close would restore old copies. During the
 * tutorial, Start also listens to the slider's thumb.
 */
#include "game/ui/screens/OptionController.h"

#include "engine/core/Log.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/data/SettingsSave.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/screens/GiftCodeController.h"
#include "game/ui/screens/GuiSyncDataController.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/TutorialNode.h"

namespace holdout {

namespace {

// The sections turned edge-on to the camera: neither seen nor touched.
const engine::Vector3 kEdgeOn{0.0f, 90.0f, 0.0f};

// A null button gives a null sprite, which SetOnColor and SetOffColor ignore, so callers need no
// test of their own.
engine::UISprite* SpriteOf(engine::GameObject* button) {
    return button ? button->GetComponent<engine::UISprite>() : nullptr;
}

// A name the parent does not have is passed over, so a template may lack either button.
void ShowChild(engine::GameObject& parent, const char* name, bool shown) {
    if (engine::Transform* child = parent.transform().Find(name)) {
        child->gameObject().SetActive(shown);
    }
}

}  // namespace

void OptionController::SetOnColor(engine::UISprite* sprite) {
    if (sprite) {
        sprite->SetSpriteName(kSelectedSprite);
    }
}

void OptionController::SetOffColor(engine::UISprite* sprite) {
    if (sprite) {
        sprite->SetSpriteName(kUnselectedSprite);
    }
}

// Mind the order: the off button comes before the on button. In the fields, the plain name
// (musicSP) is off and the one ending in 2 (musicSP2) is on.
void OptionController::ShowSwitch(bool value, engine::UISprite* off, engine::UISprite* on) {
    if (value) {
        SetOnColor(on);
        SetOffColor(off);
    } else {
        SetOnColor(off);
        SetOffColor(on);
    }
}

void OptionController::ShowMe() {
    KvSystem* hub = KvSystem::instance();
    UserData& settings = hub->userData;
    ShowSwitch(settings.isEnableSoundBG, musicSP.Get(), musicSP2.Get());
    ShowSwitch(settings.isEnableSoundEffect, soundSP.Get(), soundSP2.Get());
    ShowSwitch(settings.isAutoBuyAmmo, autoSP.Get(), autoSP2.Get());
    if (userId) {
        userId->SetText("ID: " + (hub->trackingManager ? hub->trackingManager->GetUserId() : std::string()));
    }
    // Kept before the player can move the slider, as SenRelease changes the sensitivity at once
    // and OnCloseClick needs the old value.
    sendSliderValue = hub->GetValueSliderSen();
    if (sendSlider) {
        sendSlider->SetValue(sendSliderValue);
    }
    // Copies for OnCloseClick; the switches themselves overwrite userData on every change.
    isEnableSoundEffectSAVE = settings.isEnableSoundEffect;
    isEnableSoundBGSAVE = settings.isEnableSoundBG;
    isEnableAutoBuySAVE = settings.isAutoBuyAmmo;
    // This is the current choice, not a copy for undoing: OnShowDamageClick changes it together
    // with the setting.
    showDamageType = static_cast<eShowDamage>(settings.showDamageType);
    ShowDamageButtons();
    // The screen's controller parks it away from the interface camera; shown, it is in front.
    transform().SetLocalPosition(engine::Vector3::zero());
    gameObject().SetActive(true);
    if (goShowDamage) {
        goShowDamage->SetActive(true);
    }
    // Once the player is synchronised the whole group goes dark. Otherwise loading stays hidden
    // and saving follows BuiltActions::cloudSync.
    if (syncBtns) {
        if (settings.isSynchonized) {
            syncBtns->SetActiveRecursively(false);
        } else {
            ShowChild(*syncBtns, kSyncLoadButton, false);
            ShowChild(*syncBtns, kSyncSaveButton, BuiltActions::cloudSync);
        }
    }
    if (btnGiftCode) {
        btnGiftCode->SetActive(BuiltActions::giftCode);
    }
    for (const engine::Ref<engine::GameObject>& section : {goSyn, goGiftcode}) {
        if (section) {
            section->transform().SetLocalEulerAngles(kEdgeOn);
        }
    }
}

void OptionController::HideMe() { gameObject().SetActive(false); }

// Acts only when the value really changes. With the setting false, "BackGreen2" makes it true,
// brightens the pressed button and darkens toggle.off; a second press of the same button changes
// nothing. Any other name is ignored.
void OptionController::Press(const Switch& toggle, engine::GameObject* button) {
    if (!button) {
        return;
    }
    const std::string& name = button->name();
    if (name == kOnButton) {
        engine::Log::Info("开启按钮");
        if (!toggle.setting) {
            toggle.setting = true;
            engine::Log::Info(toggle.changedOn);
            SetOnColor(SpriteOf(button));
            SetOffColor(toggle.off);
        }
    } else if (name == kOffButton) {
        engine::Log::Info("关闭按钮");
        if (toggle.setting) {
            toggle.setting = false;
            engine::Log::Info(toggle.changedOff);
            SetOnColor(SpriteOf(button));
            SetOffColor(toggle.on);
        }
    }
}

void OptionController::MusicClick(engine::GameObject* button) {
    // The Switch binds a reference to the hub's field, so Press writes the setting itself. The
    // temporary lives until the call returns, which is as long as Press needs it.
    Press({KvSystem::instance()->userData.isEnableSoundBG, musicSP.Get(), musicSP2.Get(), "开启音乐", "关闭音乐"},
          button);
}

void OptionController::SoundClick(engine::GameObject* button) {
    Press({KvSystem::instance()->userData.isEnableSoundEffect, soundSP.Get(), soundSP2.Get(), "开启声音", "关闭声音"},
          button);
}

void OptionController::AutoBuyAmmoClick(engine::GameObject* button) {
    Press({KvSystem::instance()->userData.isAutoBuyAmmo, autoSP.Get(), autoSP2.Get(), "开启自动", "关闭自动"}, button);
}

// The shared button names mean something else here: BackGreen picks IsCrit, BackGreen2 picks Alway
// and BackGreen3 picks Never. An unknown name returns before the setting is touched.
void OptionController::OnShowDamageClick(engine::GameObject* button) {
    if (!button) {
        return;
    }
    const std::string& name = button->name();
    if (name == kOffButton) {
        showDamageType = eShowDamage::IsCrit;
    } else if (name == kOnButton) {
        showDamageType = eShowDamage::Alway;
    } else if (name == kThirdButton) {
        showDamageType = eShowDamage::Never;
    } else {
        return;
    }
    KvSystem::instance()->userData.showDamageType = static_cast<int32_t>(showDamageType);
    ShowDamageButtons();
}

void OptionController::ShowDamageButtons() {
    engine::UISprite* selected = nullptr;
    switch (showDamageType) {
        case eShowDamage::IsCrit:
            selected = showDamageSP.Get();
            break;
        case eShowDamage::Alway:
            selected = showDamageSP2.Get();
            break;
        case eShowDamage::Never:
            selected = showDamageSP3.Get();
            break;
        // The value was cast from a stored integer and may match no case; the buttons then keep
        // their look.
        default:
            return;
    }
    // At most one button is bright, since the other two are darkened in the same pass. Missing
    // sprites are harmless because the colour methods skip null.
    for (engine::UISprite* sprite : {showDamageSP.Get(), showDamageSP2.Get(), showDamageSP3.Get()}) {
        if (sprite == selected) {
            SetOnColor(sprite);
        } else {
            SetOffColor(sprite);
        }
    }
}

void OptionController::SenRelease() {
    // The first call only clears the flag, so the slider's starting value never reaches
    // SetSensitivity from here.
    if (fistTimeSetValue) {
        fistTimeSetValue = false;
        return;
    }
    if (sendSlider) {
        KvSystem::instance()->SetSensitivity(sendSlider->value());
    }
}

void OptionController::OnAcceptClick() {
    // The clicks have already put the new values in userData; this step only stores them.
    SaveSettings(*KvSystem::instance());
    gameObject().SetActive(false);
    // The music setting is applied here only on the map. In a battle, PauseGameUI::OnResumeClick
    // makes the same call when play goes on.
    if (KvSystem::instance()->curSceneID == SceneID::Map) {
        SoundManager::instance()->SetEnableSoundBG();
    }
}

void OptionController::OnCloseClick() {
    KvSystem* hub = KvSystem::instance();
    // The slider has been feeding SetSensitivity directly, so the old value goes back by the same
    // route.
    hub->SetSensitivity(sendSliderValue);
    hub->userData.isEnableSoundBG = isEnableSoundBGSAVE;
    hub->userData.isEnableSoundEffect = isEnableSoundEffectSAVE;
    hub->userData.isAutoBuyAmmo = isEnableAutoBuySAVE;
    // Writes the current choice, so a new damage-number choice survives Close.
    hub->userData.showDamageType = static_cast<int32_t>(showDamageType);
    gameObject().SetActive(false);
}

void OptionController::OnSyncSaveClick() {
    GuiManager* gui = GuiManager::instance();
    // Only the direction is passed; the start-menu flag falls back to false, so GuiSyncDataEvent
    // reports no result to the hub.
    gui->Show(gui->guiSyncDataController.Get(), {static_cast<int>(SaveLoadType::SaveData)});
}

void OptionController::OnSyncLoadClick() {
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->guiSyncDataController.Get(), {static_cast<int>(SaveLoadType::LoadData)});
}

void OptionController::OnOpenGiftCodeClick() {
    engine::Log::Info("Gift code");
    // Neither stores nor restores anything: changes made so far stay in userData, and the next
    // ShowMe takes them as its new starting point.
    HideMe();
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->giftCodeGuiController.Get());
}

void OptionController::Start() {
    // The listener is added only if the tutorial is playing at this moment, and just once, as a
    // set uiEventListener stops a second registration.
    if (!KvTutorialManager::isTutorialPlay || uiEventListener || !sendSlider || !sendSlider->thumb()) {
        return;
    }
    engine::GameObject& thumb = sendSlider->thumb()->gameObject();
    uiEventListener = engine::UIEventListener::Get(thumb);
    // Capturing the reference thumb by reference binds to the GameObject itself, not to a local,
    // so the handler stays usable after Start returns as long as that object lives.
    uiEventListener->onPress.Add(&thumb, [this, &thumb](bool down) { OnPressThumb(&thumb, down); });
}

// The flag is ignored, so presses and releases count alike. The first event makes countPress 1 and
// does nothing; the second makes it 2 and clicks the slider's TutorialNode, as does each later
// one.
void OptionController::OnPressThumb(engine::GameObject*, bool) {
    ++countPress;
    if (countPress < 2 || !sendSlider) {
        return;
    }
    if (TutorialNode* node = sendSlider->GetComponent<TutorialNode>()) {
        node->OnClick();
    }
}

}  // namespace holdout
