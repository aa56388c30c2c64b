/*
 * Creates the battle screen and initialises it; each Show resets the screen's displayed values
 * before the base class shows it.
 */
#include "game/ui/battle/MainUIController.h"

#include "game/ui/battle/MainUIEvent.h"

namespace holdout {

engine::GameObject* MainUIController::Init() {
    mainUIEvent = CreateScreen<MainUIEvent>();
    mainUIEvent->Init();
    return GuiController::Init();
}

void MainUIController::Show(const GuiParams& params2) {
    mainUIEvent->Show();
    GuiController::Show(params2);
}

}  // namespace holdout
