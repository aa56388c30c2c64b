/*
 * Creates the revive screen, places it and forwards showing and hiding to it. Hide closes the base
 * controller first, then the screen.
 */
#include "game/ui/screens/ReviveUIController.h"

#include "game/ui/screens/ReviveUI.h"

namespace holdout {

engine::GameObject* ReviveUIController::Init() {
    reviveUI = CreateScreen<ReviveUI>();
    PlaceAt({0.0f, 1000.0f, -0.2436011f});
    return GuiController::Init();
}

void ReviveUIController::Show(const GuiParams&) {
    reviveUI->Show();
}

void ReviveUIController::Hide(const GuiParams& params2) {
    GuiController::Hide(params2);
    reviveUI->Hide();
}

}  // namespace holdout
