/*
 * Creates the starter-pack dialog and forwards calls to it. Show goes to the dialog alone, while
 * Hide tells the dialog first and then runs the base Hide.
 */
#include "game/ui/screens/DialogStarterPackController.h"

#include "game/ui/screens/DialogStarterPack.h"

namespace holdout {

engine::GameObject* DialogStarterPackController::Init() {
    dialogStarterPack = CreateScreen<DialogStarterPack>();
    return GuiController::Init();
}

void DialogStarterPackController::Show(const GuiParams& params2) {
    dialogStarterPack->ShowMe(params2);
}

void DialogStarterPackController::Hide(const GuiParams& params2) {
    dialogStarterPack->HideMe();
    GuiController::Hide(params2);
}

}  // namespace holdout
