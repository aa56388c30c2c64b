/*
 * Creates the comparison screen, places it at a fixed position and forwards Show to it, without
 * calling the base Show.
 */
#include "game/ui/screens/CompareDataController.h"

#include "game/ui/screens/CompareDataEvent.h"

namespace holdout {

engine::GameObject* CompareDataController::Init() {
    compareDataEvent = CreateScreen<CompareDataEvent>();
    PlaceAt({0.0f, 1000.0f, -1.753647f});
    return GuiController::Init();
}

void CompareDataController::Show(const GuiParams&) {
    compareDataEvent->ShowMe();
}

}  // namespace holdout
