/*
 * Pairs each dialog call with the base controller's and tracks the open state in isShowing.
 */
#include "game/ui/screens/DialogNotEnoughController.h"

#include "game/ui/screens/DialogNotEnough.h"

namespace holdout {

engine::GameObject* DialogNotEnoughController::Init() {
    dialogNotEnough = CreateScreen<DialogNotEnough>();
    dialogNotEnough->Init();
    return GuiController::Init();
}

void DialogNotEnoughController::Show(const GuiParams& params2) {
    // The dialog reads the kind of money from the parameters before the base Show runs.
    dialogNotEnough->ShowMe(params2);
    GuiController::Show(params2);
    isShowing = true;
}

void DialogNotEnoughController::Hide(const GuiParams& params2) {
    dialogNotEnough->HideMe();
    GuiController::Hide(params2);
    isShowing = false;
}

}  // namespace holdout
