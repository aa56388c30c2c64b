/*
 * Passes the first parameter to the banner as the wave number; an empty parameter list leaves the
 * banner unchanged, and Hide does nothing.
 */
#include "game/ui/battle/GuiWaveCompletedController.h"

#include "game/ui/battle/GuiWaveCompletedEvent.h"

namespace holdout {

engine::GameObject* GuiWaveCompletedController::Init() {
    guiEvent = CreateScreen<GuiWaveCompletedEvent>();
    return GuiController::Init();
}

void GuiWaveCompletedController::Show(const GuiParams& params2) {
    if (!params2.empty()) {
        guiEvent->Show(ParamOr(params2, 0, 0));
    }
}

void GuiWaveCompletedController::Hide(const GuiParams&) {}

}  // namespace holdout
