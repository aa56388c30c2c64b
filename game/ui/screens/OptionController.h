#pragma once
// The options screen: the turn sensitivity, the music, effect sounds and automatic ammunition
// switches, the damage-number choice, and the buttons to the cloud sync and gift-code screens.
// Each change goes into the player's settings at once; Close puts back what was there when
// the screen opened (except the damage numbers), Accept keeps it and stores it at once.

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/framework/GuiManager.h"

namespace engine {
class UILabel;
class UISlider;
class UISprite;
class UIEventListener;
}  // namespace engine

namespace holdout {

class OptionController : public engine::Behaviour {
public:
    static constexpr const char* kOffButton = "BackGreen";
    static constexpr const char* kOnButton = "BackGreen2";
    // The cloud buttons, as the template names them.
    static constexpr const char* kSyncSaveButton = "btnSyncSave";
    static constexpr const char* kSyncLoadButton = "btnSyncLoad";
    static constexpr const char* kThirdButton = "BackGreen3";
    static constexpr const char* kSelectedSprite = "3_btn_6";
    static constexpr const char* kUnselectedSprite = "3_btn_5";

    void ShowMe();
    void HideMe();

    // The switches, each given the pressed button: its name tells on from off.
    void MusicClick(engine::GameObject* button);
    void SoundClick(engine::GameObject* button);
    void AutoBuyAmmoClick(engine::GameObject* button);
    void OnShowDamageClick(engine::GameObject* button);

    // The slider's change: the first after the screen was made is its start, not the player.
    void SenRelease();
    void SliderRelease() {}

    void OnAcceptClick();
    void OnCloseClick();
    void OnSyncSaveClick();
    void OnSyncLoadClick();
    void OnOpenGiftCodeClick();
    // Presses on the slider's thumb during the tutorial complete its slider step.
    void OnPressThumb(engine::GameObject* thumb, bool isPress);

    void Start() override;

    // A selected button shows the bright plate, an unselected one the dark; a button without
    // a sprite is left alone.
    static void SetOnColor(engine::UISprite* sprite);
    static void SetOffColor(engine::UISprite* sprite);

    engine::Ref<engine::UILabel> musicLb;
    engine::Ref<engine::UILabel> soundLb;
    engine::Ref<engine::UILabel> autoLb;
    engine::Ref<engine::UILabel> userId;
    engine::Ref<engine::UISlider> sendSlider;
    engine::Ref<engine::UISprite> musicSP;
    engine::Ref<engine::UISprite> musicSP2;
    engine::Ref<engine::UISprite> soundSP;
    engine::Ref<engine::UISprite> soundSP2;
    engine::Ref<engine::UISprite> autoSP;
    engine::Ref<engine::UISprite> autoSP2;
    engine::Ref<engine::GameObject> syncBtns;
    engine::Ref<engine::GameObject> btnGiftCode;
    bool isEnableSoundEffectSAVE = true;
    bool isEnableSoundBGSAVE = true;
    bool isEnableAutoBuySAVE = true;
    float sendSliderValue = 0.0f;
    bool fistTimeSetValue = true;
    engine::Ref<engine::GameObject> goSyn;
    engine::Ref<engine::GameObject> goGiftcode;
    engine::Ref<engine::GameObject> goShowDamage;
    engine::Ref<engine::UILabel> showDamageNextStt;
    engine::Ref<engine::UISprite> showDamageSP;
    engine::Ref<engine::UISprite> showDamageSP2;
    engine::Ref<engine::UISprite> showDamageSP3;
    eShowDamage showDamageType = eShowDamage::IsCrit;
    engine::Ref<engine::UIEventListener> uiEventListener;
    int countPress = 0;

private:
    // One switch: its setting, its two buttons and its log lines.
    struct Switch {
        bool& setting;
        engine::UISprite* off;
        engine::UISprite* on;
        const char* changedOn;
        const char* changedOff;
    };
    static void Press(const Switch& toggle, engine::GameObject* button);
    static void ShowSwitch(bool value, engine::UISprite* off, engine::UISprite* on);
    void ShowDamageButtons();
};

}  // namespace holdout
