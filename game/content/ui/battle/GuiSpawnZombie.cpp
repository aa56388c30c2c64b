// The zombie model quality dialog: three boxes with their tick marks, and "BtnOK".

#include "game/ui/battle/GuiSpawnZombieEvent.h"

#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// Finds the dialog by climbing from the pressed button, so the button must sit below the object
// that holds the component; otherwise the press does nothing.
void Click(GameObject* button) {
    if (GuiSpawnZombieEvent* dialog = button->GetComponentInParent<GuiSpawnZombieEvent>()) {
        dialog->OnClick(button);
    }
}

// A box button with its text and a tick mark shown while chosen.
GameObject* Choice(GameObject* root, const std::string& name, const std::string& english, float y) {
    GameObject* box = AddLocalizedButton(root, name, english, 360, 64, {30, y, 0}, Click, 2);
    AddPanel(root, name + "Box", "ui_1103_Atlas", "checkbox", 48, 48, {-200, y, 0}, 2);
    // The mark hangs under its own empty object, so switching that object shows or hides the mark
    // while the checkbox plate beside it stays visible.
    GameObject* tick = UiObject(root, name + "Tick", {-200, y, 0});
    AddPanel(tick, "Mark", "ui_1103_Atlas", "checkmark", 40, 40, {0, 0, 0}, 3);
    tick->SetActive(false);
    (void)box;
    return tick;
}

}  // namespace

GameObject* BuildGuiSpawnZombie() {
    GameObject* root = ScreenRoot("GuiSpawnZombie", 80);
    // The component comes before the choices because their tick objects are stored in its fields.
    // Rows lie 80 apart, at 100, 20 and -60. All three ticks start hidden, so nothing looks chosen
    // until the dialog turns one on.
    auto* dialog = root->AddComponent<GuiSpawnZombieEvent>();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 620, 460, {0, 0, 0}, 0);
    AddLocalizedLabel(root, "Title", "Zombie model quality", 34, {0, 180, 0}, 2);
    dialog->cbHighPoly = Choice(root, "HighPoly", "High", 100);
    dialog->cbMidPoly = Choice(root, "MidPoly", "Medium", 20);
    dialog->cbLowPoly = Choice(root, "LowPoly", "Low", -60);
    AddLocalizedButton(root, "BtnOK", "OK", 220, 64, {0, -170, 0}, Click, 2);
    return root;
}

}  // namespace holdout::content
