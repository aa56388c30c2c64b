/*
 * Creates the replay dialog and shows it by activating its whole object tree; the show parameters
 * are ignored.
 */
#include "game/ui/battle/UIReplayControl.h"

#include "engine/core/Log.h"
#include "game/ui/battle/UIReplay.h"

namespace holdout {

engine::GameObject* UIReplayControl::Init() {
    engine::Log::Info("UIReplayControl");
    uiReplay = CreateScreen<UIReplay>();
    return GuiController::Init();
}

void UIReplayControl::Show(const GuiParams&) {
    uiReplay->Show();
}

}  // namespace holdout
