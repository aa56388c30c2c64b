// The notice that money is short: a dark plate with its text and a close button.

#include "game/ui/battle/NoticeControl.h"

#include "engine/ui/UILabel.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

GameObject* BuildNotice() {
    GameObject* root = ScreenRoot("Notice", 108);
    auto* notice = root->AddComponent<NoticeControl>();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 560, 220, {0, 0, 0}, 0);
    notice->infolb = AddLocalizedLabel(root, "Info", NoticeControl::kInfoText, 30, {0, 40, 0}, 2);
    AddLocalizedButton(root, "BtnClose", "Close", 200, 60, {0, -55, 0}, [](GameObject* button) {
        if (NoticeControl* shown = button->GetComponentInParent<NoticeControl>()) {
            shown->OnCloseClick();
        }
    });
    return root;
}

}  // namespace holdout::content
