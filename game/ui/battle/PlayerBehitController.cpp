/*
 * Instantiates the hit overlay and keeps its component; a missing template makes Init return null,
 * on which the screen manager throws before it would call Show here.
 */
#include "game/ui/battle/PlayerBehitController.h"

#include "engine/resources/Templates.h"
#include "game/ui/battle/PlayerBehit.h"

namespace holdout {

engine::GameObject* PlayerBehitController::Init() {
    guiObject = engine::Templates::Instantiate(PrefabPath + PrefabName);
    playerBehit = guiObject ? guiObject->GetComponent<PlayerBehit>() : nullptr;
    return GuiController::Init();
}

void PlayerBehitController::Show(const GuiParams& params2) {
    if (playerBehit) {
        playerBehit->ShowMe();
    }
    GuiController::Show(params2);
}

}  // namespace holdout
