// The notice that money is short: a dark plate with its text, a close button and, while a
// revive is being bought, a button that revives for a watched video.

#include "game/ui/battle/NoticeControl.h"

#include "engine/ui/UILabel.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

GameObject* BuildNotice() {
    GameObject* root = ScreenRoot("Notice", 108);
    auto* notice = root->AddComponent<NoticeControl>();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 620, 280, {0, 0, 0}, 0);
    notice->infolb = AddLocalizedLabel(root, "Info", NoticeControl::kInfoText, 30, {0, 70, 0}, 2);
    notice->btnRevive = AddLocalizedButton(root, "BtnRevive", "Watch a video to revive", 420, 60, {0, -10, 0},
                                           [](GameObject* button) {
                                               if (NoticeControl* shown = button->GetComponentInParent<NoticeControl>()) {
                                                   shown->OnReviveClick();
                                               }
                                           });
    AddLocalizedButton(root, "BtnClose", "Close", 200, 60, {0, -85, 0}, [](GameObject* button) {
        if (NoticeControl* shown = button->GetComponentInParent<NoticeControl>()) {
            shown->OnCloseClick();
        }
    });
    return root;
}

}  // namespace holdout::content
