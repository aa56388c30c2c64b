// The replay dialog: a plate with its "OKBtn".

#include "game/ui/battle/UIReplay.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildUIReplay() {
    engine::GameObject* root = ScreenRoot("UIReplay", 70);
    root->AddComponent<UIReplay>();
    AddPanel(root, "Plate", "ui_1103_Atlas", "panel_dark", 420, 200, {0, 0, 0}, 0);
    AddLocalizedButton(root, "OKBtn", "Replay", 240, 64, {0, 0, 0}, [](engine::GameObject* button) {
        // The handler captures nothing and finds its dialog by walking up from the clicked button,
        // so the button must stay under the object that holds UIReplay; with none above it, a
        // click does nothing.
        if (UIReplay* replay = button->GetComponentInParent<UIReplay>()) {
            replay->OnClick(button);
        }
    }, 2);
    return root;
}

}  // namespace holdout::content
