// The options screen: the sensitivity slider, the music, sound and automatic ammunition
// switches (off "BackGreen", on "BackGreen2"), the damage-number choice ("BackGreen" critical
// hits, "BackGreen2" every hit, "BackGreen3" none), the cloud and gift-code buttons, and
// Accept and Close. The sync and gift-code sections sit edge-on, and the gift-code button is
// hidden, until their screens exist.

#include "game/ui/screens/OptionController.h"

#include <functional>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/ui/screens/SoundProcssBar.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// Builds the options screen as one tree of widgets under a root that also carries the
// OptionController component. The component is added before the rows, because the button and
// slider handlers capture its pointer and the helpers store the widgets they make in its fields.
// Each helper takes the y of its row, while the x positions come from the constants here, so the
// rows share the same columns. A choice between buttons uses one handler for its whole row and
// passes on the button that was clicked.
constexpr int kOptionDepth = 50;
constexpr float kLabelX = -400.0f;
constexpr float kFirstButtonX = 20.0f;
// Must stay above kButtonWidth: 180 against 168 leaves 12 units between neighbours, with the
// columns centred at x 20, 200 and 380.
constexpr float kButtonStep = 180.0f;
constexpr int kButtonWidth = 168;
constexpr int kButtonHeight = 56;
constexpr int kSliderWidth = 420;

using Handler = std::function<void(GameObject*)>;

// A widget that starts at the position: the pivot first, since a new pivot keeps the drawn place.
template <class W>
W* LeftAligned(W* widget, const engine::Vector3& position) {
    widget->SetPivot(engine::UIPivot::Left);
    widget->transform().SetLocalPosition(position);
    return widget;
}

// The label's left end sits at kLabelX whatever the length of its text, so a longer translation
// grows to the right and the rows stay aligned.
engine::UILabel* RowLabel(GameObject* parent, const std::string& name, const std::string& english, float y) {
    return LeftAligned(AddLocalizedLabel(parent, name, english, 28, {0, 0, 0}, 4), {kLabelX, y, 0});
}

// Returns the button's sprite, not its object, because the controller keeps the choices as
// sprites. Buttons of one row share onClick, so the object handed to it is what tells them apart.
engine::UISprite* RowButton(GameObject* row, const char* name, const std::string& english, int column,
                            const Handler& onClick) {
    // The y is 0 because the row object already stands at the row's height; adding it here would
    // count it twice.
    GameObject* button = AddLocalizedButton(row, name, english, kButtonWidth, kButtonHeight,
                                            {kFirstButtonX + kButtonStep * static_cast<float>(column), 0, 0}, onClick, 3);
    return button->GetComponent<engine::UISprite>();
}

// One switch's row: its label, then the off and the on button.
GameObject* AddSwitch(GameObject* root, const std::string& name, const std::string& english, float y,
                      engine::Ref<engine::UILabel>& label, engine::Ref<engine::UISprite>& off,
                      engine::Ref<engine::UISprite>& on, const Handler& onClick) {
    // The three references are the controller's own fields, filled in place. The label hangs from
    // the root and not from the row, so the row holds just its two buttons.
    label = RowLabel(root, name + "Label", english, y);
    GameObject* row = UiObject(root, name, {0, y, 0});
    off = RowButton(row, OptionController::kOffButton, "Off", 0, onClick);
    on = RowButton(row, OptionController::kOnButton, "On", 1, onClick);
    return row;
}

void AddSlider(OptionController* options, GameObject* root, float y) {
    RowLabel(root, "SensitivityLabel", "Sensitivity", y);
    // The 84 is half of kButtonWidth, so the track begins where the first button column does: its
    // centre is 20 - 84 + 210 = 146 and its left end 146 - 210 = -64.
    engine::UISprite* track =
        AddPanel(root, "SliderSen", "ui_1103_Atlas", "slider_back", kSliderWidth, 20, {kFirstButtonX - 84.0f + kSliderWidth / 2.0f, y, 0}, 3);
    track->AddHitBox();
    GameObject* object = &track->gameObject();
    // Positions here are relative to the track's centre, so -210 is its left end. Pinned there by
    // the left pivot, the bar keeps that end in place at any width.
    engine::UISprite* fore = LeftAligned(
        AddPanel(object, "Foreground", "ui_1103_Atlas", "slider_fore", kSliderWidth, 20, {0, 0, 0}, 4),
        {-kSliderWidth / 2.0f, 0, 0});
    engine::UISprite* thumb = AddPanel(object, "Thumb", "ui_1103_Atlas", "slider_thumb", 40, 40, {0, 0, 0}, 5);
    thumb->AddHitBox();
    auto* slider = object->AddComponent<engine::UISlider>();
    slider->SetForeground(fore);
    slider->SetThumb(thumb);
    auto* click = object->AddComponent<SoundProcssBar>();
    // Both listeners ignore the value they are given. Each is registered with the component it
    // calls as its owner.
    slider->onChange().Add(click, [click](float) { click->OnSliderChange(); });
    slider->onChange().Add(options, [options](float) { options->SenRelease(); });
    options->sendSlider = slider;
}

void AddDamageChoice(OptionController* options, GameObject* root, float y) {
    // The label and the buttons hang from one section, so the whole choice can be reached through
    // goShowDamage. The section stays at 0 since its children already carry y.
    GameObject* section = UiObject(root, "ShowDamage", {0, 0, 0});
    options->goShowDamage = section;
    RowLabel(section, "ShowDamageLabel", "Damage numbers", y);
    GameObject* row = UiObject(section, "ShowDamageButtons", {0, y, 0});
    const Handler pick = [options](GameObject* button) { options->OnShowDamageClick(button); };
    options->showDamageSP = RowButton(row, OptionController::kOffButton, "Critical hits", 0, pick);
    options->showDamageSP2 = RowButton(row, OptionController::kOnButton, "Every hit", 1, pick);
    options->showDamageSP3 = RowButton(row, OptionController::kThirdButton, "None", 2, pick);
}

// The cloud buttons and the gift code, and the two sections their screens will fill.
void AddServiceButtons(OptionController* options, GameObject* root, float y) {
    GameObject* sync = UiObject(root, "SyncBtns", {0, y, 0});
    options->syncBtns = sync;
    AddLocalizedButton(sync, OptionController::kSyncSaveButton, "Save to cloud", 250, 52, {-300, 0, 0},
                       [options](GameObject*) { options->OnSyncSaveClick(); }, 3);
    AddLocalizedButton(sync, OptionController::kSyncLoadButton, "Load from cloud", 250, 52, {-30, 0, 0},
                       [options](GameObject*) { options->OnSyncLoadClick(); }, 3);
    // A child of the root and not of the cloud buttons' group, so it needs y itself and is not
    // switched along with syncBtns. It spans x 150 to 370, clear of the load button, which ends at
    // 95.
    options->btnGiftCode = AddLocalizedButton(root, "BtnGiftCode", "Gift code", 220, 52, {260, y, 0},
                                              [options](GameObject*) { options->OnOpenGiftCodeClick(); }, 3);
    options->goSyn = UiObject(root, "GoSyn", {0, 0, 0});
    options->goGiftcode = UiObject(root, "GoGiftcode", {0, 0, 0});
}

}  // namespace

GameObject* BuildOptionController() {
    GameObject* root = ScreenRoot("OptionController", kOptionDepth);
    auto* options = root->AddComponent<OptionController>();
    // Far larger than the plate so that it reaches past the screen edges. At depth 0 it lies under
    // everything else here, and its hit box takes the touches that miss the controls.
    engine::UISprite* dim = AddPanel(root, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, 0);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    dim->AddHitBox();
    // Two translucent plates make one the pause screen does not show through.
    AddPanel(root, "PlateBack", "ui_1103_Atlas", "panel_dark", 1000, 660, {0, 0, 0}, 1);
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 1000, 660, {0, 0, 0}, 1);
    AddLocalizedLabel(root, "Title", "OPTIONS", 40, {0, 290, 0}, 4);
    AddSlider(options, root, 200);
    // The switch rows are 75 apart, which leaves 19 units between buttons 56 high.
    AddSwitch(root, "Music", "Music", 120, options->musicLb, options->musicSP, options->musicSP2,
              [options](GameObject* button) { options->MusicClick(button); });
    AddSwitch(root, "Sound", "Sound effects", 45, options->soundLb, options->soundSP, options->soundSP2,
              [options](GameObject* button) { options->SoundClick(button); });
    AddSwitch(root, "Auto", "Auto buy ammo", -30, options->autoLb, options->autoSP, options->autoSP2,
              [options](GameObject* button) { options->AutoBuyAmmoClick(button); });
    AddDamageChoice(options, root, -105);
    AddServiceButtons(options, root, -185);
    // Starts empty and is reached later through the field. It shares its height with the buttons
    // below, so the text has the 420 units from x -400 to the Close button's left edge at 20.
    options->userId = LeftAligned(AddLabel(root, "UserId", "", 20, {0, 0, 0}, 4), {kLabelX, -250, 0});
    AddLocalizedButton(root, "BtnClose", "Close", 220, 60, {130, -270, 0},
                       [options](GameObject*) { options->OnCloseClick(); }, 3);
    AddLocalizedButton(root, "BtnAccept", "Accept", 220, 60, {370, -270, 0},
                       [options](GameObject*) { options->OnAcceptClick(); }, 3);
    return root;
}

}  // namespace holdout::content
