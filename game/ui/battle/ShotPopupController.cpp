/*
 * Creates the pop-up screen, prepares it in Init and puts it back at its origin through ShowMe on
 * each Show.
 */
#include "game/ui/battle/ShotPopupController.h"

#include "game/ui/battle/ShotPopup.h"

namespace holdout {

engine::GameObject* ShotPopupController::Init() {
    shotPopup = CreateScreen<ShotPopup>();
    shotPopup->Init();
    return GuiController::Init();
}

void ShotPopupController::Show(const GuiParams& params2) {
    shotPopup->ShowMe();
    GuiController::Show(params2);
}

}  // namespace holdout
