/*
 * Connects the GUI framework to the options screen: Init makes and parks it, and Show and Hide
 * pass on to ShowMe and HideMe.
 */
#include "game/ui/screens/OptionControllerController.h"

#include "game/ui/screens/OptionController.h"

namespace holdout {

engine::GameObject* OptionControllerController::Init() {
    optionController = CreateScreen<OptionController>();
    // Parked 1000 units up; ShowMe moves it back to the origin.
    PlaceAt({0.0f, 1000.0f, -1.753647f});
    return GuiController::Init();
}

void OptionControllerController::Show(const GuiParams&) {
    optionController->ShowMe();
}

void OptionControllerController::Hide(const GuiParams& params2) {
    GuiController::Hide(params2);
    optionController->HideMe();
}

void OptionControllerController::HideSynBtn() {
    // Harmless before Init or when the screen has no cloud buttons.
    if (optionController && optionController->syncBtns) {
        optionController->syncBtns->SetActiveRecursively(false);
    }
}

}  // namespace holdout
