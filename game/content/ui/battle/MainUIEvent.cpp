// The battle interface, until it is built: its root, its component and the pause button.

#include "game/ui/battle/MainUIEvent.h"

#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildMainUIEvent() {
    engine::GameObject* root = StandInScreen<MainUIEvent>("MainUIEvent");
    auto* screen = root->GetComponent<MainUIEvent>();
    engine::GameObject* pause = AddButton(root, "IGMBtn", "", 72, 72, {585, 305, 0},
                                          [screen](engine::GameObject*) { screen->IGMBtnOnClick(); }, 3);
    pause->GetComponent<engine::UISprite>()->SetSpriteName("icon_pause");
    return root;
}

}  // namespace holdout::content
