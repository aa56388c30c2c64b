/*
 * Connects the GUI framework to the pause screen, which does the real work; Init must come before
 * Show or Hide, as both use pauseGameUI untested.
 */
#include "game/ui/screens/PauseGameUIController.h"

#include "game/ui/screens/PauseGameUI.h"

namespace holdout {

engine::GameObject* PauseGameUIController::Init() {
    pauseGameUI = CreateScreen<PauseGameUI>();
    return GuiController::Init();
}

void PauseGameUIController::Show(const GuiParams&) {
    pauseGameUI->Show();
}

void PauseGameUIController::Hide(const GuiParams& params2) {
    // The base class hides first, then the screen switches itself off with its children.
    GuiController::Hide(params2);
    pauseGameUI->Hide();
}

}  // namespace holdout
