// The message box: a title, a caption, and yes and no or a single OK.

#include "game/ui/framework/KvMessageBox.h"

#include "engine/ui/UILabel.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

GameObject* BuildKvMessageBox() {
    GameObject* object = UiObject(InterfaceRoot(), "KvMessageBox", {0, 0, 0});
    MakePanel(object, 110);
    auto* box = object->AddComponent<KvMessageBox>();
    AddPanel(object, "Plate", "ui_1103_Atlas", "panel_dark", 640, 300, {0, 0, 0}, 110);
    box->titleLabel = AddLabel(object, "Title", "", 30, {0, 100, 0}, 112);
    engine::UILabel* caption = AddLabel(object, "Caption", "", 24, {0, 20, 0}, 112);
    caption->SetLineWidth(560);
    box->captionLabel = caption;
    box->yesButton = AddLocalizedButton(object, "BtnYes", "Yes", 180, 56, {-110, -90, 0},
                                        [](GameObject*) { KvMessageBox::instance()->PressYes(); }, 111);
    box->noButton = AddLocalizedButton(object, "BtnNo", "No", 180, 56, {110, -90, 0},
                                       [](GameObject*) { KvMessageBox::instance()->PressNo(); }, 111);
    box->okButton = AddLocalizedButton(object, "BtnOK", "OK", 180, 56, {0, -90, 0},
                                       [](GameObject*) { KvMessageBox::instance()->PressYes(); }, 111);
    // Found while still active, so the hidden box stays the one every caller shows.
    KvMessageBox::FindInstance();
    box->Hide();
    return object;
}

}  // namespace holdout::content
