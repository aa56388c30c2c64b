/*
 * Creates and prepares the result screen in Init and calls its ShowMe on each Show.
 */
#include "game/ui/battle/UIResultControl.h"

#include "game/ui/map/ControlResult.h"

namespace holdout {

engine::GameObject* UIResultControl::Init() {
    controlResult = CreateScreen<ControlResult>();
    controlResult->Init();
    // Both flags are set before the base Init, which reads them to choose its load events.
    autoDeactiveOnLoadMap = false;
    autoDeactiveOnLoadMapEnd = true;
    return GuiController::Init();
}

void UIResultControl::Show(const GuiParams& params2) {
    controlResult->ShowMe();
    GuiController::Show(params2);
}

}  // namespace holdout
